/*
 * Runs table texts through both loading steps, text to raw table and raw table to typed rows, then
 * checks the fields, the cached rows and the error lines. Rows land in a static cache of their row
 * class, which the fixture empties before and after each test; a second fill within a test adds to
 * it. Bad input has three outcomes here: a silent default, a default with an error line, or a
 * dropped row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "tables/D2TableMgr.h"
#include "tables/TableTestRows.h"

using namespace Tandem;
using namespace TableTests;
using Platform::LogLevel;
using Platform::ScopedCapture;

namespace {

const std::string kSampleHeader =
    "the sample table\nIndex\tName\tHp\tSpeed\tRate\tBoss\tKind\tDrops\n";

class RefBaseTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    // The caches outlive a test. A row class added to these tests needs its cache cleared here, or
    // its old rows would stay and win over new ones with equal keys.
    static void Clear() {
        RefSample::cacheMap.Clear();
        RefNamed::cacheMap.Clear();
        RefByKind::cacheMap.Clear();
        RefThrowing::cacheMap.Clear();
    }
    template <class Row>
    static void Fill(const std::string& text) {
        // "Sample" appears in errors of the text step, while the row step reports the name derived
        // from the row class, "sample".
        RawTable raw = D2TableMgr::LoadTableByText("Sample", text, 2, 3);
        // The load returns true even when single rows fail, so tests of bad rows look at the cache
        // and the log.
        EXPECT_TRUE(D2TableMgr::LoadByTable(Row::cacheMap, raw));
    }
    static std::vector<std::string> Errors(ScopedCapture& capture) {
        std::vector<std::string> errors;
        for (const auto& line : capture->Lines()) {
            if (line.level == LogLevel::Error) errors.push_back(line.text);
        }
        return errors;
    }
};

TEST_F(RefBaseTest, ReadsEveryFieldKind) {
    ScopedCapture capture;
    // The comma in the Rate cell is a thousands mark, giving 1234.5, while commas in the Drops
    // cell separate pieces, and the blank before 5 is ignored.
    Fill<RefSample>(kSampleHeader + "1\tKnight\t120\t1.5\t1,234.5\tTRUE\tcoin\t3,4, 5\n");
    const RefSample* row = RefSample::cacheMap.Find(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Index, 1);
    EXPECT_EQ(row->Name, "Knight");
    EXPECT_EQ(row->Hp, 120);
    EXPECT_FLOAT_EQ(row->Speed, 1.5f);
    EXPECT_DOUBLE_EQ(row->Rate, 1234.5);
    EXPECT_TRUE(row->Boss);
    EXPECT_EQ(row->Type, Kind::Coin);  // letter case is ignored
    EXPECT_EQ(row->Drops, (std::vector<int32_t>{3, 4, 5}));
    EXPECT_EQ(row->line, 3);
    EXPECT_TRUE(Errors(capture).empty());
}

TEST_F(RefBaseTest, EmptyAndUnparsableCellsGiveDefaults) {
    ScopedCapture capture;
    Fill<RefSample>(kSampleHeader +
                    "1\n"                          // single cell: not a row
                    "2\t\t\t\t\t\t\t\n"            // every cell empty
                    "3\tX\tabc\t1.2.3\tx\t\t\t\n"  // numbers that do not parse
                    "4\tY\t1.5\t1e400\tnan\n");    // short line; int with a point
    ASSERT_EQ(RefSample::cacheMap.Size(), 3u);
    for (int key : {2, 3, 4}) {
        SCOPED_TRACE(key);
        const RefSample* row = RefSample::cacheMap.Find(key);
        ASSERT_NE(row, nullptr);
        // Hp "1.5" gives 0, not 1: an int cell with a point is not cut to its leading digits.
        // Likewise Speed "1e400" gives 0 and not infinity.
        EXPECT_EQ(row->Hp, 0);
        EXPECT_EQ(row->Speed, 0.f);
        EXPECT_EQ(row->Rate, 0.0);
        EXPECT_FALSE(row->Boss);
        EXPECT_EQ(row->Type, Kind::None);
        EXPECT_TRUE(row->Drops.empty());
    }
    // Rows are numbered by their place among the lines that reached the raw table.
    EXPECT_EQ(RefSample::cacheMap.Find(2)->line, 3);
    EXPECT_EQ(RefSample::cacheMap.Find(4)->line, 5);
    EXPECT_EQ(Errors(capture), std::vector<std::string>{"这是一个空行,表:Sample , 行:3"});
}

TEST_F(RefBaseTest, ReaderErrorsNameTheClassLineColumnAndText) {
    ScopedCapture capture;
    // No Boss, Rate or Drops column; a bool cell that is neither true nor false; a bad list piece.
    Fill<RefSample>("desc\nIndex\tName\tHp\tSpeed\tKind\n1\tA\t5\t2\tItem\n");
    Fill<RefSample>(
        "desc\nIndex\tName\tHp\tSpeed\tRate\tBoss\tKind\tDrops\n"
        "2\tB\t6\t2\t1\tmaybe\t\t7,x,8,y\n");
    const RefSample* first = RefSample::cacheMap.Find(1);
    const RefSample* second = RefSample::cacheMap.Find(2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Type, Kind::Item);
    EXPECT_EQ(first->Hp, 5);  // the row is stored with the fields it could read
    EXPECT_FALSE(second->Boss);
    EXPECT_EQ(second->Drops, (std::vector<int32_t>{7, 8}));
    // An absent column is an error with no text after the colon, even for the number column Rate,
    // whose unparsable cells log nothing. A bad list piece gives one error that quotes the whole
    // cell.
    EXPECT_EQ(Errors(capture),
              (std::vector<std::string>{
                  "表\"TableTests::RefSample\"：第3行第Rate列数据填写错误: ",
                  "表\"TableTests::RefSample\"：第3行第Boss列数据填写错误: ",
                  "表\"TableTests::RefSample\"：第3行第Drops列数据填写错误: ",
                  "表\"TableTests::RefSample\"：第3行第Boss列数据填写错误: maybe",
                  "表\"TableTests::RefSample\"：第3行第Drops列数据填写错误: 7,x,8,y",
              }));
}

TEST_F(RefBaseTest, UnknownEnumerationNameFailsOnlyThatRow) {
    ScopedCapture capture;
    Fill<RefSample>(kSampleHeader + "1\tA\t1\t1\t1\ttrue\tGold\t\n2\tB\t2\t2\t2\tfalse\tITEM\t\n");
    EXPECT_FALSE(RefSample::cacheMap.Contains(1));
    ASSERT_TRUE(RefSample::cacheMap.Contains(2));
    EXPECT_EQ(RefSample::cacheMap.Find(2)->Type, Kind::Item);
    // The failed row still uses up its line number, unlike a single-cell line.
    EXPECT_EQ(RefSample::cacheMap.Find(2)->line, 4);
    // A bad enumeration logs twice: the reader names the cell, then the load reports the row as
    // lost.
    EXPECT_EQ(
        Errors(capture),
        (std::vector<std::string>{"表\"TableTests::RefSample\"：第3行第Kind列数据填写错误: Gold",
                                  "sample表第3行解析错误 字段填写错误或是枚举不存在或是存在空行"}));
}

TEST_F(RefBaseTest, MissingEnumerationColumnFailsEveryRow) {
    ScopedCapture capture;
    Fill<RefSample>(
        "desc\nIndex\tName\tHp\tSpeed\tRate\tBoss\tDrops\n1\tA\t1\t1\t1\ttrue\t\n"
        "2\tB\t1\t1\t1\ttrue\t\n");
    // Other absent columns leave a default, but without the enumeration column no row is stored.
    // An empty Kind cell is different: it reads as None.
    EXPECT_TRUE(RefSample::cacheMap.Empty());
    EXPECT_EQ(capture->Count("第Kind列数据填写错误: ", LogLevel::Error), 2);
    EXPECT_EQ(capture->Count("sample表第3行解析错误", LogLevel::Error), 1);
    EXPECT_EQ(capture->Count("sample表第4行解析错误", LogLevel::Error), 1);
}

TEST_F(RefBaseTest, ThrowingRowIsLoggedAndSkipped) {
    ScopedCapture capture;
    Fill<RefThrowing>("desc\nId\tValue\n1\tthrow\n2\tok\n");
    EXPECT_FALSE(RefThrowing::cacheMap.Contains(1));
    EXPECT_TRUE(RefThrowing::cacheMap.Contains(2));
    EXPECT_EQ(Errors(capture),
              (std::vector<std::string>{
                  "bad row", "throwing表第3行解析错误 字段填写错误或是枚举不存在或是存在空行"}));
}

TEST_F(RefBaseTest, ReadersOutsideALoadLogAndGiveDefaults) {
    Fill<RefSample>(kSampleHeader + "1\tA\t5\t1\t1\ttrue\tcoin\t\n");
    // Starts after the load so that it holds only the error of the read below.
    ScopedCapture capture;
    const RefSample* row = RefSample::cacheMap.Find(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ProbeInt("Hp"), 0);  // the line's cells are gone once it is loaded
    EXPECT_EQ(Errors(capture),
              std::vector<std::string>{"表\"TableTests::RefSample\"：第3行第Hp列数据填写错误: "});
    EXPECT_FALSE(RefBase::RowError());
}

TEST_F(RefBaseTest, EqualKeysKeepTheFirstRow) {
    ScopedCapture capture;
    // "05" and "5" are different first cells but the same int32 key; "x" and "y" both read 0.
    Fill<RefSample>(kSampleHeader + "5\tfirst\n05\tsecond\nx\tzero\ny\tlost\n6\tlast\n");
    // Five lines give three keys: 5, 0 and 6. The raw table compares text, so it lets "05" and "y"
    // through, and the cache then drops them.
    ASSERT_EQ(RefSample::cacheMap.Size(), 3u);
    EXPECT_EQ(RefSample::cacheMap.Find(5)->Name, "first");
    EXPECT_EQ(RefSample::cacheMap.Find(0)->Name, "zero");
    EXPECT_EQ(RefSample::cacheMap.Find(6)->Name, "last");
    EXPECT_EQ(capture->Count("Duplicate key \"05\" in table sample, line 4", LogLevel::Error), 1);
    EXPECT_EQ(capture->Count("Duplicate key \"y\" in table sample, line 6", LogLevel::Error), 1);
}

TEST_F(RefBaseTest, CacheKeepsLineOrderAndRowsInPlace) {
    Fill<RefSample>(kSampleHeader + "3\tc\n1\ta\n2\tb\n");
    const RefSample* three = RefSample::cacheMap.Find(3);
    std::vector<int> keys;
    for (const auto& [key, row] : RefSample::cacheMap) {
        keys.push_back(key);
        EXPECT_EQ(row.Index, key);
    }
    EXPECT_EQ(keys, (std::vector<int>{3, 1, 2}));
    // Seven more rows on top of three make the cache grow while a pointer to row 3 is held.
    Fill<RefSample>(kSampleHeader + "4\td\n5\te\n6\tf\n7\tg\n8\th\n9\ti\n10\tj\n");
    EXPECT_EQ(RefSample::cacheMap.Find(3), three);  // growing the cache does not move rows
    EXPECT_EQ(RefSample::cacheMap.Find(3)->Name, "c");
    EXPECT_EQ(RefSample::cacheMap.Find(11), nullptr);
    RefSample::cacheMap.Clear();
    EXPECT_TRUE(RefSample::cacheMap.Empty());
    EXPECT_FALSE(RefSample::cacheMap.Contains(3));
}

TEST_F(RefBaseTest, TextAndEnumerationKeys) {
    ScopedCapture capture;
    Fill<RefNamed>("desc\nName\tValue\nalpha\t1\nbeta\t2\n\t3\n");
    EXPECT_EQ(RefNamed::cacheMap.Size(), 3u);
    EXPECT_EQ(RefNamed::cacheMap.Find("beta")->Value, 2);
    EXPECT_EQ(RefNamed::cacheMap.Find("")->Value, 3);

    Fill<RefByKind>("desc\nKind\tValue\ncoin\t1\nITEM\t2\nGold\t3\n");
    // Letter case is ignored in enumeration keys too. "Gold" matches no name, so its row is
    // dropped, not stored under a default key.
    EXPECT_EQ(RefByKind::cacheMap.Size(), 2u);
    EXPECT_EQ(RefByKind::cacheMap.Find(Kind::Coin)->Value, 1);
    EXPECT_EQ(RefByKind::cacheMap.Find(Kind::Item)->Value, 2);
    EXPECT_EQ(
        Errors(capture),
        (std::vector<std::string>{"表\"TableTests::RefByKind\"：第5行第Kind列数据填写错误: Gold",
                                  "bykind表第5行解析错误 字段填写错误或是枚举不存在或是存在空行"}));
}

TEST_F(RefBaseTest, BaseRowNamesItsKeyColumn) {
    RefBase base;
    // A bare RefBase answers with its own class name in lower case; a row class answers with its
    // key column.
    EXPECT_EQ(base.GetFirstKeyName(), "refbase");
    EXPECT_EQ(RefSample().GetFirstKeyName(), "Index");
}

}  // namespace
