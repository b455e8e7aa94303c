#include "combat/attributes/AttributeComponent.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "combat/units/BattleHooks.h"
#include "combat/units/UnitEntity.h"
#include "engine/core/Log.h"

namespace paddock::inline Velmo::Combat {
namespace {

constexpr int32_t kHp = static_cast<int32_t>(AttributeType::Hp);
constexpr int32_t kMaxHp = static_cast<int32_t>(AttributeType::MaxHP);
constexpr int32_t kFirstPart = static_cast<int32_t>(AttributeType::Max);

// The stats' arithmetic is 32-bit and wraps; these keep the wrap defined.
int32_t Add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t Multiply(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

} // namespace

std::vector<AttributeTable::Entry>::const_iterator AttributeTable::Seek(int32_t code) const {
    return std::ranges::lower_bound(mOthers, code, std::less{}, &Entry::first);
}

const int32_t* AttributeTable::Find(int32_t code) const {
    if (const int32_t slot = SlotOf(code); slot >= 0)
        return mPresent[slot] ? &mValues[slot] : nullptr;
    const auto found = Seek(code);
    return found != mOthers.end() && found->first == code ? &found->second : nullptr;
}

bool AttributeTable::Emplace(int32_t code, int32_t value) {
    if (Find(code))
        return false;
    operator[](code) = value;
    return true;
}

int32_t& AttributeTable::operator[](int32_t code) {
    if (const int32_t slot = SlotOf(code); slot >= 0) {
        if (!std::exchange(mPresent[slot], true)) {
            ++mPresentCount;
            mValues[slot] = 0;
        }
        return mValues[slot];
    }
    const auto found = Seek(code);
    if (found != mOthers.end() && found->first == code)
        return mOthers[static_cast<size_t>(found - mOthers.begin())].second;
    return mOthers.insert(found, {code, 0})->second;
}

int32_t AttributeTable::At(int32_t code) const {
    if (const int32_t* value = Find(code))
        return *value;
    throw std::out_of_range("no attribute has the code " + std::to_string(code));
}

void AttributeComponent::Setup(std::any) {
    for (const EnumEntry& entry : EnumEntries(AttributeType{}))
        if (!NumericDic.Emplace(entry.value, 0))
            throw std::logic_error("the attributes are already set up");
}

void AttributeComponent::SetStartingValues(const std::vector<AttributeValue>& values, std::string_view assetId) {
    for (const AttributeValue& value : values) {
        if (static_cast<int32_t>(value.AttributeType) % 10 == 1)
            Set(value.AttributeType, value.Value);
        else
            Log::Debug("初始化属性只能设置基础值：{}", assetId);
    }
}

void AttributeComponent::Set(int32_t code, int32_t value) {
    if (GetByKey(code) == value)
        return;
    NumericDic[code] = value;
    MarkChanged();
    Update(code);
    if (code == kHp) {
        if (auto* unit = dynamic_cast<UnitEntity*>(Entity))
            BattleHooks::Instance().OnHpChanged(*unit, value, GetByKey(kMaxHp));
    }
}

void AttributeComponent::Update(int32_t code) {
    if (code < kFirstPart)
        return;
    const int32_t final = code / 10;
    const int32_t old = NumericDic.At(final);
    auto part = [&](int k) { return GetByKey(final * 10 + k); };
    // Both divisions truncate toward zero.
    const int32_t inner = Multiply(Add(part(1), part(2)), Add(part(3), 100)) / 100;
    const int32_t product = Multiply(Add(inner, part(4)), Add(part(5), 100));
    const int32_t value = product / 100;
    NumericDic[final] = value;
    MarkChanged();
    if (code >= 10050 && code <= 10059)
        mAttackInterval = product < 2000 ? 5.0f : 100.0f / static_cast<float>(value);
    if (code >= 10010 && code <= 10019) {
        const int64_t hp = GetByKey(kHp);
        const int64_t delta = int64_t{value} - old;
        const int64_t carried = delta >= 1 ? hp + delta : hp;
        Set(kHp, static_cast<int32_t>(std::clamp<int64_t>(carried, 0, std::max(value, 0))));
    }
}

void AttributeComponent::AddHP(int32_t hp) {
    const int64_t current = GetByKey(kHp);
    const auto* unit = dynamic_cast<const UnitEntity*>(Entity);
    if (current <= 0 || (unit && unit->mIsImmuneDamage()))
        return;
    const int64_t healed = std::clamp<int64_t>(current + hp, 0, std::max(GetByKey(kMaxHp), 0));
    Set(kHp, static_cast<int32_t>(healed));
    Log::Debug("Hp={}", healed);
}

} // namespace paddock::inline Velmo::Combat
