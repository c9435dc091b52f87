/*
 * Boots a Launch subclass in a headless scene and checks its start-up order, version handling,
 * feature switches and debug commands. Start-up spreads over frames: a test creates the component,
 * may adjust its fields, and then runs frames until inited is set. The probe's hooks and its fake
 * table loads append to one shared list, so a single comparison covers the order of both. The
 * stored version and the version override have to be in place before start-up runs, because it
 * compares the two.
 */
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "launch/Launch.h"
#include "persistence/StringCfgKey.h"
#include "presentation/DebugMgr.h"
#include "support/HeadlessFixture.h"

using namespace Tandem;

namespace {

// Shared by all tests and by the static Table coroutine, which has no launcher to write to. The
// fixture empties it in SetUp, so entries from an earlier test cannot appear in a comparison.
std::vector<std::string> gCalls;

// A launcher that records its hooks and loads two fake tables of different lengths.
class ProbeLaunch : public Launch {
protected:
    void OnPreInit() override { gCalls.push_back("OnPreInit"); }
    void OnProcessRefDatas(std::vector<Platform::Routine>& co_list) override {
        gCalls.push_back("OnProcessRefDatas");
        // Calling Table does not run its body yet; the expected order has B begin only after A has
        // ended. The different lengths make overlapping loads visible, because B alone would
        // finish first.
        co_list.push_back(Table("A", 3));
        co_list.push_back(Table("B", 1));
    }
    void OnInitLogic() override { gCalls.push_back("OnInitLogic"); }
    void OnLogicUpdate() override { ++mLogicUpdates; }
    void OnVersionInit(const std::string& ver) override {
        gCalls.push_back("OnVersionInit " + ver);
    }
    void OnVersionUpgrade(const std::string& oldVer, const std::string& newVer) override {
        // Reads the preference inside the hook, so the recorded text shows what was stored at that
        // moment rather than after start-up.
        gCalls.push_back("OnVersionUpgrade " + oldVer + " " + newVer + " stored " +
                         Platform::Prefs::GetString("Game_Version"));
    }

public:
    int mLogicUpdates = 0;

private:
    // The name is taken by value so that the coroutine keeps its own copy across frames. A
    // reference would dangle, since the string made from the literal is gone before the body
    // resumes.
    static Platform::Routine Table(std::string name, int frames) {
        gCalls.push_back("load " + name + " begin");
        for (int i = 0; i < frames; ++i) co_await Platform::NextFrame{};
        gCalls.push_back("load " + name + " end");
    }
};

class LaunchTest : public PylonTest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        gCalls.clear();
        // Set at both ends, so the version chosen by the upgrade test does not reach other tests.
        Launch::SetAppVersionForTests("");
    }
    void TearDown() override {
        Launch::SetAppVersionForTests("");
        HeadlessFixture::TearDown();
    }
    ProbeLaunch* Boot() {
        return Platform::GameObject::Create("Launch")->AddComponent<ProbeLaunch>();
    }
    // Frames until start-up has completed (bounded).
    void RunUntilInited(ProbeLaunch* l) {
        for (int i = 0; i < 100 && !l->inited; ++i) Frames(1);
        // A failed ASSERT leaves only this helper, not the calling test, whose own checks then
        // still run.
        ASSERT_TRUE(l->inited);
    }
};

TEST_F(LaunchTest, FirstRunHooksInOrderAndTablesOneAfterAnother) {
    ProbeLaunch* l = Boot();
    RunUntilInited(l);
    std::string v = Launch::AppVersion();
    std::vector<std::string> expected = {"OnPreInit",   "OnProcessRefDatas", "load A begin",
                                         "load A end",  "load B begin",      "load B end",
                                         "OnInitLogic", "OnVersionInit " + v};
    EXPECT_EQ(gCalls, expected);
    EXPECT_EQ(Platform::Prefs::GetString("Game_Version"), v);
    int awake = log->Find(" Launch Awake Begin......");
    int start = log->Find("RefDataMgr Init Start!!!");
    int end = log->Find("RefDataMgr Init End!!!");
    EXPECT_GE(awake, 0);
    EXPECT_GT(start, awake);
    EXPECT_GT(end, start);
}

TEST_F(LaunchTest, SameVersionCallsNeitherVersionHook) {
    Platform::Prefs::SetString("Game_Version", Launch::AppVersion());
    RunUntilInited(Boot());
    // rfind with position 0 matches only at the start of the string, so this catches OnVersionInit
    // and OnVersionUpgrade whatever versions follow.
    for (const std::string& c : gCalls) EXPECT_EQ(c.rfind("OnVersion", 0), std::string::npos) << c;
}

TEST_F(LaunchTest, UpgradeStoresNewVersionBeforeTheHook) {
    Platform::Prefs::SetString("Game_Version", "1.0");
    Launch::SetAppVersionForTests("1.1");
    RunUntilInited(Boot());
    EXPECT_EQ(gCalls.back(), "OnVersionUpgrade 1.0 1.1 stored 1.1");
}

TEST_F(LaunchTest, FramesDuringLoadingTickOnlyTheScheduler) {
    int ran = 0;
    Simulation::ScheduleCall(0.f, [&] { ++ran; });
    ProbeLaunch* l = Boot();
    // Table A waits for three frames, so two frames cannot finish it.
    Frames(2);  // table A still loading
    EXPECT_FALSE(l->inited);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(l->mLogicUpdates, 0);
    RunUntilInited(l);
    Frames(3);
    // Exactly three: the frame that sets inited ends the helper's loop and does not itself count
    // as a logic update.
    EXPECT_EQ(l->mLogicUpdates, 3);
}

