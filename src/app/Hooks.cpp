#include "app/Hooks.h"

#include "model/RunningManager.h"
#include "ui/hub/home/DownWeight.h"

namespace paddock {

bool Hooks::IsTrainPageShown() const {
    const Ref<DownWeight> bar = RunningManager::Instance()->DownWeightCtrl;
    return bar && bar->IsTrainUI();
}

} // namespace paddock
