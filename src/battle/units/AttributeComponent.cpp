/*
 * Finds and changes a unit's attributes in a sorted list, which `Init` must fill before any lookup
 * can succeed. A key below `Max` is an attribute's code; a larger one holds the code in its
 * hundreds and the part in its last digit. The setters and changers go through `FindPart`, while
 * reading a plain code combines all five parts.
 */
#include "battle/units/AttributeComponent.h"

#include <algorithm>
#include <array>

#include "model/horses/AttributeType.h"

namespace paddock::battle {
namespace {

using enum AttributeType;

/// The runs of consecutive codes, each as its first and its last.
constexpr std::pair<AttributeType, AttributeType> kCodeRuns[] = {
    {Speed, Speed},         {Accelerate, Accelerate},
    {Endurance, Endurance}, {EnduranceMax, EnduranceMax},
    {Dexterous, Dexterous}, {CurSpeed, CheerDashAdditionValue},
    {CurHp, MaxHp},         {BreedCostGold, AutioClickTrainBehavior},
};

// The order is the meaning of the last digit: 1 is the base value and 5 the final percent value.
// Reordering it would redirect existing keys.
constexpr std::array kParts{&AttributeData::mBaseValue, &AttributeData::mFixedValue, &AttributeData::mPercentValue,
                            &AttributeData::mFinalFixedValue, &AttributeData::mFinalPercentValue};

bool IsCode(AttributeType key) {
    return key < Max;
}

/// Null when there is no entry for the key.
auto* FindEntry(auto& entries, AttributeType key) {
    // A part key of 1203 gives code 12 here, and `PartMember` takes its digit 3, the percent
    // value.
    const int code = IsCode(key) ? static_cast<int>(key) : static_cast<int>(key) / 100;
    // The binary search needs entries in ascending order of code. It stops at the first code not
    // below the wanted one, hence the check for equality.
    const auto found = std::ranges::lower_bound(entries, code, {}, &AttributeData::mType);
    return found != entries.end() && found->mType == code ? &*found : nullptr;
}

/// Null when the key's last digit names no part.
float AttributeData::* PartMember(AttributeType key) {
    // A plain code stands for digit 1, so writing to it changes the base value.
    const size_t digit = IsCode(key) ? 1 : static_cast<size_t>(key) % 10;
    return digit >= 1 && digit <= kParts.size() ? kParts[digit - 1] : nullptr;
}

} // namespace

void AttributeComponent::Init() {
    // Calling this again puts every attribute back to its defaults. Entries are appended as they
    // come, so the runs must stay ascending and must not overlap.
    mAttributeList.clear();
    for (const auto& [first, last] : kCodeRuns) {
        for (int code = static_cast<int>(first); code <= static_cast<int>(last); ++code)
            mAttributeList.emplace_back().Init(code);
    }
}

// The pointer leads into the list and is good only until `Init` refills it.
float* AttributeComponent::FindPart(AttributeType key) {
    AttributeData* entry = FindEntry(mAttributeList, key);
    const auto part = PartMember(key);
    return entry && part ? &(entry->*part) : nullptr;
}

float AttributeComponent::GetAbilityByType(AttributeType key) const {
    const AttributeData* entry = FindEntry(mAttributeList, key);
    const auto part = PartMember(key);
    if (!entry || !part)
        return 0;
    // With base 10, fixed 5, percent 1.2, final fixed 2 and final percent 1, a plain code reads
    // (10 + 5) * 1.2 + 2 = 20, while a part key reads its part alone.
    return IsCode(key) ? entry->Get() : entry->*part;
}

// A plain code that is set may read back differently: with a fixed part of 5, setting 20 reads 25.
void AttributeComponent::SetAbilityByType(AttributeType key, float num) {
    if (float* part = FindPart(key))
        *part = num;
}

void AttributeComponent::ChangeAbilityByType(AttributeType key, float num) {
    if (float* part = FindPart(key))
        *part += num;
}

void AttributeComponent::SetBaseAbilityByType(AttributeType code, float value) {
    SetAbilityByType(PartOf(code, AttributePart::Base), value);
}

void AttributeComponent::SetFixedAbilityByType(AttributeType code, float value) {
    SetAbilityByType(PartOf(code, AttributePart::Add), value);
}

void AttributeComponent::SetPercentAbilityByType(AttributeType code, float value) {
    SetAbilityByType(PartOf(code, AttributePart::Pct), value);
}

void AttributeComponent::ChangeBaseAbilityByType(AttributeType code, float value) {
    ChangeAbilityByType(PartOf(code, AttributePart::Base), value);
}

void AttributeComponent::ChangeFixedAbilityByType(AttributeType code, float value) {
    ChangeAbilityByType(PartOf(code, AttributePart::Add), value);
}

// Adds to the factor instead of multiplying it: two changes of 0.2 take it from 1 to 1.4.
void AttributeComponent::ChangePercentAbilityByType(AttributeType code, float value) {
    ChangeAbilityByType(PartOf(code, AttributePart::Pct), value);
}

} // namespace paddock::battle
