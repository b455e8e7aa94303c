#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace paddock {

class CSVRow;

/// A fault in the shipped data: a missing column, a repeated key or a value that is not of its type.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A column that a row record reads and the table lacks, which is a fault of the line that names the columns.
class MissingColumn : public TableError {
public:
    explicit MissingColumn(std::string_view column);
    const std::string column;
};

/// The strict number readers of row cells and configuration values. All allow a sign and surrounding blanks, ignore the
/// locale, and throw `TableError` for anything else, the empty text included. List cells are read leniently instead, by
/// `Utils::ParseStrings`.
namespace cells {

int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);

/// A field of a row record. Its type decides how its cell is read.
struct Field {
    template <class T>
    Field(T& field) : target(&field) {}

    std::variant<std::string*, int*, int64_t*, float*, bool*> target;
};

/// Fills each field from the column at the same position in `names`, a comma-separated list. An empty cell is 0, a long
/// cell may have a fraction, which is cut off, and a bool is true for "TRUE" in any case.
void Read(const CSVRow& row, std::string_view names, std::initializer_list<Field> fields);

/// While one is alive, `Read` notes how it reads each column: "int", "long", "float" or "bool", and "" for a text,
/// which the game may read as anything. One at a time.
class ReadTypes {
public:
    ReadTypes();
    ~ReadTypes();
    ReadTypes(const ReadTypes&) = delete;
    ReadTypes& operator=(const ReadTypes&) = delete;

    /// By column, since the last `Clear`.
    const std::map<std::string, std::string_view, std::less<>>& Types() const { return mTypes; }
    void Clear() { mTypes.clear(); }

private:
    friend void Read(const CSVRow&, std::string_view, std::initializer_list<Field>);
    std::map<std::string, std::string_view, std::less<>> mTypes;
};

} // namespace cells
} // namespace paddock

/// Gives a row record its constructor, which fills each listed field from the column of the same name.
#define COLUMNS(Record, ...)                                                                                           \
    explicit Record(const ::paddock::CSVRow& row) {                                                                    \
        ::paddock::cells::Read(row, #__VA_ARGS__, {__VA_ARGS__});                                                      \
    }
