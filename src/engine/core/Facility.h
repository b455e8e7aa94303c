#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace paddock {

/// A class's name as written in the source, for messages.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowMissing(const std::type_info& type);

/// Base of the things that a running game has one of, such as the clock. Whoever constructs one provides it to
/// everyone through `Get()` until it is destroyed: the engine for the game, or a test for itself.
template <class Self>
class Facility {
public:
    Facility(const Facility&) = delete;
    Facility& operator=(const Facility&) = delete;

    static bool Exists() { return sCurrent != nullptr; }
    static Self& Get() {
        if (!sCurrent)
            ThrowMissing(typeid(Self));
        return static_cast<Self&>(*sCurrent);
    }

protected:
    Facility() : mPrevious(sCurrent) { sCurrent = this; }
    ~Facility() { sCurrent = mPrevious; }

private:
    static inline Facility* sCurrent = nullptr;
    Facility* mPrevious;
};

void KeepSingle(std::shared_ptr<void> single);

/// Destroys every `Single`, newest first. The engine does so as it shuts down, so the next one starts afresh.
void ResetSingles();

/// The one `T` of this run, made on first use. State that would be a static variable lives in one of these.
template <class T>
T& Single() {
    static T* current = nullptr;
    if (!current) {
        const auto forget = [](T* single) {
            current = nullptr;
            delete single;
        };
        KeepSingle(std::shared_ptr<T>(current = new T(), forget));
    }
    return *current;
}

} // namespace paddock
