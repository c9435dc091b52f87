#pragma once

#include <cstdint>
#include <memory>

#include "battle/roster/RosterRules.h"
#include "platform/Log.h"

namespace Pylon {

// A battle-table row as a lookup hands it out: the cached row itself (not owned: the caches
// live for the whole run and are only read, so it never dangles) or, for an id beyond the
// table, a copy owned by the holder.
template <class Row>
using RefPtr = std::shared_ptr<Row>;

// The lookup rule the three battle tables share, so that the game runs through unbounded
// levels with finite tables.
class RefLoop {
public:
    RefLoop() = delete;

    // The row under `id`; else a copy of the row `id` wraps onto (Loop2RealID by the row
    // count) with its key field set to `id`, new on every call; else null after the error
    // "error RefMap key:<id>". `setKey(row, id)` writes the key field.
    template <class Row, class Cache, class SetKey>
    static RefPtr<Row> GetRef(Cache& cache, int32_t id, SetKey setKey) {
        if (Row* row = cache.Find(id)) return Shared(row);
        const int32_t real = RosterRules::Loop2RealID(id, cache.Size());
        if (Row* row = cache.Find(real)) {
            auto copy = std::make_shared<Row>(*row);
            setKey(*copy, id);
            return copy;
        }
        Platform::Log::Error("error RefMap key:{0}", id);
        return nullptr;
    }

    // A non-owning handle on a cached row (no allocation).
    template <class Row>
    static RefPtr<Row> Shared(Row* row) {
        return RefPtr<Row>(RefPtr<Row>(), row);
    }
};

}  // namespace Pylon