TEST_F(LaunchTest, FocusLossSavesAndRegainDoesNot) {
    int saves = 0;
    Platform::Subscription heard =
        EventManager::Subscribe<LGEventGameSave>([&](const LGEventGameSave&) { ++saves; });
    RunUntilInited(Boot());
    Platform::Application::Get().SetFocus(false);
    // No frame runs between the focus change and this check, so the save event has to be raised
    // within the call itself.
    EXPECT_EQ(saves, 1);
    Platform::Application::Get().SetFocus(true);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(log->Contains("OnApplicationFocus False"));
    EXPECT_TRUE(log->Contains("OnApplicationFocus True"));
    Platform::Application::Get().Quit();
    EXPECT_EQ(saves, 2);
    EXPECT_TRUE(log->Contains("OnApplicationQuit"));
}

TEST_F(LaunchTest, StopMgrStopsTheSchedulerAndStartMgrRestoresIt) {
    ProbeLaunch* l = Boot();
    RunUntilInited(l);
    ASSERT_TRUE(DebugMgr::Instance()->RunMenu("StopMgr"));
    EXPECT_FALSE(l->mIsUpdateOtherMgr);
    EXPECT_FALSE(l->mIsUpdateGameLogic);
    std::vector<int> order;
    // The later call is scheduled first on purpose. After the restart both run in a single frame
    // and must come out by due time, 0.01 before 0.05, not in the order they were added.
    Simulation::ScheduleCall(0.05f, [&] { order.push_back(2); });
    Simulation::ScheduleCall(0.01f, [&] { order.push_back(1); });
    int updates = l->mLogicUpdates;
    Frames(10);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(l->mLogicUpdates, updates);
    ASSERT_TRUE(DebugMgr::Instance()->RunMenu("StartMgr"));
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(l->mLogicUpdates, updates + 1);
}

TEST_F(LaunchTest, MoreAdForcesFlashTextOn) {
    ProbeLaunch* l = Boot();
    // The fields are changed after the component is created but before the first frame, so
    // start-up has to apply the rule during its frames and override the false set here.
    l->mEnableMoreAd = true;
    l->mEnableFlashTxt = false;
    RunUntilInited(l);
    EXPECT_TRUE(l->mEnableFlashTxt);
}

TEST_F(LaunchTest, ExtraFeaturesTurnOnAfterTheGamesOwnChoice) {
    ProbeLaunch* l = Boot();
    l->mExtraFeatures = {"rate", "warp"};
    Platform::ScopedCapture capture;
    RunUntilInited(l);
    EXPECT_TRUE(l->mEnableRate);
    EXPECT_FALSE(l->mEnableFly);
    // An unknown name costs one error and does not stop start-up; rate, listed beside it, is still
    // turned on.
    EXPECT_EQ(capture->Count("Launch unknown feature warp", Platform::LogLevel::Error), 1);

    EXPECT_TRUE(l->EnableFeature("all"));
    // These ten flags and mEnableRate, checked above, make the eleven features counted below.
    for (bool on : {l->mEnableUpgrade, l->mEnableTip, l->mEnableMission, l->mEnableAchievement,
                    l->mEnableShop, l->mEnableSpin, l->mEnableOffline, l->mEnableFly,
                    l->mEnableMoreAd, l->mEnableFlashTxt})
        EXPECT_TRUE(on);
    // Refused although mEnableFly is already on, so the result tells whether the name is known,
    // not whether the feature is active.
    EXPECT_FALSE(l->EnableFeature("Fly"));
    EXPECT_EQ(Launch::FeatureNames().size(), 11u);
}

TEST_F(LaunchTest, ProjectResPathIsPlainConcatenation) {
    ProbeLaunch* l = Boot();
    l->mProjectShortName = "Pylon";
    EXPECT_EQ(l->ProjectResPath("Refdata/Hero"), "Pylon/Refdata/Hero");
    // One slash is inserted even when the path already begins with one, so callers should pass
    // relative paths without it.
    EXPECT_EQ(l->ProjectResPath("/UI"), "Pylon//UI");
}

}  // namespace

namespace {

TEST_F(LaunchTest, BaseCommandsRegisterInTheirOrderWithTheirKeys) {
    RunUntilInited(Boot());
    // Comparing vectors makes the order part of the check. The key is listed separately because
    // the name does not determine it: Gift-E has no key, while Pause-Space has one.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"清除", ""},       {"二小时-A", "A"},    {"加钱-Q", "Q"},    {"钻石-W", "W"},
        {"Gift-E", ""},     {"OpenBoost-R", "R"}, {"飞行-T", "T"},    {"Guide-Y", "Y"},
        {"Auto-U", "U"},    {"Rate-I", "I"},      {"News-O", "O"},    {"面数调试", ""},
        {"3d飘字", ""},     {"60FPS", ""},        {"StartMgr", ""},   {"StopMgr", ""},
        {"DataMgr", ""},    {"OtherMgr", ""},     {"CameraMgr", ""},  {"GameLogic", ""},
        {"FacDataMgr", ""}, {"FactViewMgr", ""},  {"ShowFlyTxt", ""}, {"Pause-Space", "Space"},
    };
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& m : DebugMgr::Instance()->Menus()) got.emplace_back(m.name, m.key);
    EXPECT_EQ(got, expected);
}

}  // namespace
