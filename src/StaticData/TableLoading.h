#pragma once

#include <fmt/format.h>

#include "StaticData/Table.h"

// Include this wherever a table is constructed. It is kept out of Table.h because every file that only reads tables
// would otherwise spend a second compiling all their loaders.

namespace paddock {

template <class Row>
void ListTable<Row>::DeInit() {
    mDatas.clear();
}

template <class Row>
void ListTable<Row>::AddRow(const CSVRow& row) {
    mDatas.emplace_back(row);
}

template <class Row, auto kKey>
void MapTable<Row, kKey>::DeInit() {
    ListTable<Row>::DeInit();
    mIndex.clear();
}

template <class Row, auto kKey>
void MapTable<Row, kKey>::AddRow(const CSVRow& cells) {
    Row row(cells);
    if (!mIndex.emplace(row.*kKey, this->mDatas.size()).second)
        throw TableError(fmt::format("the key {} is taken by an earlier row", row.*kKey));
    this->mDatas.push_back(std::move(row));
}

} // namespace paddock
