#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <utility>

#include "core/GlobalState.h"
#include "platform/TypeName.h"

namespace Tandem {

// The rows of one table by key, in the order of the table's lines. Rows never move once added,
// so pointers and references to them stay valid until `Clear()`. Filled once at start-up by the
// loader and then only read (callers may still change a row in place). A filled cache is
// listed in GlobalState, so that GlobalState::ForgetAll empties it.
template <class Key, class Row>
class RefCache {
public:
    using KeyType = Key;
    using RowType = Row;
    using Entry = std::pair<const Key, Row>;

    RefCache() = default;
    RefCache(const RefCache&) = delete;
    RefCache& operator=(const RefCache&) = delete;
    ~RefCache() {
        if (mListed) GlobalState::Unregister(this);
    }

    // The row under `key`, or null.
    Row* Find(const Key& key) {
        auto it = mIndex.find(key);
        return it == mIndex.end() ? nullptr : &mEntries[it->second].second;
    }
    const Row* Find(const Key& key) const {
        auto it = mIndex.find(key);
        return it == mIndex.end() ? nullptr : &mEntries[it->second].second;
    }
    bool Contains(const Key& key) const { return mIndex.count(key) != 0; }
    size_t Size() const { return mEntries.size(); }
    bool Empty() const { return mEntries.empty(); }

    // Adds `row` under `key`. A key already present keeps its row: returns false and drops `row`.
    bool Add(Key key, Row row) {
        if (Contains(key)) return false;
        if (!mListed) {
            GlobalState::Register(this, std::string(Platform::TypeName::ShortOf<Row>()) + " rows",
                                  &RefCache::Forget);
            mListed = true;
        }
        mIndex.emplace(key, mEntries.size());
        mEntries.emplace_back(std::move(key), std::move(row));
        return true;
    }

    // Empties the cache (tests, and a fresh load).
    void Clear() {
        mEntries.clear();
        mIndex.clear();
        if (mListed) GlobalState::Unregister(this);
        mListed = false;
    }

    // Iteration over (key, row) entries in line order: `for (auto& [key, row] : cache)`.
    auto begin() { return mEntries.begin(); }
    auto end() { return mEntries.end(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

private:
    static void Forget(void* cache) { static_cast<RefCache*>(cache)->Clear(); }

    bool mListed = false;          // registered in GlobalState (filled since the last Clear)
    std::deque<Entry> mEntries;    // line order; a deque keeps rows in place as it grows
    std::map<Key, size_t> mIndex;  // key -> position in mEntries
};

}  // namespace Tandem
