/*
 * Takes a stable entry and a callback, lets the player edit the name, and sends it to the server
 * command under the horse's UID. The answer comes back as a code: success runs the callback and
 * closes, and a refusal leaves the dialog open with the typed text for another try.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/horses/Stable.h"
#include "model/player/Names.h"
#include "ui/hub/stable/MyHorseInfoWithPower.h"
#include "widgets/HorseDisplay.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/NameField.h"

namespace paddock {

/// Asks for a horse's new name, starting from the name of its kind.
class RenameDialog final : public BaseDialog {
    void Start() override {
        mEntry = GetParameter<StableEntry>("RenameInfo");
        mOnRenamed = GetParameter<std::function<void(StableEntry)>>("Rename");
        // The lines below and the OK button read the entry's horse, so the dialog closes itself
        // when it was given none.
        if (!mEntry)
            return Close();
        mHorseIcon->InitHorseIcon(mEntry->horseInfo);
        mNameInput->SetText(HorseNameOf(*mEntry->horseInfo));
        // Ties the field to its note and to the length limit for horse names.
        SayWhenCut(*mNameInput, *mLengthNote, Names::kHorseNameLength);
    }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "OK")
            ApiHelper::SetHorseName(mEntry->horseInfo->UID, mNameInput->GetText(),
                                    WhileAlive([this](int code) { OnAnswer(code); }));
        else if (name == "Close")
            Close();
    }

    /// A refusal has told the player why.
    void OnAnswer(int code) {
        if (code != ResultCode::kDone)
            return;
        // The opener gets back the same entry that it passed in. StableDialog sends it through
        // InitInfo, which redraws the card and the names in the grid.
        if (mOnRenamed)
            mOnRenamed(mEntry);
        Close();
    }

    Ref<InputField> mNameInput;
    Ref<HorseIconWidget> mHorseIcon;
    Ref<Text> mLengthNote;
    StableEntry mEntry;
    std::function<void(StableEntry)> mOnRenamed;

    DESCRIBE(RenameDialog, BaseDialog, mNameInput, mHorseIcon, mLengthNote, ButtonClick)
};

REGISTER_CLASS(RenameDialog)

} // namespace paddock
