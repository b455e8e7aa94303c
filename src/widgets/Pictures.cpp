/*
 * Builds a picture's path from a quality, a grade, a skill's ID or a table row, and hands it to
 * EngineHelper::UpdateSprite with the image to fill. The overloads that take a horse's ID look up
 * its quality first and then call the ones that take a number. The folders and name patterns are
 * written out here, so moving or renaming the pictures means changing these strings too.
 */
#include "widgets/Pictures.h"

#include <fmt/format.h>
#include <utility>

#include "StaticData/StaticDataInterface.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/helpers/EngineHelper.h"
#include "model/horses/Appraisal.h"

namespace paddock {

void ShowQualityBadge(Ref<Image> badge, int quality) {
    EngineHelper::UpdateSprite(fmt::format("Common/ImageRes/Quality/txt_pin_{}.png", quality), badge, true);
}

void ShowQualityBadge(Ref<Image> badge, const std::string& horseID) {
    ShowQualityBadge(badge, GameFunction::GetHorseQuality(horseID));
}

void ShowQualityFrame(Ref<Image> frame, int quality) {
    EngineHelper::UpdateSprite(fmt::format("Common/ImageRes/PropsQuality/{}.png", quality), frame);
}

void ShowQualityFrame(Ref<Image> frame, const std::string& horseID) {
    ShowQualityFrame(frame, GameFunction::GetHorseQuality(horseID));
}

void ShowPropIcon(Ref<Image> icon, const Static_Prop_t& prop, bool isNativeSize) {
    EngineHelper::UpdateSprite(fmt::format("Common/ImageRes/Props/{}.png", prop.Icon), icon, isNativeSize);
}

// The small picture is a file of its own, with a 1 after the icon's name: icon 12 gives
// Props/121.png.
void ShowSmallPropIcon(Ref<Image> icon, const Static_Prop_t& prop) {
    EngineHelper::UpdateSprite(fmt::format("Common/ImageRes/Props/{}1.png", prop.Icon), std::move(icon), true);
}

void ShowUnlockIcon(Ref<Image> icon, const Static_Unlock_t& unlock, bool isNativeSize) {
    EngineHelper::UpdateSprite(fmt::format("Common/ImageRes/AccountLevelIcon/{}.png", unlock.Icon), icon, isNativeSize);
}

// The file goes by HorseType, so rows that share a type share a head.
void ShowHorseHead(Ref<Image> head, const Static_Horse_t& horse) {
    EngineHelper::UpdateSprite(fmt::format("Common/ImageRes/HorseIcon/HeadSculpture/{}.png", horse.HorseType),
                               std::move(head));
}

bool ShowGradeLetter(Ref<Image> letter, int grade, bool isNativeSize) {
    const std::string path = fmt::format("Dialog/Adventure/Res/txt_xyx_jibie{}.png", grade);
    // The check has to come before UpdateSprite to keep the promise that the image stays as it
    // was.
    if (!Sprite::Find(path))
        return false;
    EngineHelper::UpdateSprite(path, std::move(letter), isNativeSize);
    return true;
}

void ShowRaceSkillIcon(Ref<Image> icon, std::string_view skillID, bool isNativeSize) {
    EngineHelper::UpdateSprite(fmt::format("Common/ImageRes/SkillIcon/icon_race_skill_{}.png", skillID),
                               std::move(icon), isNativeSize);
}

} // namespace paddock
