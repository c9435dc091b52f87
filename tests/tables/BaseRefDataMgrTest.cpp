/*
 * Tests how table files become rows in the caches of their row classes, through routines run by a
 * host. Each loading test writes its files to temporary assets, starts loads and then looks at the
 * caches, the captured log or the count of pending loads. The caches are static and outlive a
 * test, so they are emptied around each one. A load with no other pending ends inside Start, while
 * one that meets another waits for a later frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/RoutineHost.h"
#include "platform/Time.h"
#include "tables/BaseRefDataMgr.h"
#include "tables/TableTestRows.h"

using namespace Tandem;
using namespace TableTests;
using Platform::LogLevel;
using Platform::Routine;
using Platform::RoutineHost;
using Platform::ScopedCapture;

namespace {

const std::string kSampleText =
    "Index: key\tName\nIndex\tName\tHp\tSpeed\tRate\tBoss\tKind\tDrops\n"
    "1\tKnight\t100\t1\t1\tfalse\tCoin\t\n"
    "2\tMage\t80\t1\t1\tfalse\tItem\t\n";

class BaseRefDataMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Time::Reset();
        Clear();
    }
    void TearDown() override {
        // Waiting routines are stopped first, so that none runs on after the caches are emptied.
        host.StopAll();
        Clear();
    }
    // RefNesting, declared further down, isn't covered here; the test that uses it clears its
    // cache itself.
    static void Clear() {
        RefSample::cacheMap.Clear();
        RefPlain::cacheMap.Clear();
        RefNamed::cacheMap.Clear();
    }
    // One turn of the game loop at 60 frames a second: the clock moves first, then the routines
    // run.
    void Frame() {
        Platform::Time::BeginFrame(1.f / 60.f);
        host.Update();
    }

    TempAssets assets;
    RoutineHost host;
};

// The default path is "refdata/" plus the class name in lower case without "Ref", so RefSample
// gives "refdata/sample". A path declared by the row class takes its place.
TEST_F(BaseRefDataMgrTest, PathFollowsFromTheRowClass) {
    EXPECT_EQ(BaseRefDataMgr::DefaultPath<RefSample>(), "refdata/sample");
    EXPECT_EQ(BaseRefDataMgr::DefaultPath<RefNamed>(), "refdata/named");
    EXPECT_EQ(BaseRefDataMgr::DefaultPath<RefPlain>(), "config/plain_rows");  // declared
}

TEST_F(BaseRefDataMgrTest, LoadsATableFromItsDefaultPathAndEndsAtOnce) {
    assets.Write("refdata/sample.txt", kSampleText);
    ScopedCapture capture;
    Platform::RoutineHandle handle =
        host.Start(BaseRefDataMgr::Co_LoadGeneric(RefSample::cacheMap));
    // No frame has run yet, so the whole load took place inside Start.
    EXPECT_FALSE(host.IsRunning(handle));
    EXPECT_EQ(BaseRefDataMgr::Pendings(), 0);
    ASSERT_EQ(RefSample::cacheMap.Size(), 2u);
    EXPECT_EQ(RefSample::cacheMap.Find(1)->Name, "Knight");
    EXPECT_EQ(RefSample::cacheMap.Find(2)->Type, Kind::Item);
    EXPECT_EQ(RefSample::cacheMap.Find(2)->line, 4);
    EXPECT_TRUE(capture->Lines().empty());
}

// Both files could serve this table. Row 9 exists only in the one at the default path, so its
// absence shows that the explicit path was read, although its folders are written in another case.
TEST_F(BaseRefDataMgrTest, ExplicitPathWinsAndMatchesFoldersIgnoringCase) {
    assets.Write("Pylon/Refdata/Sample.txt", kSampleText);
    assets.Write("refdata/sample.txt", "desc\nIndex\tName\n9\tWrong\n");
    host.Start(BaseRefDataMgr::Co_LoadGeneric(RefSample::cacheMap, "pylon/refdata/sample"));
    ASSERT_EQ(RefSample::cacheMap.Size(), 2u);
    EXPECT_FALSE(RefSample::cacheMap.Contains(9));
}

TEST_F(BaseRefDataMgrTest, MissingOrRefusedAssetLeavesTheCacheEmpty) {
    assets.Write("outside.txt", "desc\nIndex\tName\n1\tA\n");
    struct Case {
        std::string path;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"refdata/missing", {"Failed Load_RefData from refdata/missing"}},
        {"../outside",
         {"Resource path refused: \"../outside\" (dot segment)",
          "Failed Load_RefData from ../outside"}},
        {"/refdata/sample",
         {"Resource path refused: \"/refdata/sample\" (absolute path)",
          "Failed Load_RefData from /refdata/sample"}},
    };
    // The logged errors must match in full and in order: a refused path gives its reason first and
    // the general failure second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ScopedCapture capture;
        Platform::RoutineHandle handle =
            host.Start(BaseRefDataMgr::Co_LoadGeneric(RefSample::cacheMap, c.path));
        EXPECT_FALSE(host.IsRunning(handle));
        // A failed load must give back its pending count too, or later loads would go on waiting
        // for it.
        EXPECT_EQ(BaseRefDataMgr::Pendings(), 0);
        EXPECT_TRUE(RefSample::cacheMap.Empty());
        std::vector<std::string> errors;
        for (const auto& line : capture->Lines()) errors.push_back(line.text);
        EXPECT_EQ(errors, c.errors);
    }
}

// The callbacks run inside the call, so a local list can collect their results and be checked
// straight after. The asset's name is the last part of the path, without the extension.
TEST_F(BaseRefDataMgrTest, LoadRefDataHandsTheAssetOrNullBeforeReturning) {
    assets.Write("refdata/sample.txt", kSampleText);
    std::vector<std::string> seen;
    BaseRefDataMgr::Load_RefData("refdata/sample", [&seen](const Platform::TextAsset* asset) {
        seen.push_back(asset ? asset->name + ":" + std::to_string(asset->text.size()) : "null");
    });
    ScopedCapture capture;
    BaseRefDataMgr::Load_RefData("refdata/none", [&seen](const Platform::TextAsset* asset) {
        seen.push_back(asset ? asset->name : "null");
    });
    EXPECT_EQ(seen,
              (std::vector<std::string>{"sample:" + std::to_string(kSampleText.size()), "null"}));
    EXPECT_EQ(capture->Count("Failed Load_RefData from refdata/none", LogLevel::Error), 1);
}

// The launcher's way: start each table routine and wait for it before the next one.
TEST_F(BaseRefDataMgrTest, TablesLoadOneAfterAnotherAndAMissingOneDoesNotStopTheRest) {
    assets.Write("refdata/sample.txt", kSampleText);
    assets.Write("config/plain_rows.txt", "desc\nId\tValue\n1\t10\n2\t20\n3\t30\n");
    assets.Write("refdata/named.txt", "desc\nName\tValue\nalpha\t1\n");
    std::vector<std::string> order;
    // The coroutine reaches its captures through this lambda object, so startUp must stay alive
    // until the routine has ended. A temporary lambda would leave it with dangling references.
    auto startUp = [&]() -> Routine {
        // Making the routines loads nothing yet: the first entry in `order` is 2/0/0 although all
        // four exist by then.
        std::vector<Routine> loads;
        loads.push_back(BaseRefDataMgr::Co_LoadGeneric(RefSample::cacheMap));
        loads.push_back(BaseRefDataMgr::Co_LoadGeneric(RefPlain::cacheMap, "refdata/absent"));
        loads.push_back(BaseRefDataMgr::Co_LoadGeneric(RefPlain::cacheMap));
        loads.push_back(BaseRefDataMgr::Co_LoadGeneric(RefNamed::cacheMap));
        const size_t count = loads.size();
        for (size_t i = 0; i < count; ++i) {
            // Waiting here lets each load finish before the next starts. The absent file adds no
            // rows, so 2/0/0 is noted twice before 2/3/0 and 2/3/1.
            co_await host.Start(std::move(loads[i]));
            order.push_back(std::to_string(RefSample::cacheMap.Size()) + "/" +
                            std::to_string(RefPlain::cacheMap.Size()) + "/" +
                            std::to_string(RefNamed::cacheMap.Size()));
        }
        // Puts the end of the routine one frame later, so the loop below has to drive it there.
        co_await Platform::NextFrame{};
        order.push_back("done");
    };
    ScopedCapture capture;
    Platform::RoutineHandle handle = host.Start(startUp());
    // The limit of ten frames keeps a routine that never ends from hanging the test.
    for (int i = 0; i < 10 && host.IsRunning(handle); ++i) Frame();
    EXPECT_FALSE(host.IsRunning(handle));
    EXPECT_EQ(order, (std::vector<std::string>{"2/0/0", "2/0/0", "2/3/0", "2/3/1", "done"}));
    EXPECT_EQ(RefPlain::cacheMap.Find(3)->Value, 30);
    EXPECT_EQ(capture->Count("Failed Load_RefData from refdata/absent", LogLevel::Error), 1);
    EXPECT_EQ(BaseRefDataMgr::Pendings(), 0);
}

// A row whose loading starts another table load on the host while its own is still pending.
RoutineHost* gNestedHost = nullptr;
// Lets only the first row loaded start the nested load; the test resets it before its run.
bool gNestedStarted = false;

class RefNesting : public RefRow<RefNesting> {
public:
    std::string GetFirstKeyName() const override { return "Id"; }
    void LoadByLine(const RefCells& _value, int _line) override {
        RefBase::LoadByLine(_value, _line);
        Id = GetInt("Id");
        if (!gNestedStarted) {
            gNestedStarted = true;
            inner = gNestedHost->Start(BaseRefDataMgr::Co_LoadGeneric(RefPlain::cacheMap));
            // Taken while the outer load is still busy with this row. The test expects 1 here,
            // though the nested load hasn't ended either.
            pendingsSeen = BaseRefDataMgr::Pendings();
        }
        Value = GetInt("Value");  // still this line's cells after the other table's load
    }
    int32_t Id = 0;     // key
    int32_t Value = 0;  // read after the nested load
    static inline Platform::RoutineHandle inner;
    static inline int pendingsSeen = -1;
};

TEST_F(BaseRefDataMgrTest, ALoadWaitsWhileAnotherIsPending) {
    assets.Write("refdata/nesting.txt", "desc\nId\tValue\n1\t7\n");
    assets.Write("config/plain_rows.txt", "desc\nId\tValue\n1\t10\n");
    // Must be set before the outer load starts, because loading its first row already uses the
    // host through this pointer.
    gNestedHost = &host;
    gNestedStarted = false;
    Platform::RoutineHandle outer =
        host.Start(BaseRefDataMgr::Co_LoadGeneric(RefNesting::cacheMap));
    // The inner load stored its rows at once but waited, since the outer one was pending.
    EXPECT_EQ(RefNesting::pendingsSeen, 1);
    EXPECT_EQ(RefPlain::cacheMap.Size(), 1u);
    ASSERT_TRUE(RefNesting::cacheMap.Contains(1));
    EXPECT_EQ(RefNesting::cacheMap.Find(1)->Value, 7);
    EXPECT_FALSE(host.IsRunning(outer));
    EXPECT_TRUE(host.IsRunning(RefNesting::inner));
    // One frame is enough: the outer load ended inside Start, so the inner one finds nothing left
    // to wait for.
    Frame();
    EXPECT_FALSE(host.IsRunning(RefNesting::inner));
    EXPECT_EQ(BaseRefDataMgr::Pendings(), 0);
    RefNesting::cacheMap.Clear();
    // The host goes away with the fixture, so the pointer must not outlive this test.
    gNestedHost = nullptr;
}

}  // namespace
