#pragma once

#include "engine/scene/Component.h"

namespace paddock {

class Image;
class Text;

/// A bar whose width, and optional percentage, follow a fraction.
class ProgressBarComponent final : public Component {
public:
    /// 0 for empty, 1 for full.
    void SetProgress(float progress);

private:
    Ref<Image> progressBar;
    float progressBarWidth = 0;
    Ref<Text> percentText;

    DESCRIBE(ProgressBarComponent, Component, progressBar, progressBarWidth, percentText)
};

} // namespace paddock
