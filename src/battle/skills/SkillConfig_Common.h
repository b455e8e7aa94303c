#pragma once

#include <string>
#include <vector>

#include "battle/bullets/CommonBulletConfig.h"
#include "combat/skills/SkillConfigBase.h"

namespace paddock {

enum class FormulaType { None = 0, Addition = 1, Multiplication = 2 };
DESCRIBE_ENUM(FormulaType, None, Addition, Multiplication)

enum class AppointTrackType { None = 0, Middle = 1, All = 2, Self = 3, Random = 4 };
DESCRIBE_ENUM(AppointTrackType, None, Middle, All, Self, Random)

/// Whom a skill's bullets strike: every runner but the caster (also for None), every runner, or every horse of a
/// dodge game.
enum class EffectTargetType { None = 0, RaceExpectCreater = 101, RaceAll = 102, SmallGameAll = 201 };
DESCRIBE_ENUM(EffectTargetType, None, RaceExpectCreater, RaceAll, SmallGameAll)

/// The template of a race skill: where its bullets start and head, its three phases, an extra effect at each bullet,
/// a line for the caster and a sound. Several fields are kept for the asset's layout and read by nothing.
class SkillConfig_Common : public SkillConfigBase {
public:
    SkillConfig_Common() : SkillConfigBase("通用赛马技能配置") {}

    /// A share of the struck horse's speed: 1 stops it dead.
    float mDefaultDamageRate = 1;
    float mDefaultDamageRateByLevel = 0;
    FormulaType mDefaultDamageRateFormulaType = FormulaType::None;
    bool mIsShowOtherLevelValue = false;
    float mScaleByLevel = 0;
    FormulaType mScaleFormulaType = FormulaType::None;
    float mSurroundSpeedByLevel = 0;
    FormulaType mSurroundSpeedFormulaType = FormulaType::None;
    float mSurroundNumByLevel = 0;
    FormulaType mSurroundNumFormulaType = FormulaType::None;
    float mDamageRange = 1;
    std::string mDefaultBulletRes;
    /// -1 keeps each bullet's own.
    float mDefaultBulletScale = 1;
    std::string mDefaultBoomRes;
    float mDefaultBoomScale = 1;
    bool mDefaultBoomAngleByBullet = false;
    bool mIsStartWithCreater = true;
    Vec2 mDefaultBulletStartPos{};
    bool mIsBulletMoveDirWithCreater = false;
    bool mIsBulletPosWithEnemy = false;
    bool mIsBulletMoveTargetPosWithCreater = false;
    float mDefaultBulletMoveDir = 0;
    bool mIsChangeAnim = false;
    std::string mActionName = "Attack";
    bool mIsBulletPosWithTrack = false;
    /// Pieces ahead of the rival.
    float mRelativePos = 0;
    AppointTrackType mAppointTrackType = AppointTrackType::None;
    bool mIsShowSmallScreen = false;
    float mBehindShakeTime = 0.2f;
    float mAfterShakeTime = 0.3f;
    float mNeedTime = 0;
    bool mIsOtherRes = false;
    std::string mOtherRes;
    float mOtherResTime = 0;
    float mOtherResScale = 1;
    bool mIsTalk = false;
    float mTalkDelayTime = 0;
    std::string mTalkString;
    std::string mSound;
    EffectTargetType mEffectTargetType = EffectTargetType::None;
    std::vector<CommonBulletConfig> mBullets;

protected:
    explicit SkillConfig_Common(std::string infoLabel) : SkillConfigBase(std::move(infoLabel)) {}

    DESCRIBE(SkillConfig_Common, SkillConfigBase, mDefaultDamageRate, mDefaultDamageRateByLevel,
             mDefaultDamageRateFormulaType, mIsShowOtherLevelValue, mScaleByLevel, mScaleFormulaType,
             mSurroundSpeedByLevel, mSurroundSpeedFormulaType, mSurroundNumByLevel, mSurroundNumFormulaType,
             mDamageRange, mDefaultBulletRes, mDefaultBulletScale, mDefaultBoomRes, mDefaultBoomScale,
             mDefaultBoomAngleByBullet, mIsStartWithCreater, mDefaultBulletStartPos, mIsBulletMoveDirWithCreater,
             mIsBulletPosWithEnemy, mIsBulletMoveTargetPosWithCreater, mDefaultBulletMoveDir, mIsChangeAnim,
             mActionName, mIsBulletPosWithTrack, mRelativePos, mAppointTrackType, mIsShowSmallScreen, mBehindShakeTime,
             mAfterShakeTime, mNeedTime, mIsOtherRes, mOtherRes, mOtherResTime, mOtherResScale, mIsTalk, mTalkDelayTime,
             mTalkString, mSound, mEffectTargetType, mBullets)
};

/// The template of a dodge game's volley, which the game's steps fire with their own start points, delays and speeds.
class SkillConfig_SmallGame final : public SkillConfig_Common {
public:
    SkillConfig_SmallGame() : SkillConfig_Common("赛马小游戏技能配置") {}

    DESCRIBE(SkillConfig_SmallGame, SkillConfig_Common)
};

} // namespace paddock
