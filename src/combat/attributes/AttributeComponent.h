#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "combat/attributes/AttributeType.h"
#include "combat/attributes/AttributeValue.h"
#include "combat/entities/Component.h"

namespace paddock::inline Velmo::Combat {

/// Attribute values by code. The codes of the stats and their parts each have a fixed slot, the finals first, so that
/// a read is an index into one block that lies within the unit's attribute component: every unit reads several
/// attributes each frame, and a battle has thousands of units. Any other code is kept in a sorted list beside them.
class AttributeTable {
public:
    using Entry = std::pair<int32_t, int32_t>;

    /// Null when the code is absent.
    const int32_t* Find(int32_t code) const;
    /// An absent code reads 0. A slot holds 0 until its code is written, so a read need not ask whether it is there.
    int32_t Read(int32_t code) const {
        if (const int32_t slot = SlotOf(code); slot >= 0)
            return mValues[slot];
        const int32_t* value = Find(code);
        return value ? *value : 0;
    }
    /// False, changing nothing, when the code is present.
    bool Emplace(int32_t code, int32_t value);
    /// Adds the code at 0 when it is absent.
    int32_t& operator[](int32_t code);
    /// Throws when the code is absent.
    int32_t At(int32_t code) const;
    size_t size() const { return mPresentCount + mOthers.size(); }

private:
    // The finals 1000 to 1018, then the part codes 10000 to 10189.
    static constexpr int32_t kFirstFinal = 1000;
    static constexpr int32_t kFinals = 19;
    static constexpr int32_t kFirstPart = 10000;
    static constexpr int32_t kParts = 190;
    static constexpr int32_t kSlots = kFinals + kParts;

    /// The code's fixed slot, or -1 for a code kept in the list.
    static constexpr int32_t SlotOf(int32_t code) {
        if (code >= kFirstFinal && code < kFirstFinal + kFinals)
            return code - kFirstFinal;
        if (code >= kFirstPart && code < kFirstPart + kParts)
            return kFinals + code - kFirstPart;
        return -1;
    }
    std::vector<Entry>::const_iterator Seek(int32_t code) const;

    std::array<int32_t, kSlots> mValues{};
    std::array<bool, kSlots> mPresent{};
    size_t mPresentCount = 0;
    std::vector<Entry> mOthers;
};

/// A unit's integer attributes. Changing a part recomputes its stat's final value at once; the attack speed sets the
/// attack interval, and a change of the maximum hit points carries the current hit points along.
class AttributeComponent final : public Component {
public:
    /// A tick reads a line of the large table, so it lies apart from what the root's walk reads.
    static constexpr bool kKeptApart = true;
    /// What the view and the AI read each frame, the attack interval and the first finals, fill one line from here.
    static constexpr size_t kTickedFrom = sizeof(Component);

    /// Lists every attribute code at 0. Unlike other components it keeps no creation argument.
    void Setup(std::any initData) override;
    /// Writes a unit's starting values. Only base parts may be given; others are skipped with a note naming the asset.
    void SetStartingValues(const std::vector<AttributeValue>& values, std::string_view assetId);

    /// An absent code reads 0.
    int32_t operator[](int32_t code) const { return GetByKey(code); }
    int32_t operator[](AttributeType code) const { return GetByKey(code); }
    int32_t GetByKey(int32_t code) const { return NumericDic.Read(code); }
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
    /// Set whenever `Set` or `Update` changes a value or the attack interval, for whoever mirrors them: it copies them
    /// when this says they changed, rather than reading them all each frame. Null when no one mirrors them. A value
    /// written straight into the table goes unmarked.
    bool* mChangeMark = nullptr;

private:
    void MarkChanged() const {
        if (mChangeMark)
            *mChangeMark = true;
    }
};

} // namespace paddock::inline Velmo::Combat
