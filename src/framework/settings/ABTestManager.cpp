/*
 * Holds the current test group and derives the static data folder name from it. Init sets the
 * group unconditionally, SetTestGroup only while ABTestEnable is on.
 */
#include "framework/settings/ABTestManager.h"

#include "engine/core/Facility.h"
#include "engine/core/Log.h"
#include "framework/settings/GameSettings.h"

namespace paddock {

ABTestManager& ABTestManager::Instance() {
    return Single<ABTestManager>();
}

void ABTestManager::Init(ABTestGroup group) {
    Log::Info("【ABTestManager】初始化：{}", EnumName(group));
    mABTestConfig = group;
}

void ABTestManager::SetTestGroup(ABTestGroup group) {
    if (!GameSettings::Instance().ABTestEnable) {
        Log::Info("AB测试未启用");
        return;
    }
    mABTestConfig = group;
    Log::Warning("【ABTestManager】设置测试组：{}", EnumName(group));
}

std::string ABTestManager::GetStaticDataPath() const {
    // Relies on Test_1 to Test_5 being consecutive in the enum; a group outside that range falls
    // back to "CSV".
    const bool isTest = mABTestConfig >= ABTestGroup::Test_1 && mABTestConfig <= ABTestGroup::Test_5;
    return isTest ? "CSV_" + EnumName(mABTestConfig) : "CSV";
}

} // namespace paddock
