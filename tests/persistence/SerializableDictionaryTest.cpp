/*
 * Checks a map that is saved as two parallel lists, one of keys and one of values.
 * OnBeforeSerialize fills the lists from the map, and OnAfterDeserialize rebuilds the map from
 * lists of equal length and then drops them. The tests play the serializer's part by filling or
 * copying the lists by hand between the two calls.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "persistence/CommonAd2CountDict.h"
#include "persistence/FlashType2String.h"
#include "persistence/SerializableDictionary.h"
#include "platform/Log.h"

namespace Tandem {
namespace {

enum class Letter { A, B, C };

using LetterMap = SerializableDictionary<Letter, int>;

// Copies the pairs into an ordered map, so that comparisons do not depend on the dictionary's own
// iteration order.
std::map<Letter, int> Sorted(const LetterMap& map) {
    return {map.begin(), map.end()};
}

TEST(SerializableDictionary, LoadsStoredListsAndALaterDuplicateWins) {
    LetterMap map;
    // Keys and values pair up by position, giving A=1, B=2, A=3, and the last pair overwrites the
    // first.
    map.m_keys = std::vector<Letter>{Letter::A, Letter::B, Letter::A};
    map.m_values = std::vector<int>{1, 2, 3};
    map.OnAfterDeserialize();
    EXPECT_EQ(Sorted(map), (std::map<Letter, int>{{Letter::A, 3}, {Letter::B, 2}}));
    EXPECT_FALSE(map.m_keys.has_value());  // the lists are dropped
    EXPECT_FALSE(map.m_values.has_value());
}

TEST(SerializableDictionary, ListsOfDifferentLengthsChangeNothing) {
    Platform::ScopedCapture log;
    LetterMap fresh;
    fresh.m_keys = std::vector<Letter>{Letter::A, Letter::B, Letter::C};
    fresh.m_values = std::vector<int>{1, 2};
    fresh.OnAfterDeserialize();
    EXPECT_TRUE(fresh.empty());
    EXPECT_EQ(log->Count("3 keys but 2 values", Platform::LogLevel::Error), 1);

    LetterMap filled;
    filled[Letter::C] = 9;
    // The lengths must be checked before the map is cleared, or the existing pair C=9 would be
    // lost here.
    filled.m_keys = std::vector<Letter>{Letter::A};
    filled.OnAfterDeserialize();  // no value list at all
    EXPECT_EQ(Sorted(filled), (std::map<Letter, int>{{Letter::C, 9}}));
}

TEST(SerializableDictionary, WrittenAndReadBackGivesTheSamePairs) {
    LetterMap map;
    map[Letter::A] = 10;
    map[Letter::C] = 30;
    map.OnBeforeSerialize();
    ASSERT_TRUE(map.m_keys && map.m_values);
    ASSERT_EQ(map.m_keys->size(), 2u);
    size_t i = 0;
    for (const auto& [key, value] : map) {  // the lists follow the map's own order
        EXPECT_EQ((*map.m_keys)[i], key);
        EXPECT_EQ((*map.m_values)[i], value);
        ++i;
    }

    LetterMap loaded;
    loaded[Letter::B] = 99;  // replaced by what was stored
    loaded.m_keys = map.m_keys;
    loaded.m_values = map.m_values;
    loaded.OnAfterDeserialize();
    EXPECT_EQ(Sorted(loaded), Sorted(map));

    LetterMap empty;
    // An empty map still produces lists, present but without elements, which differs from the
    // absent lists left after loading.
    empty.OnBeforeSerialize();
    EXPECT_TRUE(empty.m_keys && empty.m_keys->empty());
}

TEST(SerializableDictionary, CopyingCopiesThePairs) {
    LetterMap source;
    source[Letter::A] = 1;
    source[Letter::B] = 2;
    LetterMap copy(source);
    EXPECT_EQ(Sorted(copy), Sorted(source));

    LetterMap target;
    target[Letter::C] = 3;
    target.CopyFrom(source);  // clears first
    EXPECT_EQ(Sorted(target), Sorted(source));
}

TEST(SerializableDictionary, TheGameMapsHoldTheirValueTypes) {
    CommonAd2CountDict limits;
    limits.m_keys =
        std::vector<CommonAdType>{static_cast<CommonAdType>(90), static_cast<CommonAdType>(95)};
    limits.m_values = std::vector<int32_t>{3, 5};
    limits.OnAfterDeserialize();
    // 95 is the second key, so it must carry the second value, 5.
    EXPECT_EQ(limits.at(static_cast<CommonAdType>(95)), 5);

    FlashType2String texts;
    texts[static_cast<FlashTxtType>(2)] = "Speed Up!";
    texts.OnBeforeSerialize();
    ASSERT_TRUE(texts.m_values);
    // The map holds one pair, so the front element is its value whatever the iteration order.
    EXPECT_EQ(texts.m_values->front(), "Speed Up!");
}

}  // namespace
}  // namespace Tandem
