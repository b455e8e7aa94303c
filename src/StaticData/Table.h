#pragma once

#include "StaticData/Cells.h"
#include "engine/core/Strings.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace paddock {

class CSVReader;

/// A table's file, such as "CSV/Horse.csv", and what it holds.
struct TableSource {
    std::string file;
    std::string text;
};

/// What the registry needs of any table: its name, and a way to fill and empty it.
class Table {
public:
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    /// Reads the table's own resource. Always answers true; faulty data throws `TableError`.
    bool Init();
    /// Replaces the rows with the reader's. Rows handed out earlier are gone afterwards.
    void Load(const CSVReader& reader);
    virtual void DeInit() = 0;

    std::string_view GetResourceName() const { return mResourceName; }
    /// The file that the table reads in the current test group.
    virtual TableSource ReadResource() const;

protected:
    explicit Table(std::string_view resourceName) : mResourceName(resourceName) {}
    ~Table() = default;

    virtual void AddRow(const CSVRow& row) = 0;

private:
    std::string_view mResourceName;
};

/// A table as its rows in file order. Look-ups answer the stored row, or null; it stays valid for the whole run.
template <class Row>
class ListTable : public Table {
public:
    using Rows = std::vector<Row>;
    using Selection = std::vector<const Row*>;

    void DeInit() override;
    int GetCount() const { return static_cast<int>(mDatas.size()); }
    const Rows& GetRows() const { return mDatas; }

protected:
    using Table::Table;
    ~ListTable() = default;

    void AddRow(const CSVRow& row) override;

    const Row* First() const { return mDatas.empty() ? nullptr : &mDatas.front(); }
    const Row* Last() const { return mDatas.empty() ? nullptr : &mDatas.back(); }

    template <class Test>
    const Row* FirstWhere(Test test) const {
        for (const Row& row : mDatas) {
            if (test(row))
                return &row;
        }
        return nullptr;
    }

    template <class Test>
    Selection Where(Test test) const {
        Selection rows;
        for (const Row& row : mDatas) {
            if (test(row))
                rows.push_back(&row);
        }
        return rows;
    }

    Selection All() const {
        return Where([](const Row&) { return true; });
    }

    Rows mDatas;
};

/// A table whose rows are also found by the column `kKey`, an int or a text that no two rows share.
template <class Row, auto kKey>
class MapTable : public ListTable<Row> {
    using StoredKey = std::remove_cvref_t<std::invoke_result_t<decltype(kKey), Row>>;
    static constexpr bool kHasTextKey = std::is_same_v<StoredKey, std::string>;
    using Key = std::conditional_t<kHasTextKey, std::string_view, StoredKey>;

public:
    void DeInit() override;

protected:
    using ListTable<Row>::ListTable;
    ~MapTable() = default;

    void AddRow(const CSVRow& cells) override;

    const Row* Find(Key key) const {
        const auto entry = mIndex.find(key);
        return entry == mIndex.end() ? nullptr : &this->mDatas[entry->second];
    }

private:
    std::conditional_t<kHasTextKey, StringMap<size_t>, std::unordered_map<int, size_t>> mIndex;
};

} // namespace paddock
