#pragma once

#include <algorithm>
#include <vector>

/// Two small steps that many of the tables' look-ups share.
namespace paddock::lists {

template <class List, class Item>
bool Holds(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// One column of some rows.
template <class Row, class Cell>
std::vector<Cell> Column(const std::vector<const Row*>& rows, Cell Row::* column) {
    std::vector<Cell> cells;
    cells.reserve(rows.size());
    for (const Row* row : rows)
        cells.push_back(row->*column);
    return cells;
}

} // namespace paddock::lists
