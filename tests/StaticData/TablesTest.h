#pragma once

#include <set>

#include <gmock/gmock.h>

#include "StaticData/PlayerProgress.h"
#include "StaticData/StaticDataInterface.h"
#include "framework/text/CSVReader.h"
#include "support/EngineTest.h"

namespace paddock {

/// Fills tables with a few rows written in the test, for a player whose progress the test sets.
class TablesTest : public EngineTest, private PlayerProgress {
protected:
    using Tables = StaticDataInterface;

    TablesTest() { Install(this); }
    ~TablesTest() override { Install(nullptr); }

    /// The rows give the named columns; the table's other columns, taken from its shipped file, stay empty.
    static void Fill(Table& table, std::string columns, const std::vector<std::string>& rows) {
        const std::string shipped = Assets::Get().Read(fmt::format("CSV/{}", table.GetResourceName()), ".csv");
        const std::string given = ',' + columns + ',';
        std::string emptyCells;
        for (const std::string_view column : Split(Split(shipped, '\n').at(1), ',')) {
            if (given.find(fmt::format(",{},", column)) == std::string::npos) {
                columns += fmt::format(",{}", column);
                emptyCells += ',';
            }
        }
        std::string text = "notes\n" + columns + "\ntypes\n";
        for (const std::string& row : rows)
            text += row + emptyCells + '\n';

        CSVReader reader;
        reader.LoadCSVFile(text);
        ASSERT_EQ(reader.GetRowCount(), std::ssize(rows));
        table.Load(reader);
    }

    /// Everything that a draw comes up with in many tries.
    template <class Draw>
    static auto Outcomes(Draw draw) {
        std::set<decltype(draw())> outcomes;
        for (int i = 0; i < 300; ++i)
            outcomes.insert(draw());
        return outcomes;
    }

    int mAccountLevel = 1;
    std::set<int> mBuildings;

private:
    int GetAccountLevel() const override { return mAccountLevel; }
    bool IsUnLockBuilding(int type) const override { return mBuildings.contains(type); }
};

} // namespace paddock
