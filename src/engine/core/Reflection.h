#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

// What a class description is made of, for the code that walks one: templates, copying, the save, XML and JSON.
// Classes describe themselves with the macros of Describe.h.

namespace paddock {

class ClassInfo;

/// Which C++ type a member has, and so which subclass of `Type` tells the rest.
enum class TypeKind {
    Bool,
    Int32,
    Int64,
    Float,
    Double,
    String,
    Text,     ///< Any other type that has a `TextForm`.
    Enum,     ///< `EnumType`
    Record,   ///< `RecordType`: a described class held by value.
    Shared,   ///< `SharedType`: a std::shared_ptr to a described class.
    Optional, ///< `OptionalType`
    List,     ///< `ListType`: a std::vector.
    Map,      ///< `MapType`: an `OrderedMap`.
    Link,     ///< `LinkType`: a `Ref`.
    Handler,  ///< A `Handler`.
};

/// The operations on values of one C++ type, which are passed by address.
class Type {
public:
    explicit Type(TypeKind kind) : mKind(kind) {}

    TypeKind Kind() const { return mKind; }

    template <class Sub>
    const Sub& As() const {
        return static_cast<const Sub&>(*this);
    }

    virtual void Assign(void* to, const void* from) const = 0;

    /// For the kinds up to `Enum`. Both throw `std::invalid_argument` for the others, as `Parse` does for bad text.
    virtual void Parse(void* value, std::string_view text) const;
    virtual std::string Print(const void* value) const;

protected:
    ~Type() = default;

private:
    TypeKind mKind;
};

/// An object together with the description of its class.
struct Instance {
    void* address = nullptr;
    const ClassInfo* info = nullptr;

    /// The same object as one of its bases; null if it has no such base.
    void* As(const ClassInfo& base) const;
};

struct EnumEntry {
    std::string_view name;
    std::int32_t value;
};

class EnumType : public Type {
public:
    EnumType() : Type(TypeKind::Enum) {}

    virtual std::string_view Name() const = 0;
    virtual std::span<const EnumEntry> Entries() const = 0;
    virtual std::int32_t Get(const void* value) const = 0;
    virtual void Set(void* value, std::int32_t number) const = 0;

    /// Takes a number, or a name in any case and with or without its dashes and underscores.
    void Parse(void* value, std::string_view text) const final;
    std::string Print(const void* value) const final;
};

class RecordType : public Type {
public:
    RecordType() : Type(TypeKind::Record) {}

    virtual const ClassInfo& Class() const = 0;
};

class SharedType : public Type {
public:
    SharedType() : Type(TypeKind::Shared) {}

    /// The declared class; the object may be of a class derived from it.
    virtual const ClassInfo& Class() const = 0;

    /// The object as its real class; its address is null for an empty pointer.
    virtual Instance Get(const void* pointer) const = 0;

    /// Points at `object`, which `info.Create()` made. Throws if that is not the declared class or derived from it.
    void Set(void* pointer, const std::shared_ptr<void>& object, const ClassInfo& info) const;
    virtual void Reset(void* pointer, std::shared_ptr<void> asDeclaredClass = nullptr) const = 0;
};

class OptionalType : public Type {
public:
    OptionalType() : Type(TypeKind::Optional) {}

    virtual const Type& Element() const = 0;

    /// Null when there is no value.
    virtual void* Get(const void* optional) const = 0;
    virtual void* Emplace(void* optional) const = 0;
    virtual void Reset(void* optional) const = 0;
};

class ListType : public Type {
public:
    ListType() : Type(TypeKind::List) {}

    virtual const Type& Element() const = 0;
    virtual size_t Size(const void* list) const = 0;
    virtual void* At(const void* list, size_t index) const = 0;
    virtual void* Append(void* list) const = 0;
    virtual void Clear(void* list) const = 0;
};

class MapType : public Type {
public:
    MapType() : Type(TypeKind::Map) {}

    virtual const Type& Key() const = 0;
    virtual const Type& Value() const = 0;
    virtual size_t Size(const void* map) const = 0;
    virtual const void* KeyAt(const void* map, size_t index) const = 0;
    virtual void* ValueAt(const void* map, size_t index) const = 0;

    /// The value of the key that `fillKey` writes, added if it is new.
    virtual void* Ensure(void* map, const std::function<void(void* key)>& fillKey) const = 0;
    virtual void Clear(void* map) const = 0;
};

class LinkType : public Type {
public:
    LinkType() : Type(TypeKind::Link) {}

    virtual const std::type_info& Target() const = 0;
    virtual bool Accepts(const Object& object) const = 0;
    virtual Object* Get(const void* link) const = 0;
    virtual void Set(void* link, Object* object) const = 0;
};

struct Field {
    std::string_view name;
    const Type& (*type)();
    void* (*address)(void* object);
};

/// What a described method is called with. It takes at most one of these: the name as text, the value as a bool, int
/// or float, or the sender as a reference.
struct Call {
    Object* sender = nullptr;
    std::string_view name;
    float value = 0;
};

struct Method {
    std::string_view name;
    void (*invoke)(Object& self, const Call& call);
};

/// A method of some object, as a template names it in `click="ButtonClick"`.
struct Handler {
    Ref<Object> target;
    const Method* method = nullptr;

    explicit operator bool() const { return method && target; }

    /// Does nothing when unset.
    void operator()(const Call& call) const {
        if (*this)
            method->invoke(*target, call);
    }
};

/// One member of one object.
struct Member {
    const Type* type = nullptr;
    void* address = nullptr;

    explicit operator bool() const { return type != nullptr; }
};

/// The description of one class. `fields` and `methods` are its own; those it inherits are its `base`'s.
class ClassInfo {
public:
    /// Null for a name that no class has registered.
    static const ClassInfo* Find(std::string_view name);

    /// Throws for a class that is not described.
    static const ClassInfo& Of(const std::type_info& type);

    static bool Register(const ClassInfo& info);

    bool IsA(const ClassInfo& other) const;
    const Method* FindMethod(std::string_view methodName) const;

    /// A default-constructed object. Throws for an abstract class.
    std::shared_ptr<void> Create() const;

    /// Calls `visit(field, address)` for every field of `object`, inherited ones first.
    template <class Visit>
    void ForEachField(void* object, Visit&& visit) const {
        if (base)
            base->ForEachField(toBase(object), visit);
        for (const Field& field : fields)
            visit(field, field.address(object));
    }

    std::string_view name;
    const std::type_info* type = nullptr;
    const ClassInfo* base = nullptr;
    void* (*toBase)(void* object) = nullptr;
    std::shared_ptr<void> (*create)() = nullptr;
    std::unique_ptr<Object> (*createObject)() = nullptr; ///< Set for classes derived from `Object`.
    std::vector<Field> fields;
    std::vector<Method> methods;
};

/// The member of that name, where "fontSize" also finds `mFontSize` and `FontSize`. False if there is none.
Member FindMember(Instance object, std::string_view name);

/// `object` as its real class.
template <class T>
Instance InstanceOf(const T& object) {
    if constexpr (std::is_polymorphic_v<T>)
        return {const_cast<void*>(dynamic_cast<const void*>(&object)), &ClassInfo::Of(typeid(object))};
    else
        return {const_cast<T*>(&object), &T::StaticClass()};
}

} // namespace paddock
