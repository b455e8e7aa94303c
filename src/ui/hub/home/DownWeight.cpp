/*
 * Runs the hub's bottom tabs and slides their pages in and out over the hub. Taps, messages and
 * `ReturnTo` all end in `OpenUI`, which stores the request and starts one serving coroutine if
 * none is running. That coroutine makes one switch at a time: it lights the tab, loads the page,
 * slides it in and destroys the old one. `mCurUIName` changes before the page is loaded, and is
 * put back if loading fails.
 */
#include "ui/hub/home/DownWeight.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/resources/ResourceManager.h"
#include "model/RunningManager.h"
#include "model/player/Unlocks.h"
#include "model/races/ChapterRace.h"
#include "model/screens/HubVisit.h"

namespace paddock {

REGISTER_CLASS(DownWeight)

namespace {

constexpr float kSlideSeconds = 0.35f;
constexpr float kLockCheckSeconds = 0.5f;

struct PageTab {
    std::string_view name;
    UIName page;
    const char* path;
};

// An empty path means that no page is made: choosing "Train" only slides the old page away.
// `UIName::TrainBuild` has no entry, so `ReturnTo` ignores it.
constexpr PageTab kTabs[] = {
    {"BuyHorse", UIName::BuyHorse, Constant::XiangMaStartDialog},
    {"Stable", UIName::Stable, Constant::StableDialog},
    {"Train", UIName::Train, ""},
    {"Racetrack", UIName::Racetrack, Constant::RaceTrackDialog},
    {"Race", UIName::Race, Constant::ChapterMapDialog},
};

/// The account level at which the first of the racetrack's modes opens.
int RacetrackUnlockLevel() {
    // The lowest level of all the modes counts: with modes at 12, 8 and 15, the answer is 8.
    int level = StaticDataInterface::PartyData.GetFirstData()->Condition;
    for (const char* mode : {Constant::Key_DaHui_Function, Constant::Key_Tolvane_Function,
                             Constant::Key_Maintain_Function, Constant::Key_PVP_Function, Constant::Key_Breed_Function})
        level = std::min(level, GameFunction::GetUnLockFunctionLevel(mode));
    return level;
}

// The facilities send neither message, so the horse's level stays as it was, shown or hidden.
void AnnounceCover(std::string_view path) {
    if (path.empty())
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_SHOW_HORSELEVEL);
    else if (path != Constant::FacilitiesDialog)
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_HIDE_HORSELEVEL);
}

} // namespace

void DownWeight::Start() {
    Listen(Constant::MSG_NOTIFY_OPEN_DIALOG, [this](const Value& message) {
        const auto request = message.As<Parameters>();
        OpenUI(request.As<UIName>("UIName"), request["uiPath"].Or(""));
    });
    Listen(Constant::MSG_NOTIFY_CLOSE_DIALOG, [this] {
        // The facilities say so only after their slide, by when another tab may have been chosen.
        if (mCurUIName == UIName::TrainBuild)
            SetCurrent(UIName::Train);
    });
    SetCurrent(mCurUIName);
    RefreshLock();
    StartScheduler([this] { RefreshLock(); }, kLockCheckSeconds);
}

void DownWeight::ButtonClick(std::string_view name) {
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CAMERAPOS_ZERO);
    if (const auto tab = std::ranges::find(kTabs, name, &PageTab::name); tab != std::end(kTabs))
        OpenUI(tab->page, tab->path);
    else if (name == "RacetrackUnlcok" && mIsRacetrackLocked)
        DialogManager::AddTipDialog(fmt::format("需要马场等级{}解锁", RacetrackUnlockLevel()));
}

void DownWeight::ReturnTo(UIName page) {
    const auto tab = std::ranges::find(kTabs, page, &PageTab::page);
    if (tab != std::end(kTabs))
        OpenUI(tab->page, tab->path);
}

void DownWeight::OnDestroy() {
    // A race or a game takes the hub away; the screen reopened after it goes back to this page. As the game ends,
    // the run's state may have gone first.
    if (RunningManager::Instance())
        HubVisit::Current().LeaveFrom(mCurUIName);
}

