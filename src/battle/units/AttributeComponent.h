#pragma once

#include <vector>

namespace paddock {

enum class AttributeType : int;

namespace battle {

/// One attribute of a unit, in five parts. The percent parts are factors.
struct AttributeData {
    /// Sets the code, and makes the value 10.
    void Init(int code) { *this = {.mType = code}; }
    float Get() const { return ((mBaseValue + mFixedValue) * mPercentValue + mFinalFixedValue) * mFinalPercentValue; }

    float GetBaseValue() const { return mBaseValue; }
    float GetFixedValue() const { return mFixedValue; }
    float GetPercentValue() const { return mPercentValue; }
    float GetFinalFixedValue() const { return mFinalFixedValue; }
    float GetFinalPercentValue() const { return mFinalPercentValue; }

    void SetBaseValue(float value) { mBaseValue = value; }
    void SetFixedValue(float value) { mFixedValue = value; }
    void SetPercentValue(float value) { mPercentValue = value; }
    void SetFinalFixedValue(float value) { mFinalFixedValue = value; }
    void SetFinalPercentValue(float value) { mFinalPercentValue = value; }

    void ChangeBaseValue(float change) { mBaseValue += change; }
    void ChangeFixedValue(float change) { mFixedValue += change; }
    void ChangePercentValue(float change) { mPercentValue += change; }
    void ChangeFinalFixedValue(float change) { mFinalFixedValue += change; }
    void ChangeFinalPercentValue(float change) { mFinalPercentValue += change; }

    int mType = 0;
    float mBaseValue = 10;
    float mFixedValue = 0;
    float mPercentValue = 1;
    float mFinalFixedValue = 0;
    float mFinalPercentValue = 1;
};

/// A unit's attributes, every one of which starts at 10. A key is an attribute's code, which reads the whole value and
/// writes the base part, or the key of one part. Any other key reads 0 and changes nothing.
class AttributeComponent {
public:
    void Init();

    float GetAbilityByType(AttributeType key) const;
    void SetAbilityByType(AttributeType key, float num);
    void ChangeAbilityByType(AttributeType key, float num);

    void SetBaseAbilityByType(AttributeType code, float value);
    void SetFixedAbilityByType(AttributeType code, float value);
    void SetPercentAbilityByType(AttributeType code, float value);
    void ChangeBaseAbilityByType(AttributeType code, float value);
    void ChangeFixedAbilityByType(AttributeType code, float value);
    void ChangePercentAbilityByType(AttributeType code, float value);

private:
    float* FindPart(AttributeType key);

    /// In the order of their codes.
    std::vector<AttributeData> mAttributeList;
};

} // namespace battle
} // namespace paddock
