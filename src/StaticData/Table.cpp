/*
 * Fills a table from its resource: Init fetches the source, has it parsed and hands the reader to
 * Load, which adds row after row through the virtual AddRow. Errors from a row are thrown again
 * with their position.
 */
#include "StaticData/Table.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "framework/text/CSVReader.h"

namespace paddock {

bool Table::Init() {
    Load(StaticDataInterface::ReadCSV(ReadResource()));
    return true;
}

void Table::Load(const CSVReader& reader) {
    // Clears first, so that a second load replaces the rows instead of adding to them.
    DeInit();
    for (int i = 0; i < reader.GetRowCount(); ++i) {
        const CSVRow& row = reader.GetRow(i);
        try {
            AddRow(row);
        } catch (const MissingColumn& missing) {
            // A missing column concerns the whole file, so the message points to the line of
            // column names, not to this row.
            const std::string where =
                reader.GetFile().empty() ? "" : fmt::format("{}:{}: ", reader.GetFile(), reader.GetNameLine());
            throw TableError(fmt::format("{}{}: no column is named {}", where, mResourceName, missing.column));
        } catch (const TableError& error) {
            const std::string where =
                reader.GetFile().empty() ? "" : fmt::format("{}:{}: ", reader.GetFile(), row.GetLine());
            // Rows are counted from 1 here, so i = 0 is reported as row 1; the line number before
            // it comes from the row itself.
            throw TableError(fmt::format("{}{}, row {}: {}", where, mResourceName, i + 1, error.what()));
        }
    }
}

TableSource Table::ReadResource() const {
    return StaticDataInterface::FindCSV(mResourceName);
}

} // namespace paddock
