#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Resources.h"
#include "platform/Routine.h"
#include "tables/D2TableMgr.h"
#include "tables/RefCache.h"

namespace Tandem {

// Loads table assets and runs the loading routine of one table.
//
//   host.Start(BaseRefDataMgr::Co_LoadGeneric(RefSpin::cacheMap));          // refdata/spin
//   host.Start(BaseRefDataMgr::Co_LoadGeneric(RefHero::cacheMap, "Pylon/Refdata/Hero"));
//   const RefSpin* spin = RefSpin::cacheMap.Find(3);
class BaseRefDataMgr {
public:
    // Table loads started and not yet stored, over all tables.
    static int Pendings() { return pendings; }

    // Loads the text asset at `filePath` and hands it to `callback` before returning; a missing
    // (or refused) asset logs "Failed Load_RefData from <path>" and hands over null.
    static void Load_RefData(const std::string& filePath,
                             const std::function<void(const Platform::TextAsset*)>& callback);

    // The routine that loads one table into `_table`: from `filePath`, or when that is empty
    // from the row class's own path (see DefaultPath). It ends once no table load is pending.
    // `_table` must outlive the routine (row caches are static).
    template <class Key, class Row>
    static Platform::Routine Co_LoadGeneric(RefCache<Key, Row>& _table, std::string filePath = {});

    // The row class's declared `kTablePath`, else "refdata/" + its table name.
    template <class Row>
    static std::string DefaultPath();

private:
    // Counts one table load for as long as it lives.
    struct PendingLoad {
        PendingLoad() { ++pendings; }
        ~PendingLoad() { --pendings; }
        PendingLoad(const PendingLoad&) = delete;
        PendingLoad& operator=(const PendingLoad&) = delete;
    };

    static int pendings;
};

template <class Row>
std::string BaseRefDataMgr::DefaultPath() {
    if constexpr (requires { std::string_view(Row::kTablePath); }) {
        return std::string(Row::kTablePath);
    } else {
        return "refdata/" + D2TableMgr::RowTableName<Row>();
    }
}

template <class Key, class Row>
Platform::Routine BaseRefDataMgr::Co_LoadGeneric(RefCache<Key, Row>& _table, std::string filePath) {
    {
        PendingLoad pending;
        const std::string path = filePath.empty() ? DefaultPath<Row>() : filePath;
        Load_RefData(path, [&_table](const Platform::TextAsset* asset) {
            D2TableMgr::LoadByTable(_table, D2TableMgr::LoadTable(asset, 2, 3));
        });
    }
    while (pendings > 0) co_await Platform::NextFrame{};
}

}  // namespace Tandem
