/*
 * Exercises the achievement manager on small hand-written tables, from building its lists through
 * counting and claiming to saving. SetUp loads the rows and subscribes to two message types; a
 * test then calls Create, adds progress with AddAchievement and claims with Complete on the entry
 * that Data looks up. Reaching a target sends a can-complete message with the factory as argument,
 * while a claim sends a profit message and notifies the observers of mSubject. Counts and states
 * go through LocalSave under the table index, so what is stored before Create decides where the
 * manager starts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseSend.h"
#include "core/BroadcastCallBack.h"
#include "core/Observer.h"
#include "core/Send.h"
#include "meta/achievements/AchievementMgr.h"
#include "meta/achievements/RefAchievement.h"
#include "persistence/LocalSave.h"
#include "platform/KeyValueStore.h"
#include "platform/Prefs.h"
#include "support/HeadlessFixture.h"
#include "support/MetaTables.h"
#include "support/RunPylon.h"
#include "tables/D2TableMgr.h"

namespace PylonTest {
namespace {

using Tandem::AchievementData;
using Tandem::AchievementMgr;
using Tandem::AchievementState;
using Tandem::SendType;

// Factory 1: every floor (1), floor 3 only (2), a fractional difficulty (3); factory 2: one.
constexpr const char* kRows =
    "1\t1\tDefeat {0} enemies\t0\t10\t0.1\t1\n"
    "2\t1\tDefeat {0} on level 3\t3\t4\t0.25\t1\n"
    "3\t1\tDefeat {0}\t0\t3\t0.5\t1.5\n"
    "4\t2\tOther\t0\t5\t1\t1\n";

// Stands in for a listener on mSubject and counts how often a claim asks it to recompute.
class Counter : public Tandem::Observer {
public:
    void ReCompute() override { ++mCalls; }
    int mCalls = 0;
};

class AchievementMgrTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Load(kRows);
        for (SendType type :
             {SendType::AchievementCanComplete, SendType::AchievementProfitChange}) {
            // The type is captured by value because the loop variable is gone by the time a
            // message arrives. A can-complete message for factory 1 is recorded as "9:1", a profit
            // message without argument as "10:-".
            mMessagesHeard += Tandem::Send::Subscribe(type, [this, type](Tandem::MsgArgs args) {
                const int32_t* fac = Tandem::BroadcastCallBack::Arg<int32_t>(args, 0);
                messages.push_back(std::to_string(static_cast<int>(type)) + ":" +
                                   (fac ? std::to_string(*fac) : "-"));
            });
        }
    }
    void TearDown() override {
        // The handlers hold this fixture's pointer and write to its vector, so they are dropped
        // before the rest is torn down.
        mMessagesHeard.Clear();
        HeadlessFixture::TearDown();
    }

    static void Load(const std::string& rows) { Meta::LoadAchievements(rows); }

    // Needs a manager already made by Create. The index is the position in the factory's list, not
    // the table index: Data(1, 1) is the row with index 2. A position past the end throws.
    static AchievementData& Data(int facID, size_t i) {
        return AchievementMgr::Instance()->GetDataList(facID).at(i);
    }

    std::vector<std::string> messages;       // "type:factory" of each message, "-" without argument
    Platform::Subscriptions mMessagesHeard;  // the messages recorded above
};

TEST_F(AchievementMgrTest, BuildsOneListPerFactoryInTableOrder) {
    AchievementMgr& mgr = AchievementMgr::Create();
    ASSERT_EQ(mgr.infoDic.size(), 2u);
    ASSERT_EQ(mgr.GetDataList(1).size(), 3u);
    EXPECT_EQ(mgr.GetDataList(1)[2].refAchievement().Index, 3);
    EXPECT_EQ(&mgr.GetDataList(1), &mgr.infoDic[1]);  // the list itself, not a copy
    EXPECT_TRUE(mgr.GetDataList(9).empty());
    EXPECT_TRUE(log->Contains("AchievementMgr FactoryID 2 4"));
    EXPECT_TRUE(log->Contains("GetDataList facID 1 dataList 3"));
    // The logged map gives the number of achievements per factory; asking for factory 9 has not
    // added an entry to it.
    EXPECT_TRUE(log->Contains("GetDataList facID 9 infoDic {1:3, 2:1}"));
    EXPECT_EQ(Data(1, 2).GetCondition(), 4);  // 1.5 x 3 = 4.5, truncated
    for (const auto& [fac, list] : mgr.infoDic) {
        for (const AchievementData& data : list) {
            EXPECT_EQ(data.State(), AchievementState::Doing);
            EXPECT_EQ(data.CurValue(), 0);
        }
    }
}

TEST_F(AchievementMgrTest, CountsOnlyTheirFloorAndStopAtTheTarget) {
    AchievementMgr& mgr = AchievementMgr::Create();
    // The arguments are factory, floor and amount. Floor 2 does not match the second row, which
    // counts on floor 3 only, so the three counts become 3, 0 and 3.
    mgr.AddAchievement(1, 2, 3);
    EXPECT_EQ(Data(1, 0).CurValue(), 3);  // every floor
    EXPECT_EQ(Data(1, 1).CurValue(), 0);  // floor 3 only
    EXPECT_EQ(Data(1, 2).CurValue(), 3);
    mgr.AddAchievement(1, 3, 9);  // past two targets in one call: the surplus stays
    EXPECT_EQ(Data(1, 0).CurValue(), 12);
    EXPECT_EQ(Data(1, 1).CurValue(), 9);
    EXPECT_EQ(Data(1, 2).CurValue(), 12);
    // Progress is not capped at 1: 12 of 10 gives 1.2, and 12 of the truncated target 4 gives 3.
    EXPECT_FLOAT_EQ(Data(1, 0).GetProgress(), 1.2f);
    EXPECT_FLOAT_EQ(Data(1, 2).GetProgress(), 3.f);
    // Each achievement that became completable sent its own message; the second call reached
    // all three.
    EXPECT_EQ(messages, (std::vector<std::string>{"9:1", "9:1", "9:1"}));
    EXPECT_EQ(mgr.GetCanCompleteCount(1), 3);
    EXPECT_EQ(mgr.GetCanCompleteCount(2), 0);
    EXPECT_EQ(mgr.GetCanCompleteCount(7), 0);

    mgr.AddAchievement(1, 0, 5);  // completable ones count nothing more
    EXPECT_EQ(Data(1, 0).CurValue(), 12);
    mgr.AddAchievement(2, 0, 1);
    mgr.AddAchievement(8, 0, 1);  // no such factory: nothing
    EXPECT_EQ(Data(2, 0).CurValue(), 1);
    EXPECT_EQ(messages.size(), 3u);
}

TEST_F(AchievementMgrTest, CompleteIsFinalAndPaysItsProfit) {
    AchievementMgr& mgr = AchievementMgr::Create();
    Counter observer;
    mgr.mSubject.Register(observer);
    Data(1, 0).Complete();  // below its target: nothing at all
    EXPECT_EQ(Data(1, 0).State(), AchievementState::Doing);
    EXPECT_EQ(observer.mCalls, 0);
    EXPECT_TRUE(messages.empty());

    // Ten on floor 3 reaches all three targets (10, 4 and 4). The can-complete messages this sends
    // are cleared so that only those of the claims remain.
    mgr.AddAchievement(1, 3, 10);
    messages.clear();
    Data(1, 0).Complete();
    Data(1, 1).Complete();
    EXPECT_EQ(Data(1, 0).State(), AchievementState::Complete);
    EXPECT_FALSE(Data(1, 0).CanComplete());
    EXPECT_EQ(observer.mCalls, 2);
    EXPECT_EQ(messages, (std::vector<std::string>{"10:-", "10:-"}));
    // Only claimed rows pay: 0.1 + 0.25 = 0.35. The third row's 0.5 is left out, and that row is
    // the one still counted as completable below.
    EXPECT_FLOAT_EQ(mgr.GetProfit(1), 0.35f);
    EXPECT_FLOAT_EQ(mgr.GetProfit(2), 0.f);
    EXPECT_FLOAT_EQ(mgr.GetProfit(5), 0.f);
    EXPECT_EQ(mgr.GetCanCompleteCount(1), 1);

    Data(1, 0).Complete();  // a second claim does nothing
    mgr.AddAchievement(1, 0, 4);
    EXPECT_EQ(observer.mCalls, 2);
    EXPECT_EQ(Data(1, 0).CurValue(), 10);
    // The observer is a local variable while the manager outlives this test body, so it has to
    // leave the subject first.
    mgr.mSubject.UnRegister(observer);
}

// A zero target (bad cell) is completable at once and shows as full, not as a division by 0.
TEST_F(AchievementMgrTest, AZeroTargetShowsAsFull) {
    // Loaded before Create, so the manager builds its lists from these rows instead of the ones
    // from SetUp.
    Load("1\t1\tNothing\t0\t0\t0.1\t1\n2\t1\tHuge\t0\t2000000000\t0.1\t4\n");
    AchievementMgr::Create();
    EXPECT_EQ(Data(1, 0).GetCondition(), 0);
    EXPECT_TRUE(Data(1, 0).CanComplete());
    EXPECT_FLOAT_EQ(Data(1, 0).GetProgress(), 1.f);
    EXPECT_EQ(Data(1, 1).GetCondition(), INT32_MAX);  // 8e9 does not fit: the largest int
}

// A stored state that names no state (a damaged save) is reported and read as open, so that
// the achievement still counts and can be claimed; a valid one is kept.
TEST_F(AchievementMgrTest, AnUnknownStoredStateIsReportedAndCountsAsOpen) {
    struct Case {
        int32_t stored;
        AchievementState expected;
        bool reported;
    };
    // The valid stored values are 1 for open and 3 for claimed; 2 lies between them but names no
    // state, so it is reported like 0 and -7.
    const Case cases[] = {{2, AchievementState::Doing, true},
                          {0, AchievementState::Doing, true},
                          {-7, AchievementState::Doing, true},
                          {1, AchievementState::Doing, false},
                          {3, AchievementState::Complete, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        log->Clear();
        Tandem::LocalSave::SetInt("AchievementState_1", c.stored);
        AchievementMgr::Create();
        EXPECT_EQ(Data(1, 0).State(), c.expected);
        EXPECT_EQ(
            log->Count("AchievementState_1 holds the unknown state", Platform::LogLevel::Error),
            c.reported ? 1 : 0);
        if (c.expected == AchievementState::Doing) {
            AchievementMgr::Instance()->AddAchievement(1, 0, 10);
            EXPECT_TRUE(Data(1, 0).CanComplete());
        }
        // The manager and the saved values both go before the next case. Otherwise the count of 10
        // added above would carry over and the achievement would be completable from the start.
        AchievementMgr::DestroyInstance();
        Tandem::LocalSave::DeleteAll();
    }
}

TEST_F(AchievementMgrTest, CountsAndStatesSurviveARestartInARealStore) {
    // Declared before both stores, so the directory is still there when they are destroyed.
    TempDir dir;
    {
        // The inner scope ends the first store's life before a second one opens the same
        // directory, so the values checked later must come from disk.
        Platform::KeyValueStore store;
        ASSERT_TRUE(store.Open(dir.Path()).Ok());
        Platform::Prefs::Use(&store);
        AchievementMgr& mgr = AchievementMgr::Create();
        mgr.AddAchievement(1, 3, 10);
        Data(1, 1).Complete();
        mgr.AddAchievement(2, 0, 2);
        EXPECT_EQ(Tandem::LocalSave::GetInt("AchievementCurValue_1"), 10);
        // The claimed entry sits at position 1 but is saved under its table index 2, with 3 as the
        // stored value for claimed.
        EXPECT_EQ(Tandem::LocalSave::GetInt("AchievementState_2"), 3);
        ASSERT_TRUE(Tandem::LocalSave::Save());
        AchievementMgr::DestroyInstance();
        // Prefs was handed a pointer to the local store, so it is detached before the store goes
        // out of scope.
        Platform::Prefs::Use(nullptr);
    }
    Platform::KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.Path()).Ok());
    Platform::Prefs::Use(&store);
    AchievementMgr& mgr = AchievementMgr::Create();
    EXPECT_EQ(Data(1, 0).CurValue(), 10);
    EXPECT_TRUE(Data(1, 0).CanComplete());
    EXPECT_EQ(Data(1, 1).State(), AchievementState::Complete);
    // This row also reached its target, with 10 of 4, but a completable achievement stays in the
    // open state until it is claimed.
    EXPECT_EQ(Data(1, 2).State(), AchievementState::Doing);
    EXPECT_EQ(Data(2, 0).CurValue(), 2);
    // The profit follows from the restored state: only the second row was claimed before the
    // restart, and it pays 0.25.
    EXPECT_FLOAT_EQ(mgr.GetProfit(1), 0.25f);
    Platform::Prefs::Use(nullptr);
}

}  // namespace
}  // namespace PylonTest
