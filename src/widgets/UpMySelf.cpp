/*
 * Ties the link buttons to the screens they lead to through one table, which both Init and
 * ButtonClick read. The registered actions run only after the hub has been told which screen to
 * reopen.
 */
#include "widgets/UpMySelf.h"

#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"
#include "model/player/Unlocks.h"
#include "model/screens/HubVisit.h"
#include "model/screens/Navigation.h"

namespace paddock {
namespace {

struct Link {
    std::string_view name;
    OpenDialogType screen;
    bool (*isUnlocked)(bool showsTip);
};

// Row i belongs to mObjs[i], so the order must match that list; the names are what ButtonClick
// receives.
constexpr Link kLinks[] = {
    {"XiangMa", OpenDialogType::XiangMa, [](bool) { return true; }},
    {"Train", OpenDialogType::Train, GameFunction::IsUnLockTrainFunction},
    {"BookTalents", OpenDialogType::BookTalents, GameFunction::IsUnLockHorseBooks},
    {"Breed", OpenDialogType::Breed, GameFunction::IsUnLockBreedFunction},
};

} // namespace

REGISTER_CLASS(UpMySelf)

void UpMySelf::Init() {
    // at() throws if there are fewer nodes than links.
    for (std::size_t i = 0; i < std::size(kLinks); ++i)
        mObjs.at(i)->SetActive(kLinks[i].isUnlocked(false));
}

void UpMySelf::ZhizhiObj() {
    // Adding to i, rather than subtracting from the size, keeps an empty list from wrapping
    // around.
    for (std::size_t i = 0; i + 1 < mObjs.size(); ++i)
        mObjs[i]->SetActive(false);
}

// Replaces both actions, so leaving out the second clears an earlier one.
void UpMySelf::RegistMethod(std::function<void()> action1, std::function<void()> action2) {
    mAction1 = std::move(action1);
    mAction2 = std::move(action2);
}

void UpMySelf::ButtonClick(std::string_view name) {
    AudioManager::PlayDefaultClickSound();
    const auto link = std::ranges::find(kLinks, name, &Link::name);
    if (link == std::end(kLinks) || !link->isUnlocked(true))
        return;
    // Set before the actions run, since they may leave this screen.
    HubVisit::Current().ReopenOnReturn(link->screen);
    // The braces copy both functions, so an action may register new ones while it runs.
    for (const std::function<void()>& action : {mAction1, mAction2}) {
        if (action)
            action();
    }
}

} // namespace paddock
