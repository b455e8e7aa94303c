/*
 * Turns the CSV text of each table into sheets, lines and cells that can be searched by name, and
 * gathers what is wrong with them. A sheet points to its workbook's list of findings, so a Require
 * call on a cell or sheet adds a message there without being handed the list. Require returns its
 * condition, which lets a caller stop where later steps depend on it. The free functions at the
 * end build common rules on top of this.
 */
#include "StaticData/check/Workbook.h"

#include <set>

#include "StaticData/Lists.h"
#include "StaticData/StaticDataInterface.h"
#include "engine/assets/Assets.h"
#include "framework/helpers/Utils.h"

namespace paddock::check {
namespace {

/// A cell's text as a finding quotes it: a long one is cut short.
std::string Quoted(const std::string& text) {
    // Characters are counted rather than bytes, so the cut cannot split one that takes several
    // bytes in UTF-8.
    constexpr size_t kShown = 40;
    const std::u32string characters = DecodeUtf8(text);
    return characters.size() <= kShown ? text : EncodeUtf8(characters.substr(0, kShown)) + "…";
}

} // namespace

int Cell::Int() const {
    // An empty or unreadable cell counts as 0, so a rule such as "above 0" rejects it too, while a
    // rule that accepts 0 does not notice it.
    return ParseNumber<int>(text).value_or(0);
}

float Cell::Float() const {
    return Utils::FloatParseByString(text);
}

Texts Cell::List() const {
    return Utils::ParseList<std::string>(text);
}

std::vector<float> Cell::Numbers() const {
    return Utils::ParseList<float>(text);
}

bool Cell::Require(bool holds, std::string_view problem) const {
    // A line number of 0 marks a cell that was never in the file, and the message then leaves the
    // number out.
    if (!holds)
        sheet.findings->push_back(fmt::format("{}{}: {}, row {}, column {}: \"{}\" {}", sheet.file,
                                              line > 0 ? fmt::format(":{}", line) : "", sheet.name, row, column,
                                              Quoted(text), problem));
    return holds;
}

bool Cell::RequireSize(size_t size) const {
    return Require(Size() == size, fmt::format("must have {} items", size));
}

Cell Line::operator[](std::string_view column) const {
    // An unknown column gives an index past the last cell. That is reported on the sheet, and the
    // caller still gets a cell with empty text, so a rule can go on without reading out of range.
    const size_t index = std::ranges::find(sheet->columns, column) - sheet->columns.begin();
    sheet->Require(index < cells.size(), column, "is missing");
    return {*sheet, Key(), std::string(column), index < cells.size() ? cells[index] : "", number};
}

// Returns the first line with that key, or null. The pointer leads into the sheet's own lines and
// is good for as long as those stay unchanged.
const Line* Sheet::Find(std::string_view key) const {
    const auto line = std::ranges::find(lines, key, &Line::Key);
    return line == lines.end() ? nullptr : &*line;
}

// The result holds copies of the lines, but each still points to its sheet, so findings made
// through them land in the same workbook.
std::vector<Line> Sheet::Where(std::string_view column, std::string_view text) const {
    std::vector<Line> found;
    std::ranges::copy_if(lines, std::back_inserter(found), [&](const Line& line) { return line[column].text == text; });
    return found;
}

bool Sheet::Require(bool holds, std::string_view column, std::string_view problem) const {
    if (!holds)
        findings->push_back(fmt::format("{}: {}, column {}: {}", file, name, column, problem));
    return holds;
}

TableTexts ReadShippedTables() {
    TableTexts texts;
    for (const Table* table : StaticDataInterface::GetTables()) {
        const std::string name(table->GetResourceName());
        // A file that is not there still gets an entry with an empty text. The workbook then
        // reports it, whereas a left-out entry would go unnoticed there.
        texts[name] = Assets::Get().Find("CSV/" + name, ".csv") ? Assets::Get().Read("CSV/" + name, ".csv") : "";
    }
    return texts;
}

std::pair<TableTexts, TableFiles> ReadGameTables() {
    std::pair<TableTexts, TableFiles> tables;
    for (const Table* table : StaticDataInterface::GetTables()) {
        TableSource source = table->ReadResource();
        const std::string name(table->GetResourceName());
        tables.first[name] = std::move(source.text);
        tables.second[name] = std::move(source.file);
    }
    return tables;
}

Workbook::Workbook(const TableTexts& texts, const TableFiles& files) {
    for (const auto& [name, text] : texts) {
        const auto file = files.find(name);
        // Findings name the file a table was read from, or its usual CSV path when the caller gave
        // none.
        Read(name, file != files.end() ? file->second : fmt::format("CSV/{}.csv", name), text);
    }
}

// The first line is passed over, the second names the columns and the third gives their types;
// rows follow. The sheet is entered before anything can fail, so a table without rows still
// exists, with a finding to explain it.
void Workbook::Read(const std::string& name, const std::string& file, std::string_view text) {
    constexpr size_t kHeaderLines = 3;
    Sheet& sheet = mSheets[name] = {.name = name, .file = file, .findings = &mFindings};
    std::vector<Line> lines;
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
        ++number;
        // Cuts off the carriage return of Windows line ends; without one, find gives npos and the
        // line stays whole.
        line = line.substr(0, line.find('\r'));
        if (!line.empty())
            lines.push_back({&sheet, number, Utils::ParseList<std::string>(line, ',')});
    }
    // With nothing found here or below, a sheet has at least one row, which rules that call
    // lines.front() rely on.
    if (lines.size() <= kHeaderLines) {
        mFindings.push_back(fmt::format("{}: {}: the file is missing or has no rows", file, name));
        return;
    }