void DownWeight::RefreshLock() {
    // This can only clear the flag. Once it is clear, the unlock is no longer asked about, though
    // the scheduler goes on calling.
    mIsRacetrackLocked = mIsRacetrackLocked && !GameFunction::IsUnLockMaFang();
    mDownLockObjs.at(0)->SetActive(mIsRacetrackLocked);
}

void DownWeight::SetCurrent(UIName page) {
    mCurUIName = page;
    // A page's value is one more than its image's index, so page 3 lights image 2. A page without
    // an image of its own lights none. Both sprite lists need an entry for each image.
    for (int i = 0; i < std::ssize(mDownImgs); ++i)
        mDownImgs[i]->SetSprite((i == static_cast<int>(page) - 1 ? mDownLightSprites : mDownNormalSprites).at(i));
}

void DownWeight::OpenUI(UIName page, std::string path) {
    // There is room for one waiting request, and a newer one replaces it: if Stable and then Race
    // are tapped during a slide, only Race is opened.
    mWaiting = Request{page, std::move(path)};
    if (!mSwitching.IsRunning())
        mSwitching = Run(ServeRequests());
}

Task<> DownWeight::ServeRequests() {
    // The slot is emptied before the switch, so a request that arrives during it is found on the
    // next turn of the loop.
    while (std::optional<Request> request = std::exchange(mWaiting, std::nullopt)) {
        // Compared only when its turn comes, as the switch before it may already have led to this
        // page.
        if (request->page != mCurUIName)
            co_await SwitchTo(std::move(*request));
    }
}

Task<> DownWeight::SwitchTo(Request request) {
    ChapterRace::Current().DropMorale();
    const UIName previous = mCurUIName;
    // A page with a higher value comes in from the right and pushes the old one out to the left; a
    // lower one does the reverse.
    const float direction = previous < request.page ? 1 : -1;
    SetCurrent(request.page);

    Ref<Node> page;
    if (!request.path.empty()) {
        page = co_await MakePage(request.path);
        if (!page) {
            // The old page has not been touched yet, so putting the tab back is all that a failed
            // load needs.
            SetCurrent(previous);
            co_return;
        }
        // The facilities' page is placed at its final position, so the slide below does not move
        // it.
        page->SetLocalPosition({request.page == UIName::TrainBuild ? 0 : direction * page->Size().x, 0, 0});
    }

    // `page` is null for an empty path, which leaves `mPage` empty while the old page slides out.
    const Ref<Node> oldPage = std::exchange(mPage, page);
    if (oldPage || page) {
        AnnounceCover(request.path);
        co_await Slide(oldPage, page, direction);
    }
}

Task<Ref<Node>> DownWeight::MakePage(std::string path) {
    DialogManager::AddLoadingCricle();
    const std::shared_ptr<const Template> loaded = co_await ResourceManager::LoadResourceAsync(path);
    // Removed before the result is checked, so that a failed load does not leave the loading sign
    // up.
    DialogManager::RemoveLoadingCricle();
    if (!loaded)
        Log::Error("界面预制体加载失败:{}", path);
    co_return loaded ? Instantiate(loaded->Root(), mDialogRoot) : nullptr;
}

Task<> DownWeight::Slide(Ref<Node> oldPage, Ref<Node> newPage, float direction) {
    // Both moves are inserted at 0 and so run together.
    const Sequence slide(*this);
    if (oldPage)
        slide.Insert(0,
                     TweenLocalMoveX(*oldPage, -direction * oldPage->Size().x, kSlideSeconds).SetEase(Ease::OutCubic));
    if (newPage)
        slide.Insert(0, TweenLocalMoveX(*newPage, 0, kSlideSeconds).SetEase(oldPage ? Ease::OutCubic : Ease::OutSine));
    // The old page must live until the slide ends, as it is still moving on the screen.
    co_await Finished(slide);
    if (oldPage)
        oldPage->Destroy();
}

} // namespace paddock
