/*
 * Turns the text of table cells and configuration values into typed fields. A row record's
 * constructor calls Read, which looks up one cell per listed name and lets std::visit pick the
 * conversion by the type of the field's pointer. The number conversions go through TryParse, and
 * failures surface as TableError, to which Read adds the column. While a ReadTypes object lives,
 * Read also records a type name per column in it, through the file-wide pointer sNoting.
 */
#include "StaticData/Cells.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "framework/text/CSVReader.h"

namespace paddock {

MissingColumn::MissingColumn(std::string_view column)
    : TableError(fmt::format("column {} is missing", column)), column(column) {}

} // namespace paddock

namespace paddock::cells {
namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // One plus is dropped, so "+5" reads as 5. "+-5" keeps its plus, as dropping it would leave a
    // valid -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    const std::optional<Number> number = ParseNumber<Number>(text);
    // A parsed infinity or NaN counts as no number.
    return number && std::isfinite(static_cast<double>(*number)) ? number : std::nullopt;
}

template <class Number>
Number Parse(std::string_view text, std::string_view typeName) {
    if (const std::optional<Number> number = TryParse<Number>(text))
        return *number;
    throw TableError(fmt::format("\"{}\" is not {}", text, typeName));
}

// The whole-number attempt comes first because a double is exact only up to 2^53 and would round
// longer ids. Only text such as "2.9" takes the second way and becomes 2, "-2.9" becomes -2.
int64_t ParseAndTruncate(std::string_view text) {
    if (const std::optional<int64_t> whole = TryParse<int64_t>(text))
        return *whole;
    constexpr double kLimit = 0x1p63;
    const double number = Parse<double>(text, "a number");
    // Casting a double outside the range of int64_t is undefined behaviour, so 2^63 and beyond
    // must throw before the cast.
    if (std::abs(number) >= kLimit)
        throw TableError(fmt::format("\"{}\" is too large", text));
    return static_cast<int64_t>(number);
}

ReadTypes* sNoting = nullptr;

struct TypeName {
    std::string_view operator()(std::string*) const { return ""; }
    std::string_view operator()(int*) const { return "int"; }
    std::string_view operator()(int64_t*) const { return "long"; }
    std::string_view operator()(float*) const { return "float"; }
    std::string_view operator()(bool*) const { return "bool"; }
};

struct CellReader {
    const std::string& cell;

    void operator()(std::string* field) const { *field = cell; }
    void operator()(int* field) const { *field = cell.empty() ? 0 : ParseInt(cell); }
    void operator()(int64_t* field) const { *field = cell.empty() ? 0 : ParseAndTruncate(cell); }
    void operator()(float* field) const { *field = cell.empty() ? 0 : ParseFloat(cell); }
    // Any other text, the empty cell included, is false and raises no error.
    void operator()(bool* field) const { *field = ToLower(cell) == "true"; }
};

} // namespace

int ParseInt(std::string_view text) {
    return Parse<int>(text, "an int");
}

int64_t ParseLong(std::string_view text) {
    return Parse<int64_t>(text, "a long");
}

float ParseFloat(std::string_view text) {
    return Parse<float>(text, "a float");
}

ReadTypes::ReadTypes() {
    // Throwing here means that the destructor of the second object never runs, so the first one
    // stays registered.
    if (sNoting)
        throw std::logic_error("the types of columns are already being noted");
    sNoting = this;
}

ReadTypes::~ReadTypes() {
    sNoting = nullptr;
}

// Names and fields advance in step, so there must be a field for each name; COLUMNS ensures this
// by building both from one argument list.
void Read(const CSVRow& row, std::string_view names, std::initializer_list<Field> fields) {
    const Field* field = fields.begin();
    for (const std::string_view listed : Split(names, ',')) {
        const std::string_view name = Trim(listed);
        const std::string* cell = row.Find(name);
        // Thrown outside the try block, so it reaches the caller as MissingColumn and not as a
        // rewrapped TableError.
        if (!cell)
            throw MissingColumn(name);
        // Noted before the cell is converted, so a column counts even if its value is bad. The
        // first type noted for a name stays until Clear.
        if (sNoting)
            sNoting->mTypes.try_emplace(std::string(name), std::visit(TypeName{}, field->target));
        try {
            std::visit(CellReader{*cell}, field++->target);
        } catch (const TableError& error) {
            throw TableError(fmt::format("column {}: {}", name, error.what()));
        }
    }
}

} // namespace paddock::cells
