/*
 * Holds the help pages of the breeding screen: the general rules, the horses an unstable pair may
 * bring, and the evolutions open to a stable one. The two lists are built from the static tables
 * each time their dialog starts, with one cell for each row that passes the filter.
 */
#include "StaticData/StaticDataInterface.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogManager.h"
#include "widgets/Cells.h"
#include "widgets/HorseHandbookItem.h"
#include "widgets/HorseIconWidget.h"

namespace paddock {

/// How breeding works. The words are in its template.
class BreederTipDialog final : public BaseDialog {
    void ButtonClick() { CloseClick(); }

    DESCRIBE(BreederTipDialog, BaseDialog, ButtonClick)
};

/// The variants that an unstable breeding may bring forth.
class BuWenDingTipDialog final : public BaseDialog {
    // Has to agree with the release mode in the horse table, since it alone decides which rows are
    // listed.
    static constexpr int kReleasedByUnstableBreeding = 3;

    void Start() override {
        // A cell is told only the row's HorseType, so two rows of the same type would give two
        // cells alike.
        FillWithCells<HorseHandbookItem>(
            mCellParent, mCellTemplate, StaticDataInterface::Horse.GetDataByReleaseMode(kReleasedByUnstableBreeding),
            [](HorseHandbookItem& cell, const Static_Horse_t* horse) { cell.InitByRaceCourse(horse->HorseType); });
    }

    void ButtonClick() { Close(); }

    Ref<Node> mCellTemplate;
    Ref<Node> mCellParent;

    DESCRIBE(BuWenDingTipDialog, BaseDialog, mCellTemplate, mCellParent, ButtonClick)
};

/// A kind of horse beside the one into which it evolves.
class EvolutionaryHorseItem final : public Component {
public:
    void Init(const Static_HorseType_t& kind) {
        Show(kind, mWeiJinHuaIcon, mWeiJinHuaName, mWeiJinHuaQulityImage);
        // If the evolved form names no known kind, that half of the cell keeps what its template
        // shows.
        if (const Static_HorseType_t* evolved = KindRowOf(kind.EvolutionaryForm))
            Show(*evolved, mJinHuaIcon, mJinHuaName, mJinHuaQulityImage);
    }

private:
    static void Show(const Static_HorseType_t& kind, Ref<HorseIconWidget> icon, Ref<Text> name, Ref<Image> badge) {
        icon->InitHorseIconByHorseType(kind.Id, 1, 1);
        name->SetText(kind.Name);
        ShowKindBadge(badge, kind);
    }

    Ref<HorseIconWidget> mWeiJinHuaIcon, mJinHuaIcon;
    Ref<Text> mWeiJinHuaName, mJinHuaName;
    Ref<Image> mWeiJinHuaQulityImage, mJinHuaQulityImage;

    DESCRIBE(EvolutionaryHorseItem, Component, mWeiJinHuaIcon, mJinHuaIcon, mWeiJinHuaName, mJinHuaName,
             mWeiJinHuaQulityImage, mJinHuaQulityImage)
};

/// Every evolution that stable breeding can bring about.
class RuleDescriptionDialog final : public BaseDialog {
    void Start() override {
        // This is a copy, so the erasing below leaves the static table whole.
        auto kinds = StaticDataInterface::HorseType.GetAllData();
        // If A evolves into B and B into C, rows remain for A and B, while C appears only as the
        // result of B.
        std::erase_if(kinds, [](const Static_HorseType_t& kind) { return kind.EvolutionaryForm.empty(); });
        // The list ends with Start. That is enough, because Init passes the values on to its views
        // and keeps no reference to a row.
        FillWithCells<EvolutionaryHorseItem>(mCellParent, mCellTemplate, kinds,
                                             std::mem_fn(&EvolutionaryHorseItem::Init), "Evolution");
    }

    void ButtonClcik() { CloseClick(); }

    Ref<Node> mCellTemplate;
    Ref<Node> mCellParent;

    DESCRIBE(RuleDescriptionDialog, BaseDialog, mCellTemplate, mCellParent, ButtonClcik)
};

REGISTER_CLASS(BreederTipDialog)
REGISTER_CLASS(BuWenDingTipDialog)
REGISTER_CLASS(EvolutionaryHorseItem)
REGISTER_CLASS(RuleDescriptionDialog)

} // namespace paddock
