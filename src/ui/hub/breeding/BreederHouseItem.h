#pragma once

#include "engine/animation/Tween.h"
#include "framework/CustomBehaviour.h"

namespace paddock {

class HorseIconWidget;
class Image;
class Text;
struct BreedInfo;
struct Static_HorseBreed_t;

/// One house of the breeding yard: locked, free, with a pair in it, or with a foal waiting.
class BreederHouseItem final : public CustomBehaviour {
public:
    void Init(int houseID, bool isLocked);
    void UpdatTime();
    void ButtonClick();

private:
    void ShowPair(const BreedInfo& breeding);
    void Pulse();
    std::string LockText() const;

    /// The four looks. `UnLock` is that of a house still to be unlocked, and `Lock` that of a free one.
    Ref<Node> UnLock, Lock, Breedering, BreederOver;
    Ref<Text> LockDes;
    Ref<Text> BreederTime;
    Ref<Image> BredderBar;
    Ref<HorseIconWidget> ManHorse, WuManHorse;
    Ref<Image> mHorse;

    int RoomID = 0;
    bool IsLock = false;
    Sequence mSeq;
    const Static_HorseBreed_t* Data = nullptr;

    DESCRIBE(BreederHouseItem, CustomBehaviour, UnLock, Lock, Breedering, BreederOver, LockDes, BreederTime, BredderBar,
             ManHorse, WuManHorse, mHorse, ButtonClick)
};

} // namespace paddock
