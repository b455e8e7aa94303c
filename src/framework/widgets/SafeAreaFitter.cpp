/*
 * Shrinks a panel's node and changes its canvas's reference resolution where the screen has a
 * cut-out. Start does this once, and looks again later only if the first look found no notch.
 */
#include "framework/widgets/SafeAreaFitter.h"

#include "engine/platform/ScreenSetup.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

namespace paddock {

REGISTER_CLASS(SafeAreaFitter)

namespace {

constexpr float kBottomMargin = 20;
constexpr float kTopMargin = 100;
/// Higher than the screen, which wins back the room that the notch takes.
constexpr Vec2 kNotchedResolution{960, 2020};
constexpr float kSecondLookDelay = 1;

} // namespace

void MoveEdges(Node& node, float bottom, float top) {
    // Edges moved by 20 and -100 take 120 off the height, and a pivot at 0.5 shifts by Lerp(20,
    // -100, 0.5) = -40.
    node.SetSize(node.Size() + Vec2(0, top - bottom));
    node.SetOffset(node.Offset() + Vec2(0, Lerp(bottom, top, node.Pivot().y)));
}

bool SafeAreaFitter::IsNotch() {
    return ScreenSetup::Instance().HasCutOut();
}

void SafeAreaFitter::Start() {
    UpdateSafeArea();
    // A second pass after a first hit would move the edges twice.
    if (mDelayCheck && !IsNotch())
        StartSchedulerOnce([this] { UpdateSafeArea(); }, kSecondLookDelay);
}

void SafeAreaFitter::UpdateSafeArea() {
    if (!IsNotch())
        return;
    MoveEdges(GetNode(), kBottomMargin, -kTopMargin);
    if (const Ref<Canvas> canvas = Canvas::Of(GetNode()))
        canvas->SetReferenceResolution(kNotchedResolution);
}

} // namespace paddock
