#pragma once

namespace paddock {

/// The answer to an interface that a lower layer owns and a higher layer installs: whatever was installed last, or the
/// interface's own defaults, which answer as if nothing were there. An answer that goes away may take itself out.
template <class Interface>
class Installed {
public:
    static Interface& Or(Interface& defaults) { return sInstalled ? *sInstalled : defaults; }
    static void Install(Interface* answer) { sInstalled = answer; }
    static void Leave(const Interface* answer) {
        if (sInstalled == answer)
            sInstalled = nullptr;
    }

private:
    static inline Interface* sInstalled = nullptr;
};

} // namespace paddock
