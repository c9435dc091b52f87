/*
 * Boots a launcher with the upgrade and offline flags on or off and checks which tables and
 * managers that brings, and how time away turns into coins. The launcher stores the current second
 * under Global_LastTime when focus is lost or the game quits; a later return or start-up pays for
 * the difference. The wall clock is pinned, so stored times compare exactly, and time away comes
 * only from Advance or from a key written beforehand.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Simulation.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/OfflineMgr.h"
#include "economy/RefUpgrade.h"
#include "economy/UpgradeMgr.h"
#include "economy/Util.h"
#include "launch/Launch.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/WallClock.h"
#include "support/FixedProviders.h"
#include "support/GameUiFixture.h"

namespace PylonTest {
namespace {

using Tandem::OfflineMgr;
using Tandem::UpgradeMgr;

// A launcher whose game part only registers the income and factory providers.
class EconomyLaunch : public Tandem::Launch {
public:
    FixedIncome mIncome;
    FixedFactory mFactory;

protected:
    void OnInitLogic() override {
        Tandem::FactoryMgr::Instance().RegIncome(&mIncome);
        Tandem::FactoryMgr::Instance().RegFactory(&mFactory);
    }
};

// The launcher's start-up with the upgrade and offline flags set as a build would set them,
// over the shipped tables, on a pinned wall clock.
class EconomyLaunchTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        Platform::Resources::SetRoot(PYLON_ASSETS);
        Platform::WallClock::SetFixed(
            static_cast<double>(Platform::WallClock::SecondsOf({2024, 3, 9}, 12)));
    }
    void TearDown() override {
        // FactoryMgr was given the addresses of launcher members, so it must let go of them before
        // the launcher goes.
        Tandem::FactoryMgr::Instance().RegIncome(nullptr);
        Tandem::FactoryMgr::Instance().RegFactory(nullptr);
        GameUiFixture::TearDown();
    }

    EconomyLaunch* Boot(bool upgrade, bool offline) {
        auto* l = Platform::GameObject::Create("Launch")->AddComponent<EconomyLaunch>();
        l->mEnableUpgrade = upgrade;
        l->mEnableOffline = offline;
        // Start-up runs over frames; the limit of 100 makes one that never finishes fail the check
        // below instead of hanging the run.
        for (int i = 0; i < 100 && !l->inited; ++i) Frames(1);
        EXPECT_TRUE(l->inited);
        return l;
    }

    static int64_t Now() { return Tandem::Util::CurrentSeconds(); }
    static bool OfflineOpen() { return Mgr().IsOpen("OfflineWindow"); }
};

TEST_F(EconomyLaunchTest, UpgradeFlagLoadsTheTableAndMakesTheManager) {
    Boot(true, false);
    EXPECT_GT(Tandem::RefUpgrade::cacheMap.Size(), 0u);
    UpgradeMgr* up = UpgradeMgr::Instance();
    ASSERT_NE(up, nullptr);
    EXPECT_FALSE(up->GetTypeList(Tandem::UpgradeType::Common, 1).empty());
    EXPECT_FALSE(up->GetTypeList(Tandem::UpgradeType::Epic, 1).empty());
    EXPECT_EQ(log->Count("Failed Load_RefData"), 0);
    // Priced with the registered factory, without a missing-provider error.
    log->Clear();
    EXPECT_GT(up->GetTypeList(Tandem::UpgradeType::Common, 1).front()->GetCost(), 0.0);
    EXPECT_EQ(log->Count("", Platform::LogLevel::Error), 0);
}

TEST_F(EconomyLaunchTest, WithoutTheFlagsNeitherManagerNorTableExists) {
    EconomyLaunch* l = Boot(false, false);
    EXPECT_TRUE(Tandem::RefUpgrade::cacheMap.Empty());
    // Start-up's own messages are dropped first, so the two errors counted are the one that each
    // failed lookup below logs.
    log->Clear();
    EXPECT_EQ(UpgradeMgr::Instance(), nullptr);
    EXPECT_EQ(OfflineMgr::Instance(), nullptr);
    EXPECT_EQ(log->Count("has not InitInstance!", Platform::LogLevel::Error), 2);
    log->Clear();
    l->OnApplicationFocus(false);
    l->OnApplicationFocus(true);
    l->OnApplicationQuit();
    EXPECT_EQ(log->Count("has not InitInstance!"), 0) << "the launcher looks up neither";
    EXPECT_FALSE(Platform::Prefs::HasKey("Global_LastTime"));
}

TEST_F(EconomyLaunchTest, StartUpCountsAsAReturnAndPaysTheTimeSinceTheLastQuit) {
    // The key has to be in place before Boot, since start-up itself reads it.
    Platform::Prefs::SetString("Global_LastTime", std::to_string(Now() - 600));
    Boot(false, true);
    EXPECT_EQ(log->Count("passTime 600"), 1);
    EXPECT_EQ(Platform::Prefs::GetString("Global_LastTime"), std::to_string(Now()));
    RunFor(1.1f);
    // The focus test pays 1.1 * 0.1 a second, at which 600 seconds would come to 66; the 33
    // expected here is what 300 seconds would earn.
    EXPECT_NEAR(Tandem::CoinMgr::Instance()->mCoin(), 33, 1e-4);
    EXPECT_TRUE(OfflineOpen());
}

TEST_F(EconomyLaunchTest, FocusLossAndReturnDriveTheOfflineClock) {
    EconomyLaunch* l = Boot(false, true);
    EXPECT_FALSE(Platform::Prefs::HasKey("Global_LastTime")) << "a first start records nothing";
    log->Clear();
    Platform::Application::Get().SetFocus(false);
    EXPECT_EQ(Platform::Prefs::GetString("Global_LastTime"), std::to_string(Now()));
    EXPECT_EQ(log->Count("DataMgr SaveData"), 1);
    Platform::WallClock::Advance(90);
    Platform::Application::Get().SetFocus(true);
    EXPECT_EQ(log->Count("passTime 90"), 1);
    EXPECT_EQ(log->Count("DataMgr SaveData"), 1) << "no save on the return";
    RunFor(1.1f);
    // 90 seconds at 0.1 each, times 1.1, make 9.9 coins; the frames run just before add nothing to
    // the time away.
    EXPECT_NEAR(Tandem::CoinMgr::Instance()->mCoin(), 1.1 * 90 * 0.1f, 1e-4);
    EXPECT_TRUE(OfflineOpen());

    // With the focus lost at T and regained at T + 90, moving on to T + 120 makes sure that only a
    // write by the quit itself can match.
    Platform::WallClock::Advance(30);
    l->OnApplicationQuit();
    EXPECT_EQ(Platform::Prefs::GetString("Global_LastTime"), std::to_string(Now()));
}

TEST_F(EconomyLaunchTest, FocusChangesDuringStartUpLeaveTheOfflineClockAlone) {
    auto* l = Platform::GameObject::Create("Launch")->AddComponent<EconomyLaunch>();
    l->mEnableOffline = true;
    ASSERT_FALSE(l->inited);
    // Start-up is not finished, so the offline manager cannot be counted on even though its flag
    // is set. A lookup now would log an error, and a stored time would make the start-up that
    // follows count as a return.
    l->OnApplicationFocus(false);
    l->OnApplicationFocus(true);
    l->OnApplicationQuit();
    EXPECT_FALSE(Platform::Prefs::HasKey("Global_LastTime"));
    EXPECT_EQ(log->Count("has not InitInstance!"), 0);
    EXPECT_EQ(log->Count("passTime"), 0);
    for (int i = 0; i < 100 && !l->inited; ++i) Frames(1);
    EXPECT_TRUE(l->inited);
}

}  // namespace
}  // namespace PylonTest
