#pragma once

#include <cstdint>

#include "tables/RefBase.h"
#include "tables/RefCache.h"

namespace Tandem {

// Gives a row class its static cache: `Derived::cacheMap`, keyed by `Key` (int32 by default;
// also other integers, std::string, or an enumeration whose class defines
// `static constexpr EnumName<Key> kKeyNames[]`).
//
// The table path follows from the class name ("refdata/" + the name without its first three
// letters, in lower case: RefSpin -> refdata/spin) unless the class declares its own,
// `static constexpr std::string_view kTablePath = "refdata/other";`, or the loader is given one.
template <class Derived, class Key = int32_t>
class RefRow : public RefBase {
public:
    using KeyType = Key;
    using CacheType = RefCache<Key, Derived>;

    static inline CacheType cacheMap;  // filled once at start-up, then only read
};

}  // namespace Tandem
