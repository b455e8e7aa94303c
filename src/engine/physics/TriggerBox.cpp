/*
 * Finds which boxes, turned or not, overlap in a frame and reports what changed since the last
 * one. Wake enters a box in the list of Triggers; Step drops the destroyed ones, places the
 * running ones, compares what each touches with what it touched before, and only then raises the
 * signals. A pair is tested from both sides, so each box keeps its own list and hears of the other
 * itself.
 */
#include "engine/physics/TriggerBox.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace paddock {
namespace {

using Corners = TriggerBox::Corners;

struct Placed {
    TriggerBox* box;
    Corners corners;
    Rect bounds;
};

// Holds Refs where Placed has a bare pointer, because listeners run between the gathering of
// contacts and the raising of the later ones.
struct Contact {
    Ref<TriggerBox> box;
    Ref<TriggerBox> other;
    Signal<TriggerBox&> TriggerBox::* signal;
};

Placed Place(TriggerBox& box) {
    const Corners c = box.WorldCorners();
    return {&box, c, Rect{c[0], c[0]}.Including(c[1]).Including(c[2]).Including(c[3])};
}

/// Whether a line along one of `a`'s edges passes between the two boxes.
bool Separates(const Corners& a, const Corners& b) {
    for (const Vec2 edge : {a[1] - a[0], a[3] - a[0]}) {
        const auto across = [&](Vec2 point) { return edge.x * point.y - edge.y * point.x; };
        // Corners 0 and 2 lie on opposite edges, so they alone give a's full extent. For a box
        // from (0, 0) to (2, 1) and its edge (2, 0) that is 0 to 2; a box whose y runs from 1.5 to
        // 3 covers 3 to 6, so the two are separated.
        const auto [aLow, aHigh] = std::minmax({across(a[0]), across(a[2])});
        const auto [bLow, bHigh] = std::minmax({across(b[0]), across(b[1]), across(b[2]), across(b[3])});
        if (aHigh < bLow || bHigh < aLow)
            return true;
    }
    return false;
}

// The upright bounds are the cheap test and come first. Separates looks only along the edges of
// its first argument, so it has to be asked both ways round.
bool Touch(const Placed& a, const Placed& b) {
    return a.box != b.box && !(a.box->mFixed && b.box->mFixed) && a.bounds.Overlaps(b.bounds) &&
           !Separates(a.corners, b.corners) && !Separates(b.corners, a.corners);
}

} // namespace

REGISTER_CLASS(TriggerBox)

Corners TriggerBox::WorldCorners() const {
    const Node& node = GetNode();
    const Rect box = mBoxSize == Vec2{} ? node.LocalRect() : Rect::Around(mBoxCentre, mBoxSize);
    return {node.ToWorld({box.min, 0}), node.ToWorld({box.max.x, box.min.y, 0}), node.ToWorld({box.max, 0}),
            node.ToWorld({box.min.x, box.max.y, 0})};
}

void TriggerBox::Wake() {
    Triggers::Get().mBoxes.emplace_back(this);
}

void Triggers::Step() {
    std::erase(mBoxes, nullptr);
    std::vector<Placed> running;
    for (const Ref<TriggerBox>& box : mBoxes) {
        // A box that stops running forgets its contacts without raising left, and enters them anew
        // when it runs again. Running boxes that touched it do raise left for it.
        if (box->IsRunning())
            running.push_back(Place(*box));
        else
            box->mTouching.clear();
    }

    // Gathered first, since a listener may move, hide or make boxes.
    std::vector<Contact> contacts;
    for (const Placed& placed : running) {
        // Boxes still touched are struck off this old list below, so whatever remains in it has
        // been left.
        std::vector<Ref<TriggerBox>> before = std::exchange(placed.box->mTouching, {});
        for (const Placed& other : running) {
            if (!Touch(placed, other))
                continue;
            placed.box->mTouching.emplace_back(other.box);
            if (std::erase(before, other.box) == 0)
                contacts.push_back({placed.box, other.box, &TriggerBox::entered});
        }
        for (const Ref<TriggerBox>& other : before)
            contacts.push_back({placed.box, other, &TriggerBox::left});
    }
    for (const Contact& contact : contacts) {
        // Either box may have been destroyed since it was noted, perhaps by a listener earlier in
        // this loop.
        if (contact.box && contact.other)
            Guarded("a trigger", [&] { (*contact.box.*contact.signal).Emit(*contact.other); });
    }
}

} // namespace paddock
