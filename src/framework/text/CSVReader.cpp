#include "framework/text/CSVReader.h"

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
    cells.emplace_back(line);
    return cells;
}

} // namespace

CSVRow::CSVRow(std::shared_ptr<const std::vector<std::string>> names, std::vector<std::string> cells)
    : mNames(std::move(names)), mCells(std::move(cells)) {}

const std::string* CSVRow::Find(std::string_view column) const {
    const auto name = std::find(mNames->begin(), mNames->end(), column);
    if (column.empty() || name == mNames->end())
        return nullptr;
    return &mCells.at(static_cast<size_t>(name - mNames->begin()));
}

bool CSVReader::LoadCSVFile(std::string_view text) {
    if (text.empty())
        return false;

    int lineNumber = 0;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.empty())
            continue;
        ++lineNumber;
        if (lineNumber == kNameLine)
            ParseColumnName(line);
        else if (lineNumber >= kFirstDataLine)
            ParseRowData(line);
    }
    return true;
}

void CSVReader::ParseColumnName(std::string_view line) {
    std::vector<std::string> names = SplitCells(line);
    for (const std::string& name : names) {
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
        return;
    }
    mDataArr.emplace_back(mNameStr, std::move(cells));
}

} // namespace paddock
