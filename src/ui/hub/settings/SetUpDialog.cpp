/*
 * Copies the sound settings from AudioManager into two switches on opening, and writes them back
 * whenever a switch reports a change. ButtonClick closes the dialog, quits the game, or calls a
 * platform or SDK page by the button's name. The horse card is filled once at the start and does
 * not follow later changes.
 */
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Switch.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/UserModel.h"
#include "model/horses/Aptitude.h"
#include "services/device/PlatformHelper.h"
#include "services/sdk/SDKManager.h"
#include "widgets/GoodsItem.h"
#include "widgets/HorseDisplay.h"
#include "widgets/Prices.h"

namespace paddock {

/// The settings, under a card of the player's strongest horse. The sound switches apply at once and are stored on
/// leaving.
class SetUpDialog final : public BaseDialog {
    void Start() override {
        mSound->SetOnQuietly(AudioManager::Instance()->mSoundEnable);
        mMusic->SetOnQuietly(AudioManager::Instance()->GetBgmEnable());
        ShowStrongestHorse();
    }

    void ShowStrongestHorse() {
        // The model gives the strongest horse as an id that still has to be looked up. When
        // nothing is found, the card is left as the template has it.
        const HorsePtr horse = UserModel::Instance().FindHorse(GameFunction::GetMaxFightPowerHorse());
        if (!horse)
            return;
        mGoodItem->GetNode().SetActive(true);
        mGoodItem->InitHorse(horse);
        mNameTxt->SetText(HorseNameOf(*horse));
        // The true asks for the rested power, the same figure as mMaxPower in the stable, so
        // tiredness does not lower what the card shows.
        ShowShortNumber(mPowerTxt, GameFunction::GetHorseFightPower(horse, true));
    }

    // Sound effects are a plain field, while the music goes through a setter. Start reads each
    // from the matching place.
    void SoundEvent() { AudioManager::Instance()->mSoundEnable = mSound->IsOn(); }
    void MusicEvent() { AudioManager::Instance()->SetBgmEnable(mMusic->IsOn()); }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "close") {
            AudioManager::Instance()->SetMusicVoice();
            Close();
        } else if (name == "QuitGame") {
            // Comes before the quit request so that the switches' state is stored while the game
            // still runs; the close button keeps the same order.
            AudioManager::Instance()->SetMusicVoice();
            Engine::Get().RequestQuit();
        } else if (name == "yinsi") {
            SDKManager::Instance()->OpenPersonalPrivacySettingWindow();
        } else if (name == "yhxy") {
            SDKManager::Instance()->OpenUserProtocol();
        } else if (name == "ClearAdCache") {
            PlatformHelper::ClearAdCache();
        }
    }

    Ref<Switch> mSound;
    Ref<Switch> mMusic;
    Ref<GoodsItem> mGoodItem;
    Ref<Text> mNameTxt;
    Ref<Text> mPowerTxt;

    DESCRIBE(SetUpDialog, BaseDialog, mSound, mMusic, mGoodItem, mNameTxt, mPowerTxt, SoundEvent, MusicEvent,
             ButtonClick)
};

REGISTER_CLASS(SetUpDialog)

} // namespace paddock
