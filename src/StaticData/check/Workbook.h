#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace paddock::check {

using Texts = std::vector<std::string>;

struct Sheet;

/// A cell that can be blamed. Its numbers are read leniently, since its format is checked apart from its meaning.
struct Cell {
    const Sheet& sheet;
    std::string row;
    std::string column;
    std::string text;
    /// In the file; 0 for a cell that is not there.
    int line = 0;

    int Int() const;
    float Float() const;
    Texts List() const;
    std::vector<float> Numbers() const;
    size_t Size() const { return List().size(); }

    /// Reports `problem` at this cell unless `holds`, which it hands back.
    bool Require(bool holds, std::string_view problem) const;
    bool RequireSize(size_t size) const;
};

/// A data line, known by its first cell and its line number.
struct Line {
    const Sheet* sheet;
    int number;
    Texts cells;

    const std::string& Key() const { return cells.front(); }
    Cell operator[](std::string_view column) const;
};

/// A table as it was written, with the header lines that the loader skips and without the lines that it drops.
struct Sheet {
    std::string name;
    /// Such as "CSV/Horse.csv".
    std::string file;
    Texts columns;
    Texts types;
    /// Where the types stand in the file.
    int typesLine = 0;
    std::vector<Line> lines;
    Texts* findings;

    auto begin() const { return lines.begin(); }
    auto end() const { return lines.end(); }

    /// By first cell; null when there is no such line.
    const Line* Find(std::string_view key) const;
    std::vector<Line> Where(std::string_view column, std::string_view text) const;

    /// Reports a problem of the table as a whole unless `holds`, which it hands back.
    bool Require(bool holds, std::string_view column, std::string_view problem) const;
};

/// The texts of the tables by name.
using TableTexts = std::map<std::string, std::string, std::less<>>;
/// The files of some tables by name, where they are not the default folder's.
using TableFiles = std::map<std::string, std::string, std::less<>>;

/// Those that are shipped; a missing file is an empty text.
TableTexts ReadShippedTables();
/// Those that the game reads in its test group, and the files that they come from.
std::pair<TableTexts, TableFiles> ReadGameTables();

/// All the tables side by side, and what has been found wrong with them.
class Workbook {
public:
    explicit Workbook(const TableTexts& texts, const TableFiles& files = {});
    Workbook(const Workbook&) = delete;

    const Sheet& operator[](std::string_view name) const { return mSheets.at(std::string(name)); }
    const std::map<std::string, Sheet>& Sheets() const { return mSheets; }
    /// The value of a configuration id; empty when it is missing.
    Cell Config(std::string_view id) const;

    /// Each reads "FILE:LINE: Table, row KEY, column NAME: problem".
    const Texts& Findings() const { return mFindings; }

private:
    void Read(const std::string& name, const std::string& file, std::string_view text);

    std::map<std::string, Sheet> mSheets;
    Texts mFindings;
};

/// Requires that a column counts up by one from `first`.
void RequireConsecutive(const std::vector<Line>& lines, std::string_view column, int first);
/// Requires that a column rises strictly.
void RequireRising(const std::vector<Line>& lines, std::string_view column);
void RequireUnique(const std::vector<Line>& lines, std::string_view column);
void RequireBetween(const Cell& cell, float low, float high);
/// Requires that every item of a cell is one of the words in `allowed`.
void RequireOneOf(const Cell& cell, std::string_view allowed);

} // namespace paddock::check
