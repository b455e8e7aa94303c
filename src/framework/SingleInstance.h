#pragma once

#include "engine/core/Ref.h"

namespace paddock {

class Component;

/// Spares the component's node whenever the scene is replaced.
void KeepForWholeRun(const Component& component);

/// Gives a component of which there is one at a time its `Instance()`. The one that registered last holds the place,
/// and the handle is empty once it has been destroyed.
template <class Self>
class SingleInstance {
public:
    static Ref<Self> Instance() { return sInstance; }

protected:
    void BecomeInstance() { sInstance = static_cast<Self*>(this); }

    /// For a manager that outlives every scene.
    void BecomeLastingInstance() {
        BecomeInstance();
        KeepForWholeRun(*sInstance);
    }

private:
    static inline Ref<Self> sInstance;
};

} // namespace paddock
