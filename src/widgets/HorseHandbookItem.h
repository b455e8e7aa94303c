#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace paddock {

class HorseIconWidget;
class Image;
class Text;
struct HorseSampleBookInfo;
struct Static_HorseType_t;

/// The card of one kind of horse: in the handbook with what the player has collected of it, and plain in other lists.
class HorseHandbookItem final : public Component {
public:
    using ClickCallback = std::function<void(const std::string& horseTypeID)>;

    /// With a callback, a tap runs it and then opens the kind's page; without one the card is inert.
    void Init(const std::string& horseTypeID, ClickCallback onClick = {});
    void InitByRaceCourse(const std::string& horseTypeID, ClickCallback onClick = {});

    void SetLight(bool isLit);
    /// Hands over the kinds through which the page that this card opens can be turned.
    void GetAllData(const std::vector<std::string>& horseTypeIDs) { mAllData = horseTypeIDs; }
    const std::string& HorseTypeID() const { return mHorseTypeID; }

    void ButtonClick();

private:
    /// What both fills share. Null, after an error in the log, for a kind that the table lacks.
    const Static_HorseType_t* TakeKind(const std::string& horseTypeID, ClickCallback onClick);
    void ShowQuality(const std::string& name, const HorseSampleBookInfo* page);
    void SetIconAlpha(float alpha);

    Ref<Image> mQulityBGImage;
    Ref<HorseIconWidget> mHorseIcon;
    Ref<Text> mHorseName;
    Ref<Image> mHorseQulity;
    Ref<Node> mLight;
    Ref<Node> mAllOver;
    Ref<Image> mHorseKindType;
    /// Its parent is the progress panel.
    Ref<Text> mCollectSchedule;
    Ref<Image> mHorseNameBG;
    /// The name's board and the card's backing, less the quality.
    std::string mNameBoardPath;
    std::string mBackingPath;

    ClickCallback mCallBack;
    std::vector<std::string> mAllData;
    std::string mHorseTypeID;

    DESCRIBE(HorseHandbookItem, Component, mQulityBGImage, mHorseIcon, mHorseName, mHorseQulity, mLight, mAllOver,
             mHorseKindType, mCollectSchedule, mHorseNameBG, mNameBoardPath, mBackingPath, ButtonClick)
};

/// Null, after an error in the log, for a kind that the table lacks.
const Static_HorseType_t* KindRowOf(const std::string& horseTypeID);

/// Shows the badge of a variant or divine kind, and hides it for an ordinary one.
void ShowKindBadge(Ref<Image> badge, const Static_HorseType_t& kind);

} // namespace paddock
