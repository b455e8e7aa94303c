#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/CustomBehaviour.h"
#include "model/horses/HorseInfo.h"

namespace paddock {

class BoneFollower;
class Skeleton;

/// Hears the name of a tapped spot.
using SpotCallback = std::function<void(const std::string& spot)>;
/// The same, with where the spot lies on the screen.
using SpotPlaceCallback = std::function<void(Vec2 position, const std::string& spot)>;

/// One facing of the market horse, front or back. It dresses the figure, shows a spot for each unfound mark on the
/// flank that is turned to the player, and puts a marker on the spot that is tapped. Mirroring its node turns the other
/// flank. A facing is built once, by one of its inits, and is empty until that has ended.
class XiangMaCtrl final : public CustomBehaviour {
public:
    Task<> InitHorse(HorsePtr horse, bool showSpots, SpotCallback onTap);

    /// Plays only its first idle clip, and takes no taps.
    Task<> InitIdleHorse(HorsePtr horse, bool showSpots);

    /// Takes one tap.
    Task<> InitMaintain(HorsePtr horse, SpotPlaceCallback onTap);

    /// Shows the spots that belong on this flank, or none, and clears the selection.
    void UpdateMask(bool showSpots);
    std::vector<std::string> GetShowMaskName(const Node& facing) const;
    void RefreshMask(const std::vector<std::string>& spots);

    /// Also clears the selection.
    void HideMask(std::string spot);
    void HideAllMask();

    void ButtonClick(std::string_view spot);
    void ButtonClickChoose(std::string_view spot) { ButtonClick(spot); }

    /// The selected spot; empty for none.
    const std::string& TraceName() const { return mTraceName; }

    /// These hide the marker and keep the selection.
    void HideHand() { mLightObj->SetActive(false); }
    void CancleChoose() { HideHand(); }

    /// Where a spot lies, and where its button does; zero when there is none.
    Vec3 GetPos(std::string_view spot) const;
    Vec3 GetBonePos(std::string_view spot) const;
    Vec2 GetScreenPos(std::string_view spot) const { return GetBonePos(spot); }

    /// Steps aside, towards where the horse looks.
    void SetPos();
    void ShowHorse(bool show) { mRoot->SetActive(show); }
    bool IsHorseShown() const { return mRoot->IsActive(); }

private:
    void FrameTick() override;
    Task<> InitHorseModel(HorsePtr horse);
    Task<> HideMask();
    void AddButtons(float scale, const std::function<void(const std::string&)>& onTap);
    Ref<BoneFollower> FindSpot(std::string_view spot) const;

    Ref<Node> mRoot;
    Ref<Node> mSpotButton;
    Ref<Node> mLightObj;
    Ref<Skeleton> mSkelentonHair;
    Ref<Skeleton> mSkelentonTail;
    Ref<Skeleton> mSkelentonZongMao;

    std::vector<Ref<BoneFollower>> mHaveSkeletonBones;
    std::string mTraceName;
    bool mIsClick = false;
    HorsePtr mBaseHorseInfo;
    Routine mHiding;

    DESCRIBE(XiangMaCtrl, CustomBehaviour, mRoot, mSpotButton, mLightObj, mSkelentonHair, mSkelentonTail,
             mSkelentonZongMao, ButtonClick, ButtonClickChoose)
};

} // namespace paddock
