#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/CustomBehaviour.h"

namespace paddock {
class SkillDataObject;
}

namespace paddock::inline Velmo::Combat {

class DamageRangeConfig;
class UnitEntity;

/// Named numbers that a drawing's material reads, such as the arc of a damage sector. Nothing draws by them yet: the
/// engine's materials take no parameters, so the display sets them here for whatever comes to read them.
class MaterialParameters final : public paddock::Component {
public:
    void SetFloat(const std::string& name, float value) { mFloats[name] = value; }
    /// 0 for a name never set.
    float GetFloat(const std::string& name) const;

private:
    std::map<std::string, float> mFloats;

    DESCRIBE(MaterialParameters, paddock::Component)
};

/// The battle's pop-up display of damage, misses, skill names and damage areas. This one shows only the areas;
/// a display that shows the rest derives from it.
class ShowBattleInfo : public CustomBehaviour {
public:
    static ShowBattleInfo* Instance() { return sInstance; }

    static void ShowDamage(UnitEntity* unit, int damage, bool crit);
    static void ShowMiss(UnitEntity* unit);
    static void ShowSkillName(UnitEntity* unit, const std::shared_ptr<const SkillDataObject>& skill);
    /// Shown by the display when it is set to show areas.
    static void ShowDamageRange(Vec3 position, float rotation, const DamageRangeConfig& config, float showTime);

    /// Places the area's template under the battle's root for a while; 0 or less takes the default time.
    void _showDamageRange(Vec3 position, float rotation, const DamageRangeConfig& config, float showTime);

    bool mIsShowDamageRange = false;
    /// The address of the area's template.
    std::string mShowTemplate;
    float mDefaultShowTime = 0.2f;
    bool mIsShowSkillName = false;

protected:
    virtual void _showDamage(UnitEntity*, int /*damage*/, bool /*crit*/) {}
    virtual void _showMiss(UnitEntity*) {}
    virtual void _showSkillName(UnitEntity*, const std::shared_ptr<const SkillDataObject>&) {}

    void Wake() override { sInstance = this; }
    void OnDestroy() override;

private:
    static inline ShowBattleInfo* sInstance = nullptr;

    DESCRIBE(ShowBattleInfo, CustomBehaviour, mIsShowDamageRange, mShowTemplate, mDefaultShowTime, mIsShowSkillName)
};

} // namespace paddock::inline Velmo::Combat