    sheet.columns = lines[1].cells;
    sheet.types = lines[2].cells;
    sheet.typesLine = lines[2].number;
    std::set<std::string> named;
    for (const std::string& column : sheet.columns) {
        // Columns without a name may repeat, but two with the same name would leave the second out
        // of reach, as lookup stops at the first.
        if (!column.empty() && !named.insert(column).second)
            mFindings.push_back(
                fmt::format("{}:{}: {}: two columns are named {}", file, lines[1].number, name, column));
    }
    // Starts at 0 so that the header lines are measured too. A row of the wrong length is reported
    // and left out, so the lines that are kept have one cell for each column.
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.cells.size() != sheet.columns.size())
            mFindings.push_back(fmt::format("{}:{}: {}, row {}: has {} cells for {} columns", file, line.number, name,
                                            line.Key(), line.cells.size(), sheet.columns.size()));
        else if (i >= kHeaderLines)
            sheet.lines.push_back(line);
    }
}

Cell Workbook::Config(std::string_view id) const {
    const Sheet& config = (*this)["Config"];
    const Line* line = config.Find(id);
    return line ? (*line)["Value"] : Cell{config, std::string(id), "Value", "", 0};
}

void RequireConsecutive(const std::vector<Line>& lines, std::string_view column, int first) {
    for (const Line& line : lines) {
        const Cell cell = line[column];
        cell.Require(cell.Int() == first, fmt::format("must be {}, to count without a gap", first));
        // Counting resumes from the value found, so 1, 2, 4, 5 gives one finding, at the 4, and
        // not another at the 5. The value of first is the one wanted from the next row.
        first = cell.Int() + 1;
    }
}

void RequireRising(const std::vector<Line>& lines, std::string_view column) {
    // Starts at the second row, as the first has nothing before it. Equal neighbours fail.
    for (size_t i = 1; i < lines.size(); ++i)
        lines[i][column].Require(lines[i][column].Float() > lines[i - 1][column].Float(), "must exceed the row before");
}

// The later of two equal cells gets the finding. Texts are compared, so 1 and 01 count as
// different.
void RequireUnique(const std::vector<Line>& lines, std::string_view column) {
    std::set<std::string> seen;
    for (const Line& line : lines)
        line[column].Require(seen.insert(line[column].text).second, "is taken by an earlier row");
}

void RequireBetween(const Cell& cell, float low, float high) {
    const std::vector<float> numbers = cell.Numbers();
    // Both ends are allowed, and all items of a list must fit. The test for emptiness has to come
    // first, because the minimum of an empty range is undefined.
    const bool holds = !numbers.empty() && std::ranges::min(numbers) >= low && std::ranges::max(numbers) <= high;
    cell.Require(holds, fmt::format("must lie between {} and {}", low, high));
}

void RequireOneOf(const Cell& cell, std::string_view allowed) {
    const std::vector<std::string_view> words = Words(allowed);
    const Texts items = cell.List();
    const auto isAllowed = [&](const std::string& item) { return lists::Holds(words, item); };
    // The emptiness test is needed because all_of is true of an empty list, which would let a cell
    // without items pass.
    cell.Require(!items.empty() && std::ranges::all_of(items, isAllowed), fmt::format("must be one of {}", allowed));
}

} // namespace paddock::check
