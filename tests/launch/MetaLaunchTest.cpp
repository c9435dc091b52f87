#include <gtest/gtest.h>

#include "economy/CoinMgr.h"
#include "launch/Launch.h"
#include "meta/achievements/AchievementMgr.h"
#include "meta/achievements/RefAchievement.h"
#include "meta/ads/NoAdMgr.h"
#include "meta/missions/MissionMgr.h"
#include "meta/missions/RefMission.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "support/HeadlessFixture.h"

namespace PylonTest {
namespace {

// A launcher with the missions and achievements switched on or off; its own logic earns a
// few coins, as the game's first run does.
class MetaLaunch : public Tandem::Launch {
public:
    static inline bool sOn = true;

protected:
    void OnPreInit() override {
        mEnableMission = sOn;
        mEnableAchievement = sOn;
    }
    void OnInitLogic() override { Tandem::CoinMgr::Instance()->AddCoin(75); }
};

class MetaLaunchTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Platform::Resources::SetRoot(PYLON_ASSETS);
    }
    void TearDown() override {
        if (Tandem::MissionMgr* missions = Quiet<Tandem::MissionMgr>()) missions->ClearMsg();
        HeadlessFixture::TearDown();
    }
    template <class T>
    static T* Quiet() {
        Platform::ScopedCapture quiet;
        return T::Instance();
    }
    void Boot(bool on) {
        MetaLaunch::sOn = on;
        auto* launch = Platform::GameObject::Create("Launch")->AddComponent<MetaLaunch>();
        for (int i = 0; i < 100 && !launch->inited; ++i) Frames(1);
        ASSERT_TRUE(launch->inited);
        Frames(1);  // the scheduler tick after start-up builds the mission slots
    }
};

TEST_F(MetaLaunchTest, FlagsOnLoadTheTablesAndCreateBothManagersBeforeTheCoins) {
    Boot(true);
    EXPECT_GT(Tandem::RefMission::cacheMap.Size(), 0u);
    EXPECT_GT(Tandem::RefAchievement::cacheMap.Size(), 0u);
    Tandem::MissionMgr* missions = Quiet<Tandem::MissionMgr>();
    ASSERT_NE(missions, nullptr);
    ASSERT_NE(Quiet<Tandem::AchievementMgr>(), nullptr);
    EXPECT_FALSE(Quiet<Tandem::AchievementMgr>()->GetDataList(1).empty());
    ASSERT_EQ(missions->mCurMissionList.size(), 3u);
    EXPECT_EQ(missions->mCurMissionList[0]->mMissionID.Val(), 1);  // the table's first
    // The coins the game's logic earned were heard: the missions listened before the coins.
    EXPECT_DOUBLE_EQ(missions->mKeyTotalEarn.Val(), 75);
}

TEST_F(MetaLaunchTest, FlagsOffLeaveBothOut) {
    Boot(false);
    EXPECT_EQ(Tandem::RefMission::cacheMap.Size(), 0u);
    EXPECT_EQ(Tandem::RefAchievement::cacheMap.Size(), 0u);
    EXPECT_EQ(Quiet<Tandem::MissionMgr>(), nullptr);
    EXPECT_EQ(Quiet<Tandem::AchievementMgr>(), nullptr);
    EXPECT_FALSE(log->Contains("refdata/mission"));
}

}  // namespace
}  // namespace PylonTest
