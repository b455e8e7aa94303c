#include "ui/training/care/CareSession.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "model/UserModel.h"
#include "model/care/HoofCareVisit.h"

namespace paddock {

namespace CareSession {

MaintainType Head() {
    const std::vector<MaintainType>& steps = HoofCareVisit::Current().mMaintainNeedExcutes;
    return steps.empty() ? MaintainType::None : steps.front();
}

const Static_MaintenanceLevel_t* LevelRow() {
    const auto& levels = StaticDataInterface::MaintenanceLevel;
    const Static_MaintenanceLevel_t* row = levels.GetData(UserModel::Instance().mHorseHoofLevel);
    return row ? row : levels.GetLastData();
}

} // namespace CareSession

void PlayClip(const Ref<Animator>& effect, std::string_view clip, std::function<void()> finished) {
    if (!effect || !effect->HasState(clip)) {
        Log::Error("the care screen has no clip \"{}\"", clip);
        if (finished)
            finished();
        return;
    }
    effect->GetNode().SetActive(true);
    effect->Restart(clip, std::move(finished));
}

} // namespace paddock
