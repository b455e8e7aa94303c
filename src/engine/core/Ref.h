#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace paddock {

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

/// A weak handle to an `Object`: false once the object is destroyed, and throwing when used while false.
/// `T` may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : mObject(object), mLife(object ? object->Life() : std::weak_ptr<void>{}) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null when empty.
    T* Get() const { return mLife.expired() ? nullptr : mObject; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (mLife.expired())
            ThrowEmptyRef(typeid(Ref));
        return mObject;
    }

    /// Empty unless the object is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    explicit operator bool() const { return !mLife.expired(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* object) const { return Get() == object; }

private:
    T* mObject = nullptr;
    std::weak_ptr<void> mLife;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace paddock
