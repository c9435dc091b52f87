/*
 * Boots the real launcher over the shipped asset tables and checks what start-up leaves behind:
 * filled or empty tip tables, a running manager and working debug commands. Tests that need the
 * whole game go through Boot, which steps frames until start-up is done and then installs a
 * recorder of shown tips. The other tests skip the launcher and load small hand-written tables
 * straight into the same static caches. Because those caches and the resource root outlive a test,
 * the fixture clears the first and restores the second around each one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "launch/Launch.h"
#include "meta/tips/RefTipGift.h"
#include "meta/tips/RefTipGuide.h"
#include "meta/tips/RefTipNew.h"
#include "meta/tips/TipGuideInfo.h"
#include "meta/tips/TipMgr.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "presentation/DebugMgr.h"
#include "support/GameUiFixture.h"
#include "support/TipTestSupport.h"
#include "tables/BaseRefDataMgr.h"

namespace PylonTest {
namespace {

using Tandem::RefTipGift;
using Tandem::RefTipGuide;
using Tandem::RefTipNew;
using Tandem::TipMgr;
using namespace Tips;

// The tip tables and manager as start-up makes them, from the game's own assets.
class TipLaunchTest : public GameUiFixture {
protected:
    // The old root is saved before it is replaced, so TearDown can put it back. The tables are
    // cleared here too, so a test starts empty whatever ran before it.
    void SetUp() override {
        GameUiFixture::SetUp();
        mOldRoot = Platform::Resources::Root();
        Platform::Resources::SetRoot(PYLON_ASSETS);
        ClearTables();
    }
    // The recorder goes first, while the game objects and managers of the base fixture still
    // exist. The root is restored last, after the base fixture has finished with the shipped
    // assets.
    void TearDown() override {
        recorder.reset();
        ClearTables();
        GameUiFixture::TearDown();
        Platform::Resources::SetRoot(mOldRoot);
    }

    // A launcher with nothing of its own but the tip flag, run until start-up has completed.
    class BareLaunch : public Tandem::Launch {};
    // The flag is set after the component is added but before any frame runs, so it is in place
    // when the frames carry start-up forward. The loop gives up after 100 frames, so a start-up
    // that never completes fails the assertion instead of hanging. The recorder is made only
    // afterwards, so its list holds just the tips a test asks for.
    void Boot(bool enableTip) {
        auto* l = Platform::GameObject::Create("Launch")->AddComponent<BareLaunch>();
        l->mEnableTip = enableTip;
        for (int i = 0; i < 100 && !l->inited; ++i) Frames(1);
        ASSERT_TRUE(l->inited);
        recorder = std::make_unique<ShowTipRecorder>();
    }

    std::filesystem::path mOldRoot;
    std::unique_ptr<ShowTipRecorder> recorder;
};

TEST_F(TipLaunchTest, TheGamesTablesLoadCleanlyAndOfferEveryKind) {
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // three lambdas would have three different types and could not share one braced list.
    for (auto load : {+[] { return Tandem::BaseRefDataMgr::DefaultPath<RefTipGift>(); },
                      +[] { return Tandem::BaseRefDataMgr::DefaultPath<RefTipGuide>(); },
                      +[] { return Tandem::BaseRefDataMgr::DefaultPath<RefTipNew>(); }}) {
        EXPECT_TRUE(Platform::Resources::Exists(load())) << load();
    }
    EXPECT_EQ(Tandem::BaseRefDataMgr::DefaultPath<RefTipGift>(), "refdata/tipgift");
    Boot(true);
    // Any error logged during start-up fails the test with its own text, so a bad row in a shipped
    // table shows up by its message. This runs before the lookups below, which could add lines of
    // their own.
    for (const auto& line : log->Lines()) {
        if (line.level == Platform::LogLevel::Error) ADD_FAILURE() << line.text;
    }
    ASSERT_FALSE(RefTipGift::cacheMap.Empty());
    ASSERT_FALSE(RefTipGuide::cacheMap.Empty());
    ASSERT_FALSE(RefTipNew::cacheMap.Empty());
    TipMgr* mgr = TipMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_NE(mgr->tipGift.GetGiftTip(Tandem::TipGiftType::Cash), nullptr);
    EXPECT_NE(mgr->tipGift.GetGiftTip(Tandem::TipGiftType::GoldProduct), nullptr);
    // Every guide row must have a positive time, a description and a title icon, but not every one
    // has to be usable at this moment. Usable rows are counted instead, and at least two are
    // required.
    int drawable = 0;
    for (const auto& tip : mgr->tipGuide.infoList) {
        const RefTipGuide& row = *tip->refTipGuide;
        EXPECT_GT(row.Time, 0) << row.Index;
        EXPECT_FALSE(row.Desc.empty()) << row.Index;
        EXPECT_FALSE(row.TitleIconStr.empty()) << row.Index;
        drawable += tip->CheckCanUse() ? 1 : 0;
    }
    EXPECT_GE(drawable, 2);
    // Each failure prints the row's key, so the faulty line of the table can be found from the
    // test output.
    for (const auto& [index, row] : RefTipNew::cacheMap) {
        EXPECT_FALSE(row.Title.empty()) << index;
        EXPECT_FALSE(row.Desc.empty()) << index;
    }
    // The game ships no tip pictures yet: the buttons keep their colour, with a warning only.
    log->Clear();
    // A missing picture gives an empty sprite rather than an error. The log was cleared just
    // before, so the error count covers this call alone.
    EXPECT_TRUE(mgr->tipGift.infoList[0]->TipSprite().Empty());
    EXPECT_EQ(log->Count("", Platform::LogLevel::Error), 0);
}

TEST_F(TipLaunchTest, TheLauncherUpdatesTheManagerEveryFrame) {
    Boot(true);
    TipMgr* mgr = TipMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    // The reading is taken relative to this value because start-up frames have already moved the
    // countdown. Thirty frames must add 0.5 s, which is 1/60 s a frame; an update run twice per
    // frame would add 1 s and fail.
    const float before = mgr->tipGuide.mGuideCountDown->CurTime();
    Frames(30);
    EXPECT_NEAR(mgr->tipGuide.mGuideCountDown->CurTime() - before, 0.5f, 1e-3f);
    EXPECT_GT(mgr->tipGift.mGiftCountDown->CurTime(), 0);
}

// Commands run in sequence and the recorder's list keeps growing: two tips after the gift command,
// three after the guide, four after the news. Each size is asserted before its new entry is
// indexed.
TEST_F(TipLaunchTest, TheDebugCommandsDrawEachPart) {
    Boot(true);
    Tandem::DebugMgr* debug = Tandem::DebugMgr::Instance();
    ASSERT_TRUE(debug->RunMenu("Gift-E"));
    ASSERT_EQ(recorder->shown.size(), 2u) << "the first cash gift, then a chest";
    EXPECT_EQ(recorder->shown[0],
              TipMgr::Instance()->tipGift.GetGiftTip(Tandem::TipGiftType::Cash));
    EXPECT_EQ(recorder->shown[1],
              TipMgr::Instance()->tipGift.GetGiftTip(Tandem::TipGiftType::GoldProduct));
    // Cleared so that the list line is counted for the guide command alone. The error count
    // further down therefore covers the guide and news commands, not the gift one.
    log->Clear();
    ASSERT_TRUE(debug->RunMenu("Guide-Y"));
    EXPECT_EQ(log->Count("RandomGuide list"), 1);
    ASSERT_EQ(recorder->shown.size(), 3u);
    EXPECT_EQ(recorder->shown[2]->tipType, Tandem::TipType::Guide);
    ASSERT_TRUE(debug->RunMenu("News-O"));
    ASSERT_EQ(recorder->shown.size(), 4u);
    EXPECT_EQ(recorder->shown[3]->tipType, Tandem::TipType::News);
    EXPECT_EQ(log->Count("", Platform::LogLevel::Error), 0);

    struct Binding {
        const char* label;
        const char* key;
    };
    for (const Binding& b :
         {Binding{"Gift-E", ""}, Binding{"Guide-Y", "Y"}, Binding{"News-O", "O"}}) {
        // The inner loop checks a key only when the label matches, so a command that was never
        // registered would pass unnoticed without this flag.
        bool found = false;
        for (const auto& menu : debug->Menus()) {
            if (menu.name != b.label) continue;
            found = true;
            EXPECT_EQ(menu.key, b.key) << b.label;
        }
        EXPECT_TRUE(found) << b.label;
    }
}

// The opposite of the other boots: start-up still completes with the flag off, but the caches stay
// empty and no manager exists.
TEST_F(TipLaunchTest, WithoutTheFlagNoTableLoadsAndTheCommandsReportTheMissingManager) {
    Boot(false);
    EXPECT_TRUE(RefTipGift::cacheMap.Empty());
    EXPECT_TRUE(RefTipGuide::cacheMap.Empty());
    EXPECT_TRUE(RefTipNew::cacheMap.Empty());
    log->Clear();
    // RunMenu still returns true, since the command was found and run; the missing manager shows
    // only in the log. Three commands with one error each give the count of 3.
    for (const char* label : {"Gift-E", "Guide-Y", "News-O"}) {
        ASSERT_TRUE(Tandem::DebugMgr::Instance()->RunMenu(label));
    }
    EXPECT_EQ(log->Count("Tandem::TipMgr has not InitInstance!", Platform::LogLevel::Error), 3);
    EXPECT_TRUE(recorder->shown.empty());
    // Five more frames must leave the count at 3. A launcher that asked for the manager each frame
    // would add a line every time.
    Frames(5);
    EXPECT_EQ(log->Count("Tandem::TipMgr has not InitInstance!"), 3) << "no per-frame lookup";
}

// Each table gets a single row with key 1, so key 1 is a hit and key 9 a miss. Hits must log
// nothing, and a miss returns null and logs one error naming the table and the key.
TEST_F(TipLaunchTest, RowLookupsReportAMissingKey) {
    LoadGift(GiftTable({"Cash"}));
    LoadGuide(GuideTable({{"Farm", 10}}));
    LoadNews(NewsTable(1));
    EXPECT_NE(RefTipGift::GetRef(1), nullptr);
    EXPECT_NE(RefTipGuide::GetRef(1), nullptr);
    EXPECT_NE(RefTipNew::GetRef(1), nullptr);
    EXPECT_EQ(log->Count("", Platform::LogLevel::Error), 0);
    EXPECT_EQ(RefTipGift::GetRef(9), nullptr);
    EXPECT_EQ(RefTipGuide::GetRef(9), nullptr);
    EXPECT_EQ(RefTipNew::GetRef(9), nullptr);
    EXPECT_EQ(log->Count("error RefTipGift key:9", Platform::LogLevel::Error), 1);
    EXPECT_EQ(log->Count("error RefTipGuide key:9", Platform::LogLevel::Error), 1);
    EXPECT_EQ(log->Count("error RefTipNew key:9", Platform::LogLevel::Error), 1);
}

TEST_F(TipLaunchTest, GuideRowsReadTheirTypeByNameAndTheTitleIconWhenPresent) {
    // The named pictures must exist before the icons are asked for, so this object is made first
    // and stays alive for the whole test.
    IconFolder pictures({"Title1", "GuideIcon1"});
    LoadGuide(GuideTable({{"spin", 12.5f}}));  // names match ignoring case
    const RefTipGuide* row = RefTipGuide::GetRef(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->mTipGuideType, Tandem::TipGuideType::Spin);
    EXPECT_FLOAT_EQ(row->Time, 12.5f);
    EXPECT_EQ(row->TitleIcon().mPath, "RefTextures/Title1");
    EXPECT_EQ(row->Icon().mPath, "RefTextures/GuideIcon1");

    // Without the optional column the window shows the button picture, with no error.
    LoadGuide("guides\nIndex\tTipGuideType\tIconStr\tDesc\tTime\n1\tMission\tPic\tText\t30\n");
    // This load replaces the earlier guide rows, so key 1 is now the Mission row. It has no title
    // icon column, and the title icon takes the value of the button icon, "Pic".
    ASSERT_NE(RefTipGuide::GetRef(1), nullptr);
    EXPECT_EQ(RefTipGuide::GetRef(1)->TitleIconStr, "Pic");
    // Checked before the next load, which is meant to log an error.
    EXPECT_EQ(log->Count("", Platform::LogLevel::Error), 0);

    // A type name the game does not know fails the row, not the table.
    LoadGift("gifts\nIndex\tTipGiftType\tIconStr\tDesc\n1\tDiamond\tA\tB\n2\tCash\tC\tD\n");
    // Row 1 names the unknown type and is dropped, while row 2 is kept under its own key. The
    // surviving row does not move up to key 1.
    EXPECT_EQ(RefTipGift::cacheMap.Size(), 1u);
    EXPECT_NE(RefTipGift::cacheMap.Find(2), nullptr);
    EXPECT_GE(log->Count("Diamond", Platform::LogLevel::Error), 1);
}

}  // namespace
}  // namespace PylonTest
