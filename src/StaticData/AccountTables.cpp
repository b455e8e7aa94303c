/*
 * Answers what each account level asks for and unlocks. While rows are read, their list columns
 * are unpacked into two indexes, tasks by level and grants by unlock key, which the later queries
 * use instead of parsing text again. Both indexes live and die with the rows, and the running sums
 * over grants depend on the order of the file.
 */
#include "StaticData/AccountTables.h"

#include "framework/helpers/Utils.h"

namespace paddock {

void StaticMainLevel::DeInit() {
    MapTable::DeInit();
    // Grants are appended, so without this a second load would count each of them twice.
    mUnlockDatas.clear();
    mTaskIds.clear();
}

void StaticMainLevel::AddRow(const CSVRow& cells) {
    MapTable::AddRow(cells);
    const Static_MainLevel_t& row = mDatas.back();
    mTaskIds[row.Level] = Utils::ParseList<std::string>(row.Task);

    const std::vector<std::string> keys = Utils::ParseList<std::string>(row.Unlock);
    const std::vector<int> counts = Utils::ParseList<int>(row.UnlockNum);
    if (counts.size() < keys.size())
        throw TableError("column UnlockNum is shorter than Unlock");
    for (size_t i = 0; i < keys.size(); ++i) {
        // Only a repeat within one row is refused; the same key in several rows is normal, and its
        // counts add up.
        if (std::ranges::count(keys, keys[i]) > 1)
            throw TableError("column Unlock repeats " + keys[i]);
        mUnlockDatas[keys[i]].push_back({row.Level, counts[i]});
    }
}

const Static_MainLevel_t* StaticMainLevel::GetMainLevel(int level) const {
    if (const Static_MainLevel_t* row = Find(level))
        return row;
    return First() && First()->Level < level ? Last() : nullptr;
}

int StaticMainLevel::GetMaxLevel() const {
    return Last() ? Last()->Level : 0;
}

StaticMainLevel::Selection StaticMainLevel::GetMainLevels(int level) const {
    return Where([&](const auto& row) { return row.Level >= level; });
}

const std::vector<std::string>& StaticMainLevel::GetAccountTaskIDs(int accountLevel) const {
    static const std::vector<std::string> kNone;
    const auto ids = mTaskIds.find(accountLevel);
    return ids == mTaskIds.end() ? kNone : ids->second;
}

std::vector<std::string> StaticMainLevel::GetAccountLockIDs(int accountLevel) const {
    const Static_MainLevel_t* row = Find(accountLevel);
    return row ? Utils::ParseList<std::string>(row->Unlock) : std::vector<std::string>();
}

int StaticMainLevel::GetKeyCount(int level, std::string_view key) const {
    int sum = 0;
    for (const Grant& grant : GrantsOf(key)) {
        // Strictly below, as a row grants on leaving its level: with 2 granted by row 0 and 1 by
        // row 3, level 3 has 2 and level 4 has 3.
        if (grant.level < level)
            sum += grant.count;
    }
    return sum;
}

int StaticMainLevel::GetUnlockUILevel(std::string_view uiname, int pointCount) const {
    int sum = 0;
    for (const Grant& grant : GrantsOf(uiname)) {
        sum += grant.count;
        // With those same grants, asking for 3 reaches the sum at row 3 and answers 4. This needs
        // the rows in ascending level.
        if (sum >= pointCount)
            return grant.level + 1;
    }
    return 0;
}

std::span<const StaticMainLevel::Grant> StaticMainLevel::GrantsOf(std::string_view key) const {
    const auto grants = mUnlockDatas.find(key);
    return grants == mUnlockDatas.end() ? std::span<const Grant>() : grants->second;
}

} // namespace paddock
