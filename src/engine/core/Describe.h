/*
 * Builds a ClassInfo for each registered class at start-up, so that its listed fields and methods
 * can be reached by name. DESCRIBE writes out a DescribeMembers template with one Add call for
 * each listed member; REGISTER_CLASS defines StaticClass, which runs Describe once, on first use,
 * and keeps the result. Describe links the base, chooses a factory and then runs DescribeMembers.
 * The stored functions take untyped pointers or an Object, so callers must pass an object of the
 * class that the ClassInfo describes.
 */
#pragma once

#include <array>

#include "engine/core/TypeOf.h"

/// Names a class's base (`void` for none) and the fields and methods that templates, copies and the save may reach,
/// private ones included. Put it last in the class, and `REGISTER_CLASS(Self)` in its .cpp file, which is the only
/// place where the members' types must be complete. A record held as its base needs a virtual destructor.
#define DESCRIBE(Self, Base, ...)                                                                                      \
public:                                                                                                                \
    using DescribedBase = Base;                                                                                        \
    static const ::paddock::ClassInfo& StaticClass();                                                                  \
    template <class Described>                                                                                         \
    static void DescribeMembers([[maybe_unused]] ::paddock::ClassInfo& info) {                                         \
        PADDOCK_EACH(PADDOCK_MEMBER, __VA_ARGS__)                                                                      \
    }

