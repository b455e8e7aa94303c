#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Instantiate.h"

namespace paddock {

/// Takes a list's cells out of its layout at once, and out of the scene at the frame's end. `keep` is left alone.
void ClearCells(Node& list, const Node* keep = nullptr);

/// Replaces the children of `list` by one shown copy of `original` for each item, which `show(cell, item)` fills.
/// The original may lie hidden in the list itself. With a `name`, the copies are called name0, name1 and so on.
template <class Cell, class Items, class Show>
std::vector<Ref<Cell>> FillWithCells(Ref<Node> list, Ref<Node> original, const Items& items, Show show,
                                     std::string_view name = {}) {
    ClearCells(*list, &*original);
    std::vector<Ref<Cell>> cells;
    for (const auto& item : items) {
        const Ref<Node> copy = Instantiate(*original, list);
        if (!name.empty())
            copy->SetName(std::string(name) + std::to_string(cells.size()));
        copy->SetActive(true);
        cells.push_back(copy->Get<Cell>());
        show(*cells.back(), item);
    }
    return cells;
}

/// Fills a fixed row of cells with `show(cell, item)`, and hides those that are left over.
template <class Cell, class Items, class Show>
void ShowEach(const std::vector<Ref<Cell>>& cells, const Items& items, Show show) {
    auto item = std::begin(items);
    for (const Ref<Cell>& cell : cells) {
        const bool isUsed = item != std::end(items);
        cell->GetNode().SetActive(isUsed);
        if (isUsed)
            show(*cell, *item++);
    }
}

} // namespace paddock
