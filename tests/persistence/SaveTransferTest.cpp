/*
 * Checks the export and import of a save as a JSON document. Export turns store items into
 * "entries" with a format number, a game version and a checksum; Parse takes them back only if the
 * document and its values pass, and otherwise returns reasons and no items. The refusal tests
 * start from one good document and change one thing: edits to the document's frame are made
 * directly, while edits to values go through Resealed, so that the checksum does not refuse them
 * first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "persistence/SaveTransfer.h"
#include "persistence/StoredValueRules.h"

namespace Tandem {
namespace {

using nlohmann::json;
using Platform::StoreItem;

// This helper and the two after it set the kind together with the one member that belongs to it.
StoreItem Int(std::string key, int32_t v) {
    StoreItem item;
    item.mKey = std::move(key);
    item.mKind = StoreItem::Kind::Int;
    item.mInt = v;
    return item;
}
StoreItem Float(std::string key, float v) {
    StoreItem item;
    item.mKey = std::move(key);
    item.mKind = StoreItem::Kind::Float;
    item.mFloat = v;
    return item;
}
StoreItem Text(std::string key, std::string v) {
    StoreItem item;
    item.mKey = std::move(key);
    item.mKind = StoreItem::Kind::String;
    item.mString = std::move(v);
    return item;
}

// Covers the three kinds. Other tests rely on its content: there are six items, and the coin text
// "1.5E+20" is searched for and replaced.
std::vector<StoreItem> AGoodSave() {
    return {Int("FactoryDataMgr_MainLV", 12),        Text("Global_Coin", "1.5E+20"),
            Text("FactoryDataMgr_HeroIDs", "3,7,9"), Float("Volume", 0.5f),
            Text("Game_Version", "0.1.0"),           Text("Global_LastTime", "63900000000")};
}

// The document with `change` applied to its entries and the checksum made to match again, so
// that the value checks themselves are what refuses.
std::string Resealed(const std::string& doc, const std::function<void(json&)>& change) {
    json j = json::parse(doc);
    change(j["entries"]);
    // The checksum is taken over the compact dump of the entries alone. The json object keeps its
    // keys sorted, so the same entries give the same text wherever a new key was inserted.
    j["checksum"] = SaveTransfer::Checksum(j["entries"].dump());
    return j.dump();
}

class SaveTransferTest : public testing::Test {
protected:
    // The rules are state shared between tests, so each one starts from a reset set. mDoc is a
    // member and is already exported by the time this runs.
    void SetUp() override { StoredValueRules::Reset(); }
    std::string mDoc = SaveTransfer::Export(AGoodSave(), "0.1.0", "2027-01-01 04:00:00");
};

TEST_F(SaveTransferTest, AnExportReadsBackWithEveryValue) {
    SaveTransfer::Parsed parsed = SaveTransfer::Parse(mDoc, "0.1.0");
    ASSERT_TRUE(parsed.mOk) << (parsed.mRefused.empty() ? "" : parsed.mRefused[0]);
    ASSERT_EQ(parsed.mItems.size(), 6u);
    json j = json::parse(mDoc);
    EXPECT_EQ(j["format"], SaveTransfer::kFormatVersion);
    EXPECT_EQ(j["version"], "0.1.0");
    bool sawCoin = false;
    for (const StoreItem& item : parsed.mItems) {
        if (item.mKey != "Global_Coin") continue;
        sawCoin = true;
        EXPECT_EQ(item.mKind, StoreItem::Kind::String);
        // The number stays in its stored text form and is not rewritten on the way through.
        EXPECT_EQ(item.mString, "1.5E+20");
    }
    EXPECT_TRUE(sawCoin);
    // An older build's export is read too.
    EXPECT_TRUE(SaveTransfer::Parse(mDoc, "0.2.0").mOk);
}

TEST_F(SaveTransferTest, TheDocumentItselfIsChecked) {
    struct Case {
        std::string text;
        const char* refusal;
    };
    json newer = json::parse(mDoc);
    // Versions compare part by part, so 10 against 1 makes this one newer. Version and format are
    // outside the checksummed entries, so these edits need no resealing.
    newer["version"] = "0.10.0";
    json format = json::parse(mDoc);
    format["format"] = 2;
    json noFormat = json::parse(mDoc);
    noFormat.erase("format");
    std::string tampered = mDoc;
    // Swaps seven characters for seven, leaving valid JSON in which the new amount is itself
    // acceptable; only the checksum can tell.
    tampered.replace(tampered.find("1.5E+20"), 7, "9.9E+20");
    const std::vector<Case> cases = {
        {"not json at all {", "not a JSON document"},    {"[1,2]", "not a JSON document"},
        {noFormat.dump(), "no format version"},          {format.dump(), "format version 2"},
        {newer.dump(), "newer than this build's 0.1.0"}, {tampered, "the checksum does not match"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        SaveTransfer::Parsed parsed = SaveTransfer::Parse(c.text, "0.1.0");
        EXPECT_FALSE(parsed.mOk);
        // A refusal comes with no items, so a caller cannot take half a save.
        EXPECT_TRUE(parsed.mItems.empty());
        ASSERT_FALSE(parsed.mRefused.empty());
        EXPECT_NE(parsed.mRefused[0].find(c.refusal), std::string::npos) << parsed.mRefused[0];
    }
}

// A hostile value per key kind, in a document whose checksum matches.
TEST_F(SaveTransferTest, EveryValueIsCheckedBeforeAnythingIsTaken) {
    struct Case {
        const char* key;
        json entry;
        const char* refusal;
    };
    std::string many;
    // Builds "1,2,...,16", one id more than the 15 allowed.
    for (int i = 1; i <= 16; ++i) many += (i > 1 ? "," : "") + std::to_string(i);
    // Several values sit just past a limit. 4294967296 is 2 to the 32nd and would become 0 if cut
    // to 32 bits, so the range has to be checked before narrowing; 2147483648 is one more than
    // int32 holds. 2147483647 does fit, and is refused by that key's own upper limit. 1e300 is
    // finite as a double but too large for a float. A null is what the JSON library writes for a
    // non-finite number.
    const std::vector<Case> cases = {
        {"Global_Coin", {{"kind", "string"}, {"value", "NaN"}}, "not a finite number"},
        {"Global_Coin", {{"kind", "string"}, {"value", "Infinity"}}, "not a finite number"},
        {"Global_Coin", {{"kind", "string"}, {"value", "-3"}}, "below 0"},
        {"Global_Coin", {{"kind", "string"}, {"value", "plenty"}}, "not a number"},
        {"Global_PlaySeconds", {{"kind", "string"}, {"value", "nan"}}, "not a finite number"},
        {"Missiont_Target_0", {{"kind", "string"}, {"value", "NaN"}}, "not a finite number"},
        {"FactoryDataMgr_MainLV", {{"kind", "int"}, {"value", 0}}, "below 1"},
        {"FactoryDataMgr_MainLV", {{"kind", "int"}, {"value", 4294967296}}, "past the int32 range"},
        {"FactoryDataMgr_MainLV", {{"kind", "int"}, {"value", 2.5}}, "not a whole number"},
        {"Global_MaxItemID", {{"kind", "int"}, {"value", 2147483647}}, "above"},
        {"FactoryDataMgr_HeroIDs", {{"kind", "string"}, {"value", many}}, "more than 15"},
        {"FactoryDataMgr_HeroIDs",
         {{"kind", "string"}, {"value", "1,2147483648"}},
         "not int32 numbers"},
        {"Volume", {{"kind", "float"}, {"value", nullptr}}, "not a finite number"},
        {"Volume", {{"kind", "float"}, {"value", 1e300}}, "not a finite number"},
        {"Volume", {{"kind", "blob"}, {"value", 1}}, "unknown kind"},
        {"Volume", {{"value", 1}}, "needs a \"kind\""},
        {"Global_LastTime", {{"kind", "string"}, {"value", "-5"}}, "below 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.entry.dump());
        // Assigning by key replaces an existing entry or adds a new one, so a case may name a key
        // the good save lacks, such as Missiont_Target_0.
        std::string doc = Resealed(mDoc, [&](json& entries) { entries[c.key] = c.entry; });
        SaveTransfer::Parsed parsed = SaveTransfer::Parse(doc, "0.1.0");
        EXPECT_FALSE(parsed.mOk);
        EXPECT_TRUE(parsed.mItems.empty());
        // Exactly one reason: the untouched entries pass, and the bad one is reported once, with
        // its key in the message.
        ASSERT_EQ(parsed.mRefused.size(), 1u);
        EXPECT_NE(parsed.mRefused[0].find(std::string("key ") + c.key), std::string::npos)
            << parsed.mRefused[0];
        EXPECT_NE(parsed.mRefused[0].find(c.refusal), std::string::npos) << parsed.mRefused[0];
    }
}

TEST_F(SaveTransferTest, ManyRefusalsAreListedWithACount) {
    std::string doc = Resealed(mDoc, [](json& entries) {
        // Thirty bad levels give 20 listed refusals and one closing line for the remaining 10,
        // hence the size of 21.
        for (int i = 0; i < 30; ++i) {
            entries["Hero_" + std::to_string(i) + "_LV"] = {{"kind", "int"}, {"value", -1}};
        }
    });
    SaveTransfer::Parsed parsed = SaveTransfer::Parse(doc, "0.1.0");
    EXPECT_FALSE(parsed.mOk);
    ASSERT_EQ(parsed.mRefused.size(), 21u);
    EXPECT_EQ(parsed.mRefused.back(), "and 10 more values");
}

TEST_F(SaveTransferTest, VersionsCompareByNumber) {
    // As text, "0.10.0" would sort before "0.9.1"; as numbers, 10 is greater than 9.
    EXPECT_EQ(SaveTransfer::CompareVersions("0.10.0", "0.9.1"), 1);
    // A missing part counts as 0.
    EXPECT_EQ(SaveTransfer::CompareVersions("0.1.0", "0.1"), 0);
    EXPECT_EQ(SaveTransfer::CompareVersions("1.0.0", "1.0.1"), -1);
}

}  // namespace
}  // namespace Tandem
