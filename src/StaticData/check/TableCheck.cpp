/*
 * Runs the whole check of the tables and holds its first stage, the test of single cells, together
 * with the trial load into the game. CheckTables builds a workbook from the texts and passes it
 * through the stages, returning as soon as one of them has findings. Most checks write into the
 * workbook, whereas the trial load returns its refusals as a separate list. The order matters:
 * loading needs readable cells, and the topic rules need both loaded tables and resolved
 * references.
 */
#include "StaticData/check/TableCheck.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Strings.h"
#include "engine/render/text/Font.h"
#include "framework/helpers/Utils.h"
#include "framework/text/CSVReader.h"

namespace paddock::check {
namespace {

bool IsOfType(std::string_view text, std::string_view type) {
    if (type == "int")
        return ParseNumber<int>(text).has_value();
    if (type == "long")
        return ParseNumber<int64_t>(text).has_value();
    if (type == "float")
        return Utils::IsNumeric(text) && ParseNumber<float>(text).has_value();
    if (type == "bool")
        return text == "TRUE" || text == "FALSE";
    return type == "string" && !text.empty() && Trim(text) == text;
}

// An empty cell passes whatever its type, since a column may do without a value; the later rules
// decide where one is needed. For a type such as int[] the brackets are cut off and each item is
// tested as an int.
void CheckCell(const Cell& cell, std::string_view type) {
    if (cell.text.empty())
        return;
    if (!type.ends_with("[]")) {
        cell.Require(IsOfType(cell.text, type), fmt::format("is not of type {}", type));
        return;
    }
    type.remove_suffix(2);
    for (const std::string& item : cell.List()) {
        // Whole numbers in lists are read through a float, which rounds the large ones.
        const bool survives = type != "int" || std::to_string(Utils::IntParseByString(item)) == item;
        // A float holds whole numbers exactly up to 16777216, so 16777217 comes back as 16777216
        // and is refused. The comparison is between texts, so an int item must also be written
        // just as to_string would write it.
        cell.Require(IsOfType(item, type) && survives, fmt::format("has an item that does not read as {}", type));
    }
}

/// About ten times the longest cell that the tables hold.
constexpr size_t kLongestCell = 1000;

/// Every character can be drawn, and there are not too many of them to draw.
void CheckText(const Cell& cell) {
    // Decoding first makes the length a count of characters rather than bytes. A cell that is too
    // long returns before the glyph loop, which limits how many characters the font is asked for.
    const std::u32string characters = DecodeUtf8(cell.text);
    const auto length = characters.size();
    if (!cell.Require(length <= kLongestCell, fmt::format("has {} characters, more than {}", length, kLongestCell)))
        return;
    for (const char32_t character : characters) {
        // The replacement character is refused even if the font has a glyph for it.
        if (character == U'\uFFFD' || !Font::Instance().HasGlyph(character))
            cell.Require(false, fmt::format("has U+{:04X}, which the font lacks", static_cast<uint32_t>(character)));
    }
}

/// A number that line 3 gives another type than the one that the game reads it as.
void CheckReadTypes(const Sheet& sheet, const cells::ReadTypes& read, Texts& refusals) {
    for (const auto& [column, type] : read.Types()) {
        // A column that the sheet lacks gives an index just past the end, which the size test then
        // skips.
        const auto index = static_cast<size_t>(std::ranges::find(sheet.columns, column) - sheet.columns.begin());
        if (!type.empty() && index < sheet.types.size() && sheet.types[index] != type)
            refusals.push_back(fmt::format("{}:{}: {}, column {}: is of type {}, but the game reads it as {}",
                                           sheet.file, sheet.typesLine, sheet.name, column, sheet.types[index], type));
    }
}

/// What the game's own loader refuses: a missing column, a repeated key, a number of another type.
Texts LoadIntoGame(const Workbook& book, const TableTexts& texts) {
    Texts refusals;
    cells::ReadTypes read;
    for (Table* table : StaticDataInterface::GetTables()) {
        const Sheet& sheet = book[table->GetResourceName()];
        const std::string& file = sheet.file;
        CSVReader reader(file);
        // The record is shared by all tables, so it is cleared here to keep the columns of one
        // from being compared with the sheet of the next.
        read.Clear();
        try {
            // The result of find is used untested, so texts must have an entry for each table in
            // GetTables, even if it is an empty text.
            reader.LoadCSVFile(texts.find(table->GetResourceName())->second);
            table->Load(reader);
            CheckReadTypes(sheet, read, refusals);
        } catch (const TableError& error) {
            // A refusal ends just this table; the loop goes on, so one run lists the failures of
            // several tables. A TableError's message is kept as it is, while an invalid_argument
            // gets file, line and table put in front.
            refusals.push_back(error.what());
        } catch (const std::invalid_argument& error) {
            refusals.push_back(
                fmt::format("{}:{}: {}: {}", file, reader.GetNameLine(), table->GetResourceName(), error.what()));
        }
    }
    return refusals;
}

} // namespace

void CheckFormat(const Workbook& book) {
    for (const auto& [name, sheet] : book.Sheets()) {
        for (const Line& line : sheet) {
            for (size_t i = 0; i < sheet.columns.size(); ++i) {
                const Cell cell = line[sheet.columns[i]];
                // Indexing types by column holds because the workbook reports a types line whose
                // length differs from the column line, and CheckTables stops on that before coming
                // here.
                CheckCell(cell, sheet.types[i]);
                CheckText(cell);
            }
        }
    }
}

Texts CheckTables(const TableTexts& texts, const TableFiles& files) {
    const Workbook book(texts, files);
    if (!book.Findings().empty())
        return book.Findings();

    // Both checks run before the findings are looked at, so bad cells and bad settings are listed
    // together.
    CheckFormat(book);
    CheckConfigTypes(book);
    if (!book.Findings().empty())
        return book.Findings();
    if (const Texts refusals = LoadIntoGame(book, texts); !refusals.empty())
        return refusals;

    // Must precede the topic rules, some of which follow a key to its row without testing for
    // null.
    CheckReferences(book);
    if (!book.Findings().empty())
        return book.Findings();

    for (const auto rules :
         {CheckConfigValues, CheckHorses, CheckRaces, CheckProgress, CheckTasks, CheckSideModes, CheckPictures})
        rules(book);
    return book.Findings();
}

} // namespace paddock::check
