/*
 * Finds a cell in two steps: the shared header maps the name to a position, which then selects
 * this line's own text. This needs exactly one text per column, which the constructor ensures by
 * padding or cutting the values.
 */
#include "tables/RefCells.h"

namespace Tandem {

RefCells::Columns::Columns(std::vector<std::string> columnNames) : names(std::move(columnNames)) {
    // Assignment lets a repeated name overwrite its position: for "Id", "Name", "Id" the index of
    // "Id" is 2.
    for (size_t i = 0; i < names.size(); ++i) index[names[i]] = i;
}

RefCells::RefCells(std::shared_ptr<const Columns> columns, std::vector<std::string> values)
    : mColumns(std::move(columns)), mValues(std::move(values)) {
    // Keep the texts parallel to the names whatever the caller passed.
    mValues.resize(mColumns ? mColumns->names.size() : 0);
}

const std::string* RefCells::Find(std::string_view column) const {
    if (!mColumns) return nullptr;
    auto it = mColumns->index.find(column);
    return it == mColumns->index.end() ? nullptr : &mValues[it->second];
}

const std::vector<std::string>& RefCells::ColumnNames() const {
    // Static, so the returned reference stays valid for a line without a header.
    static const std::vector<std::string> kNone;
    return mColumns ? mColumns->names : kNone;
}

}  // namespace Tandem
