/*
 * Checks LocalSave, a set of static calls over Prefs that store doubles and longs as text and
 * bools as 1 or 0, and that accept other values besides strings as keys. The tests write through
 * one layer and read through the other, which pins down the stored form as well as the round trip.
 * SetUp empties the shared memory store first.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string_view>

#include "persistence/LocalSave.h"
#include "platform/Prefs.h"

namespace Tandem {
namespace {

using Platform::Prefs;

enum class Placement : int32_t { CommonAD_Multi = 90, CommonAD_Fly_Coin = 95 };

// Sits in the namespace of Placement, where argument-dependent lookup can find it from a template
// whose header was included earlier.
std::string_view EnumName(Placement value) {
    switch (value) {
        case Placement::CommonAD_Multi:
            return "CommonAD_Multi";
        case Placement::CommonAD_Fly_Coin:
            return "CommonAD_Fly_Coin";
    }
    return "";
}

class LocalSaveTest : public testing::Test {
protected:
    void SetUp() override {
        Prefs::Use(nullptr);
        Prefs::DeleteAll();
    }
};

TEST_F(LocalSaveTest, DoublesAndLongsUseTheirTextForms) {
    LocalSave::SetDouble("Global_Coin", 0.00001);
    EXPECT_EQ(Prefs::GetString("Global_Coin"), "1E-05");
    EXPECT_EQ(LocalSave::GetDouble("Global_Coin", 3), 0.00001);
    EXPECT_EQ(LocalSave::GetDouble("Absent", 2.5), 2.5);
    // Commas between digit groups are accepted on reading, so this text gives 1250.5.
    Prefs::SetString("Global_Coin", "1,250.5");
    EXPECT_EQ(LocalSave::GetDouble("Global_Coin"), 1250.5);
    Prefs::SetString("Global_Coin", "NaN?");
    // Unreadable text gives 0 even though 3 was passed; the fallback is for absent keys.
    EXPECT_EQ(LocalSave::GetDouble("Global_Coin", 3), 0.0);

    // The smallest int64 has no positive counterpart, so parsing the digits first and negating
    // afterwards would overflow.
    LocalSave::SetLong("SignedLong", std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Prefs::GetString("SignedLong"), "-9223372036854775808");
    EXPECT_EQ(LocalSave::GetLong("SignedLong", 1), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(LocalSave::GetLong("Absent", 11), 11);
}

TEST_F(LocalSaveTest, BoolsAreStoredAsOneOrZero) {
    LocalSave::SetBool("RateMgr_IsShowRateWindow", true);
    EXPECT_EQ(Prefs::GetInt("RateMgr_IsShowRateWindow"), 1);
    EXPECT_TRUE(LocalSave::GetBool("RateMgr_IsShowRateWindow"));
    Prefs::SetInt("RateMgr_IsShowRateWindow", 3);
    // A stored 3 is not 1 and so reads as false, whatever default is passed.
    EXPECT_FALSE(LocalSave::GetBool("RateMgr_IsShowRateWindow", true));
    EXPECT_TRUE(LocalSave::GetBool("Absent", true));
}

TEST_F(LocalSaveTest, AValueAsKeyUsesItsTextForm) {
    LocalSave::SetInt(Placement::CommonAD_Multi, 4);
    // The key is the enumerator's name, not its number 90.
    EXPECT_EQ(Prefs::GetInt("CommonAD_Multi"), 4);
    EXPECT_EQ(LocalSave::GetInt(Placement::CommonAD_Multi), 4);
    EXPECT_EQ(LocalSave::GetInt(Placement::CommonAD_Fly_Coin, 8), 8);

    LocalSave::SetInt(42, 1);
    EXPECT_EQ(Prefs::GetInt("42"), 1);
    EXPECT_EQ(LocalSave::GetInt(-3, 6), 6);
    EXPECT_EQ(LocalSave::KeyText(true), "True");
}

TEST_F(LocalSaveTest, DeleteAllRemovesEveryKey) {
    LocalSave::SetInt("a", 1);
    LocalSave::SetString("b", "x");
    LocalSave::SetFloat("c", 1.f);
    EXPECT_TRUE(LocalSave::HasKey("b"));
    LocalSave::DeleteAll();
    EXPECT_FALSE(LocalSave::HasKey("a"));
    EXPECT_FALSE(LocalSave::HasKey("b"));
    EXPECT_EQ(LocalSave::GetFloat("c", 2.f), 2.f);
    EXPECT_TRUE(LocalSave::Save());
}

}  // namespace
}  // namespace Tandem
