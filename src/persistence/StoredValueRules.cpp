#include "persistence/StoredValueRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "persistence/ValueText.h"

namespace Tandem {
namespace {

constexpr double kInt32Max = std::numeric_limits<int32_t>::max();

// The built-in rules: money, counters, times and levels never go below their floor; ids
// leave room for the next one in int32. First match wins, so exact keys come before patterns.
std::vector<StoredValueRule> BuiltIn() {
    return {
        {"Global_Coin", 0},
        {"Global_Diamond", 0},
        {"Global_PlaySeconds", 0},
        {"Global_GuideLevel", 0},
        {"Global_MaxItemID", 0, kInt32Max - 1},
        {"Global_LastTime", 0},
        {"Global_NoAd_EndTime", 0},
        {"Buff_*_EndTime", 0},
        {"NoAdLimit_*", 0},
        {"FactoryDataMgr_MainLV", 1},
        {"FactoryDataMgr_MainLV_Summon", 0},
        // The floor's 15 slots (the launcher's MaxHeroNum; the roster sets its own at start).
        {"FactoryDataMgr_HeroIDs", 1, kInt32Max - 1, 15},
        {"Hero_*_LV", 1},
        {"Hero_*_Pos", 0},
        {"UpgradeLv_*", 0},
        {"MissionMgr_*", 0},
        {"Missiont_Data_*", 0},
        {"Missiont_Target_*", 0},
        {"Missiont_Reward_*", 0},
        {"AchievementCurValue_*", 0},  // the states are checked by their owner
    };
}

std::vector<StoredValueRule>& Rules() {
    static std::vector<StoredValueRule> rules = BuiltIn();
    return rules;
}

}  // namespace

bool StoredValueRules::Matches(std::string_view pattern, std::string_view key) {
    size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == key;
    std::string_view head = pattern.substr(0, star);
    std::string_view tail = pattern.substr(star + 1);
    if (key.size() < head.size() || key.substr(0, head.size()) != head) return false;
    key.remove_prefix(head.size());
    // One star per pattern is all the rules use: the rest must end the key.
    if (tail.find('*') != std::string_view::npos) {
        for (size_t i = 0; i <= key.size(); ++i) {
            if (Matches(tail, key.substr(i))) return true;
        }
        return false;
    }
    return key.size() >= tail.size() && key.substr(key.size() - tail.size()) == tail;
}

const StoredValueRule* StoredValueRules::Find(std::string_view key) {
    for (const StoredValueRule& rule : Rules()) {
        if (Matches(rule.pattern, key)) return &rule;
    }
    return nullptr;
}

void StoredValueRules::SetMaxItems(std::string_view pattern, size_t maxItems) {
    for (StoredValueRule& rule : Rules()) {
        if (rule.pattern == pattern) {
            rule.mMaxItems = maxItems;
            return;
        }
    }
    StoredValueRule rule;
    rule.pattern = std::string(pattern);
    rule.mMaxItems = maxItems;
    Rules().insert(Rules().begin(), std::move(rule));
}

std::optional<std::string> StoredValueRules::Check(std::string_view key, double value) {
    if (!std::isfinite(value)) return std::string("not a finite number");
    const StoredValueRule* rule = Find(key);
    if (!rule) return std::nullopt;
    if (value < rule->mMin) return "below " + ValueText::FormatDouble(rule->mMin);
    if (value > rule->mMax) return "above " + ValueText::FormatDouble(rule->mMax);
    return std::nullopt;
}

double StoredValueRules::Repair(std::string_view key, double value, double fallback) {
    if (!Check(key, value)) return value;
    if (!Check(key, fallback)) return fallback;
    const StoredValueRule* rule = Find(key);
    if (!rule || !std::isfinite(value)) return rule && rule->mMin > 0 ? rule->mMin : 0.0;
    return std::clamp(value, rule->mMin, rule->mMax);
}

void StoredValueRules::Reset() {
    Rules() = BuiltIn();
}

}  // namespace Tandem
