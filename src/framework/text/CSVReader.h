#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace paddock {

/// One data line of a table: its cells, found by the names of their columns.
class CSVRow {
public:
    CSVRow(std::shared_ptr<const std::vector<std::string>> names, std::vector<std::string> cells, int line = 0);

    /// Null when no column has that name. A column without a name cannot be found.
    const std::string* Find(std::string_view column) const;
    /// Where the row stands in its file, counting from 1.
    int GetLine() const { return mLine; }

private:
    std::shared_ptr<const std::vector<std::string>> mNames;
    std::vector<std::string> mCells;
    int mLine;
};

/// Cuts the text of a table into rows. Of the non-empty lines the second names the columns, the first and third are
/// notes for the table's authors, and the rest are data. Cells end at every comma: nothing is quoted or trimmed.
class CSVReader {
public:
    /// `file` names the table in what the reader reports, such as "CSV/Horse.csv".
    explicit CSVReader(std::string file = {}) : mFile(std::move(file)) {}

    /// False for an empty text. Throws `std::invalid_argument` when two columns share a name. A table with no rows is
    /// reported in the log.
    bool LoadCSVFile(std::string_view text);
    const std::string& GetFile() const { return mFile; }
    /// The line of the file that names the columns; 0 before it is read.
    int GetNameLine() const { return mNameLine; }

    int GetRowCount() const { return static_cast<int>(mDataArr.size()); }
    const CSVRow& GetRow(int index) const { return mDataArr.at(static_cast<size_t>(index)); }

    void ParseColumnName(std::string_view line);
    /// A line with the wrong number of cells is dropped, with a note on standard output and, naming the file and
    /// the line, in the log.
    void ParseRowData(std::string_view line);

private:
    std::string mFile;
    /// The line of the file being read.
    int mLine = 0;
    int mNameLine = 0;
    std::vector<CSVRow> mDataArr;
    int mCloumn = 0;
    std::shared_ptr<const std::vector<std::string>> mNameStr;
};

} // namespace paddock
