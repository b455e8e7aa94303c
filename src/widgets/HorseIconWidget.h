#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "model/horses/HorseInfo.h"

namespace paddock {

class Image;

/// A horse's portrait, layered from its body, mane and tail. A horse that the tables lack leaves it as it is.
class HorseIconWidget final : public Component {
public:
    void InitHorseIcon(const HorsePtr& horse);
    void InitHorseIcon(std::string_view horseID, int tailIndex, int hairIndex);
    void InitHorseIconByHorseType(std::string_view horseType, int tailIndex, int hairIndex);

    /// A dark tint makes a silhouette; white shows the horse as it is.
    void SetTint(const Color& tint);

private:
    Ref<Image> mBody;
    Ref<Image> mMane;
    Ref<Image> mTail;
    /// Less the kind's model, the hair's and the tail's numbers.
    std::string mBodyPath;
    std::string mManePath;
    std::string mTailPath;

    DESCRIBE(HorseIconWidget, Component, mBody, mMane, mTail, mBodyPath, mManePath, mTailPath)
};

} // namespace paddock
