#pragma once

#include <any>

namespace paddock::inline Velmo::Combat {

class Entity;

/// A piece of behaviour attached to one entity, at most one per type. The root's walk ticks it while it is enabled.
class Component {
public:
    virtual ~Component() = default;

    /// Marks the component finished; the root's walk drops it.
    virtual void Dispose() { IsDisposed = true; }

    virtual bool GetEnable() const { return mEnable; }
    virtual void SetEnable(bool enable) { mEnable = enable; }
    bool Disable() const { return !GetEnable(); }

    virtual void Setup(std::any initData) { InitData = std::move(initData); }
    virtual void Update(float) {}
    virtual void OnDestroy() {}

    // What the root's walk reads of every component lies first, beside the vtable.
    class Entity* Entity = nullptr;
    bool IsDisposed = false;

private:
    bool mEnable = true;

public:
    std::any InitData;
};

/// Ticks its entity's timers and own update. Every entity gets one first, so that the root's walk reaches every entity.
/// Its entity mirrors its switch and its end, so that the walk reads the entity alone to tick it.
class UpdateComponent final : public Component {
public:
    static constexpr bool kKeptApart = true;

    bool GetEnable() const override { return mEnabled; }
    void SetEnable(bool enable) override;
    void Dispose() override;
    void Update(float dt) override;

private:
    bool mEnabled = true;
};

} // namespace paddock::inline Velmo::Combat
