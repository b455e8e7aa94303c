/*
 * Walks a list's children, hiding and then destroying each one but the kept node.
 */
#include "widgets/Cells.h"

#include "engine/scene/Node.h"

namespace paddock {

void ClearCells(Node& list, const Node* keep) {
    for (const Ref<Node>& cell : list.ChildRefs()) {
        if (&*cell == keep)
            continue;
        cell->SetActive(false);
        cell->Destroy();
    }
}

} // namespace paddock
