#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "model/horses/HorseInfo.h"

namespace paddock {

class HorseIconWidget;
class Image;
class Text;

/// A cell of the developer's horse list: a new horse of one row of the horse table, which a tap offers.
class GMHorseItem final : public Component {
public:
    using Callback = std::function<void(const HorsePtr&)>;

    /// Leaves the cell as it is when the table has no such horse or no kind for it.
    void InitItem(const std::string& horseID, Callback callback);
    void Click();

private:
    Ref<Image> mQuality;
    Ref<Text> mName;
    Ref<HorseIconWidget> mHorseIconWidget;
    Callback mCallBack;
    HorsePtr mHorseInfo;

    DESCRIBE(GMHorseItem, Component, mQuality, mName, mHorseIconWidget, Click)
};

} // namespace paddock
