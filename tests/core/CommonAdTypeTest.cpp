/*
 * Pins the ad placement enum to its numbers and names, and checks that conversion works both ways
 * and refuses what it does not know.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CommonAdType.h"

namespace Tandem {

TEST(CommonAdTypeTest, PlacementNamesAreTheValueNames) {
    struct Case {
        CommonAdType type;
        int value;
        const char* name;
    };
    // Numbers and names are written out instead of being derived from the enum, so an enumerator
    // inserted in the middle or renamed fails here. The values run from 88 to 108 without a gap.
    const Case cases[] = {
        {CommonAdType::CommonAD_Income, 88, "CommonAD_Income"},
        {CommonAdType::CommonAD_Size, 89, "CommonAD_Size"},
        {CommonAdType::CommonAD_Merge, 90, "CommonAD_Merge"},
        {CommonAdType::CommonAD_Runner, 91, "CommonAD_Runner"},
        {CommonAdType::CommonAD_Fly_AddHero, 92, "CommonAD_Fly_AddHero"},
        {CommonAdType::CommonAD_Fly_AutoCollect, 93, "CommonAD_Fly_AutoCollect"},
        {CommonAdType::CommonAD_Fly_Boost, 94, "CommonAD_Fly_Boost"},
        {CommonAdType::CommonAD_Fly_Coin, 95, "CommonAD_Fly_Coin"},
        {CommonAdType::CommonAD_Fly_Profit, 96, "CommonAD_Fly_Profit"},
        {CommonAdType::CommonAD_Offline, 97, "CommonAD_Offline"},
        {CommonAdType::CommonAD_HeroSelect, 98, "CommonAD_HeroSelect"},
        {CommonAdType::CommonAD_MissionSkip, 99, "CommonAD_MissionSkip"},
        {CommonAdType::CommonAD_Multi, 100, "CommonAD_Multi"},
        {CommonAdType::CommonAD_UnlockNormal, 101, "CommonAD_UnlockNormal"},
        {CommonAdType::CommonAD_UnlockBlock, 102, "CommonAD_UnlockBlock"},
        {CommonAdType::CommonAD_UnlockRow, 103, "CommonAD_UnlockRow"},
        {CommonAdType::CommonAD_Collect, 104, "CommonAD_Collect"},
        {CommonAdType::CommonAD_Gift, 105, "CommonAD_Gift"},
        {CommonAdType::CommonAD_FloorReset, 106, "CommonAD_FloorReset"},
        {CommonAdType::CommonAD_UpgradeLabs, 107, "CommonAD_UpgradeLabs"},
        {CommonAdType::CommonAD_Spin, 108, "CommonAD_Spin"},
    };
    for (const Case& c : cases) {
        // The name is added to the message because the cases share one loop, and the line number
        // alone would not tell which one failed.
        EXPECT_EQ(static_cast<int>(c.type), c.value) << c.name;
        EXPECT_EQ(CommonAdTypeName(c.type), c.name);
        CommonAdType parsed = CommonAdType::CommonAD_Income;
        EXPECT_TRUE(TryParseCommonAdType(c.name, parsed));
        EXPECT_EQ(parsed, c.type);
    }
}

TEST(CommonAdTypeTest, UnknownValuesAndNamesAreRefused) {
    // 87 and 109 are the values just outside the range at either end; both give an empty name.
    EXPECT_EQ(CommonAdTypeName(static_cast<CommonAdType>(87)), "");
    EXPECT_EQ(CommonAdTypeName(static_cast<CommonAdType>(109)), "");
    // Starts from a valid value so the last check can show that a refused parse leaves the output
    // argument untouched.
    CommonAdType parsed = CommonAdType::CommonAD_Spin;
    EXPECT_FALSE(TryParseCommonAdType("CommonAD_Nothing", parsed));
    EXPECT_FALSE(TryParseCommonAdType("", parsed));
    EXPECT_EQ(parsed, CommonAdType::CommonAD_Spin);
}

}  // namespace Tandem
