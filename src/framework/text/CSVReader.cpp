/*
 * Turns CSV text into rows whose cells are looked up by column name. LoadCSVFile walks the text
 * once, cuts it at line ends and hands each non-empty line to the name parser or the row parser
 * according to its number. The names must come before the data, because they fix the cell count
 * and form the list that the rows share.
 */
#include "framework/text/CSVReader.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace paddock {
namespace {

constexpr int kNameLine = 2;
constexpr int kFirstDataLine = 4;

std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    for (size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',')) {
        cells.emplace_back(line.substr(0, comma));
        line.remove_prefix(comma + 1);
    }
    // What follows the last comma is a cell even when empty, so "a,,b" gives three cells and "a,"
    // gives two.
    cells.emplace_back(line);
    return cells;
}

} // namespace

CSVRow::CSVRow(std::shared_ptr<const std::vector<std::string>> names, std::vector<std::string> cells, int line)
    : mNames(std::move(names)), mCells(std::move(cells)), mLine(line) {}

const std::string* CSVRow::Find(std::string_view column) const {
    const auto name = std::find(mNames->begin(), mNames->end(), column);
    // A column without a name is stored as an empty string, which an empty request would otherwise
    // match.
    if (column.empty() || name == mNames->end())
        return nullptr;
    return &mCells.at(static_cast<size_t>(name - mNames->begin()));
}

bool CSVReader::LoadCSVFile(std::string_view text) {
    if (text.empty())
        return false;

    // This counts non-empty lines and decides their role; mLine counts blank lines too, so that
    // messages give the true place in the file.
    int lineNumber = 0;
    mLine = 1;
    size_t start = 0;
    // Runs one past the last character, so a final line without a line end is still read.
    for (size_t end = 0; end <= text.size(); ++end) {
        if (end < text.size() && text[end] != '\r' && text[end] != '\n')
            continue;
        // The empty piece between a CR and its LF is dropped here along with blank lines.
        if (const std::string_view line = text.substr(start, end - start); !line.empty()) {
            ++lineNumber;
            if (lineNumber == kNameLine) {
                mNameLine = mLine;
                ParseColumnName(line);
            } else if (lineNumber >= kFirstDataLine)
                ParseRowData(line);
        }
        // A CR ends a line of the file only when no LF follows it.
        if (end < text.size() && (text[end] == '\n' || end + 1 == text.size() || text[end + 1] != '\n'))
            ++mLine;
        start = end + 1;
    }
    if (mDataArr.empty())
        Log::Error("{}: the table has no rows", mFile.empty() ? "a table" : mFile);
    return true;
}

void CSVReader::ParseColumnName(std::string_view line) {
    std::vector<std::string> names = SplitCells(line);
    for (const std::string& name : names) {
        // Empty names may repeat, since Find never matches them.
        if (!name.empty() && std::ranges::count(names, name) > 1)
            throw std::invalid_argument("two columns are named " + name);
    }
    mCloumn = static_cast<int>(names.size());
    mNameStr = std::make_shared<const std::vector<std::string>>(std::move(names));
}

void CSVReader::ParseRowData(std::string_view line) {
    std::vector<std::string> cells = SplitCells(line);
    if (static_cast<int>(cells.size()) != mCloumn) {
        std::puts("load csv file error");
        Log::Error("load csv file error: {}:{}: {} cells for {} columns, so the row is left out",
                   mFile.empty() ? "a table" : mFile, mLine, cells.size(), mCloumn);
        return;
    }
    mDataArr.emplace_back(mNameStr, std::move(cells), mLine);
}

} // namespace paddock
