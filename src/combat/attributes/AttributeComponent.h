#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "combat/attributes/AttributeType.h"
#include "combat/attributes/AttributeValue.h"
#include "combat/entities/Component.h"

namespace paddock::inline Velmo::Combat {

/// Attribute values by code, kept in one sorted block: every unit reads several of them each frame, and a battle has
/// thousands of units.
class AttributeTable {
public:
    using Entry = std::pair<int32_t, int32_t>;

    /// Null when the code is absent.
    const int32_t* Find(int32_t code) const;
    /// False, changing nothing, when the code is present.
    bool Emplace(int32_t code, int32_t value);
    /// Adds the code at 0 when it is absent.
    int32_t& operator[](int32_t code);
    /// Throws when the code is absent.
    int32_t At(int32_t code) const;
    size_t size() const { return mEntries.size(); }

private:
    std::vector<Entry>::const_iterator Seek(int32_t code) const;

    std::vector<Entry> mEntries;
};

/// A unit's integer attributes. Changing a part recomputes its stat's final value at once; the attack speed sets the
/// attack interval, and a change of the maximum hit points carries the current hit points along.
class AttributeComponent final : public Component {
public:
    /// Lists every attribute code at 0. Unlike other components it keeps no creation argument.
    void Setup(std::any initData) override;
    /// Writes a unit's starting values. Only base parts may be given; others are skipped with a note naming the asset.
    void SetStartingValues(const std::vector<AttributeValue>& values, std::string_view assetId);

    /// An absent code reads 0.
    int32_t operator[](int32_t code) const { return GetByKey(code); }
    int32_t operator[](AttributeType code) const { return GetByKey(code); }
    int32_t GetByKey(int32_t code) const;
    int32_t GetByKey(AttributeType code) const { return GetByKey(static_cast<int32_t>(code)); }

    /// Stores a value and recomputes the stat it belongs to; writing the current value does nothing. The battle hears
    /// of a unit's new hit points.
    void Set(int32_t code, int32_t value);
    void Set(AttributeType code, int32_t value) { Set(static_cast<int32_t>(code), value); }

    /// Recomputes the final value that a part code belongs to. A final code needs nothing.
    void Update(int32_t code);
    using Component::Update;

    /// Heals (positive) or damages (negative) within 0 and the maximum; a unit at 0 hit points, or immune to damage,
    /// stays as it is.
    void AddHP(int32_t hp);

    float mAttackInterval = 2.0f;
    AttributeTable NumericDic;
};

} // namespace paddock::inline Velmo::Combat
