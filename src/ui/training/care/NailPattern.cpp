/*
 * Draws a random set of different indexes and shows such a set on a view of the hoof, with nails
 * and wounds sharing one helper.
 */
#include "ui/training/care/NailPattern.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "framework/helpers/RandomHelper.h"

namespace paddock {

namespace {

// Marks that are not chosen are hidden, so an earlier pattern leaves nothing behind. An index
// beyond the marks matches none.
void ShowChosen(Node& view, const std::vector<Ref<Node>>& marks, const std::vector<int>& chosen) {
    view.SetActive(true);
    for (size_t i = 0; i < marks.size(); ++i)
        marks[i]->SetActive(std::ranges::count(chosen, static_cast<int>(i)) > 0);
}

} // namespace

REGISTER_CLASS(NailsTemp)
REGISTER_CLASS(WoundSitesTemp)

std::vector<int> DrawDistinct(int count, int size) {
    // Asking for 5 out of 3 stops at three indexes; a count or size of zero gives an empty list
    // without drawing.
    std::vector<int> chosen;
    // A repeat is drawn again, so the count must not pass what there is to choose from.
    while (static_cast<int>(chosen.size()) < std::min(count, size)) {
        const int index = RandomHelper::RandomRange(0, size);
        if (std::ranges::count(chosen, index) == 0)
            chosen.push_back(index);
    }
    return chosen;
}

void NailsTemp::RefreshNails(const std::vector<int>& chosen) {
    ShowChosen(GetNode(), mNailObjs, chosen);
}

void WoundSitesTemp::RefreshWounds(const std::vector<int>& chosen) {
    ShowChosen(GetNode(), mWoundObjs, chosen);
}

} // namespace paddock
