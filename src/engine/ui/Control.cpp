/*
 * Works out zoom and brightness from the current flags at each call, so the end of a press needs
 * no undoing.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Node.h"

namespace paddock {
namespace {

constexpr float kDippedZoom = 0.94f;
constexpr float kDippedBrightness = 0.92f;
constexpr float kDullBrightness = 0.68f;

} // namespace

REGISTER_CLASS(Control)

float Control::ScopeZoom() const {
    return mDips && mPressed ? kDippedZoom : 1;
}

float Control::ScopeBrightness() const {
    // Dullness comes first: a control made uninteractable while pressed shows 0.68, not 0.92.
    if (!mInteractable)
        return kDullBrightness;
    return mDips && mPressed ? kDippedBrightness : 1;
}

void Control::Raise(const Handler& handler, std::string name, float value) const {
    handler({&GetNode(), name, value});
}

} // namespace paddock
