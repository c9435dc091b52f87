#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/RefCells.h"

namespace Tandem {

// A parsed table before it becomes typed rows: the data lines in text order, each under its
// first cell as written (untrimmed). First cells are unique; the parser keeps the first line of
// a repeated one.
class RawTable {
public:
    struct Row {
        std::string key;  // the line's first cell, untrimmed
        int textLine;     // line number in the text, counted without completely empty lines
        RefCells cells;   // column name -> trimmed cell text
    };

    RawTable() = default;
    explicit RawTable(std::string name) : mName(std::move(name)) {}

    const std::string& Name() const { return mName; }
    const std::vector<Row>& Rows() const { return mRows; }
    size_t Size() const { return mRows.size(); }
    bool Empty() const { return mRows.empty(); }
    auto begin() const { return mRows.begin(); }
    auto end() const { return mRows.end(); }

    // The cells of the line whose first cell is `key`, or null (a linear search).
    const RefCells* Find(std::string_view key) const;

    // Appends a line; the parser has checked that its key is new.
    void Add(Row row) { mRows.push_back(std::move(row)); }
    void Reserve(size_t rows) { mRows.reserve(rows); }

private:
    std::string mName;       // table name for messages (the asset's name)
    std::vector<Row> mRows;  // in text order
};

}  // namespace Tandem
