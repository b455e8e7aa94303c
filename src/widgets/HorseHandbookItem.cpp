/*
 * Fills the card of one kind of horse and answers taps on it. Init and InitByRaceCourse both begin
 * with TakeKind, which finds the kind's row and remembers the kind and the callback. Only Init
 * goes on to read the player's page for the quality, the progress and the dimming. ButtonClick
 * passes the remembered kind to the callback and then to the dialog.
 */
#include "widgets/HorseHandbookItem.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "model/UserModel.h"
#include "model/collections/Handbook.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/Pictures.h"

namespace paddock {
namespace {

constexpr char kKindBadgePath[] = "Dialog/HorseHandbook/Res/horseKind";
constexpr float kUnownedAlpha = 0.5f;

// How a name is lettered at one quality: the text colour as it stands in a colour tag, and the
// outline as a number for Color::Hex.
struct Lettering {
    int quality;
    const char* color;
    std::uint32_t outline;
};

// The last entry doubles as the fallback for a quality that is not listed, so its place at the end
// matters.
constexpr std::array kLetterings{
    Lettering{10, "#a14510", 0xffe87f},  Lettering{11, "#e0fbf5", 0x1d8078},  Lettering{100, "#7b3b07", 0xffd42d},
    Lettering{101, "#ffe4e5", 0xc93137}, Lettering{102, "#fff5ea", 0xc7761a}, Lettering{103, "#f9deff", 0xa94bbf},
    Lettering{104, "#d9edfc", 0x3480b6}, Lettering{105, "#e2fce5", 0x269b4a}, Lettering{106, "#68503d", 0xe3d8b3},
    Lettering{107, "#68503d", 0xded4be},
};

const Lettering& LetteringOf(int quality) {
    const auto found = std::ranges::find(kLetterings, quality, &Lettering::quality);
    return found != kLetterings.end() ? *found : kLetterings.back();
}

/// How much of a page's tasks is done, in per cent.
long CollectedShare(const HorseSampleBookInfo& page) {
    float done = 0;
    float needed = 0;
    for (const auto& record : page.sampleTaskInfos) {
        if (const Static_Task_t* task = StaticDataInterface::Task.GetTask(record->taskID)) {
            // Extra repeats of one task must not make up for another. With 3 of 4 and 10 of 6
            // done, the sums are 3 + 6 = 9 of 10, or 90 per cent. A task that the table lacks
            // counts in neither sum.
            done += static_cast<float>(std::min(record->times, task->CompleteNumber));
            needed += static_cast<float>(task->CompleteNumber);
        }
    }
    // A page without known tasks would divide by zero, so it counts as 0. Otherwise the share is
    // rounded to the nearest whole number: 2 of 3 gives 67.
    return needed > 0 ? std::lround(done / needed * 100) : 0;
}

} // namespace

REGISTER_CLASS(HorseHandbookItem)

const Static_HorseType_t* KindRowOf(const std::string& horseTypeID) {
    const Static_HorseType_t* kind = StaticDataInterface::HorseType.GetHorseData(horseTypeID);
    if (!kind)
        Log::Error("HorseType中不存在{}的", horseTypeID);
    return kind;
}

void ShowKindBadge(Ref<Image> badge, const Static_HorseType_t& kind) {
    // The kind's number completes the picture's path, so each value above the ordinary one needs a
    // badge picture of its own.
    const bool isRare = kind.Heterogeneous > SpeciesKind::kOrdinary;
    badge->GetNode().SetActive(isRare);
    if (isRare)
        EngineHelper::UpdateSprite(fmt::format("{}{}", kKindBadgePath, kind.Heterogeneous), badge, true);
}

void HorseHandbookItem::Init(const std::string& horseTypeID, ClickCallback onClick) {
    const Static_HorseType_t* kind = TakeKind(horseTypeID, std::move(onClick));
    if (!kind)
        return;
    // Null when the player has no page for this kind. The card then takes the lowest quality's
    // lettering and a half-transparent icon, and hides the quality badge and the progress.
    const auto page = UserModel::Instance().mHorseSampleBookInfos.Get(horseTypeID);
    ShowQuality(kind->Name, page.get());
    // The kind's one hair number serves for both the tail and the mane.
    mHorseIcon->InitHorseIconByHorseType(horseTypeID, kind->Horsehair, kind->Horsehair);
    SetIconAlpha(page ? 1 : kUnownedAlpha);

    const bool isComplete = GameFunction::HorseSampleBookTaskIsComplete(horseTypeID);
    mCollectSchedule->SetText(fmt::format("{}%", page ? CollectedShare(*page) : 0));
    // The whole panel is switched, not just its text. It shows only while a page is unfinished;
    // after that mAllOver takes its place.
    mCollectSchedule->GetNode().Parent()->SetActive(page && !isComplete);
    mAllOver->SetActive(isComplete);
}

void HorseHandbookItem::InitByRaceCourse(const std::string& horseTypeID, ClickCallback onClick) {
    const Static_HorseType_t* kind = TakeKind(horseTypeID, std::move(onClick));
    if (!kind)
        return;
    mHorseName->SetText(kind->Name);
    mHorseIcon->InitHorseIconByHorseType(horseTypeID, 1, 1);
    SetIconAlpha(1);
    // Both are switched off explicitly, because an earlier Init may have left either of them
    // showing.
    mCollectSchedule->GetNode().Parent()->SetActive(false);
    mAllOver->SetActive(false);
}

const Static_HorseType_t* HorseHandbookItem::TakeKind(const std::string& horseTypeID, ClickCallback onClick) {
    const Static_HorseType_t* kind = KindRowOf(horseTypeID);
    // An unknown kind changes nothing, so the card keeps its former kind, callback and look.
    if (kind) {
        mHorseTypeID = horseTypeID;
        mCallBack = std::move(onClick);
        ShowKindBadge(mHorseKindType, *kind);
        SetLight(false);
    }
    return kind;
}

void HorseHandbookItem::ShowQuality(const std::string& name, const HorseSampleBookInfo* page) {
    const Lettering& lettering = LetteringOf(page ? page->quality : kLowestQuality);
    mHorseName->SetText(fmt::format("<color={}>{}</color>", lettering.color, name));
    mHorseName->SetOutlineColor(Color::Hex(lettering.outline));

    const auto show = [&](const std::string& path, Ref<Image> image) {
        // The number comes from the lettering and not from the page, so an unlisted quality gets
        // the fallback's pictures along with its colours.
        EngineHelper::UpdateSprite(path + std::to_string(lettering.quality), std::move(image), true);
    };
    show(mNameBoardPath, mHorseNameBG);
    show(mBackingPath, mQulityBGImage);
    ShowQualityBadge(mHorseQulity, lettering.quality);
    mHorseQulity->GetNode().SetActive(page != nullptr);
}

void HorseHandbookItem::SetIconAlpha(float alpha) {
    // The alpha belongs to a Group on the icon's node; an icon without one stays as it is.
    if (const Ref<Group> group = mHorseIcon->GetNode().Get<Group>())
        group->SetAlpha(alpha);
}

void HorseHandbookItem::SetLight(bool isLit) {
    mLight->SetActive(isLit);
}

void HorseHandbookItem::ButtonClick() {
    if (!mCallBack)
        return;
    AudioManager::PlayDefaultClickSound();
    // The callback runs before the dialog's data is put together, so a list that it hands over
    // through GetAllData still reaches the dialog.
    mCallBack(mHorseTypeID);
    DialogManager::CreateDialog(Constant::HorseHandbookInfoDialog,
                                {{"HorseTypeID", mHorseTypeID}, {"HorseTypeData", mAllData}});
}

} // namespace paddock
