#pragma once

#include "widgets/XiangMaCtrl.h"

namespace paddock {

class Template;

/// The large horse of the market and of breeding: a front and a back facing, of which one is shown. Each horse gets a
/// new instance of its kind's template. The inits take a few frames: `widget->Run(widget->InitHorse(...))`.
class XiangMaWidget final : public CustomBehaviour {
public:
    /// The address of the template for a horse's kind; empty for a horse that the tables lack.
    static std::string TemplateOf(std::string_view horseID);

    Task<> InitHorse(HorsePtr horse, bool showSpots, SpotCallback onTap = {});
    Task<> InitIdleHorse(HorsePtr horse, bool showSpots);
    Task<> InitChooseHorse(HorsePtr horse, bool showSpots, SpotCallback onTap = {});
    Task<> InitMaintain(HorsePtr horse, SpotPlaceCallback onTap);

    /// Also brings the spots up to date, unless the init asked for none, and clears the selection.
    void ShowHorse(bool front);
    XiangMaCtrl& GetShowHorse() const { return mFontHorseCtrl->IsHorseShown() ? GetFrontHorse() : GetBackHorse(); }
    XiangMaCtrl& GetFrontHorse() const { return *mFontHorseCtrl; }
    XiangMaCtrl& GetBackHorse() const { return *mBackHorseCtrl; }

private:
    void ShowFacing(bool front);

    Ref<XiangMaCtrl> mFontHorseCtrl;
    Ref<XiangMaCtrl> mBackHorseCtrl;
    bool mShowsSpots = true;

    DESCRIBE(XiangMaWidget, CustomBehaviour, mFontHorseCtrl, mBackHorseCtrl)
};

/// Puts a new, still undressed horse in the middle of `parent`.
XiangMaWidget& PlaceHorseModel(const Template& model, Ref<Node> parent, float scale = 1);

} // namespace paddock
