/*
 * Finds a line by its exact first-cell text: "7" does not match "7 ".
 */
#include "tables/RawTable.h"

namespace Tandem {

const RefCells* RawTable::Find(std::string_view key) const {
    for (const Row& row : mRows) {
        // Points into the vector, so adding rows may invalidate it.
        if (row.key == key) return &row.cells;
    }
    return nullptr;
}

}  // namespace Tandem
