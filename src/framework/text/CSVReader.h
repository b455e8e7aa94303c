#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace paddock {

/// One data line of a table: its cells, found by the names of their columns.
class CSVRow {
public:
    CSVRow(std::shared_ptr<const std::vector<std::string>> names, std::vector<std::string> cells);

    /// Null when no column has that name. A column without a name cannot be found.
    const std::string* Find(std::string_view column) const;

private:
    std::shared_ptr<const std::vector<std::string>> mNames;
    std::vector<std::string> mCells;
};

/// Cuts the text of a table into rows. Of the non-empty lines the second names the columns, the first and third are
/// notes for the table's authors, and the rest are data. Cells end at every comma: nothing is quoted or trimmed.
class CSVReader {
public:
    /// False for an empty text. Throws `std::invalid_argument` when two columns share a name.
    bool LoadCSVFile(std::string_view text);

    int GetRowCount() const { return static_cast<int>(mDataArr.size()); }
    const CSVRow& GetRow(int index) const { return mDataArr.at(static_cast<size_t>(index)); }

    void ParseColumnName(std::string_view line);
    /// A line with the wrong number of cells is dropped, with a note on standard output.
    void ParseRowData(std::string_view line);

private:
    std::vector<CSVRow> mDataArr;
    int mCloumn = 0;
    std::shared_ptr<const std::vector<std::string>> mNameStr;
};

} // namespace paddock
