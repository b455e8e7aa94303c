#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/OrderedMap.h"
#include "engine/core/Reflection.h"

namespace paddock {

/// One value of any type, or none: a dialog's parameter or a message's payload. Reading it as a type that it does not
/// hold throws, but what C++ would convert without loss is accepted:
/// - an int reads as an int64_t or a float, and any kind of text as a std::string;
/// - a lambda reads as the std::function of its signature, whether its arguments are values or const references;
/// - a shared_ptr to a described record, or a `Ref`, reads as any class that the object really is.
///
/// A null pointer or an empty function makes an empty value, and an empty value reads as those.
class Value {
public:
    Value() = default;

    template <class T>
        requires(!std::same_as<std::decay_t<T>, Value>)
    // The analyser loses track of what std::any's manager frees and reports a leak that is not there.
    Value(T&& value) : mHeld(Hold(std::forward<T>(value))) {} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

    bool HasValue() const { return mHeld.has_value(); }

    /// Whether it holds just this type of number, text, enumeration or list.
    template <class T>
    bool Is() const {
        return mHeld.type() == typeid(T);
    }

    template <class T>
    T As() const {
        return Read(std::type_identity<T>{});
    }

    /// `fallback` when empty.
    template <class T>
    T Or(T fallback) const {
        return HasValue() ? As<T>() : std::move(fallback);
    }
    std::string Or(const char* fallback) const { return Or<std::string>(fallback); }

private:
    struct Record {
        std::shared_ptr<const void> owner;
        Instance instance;
    };

    template <class T>
    static std::any Hold(T value) {
        if constexpr (std::is_null_pointer_v<T>)
            return {};
        else if constexpr (std::is_same_v<T, bool>)
            return value;
        else if constexpr (std::is_integral_v<T>)
            return static_cast<std::conditional_t<sizeof(T) <= sizeof(int), int, std::int64_t>>(value);
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<float>(value);
        else if constexpr (std::is_convertible_v<T, std::string_view>)
            return std::string(value);
        else if constexpr (std::is_convertible_v<T, Object*>)
            return Hold(Ref<Object>(value));
        else if constexpr (requires { std::function(value); })
            return Hold(std::function(std::move(value)));
        else if constexpr (std::is_pointer_v<T>)
            return value ? std::any(value) : std::any();
        else {
            static_assert(std::is_copy_assignable_v<T> || std::is_aggregate_v<T>,
                          "a generic lambda has no one signature: wrap it in a std::function");
            return std::any(std::move(value));
        }
    }

    template <class Result, class... Args>
    static std::any Hold(std::function<Result(Args...)> callback) {
        return callback ? std::any(std::function<Result(std::decay_t<Args>...)>(std::move(callback))) : std::any();
    }

    template <class T>
    static std::any Hold(std::shared_ptr<T> record) {
        if (!record)
            return {};
        if constexpr (requires { T::StaticClass(); })
            return Record{record, InstanceOf(*record)};
        else
            return record;
    }

    template <class T>
    static std::any Hold(Ref<T> object) {
        return object ? std::any(Ref<Object>(object)) : std::any();
    }

    template <class T>
    const T& Exactly() const {
        const T* held = std::any_cast<T>(&mHeld);
        if (!held)
            ThrowMismatch(typeid(T));
        return *held;
    }

    template <class T>
    T Read(std::type_identity<T>) const {
        if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, float>)
            return Is<int>() ? static_cast<T>(Exactly<int>()) : Exactly<T>();
        else if constexpr (std::is_pointer_v<T>)
            return HasValue() ? Exactly<T>() : nullptr;
        else
            return Exactly<T>();
    }

    template <class Result, class... Args>
    std::function<Result(Args...)> Read(std::type_identity<std::function<Result(Args...)>>) const {
        if (!HasValue())
            return nullptr;
        return Exactly<std::function<Result(std::decay_t<Args>...)>>();
    }

    template <class T>
    std::shared_ptr<T> Read(std::type_identity<std::shared_ptr<T>>) const {
        if (!HasValue())
            return nullptr;
        if constexpr (requires { T::StaticClass(); })
            return std::shared_ptr<T>(Exactly<Record>().owner, static_cast<T*>(RecordAs(T::StaticClass())));
        else
            return Exactly<std::shared_ptr<T>>();
    }

    template <class T>
    Ref<T> Read(std::type_identity<Ref<T>>) const {
        const Ref<Object> object = HasValue() ? Exactly<Ref<Object>>() : nullptr;
        if (object && !object.As<T>())
            ThrowMismatch(typeid(T));
        return object.As<T>();
    }

    void* RecordAs(const ClassInfo& wanted) const;
    [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

    std::any mHeld;
};

/// Named values, written as `{{"uid", uid}, {"callback", [] { ... }}}`.
class Parameters : public OrderedMap<std::string, Value> {
public:
    Parameters() = default;
    Parameters(std::initializer_list<Entry> entries) : OrderedMap(entries) {}

    /// Empty when the key is absent.
    const Value& operator[](std::string_view key) const;

    /// Throws, naming the key, when it is absent (unless `T` can be null) or holds another type.
    template <class T>
    T As(std::string_view key) const {
        try {
            return (*this)[key].As<T>();
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument("parameter \"" + std::string(key) + "\": " + error.what());
        }
    }

    bool operator==(const Parameters&) const = delete;
};

} // namespace paddock