/// Makes a described class known by its name. Use it inside the class's namespace.
#define REGISTER_CLASS(Self)                                                                                           \
    const ::paddock::ClassInfo& Self::StaticClass() {                                                                  \
        static const ::paddock::ClassInfo info = ::paddock::reflection::Describe<Self>(#Self);                         \
        return info;                                                                                                   \
    }                                                                                                                  \
    [[maybe_unused]] static const bool PADDOCK_JOIN(kRegistered, __COUNTER__) =                                        \
        ::paddock::ClassInfo::Register(Self::StaticClass());

/// Names an enumeration's values. Use it after the enumeration (or its class), inside the same namespace.
#define DESCRIBE_ENUM(Enum, ...)                                                                                       \
    [[maybe_unused]] constexpr std::string_view EnumTypeName(Enum) {                                                   \
        return #Enum;                                                                                                  \
    }                                                                                                                  \
    [[maybe_unused]] constexpr auto EnumEntries(Enum) {                                                                \
        using Described = Enum;                                                                                        \
        return std::array{PADDOCK_EACH(PADDOCK_ENUMERATOR, __VA_ARGS__)};                                              \
    }

// Described is a template parameter, so the member is not looked up until REGISTER_CLASS
// instantiates the template; being inside the class, it may name private members.
#define PADDOCK_MEMBER(member) ::paddock::reflection::Add<Described, &Described::member>(info, #member);
#define PADDOCK_ENUMERATOR(name) ::paddock::EnumEntry{#name, static_cast<std::int32_t>(Described::name)},

// Applies a macro to each of up to 250 arguments: every rescan takes one more.
#define PADDOCK_EACH(apply, ...) __VA_OPT__(PADDOCK_RESCAN(PADDOCK_EACH_STEP(apply, __VA_ARGS__)))
// Handles one argument and leaves a call for the rest, since a macro cannot expand within itself.
// With f, a, b the first scan gives f(a) PADDOCK_EACH_AGAIN () (f, b), and the next one turns the
// remainder into f(b).
#define PADDOCK_EACH_STEP(apply, first, ...)                                                                           \
    apply(first) __VA_OPT__(PADDOCK_EACH_AGAIN PADDOCK_PARENS(apply, __VA_ARGS__))
#define PADDOCK_EACH_AGAIN() PADDOCK_EACH_STEP
// Kept apart so that PADDOCK_EACH_AGAIN is not yet followed by a bracket when it is scanned, which
// puts its expansion off to the next scan.
#define PADDOCK_PARENS ()
// Three levels of six nested calls make 6 * 6 * 6 = 216 calls of PADDOCK_RESCAN0, and the rescans
// of the levels above add the rest.
#define PADDOCK_RESCAN(...)                                                                                            \
    PADDOCK_RESCAN2(PADDOCK_RESCAN2(PADDOCK_RESCAN2(PADDOCK_RESCAN2(PADDOCK_RESCAN2(PADDOCK_RESCAN2(__VA_ARGS__))))))
#define PADDOCK_RESCAN2(...)                                                                                           \
    PADDOCK_RESCAN1(PADDOCK_RESCAN1(PADDOCK_RESCAN1(PADDOCK_RESCAN1(PADDOCK_RESCAN1(PADDOCK_RESCAN1(__VA_ARGS__))))))
#define PADDOCK_RESCAN1(...)                                                                                           \
    PADDOCK_RESCAN0(PADDOCK_RESCAN0(PADDOCK_RESCAN0(PADDOCK_RESCAN0(PADDOCK_RESCAN0(PADDOCK_RESCAN0(__VA_ARGS__))))))
#define PADDOCK_RESCAN0(...) __VA_ARGS__
// The extra step expands the arguments first; ## alone would join the word __COUNTER__ itself, and
// two registrations in one namespace would clash.
#define PADDOCK_JOIN(a, b) PADDOCK_JOIN_NOW(a, b)
#define PADDOCK_JOIN_NOW(a, b) a##b

namespace paddock {

/// An enumerator's name, or its number if it has none.
template <class Enum>
std::string EnumName(Enum value) {
    return TypeOf<Enum>().Print(&value);
}

namespace reflection {

// Owner is separate from Self because a pointer to an inherited method names the base that
// declares it. A const method, or one with two or more parameters, fits neither overload.
template <class Self, class Owner, class Result>
void Invoke(Self& self, Result (Owner::*method)(), const Call&) {
    (self.*method)();
}

template <class Self, class Owner, class Result, class Parameter>
void Invoke(Self& self, Result (Owner::*method)(Parameter), const Call& call) {
    using Plain = std::remove_cvref_t<Parameter>;
    // The parameter's type picks which part of the call is used: a number takes the value, an
    // Object the sender, and anything else is built from the name. A sender of another class makes
    // the cast throw std::bad_cast.
    if constexpr (std::is_arithmetic_v<Plain>)
        (self.*method)(static_cast<Plain>(call.value));
    else if constexpr (std::is_base_of_v<Object, Plain>)
        (self.*method)(dynamic_cast<Plain&>(*Ref(call.sender)));
    else
        (self.*method)(Plain(call.name));
}

template <class Self, auto member>
void* AddressOf(void* object) {
    // A cast from void* adjusts nothing, so the pointer must be to a Self, not to a base or
    // derived part at another address.
    return &(static_cast<Self*>(object)->*member);
}

template <class Self, auto member>
void Add(ClassInfo& info, std::string_view name) {
    if constexpr (std::is_member_function_pointer_v<decltype(member)>) {
        const auto invoke = [](Object& self, const Call& call) { Invoke(static_cast<Self&>(self), member, call); };
        info.methods.push_back({name, invoke});
    } else {
        using Value = std::remove_reference_t<decltype(std::declval<Self&>().*member)>;
        info.fields.push_back({name, &TypeOf<Value>, &AddressOf<Self, member>});
    }
}

template <class Self>
ClassInfo Describe(std::string_view name) {
    using Base = typename Self::DescribedBase;
    ClassInfo info;
    info.name = name;
    info.type = &typeid(Self);
    if constexpr (!std::is_void_v<Base>) {
        // Asking for the base here builds it if need be, so the order in which the .cpp files
        // register does not matter.
        info.base = &Base::StaticClass();
        // Goes through Self because the base part may lie at another address than the whole
        // object.
        info.toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<Self*>(object)); };
    }
    // An abstract class, or one without a public default constructor, gets no factory. Classes
    // outside Object are made as a shared pointer to void, which still destroys them as Self.
    if constexpr (std::is_default_constructible_v<Self> && std::is_base_of_v<Object, Self>)
        info.createObject = [] { return std::unique_ptr<Object>(new Self()); };
    else if constexpr (std::is_default_constructible_v<Self>)
        info.create = []() -> std::shared_ptr<void> { return std::make_shared<Self>(); };
    Self::template DescribeMembers<Self>(info);
    return info;
}

} // namespace reflection
} // namespace paddock
