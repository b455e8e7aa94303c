#include "framework/widgets/ProgressBarComponent.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace paddock {

REGISTER_CLASS(ProgressBarComponent)

void ProgressBarComponent::SetProgress(float progress) {
    Node& bar = progressBar->GetNode();
    bar.SetSize({progressBarWidth * progress, bar.Size().y});
    // Multiplied as a float: widened first, 0.57 would come out as 56%.
    if (percentText)
        percentText->SetText(std::to_string(ToInt(progress * 1000.0f) / 10) + "%");
}

} // namespace paddock
