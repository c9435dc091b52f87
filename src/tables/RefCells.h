#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tandem {

// The cells of one table line by column name. The column names are shared by every line of a
// table; the line keeps only its trimmed cell texts, one per column of the header.
class RefCells {
public:
    // A table's header: the trimmed column names in order, and each name's last position
    // (a later column of the same name hides an earlier one).
    struct Columns {
        std::vector<std::string> names;
        std::map<std::string, size_t, std::less<>> index;

        explicit Columns(std::vector<std::string> columnNames);
    };

    RefCells() = default;
    // `values` holds one text per column (missing cells as empty texts).
    RefCells(std::shared_ptr<const Columns> columns, std::vector<std::string> values);

    // The cell of `column`, or null if the header has no such column.
    const std::string* Find(std::string_view column) const;
    bool Has(std::string_view column) const { return Find(column) != nullptr; }
    size_t Size() const { return mValues.size(); }
    const std::vector<std::string>& Values() const { return mValues; }
    const std::vector<std::string>& ColumnNames() const;

private:
    std::shared_ptr<const Columns> mColumns;  // null for a line built without a header
    std::vector<std::string> mValues;         // parallel to mColumns->names
};

}  // namespace Tandem
