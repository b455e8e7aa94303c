#include "StaticData/Table.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "framework/text/CSVReader.h"

namespace paddock {

bool Table::Init() {
    Load(OpenResource());
    return true;
}

void Table::Load(const CSVReader& reader) {
    DeInit();
    for (int i = 0; i < reader.GetRowCount(); ++i) {
        try {
            AddRow(reader.GetRow(i));
        } catch (const TableError& error) {
            throw TableError(fmt::format("{}, row {}: {}", mResourceName, i + 1, error.what()));
        }
    }
}

CSVReader Table::OpenResource() const {
    return StaticDataInterface::LoadCSV(mResourceName);
}

} // namespace paddock
