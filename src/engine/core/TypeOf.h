#pragma once

#include <optional>

#include "engine/core/OrderedMap.h"
#include "engine/core/Reflection.h"
#include "engine/core/TextForm.h"

namespace paddock {

template <class T>
const Type& TypeOf();

namespace reflection {

template <class T>
concept HasTextForm = requires(std::string_view text) { TextForm<T>::Parse(text); };

template <class T>
concept IsDescribed = requires { T::StaticClass(); };

template <class T, class Interface>
class Typed : public Interface {
public:
    using Interface::Interface;

    void Assign(void* to, const void* from) const final { Unwrap(to) = Unwrap(from); }

protected:
    static T& Unwrap(const void* value) { return *static_cast<T*>(const_cast<void*>(value)); }
};

template <class T>
constexpr TypeKind kTextKind = std::is_same_v<T, bool>           ? TypeKind::Bool
                               : std::is_same_v<T, std::int32_t> ? TypeKind::Int32
                               : std::is_same_v<T, std::int64_t> ? TypeKind::Int64
                               : std::is_same_v<T, float>        ? TypeKind::Float
                               : std::is_same_v<T, double>       ? TypeKind::Double
                               : std::is_same_v<T, std::string>  ? TypeKind::String
                                                                 : TypeKind::Text;

template <class T>
struct Textual final : Typed<T, Type> {
    Textual() : Typed<T, Type>(kTextKind<T>) {}
    void Parse(void* value, std::string_view text) const override { this->Unwrap(value) = TextForm<T>::Parse(text); }
    std::string Print(const void* value) const override { return TextForm<T>::Print(this->Unwrap(value)); }
};

/// Left undefined for a type that cannot be a described member.
template <class T>
struct Structured;

template <class T>
    requires std::is_enum_v<T>
struct Structured<T> final : Typed<T, EnumType> {
    static constexpr auto kEntries = EnumEntries(T{});

    std::string_view Name() const override { return EnumTypeName(T{}); }
    std::span<const EnumEntry> Entries() const override { return kEntries; }
    std::int32_t Get(const void* value) const override { return static_cast<std::int32_t>(this->Unwrap(value)); }
    void Set(void* value, std::int32_t number) const override { this->Unwrap(value) = static_cast<T>(number); }
};

template <IsDescribed T>
struct Structured<T> final : Typed<T, RecordType> {
    const ClassInfo& Class() const override { return T::StaticClass(); }
};

template <class T>
struct Structured<std::shared_ptr<T>> final : Typed<std::shared_ptr<T>, SharedType> {
    const ClassInfo& Class() const override { return T::StaticClass(); }
    Instance Get(const void* pointer) const override {
        return this->Unwrap(pointer) ? InstanceOf(*this->Unwrap(pointer)) : Instance{};
    }
    void Reset(void* pointer, std::shared_ptr<void> object) const override {
        this->Unwrap(pointer) = std::static_pointer_cast<T>(std::move(object));
    }
};

template <class T>
struct Structured<std::optional<T>> final : Typed<std::optional<T>, OptionalType> {
    const Type& Element() const override { return TypeOf<T>(); }
    void* Get(const void* optional) const override {
        return this->Unwrap(optional) ? &*this->Unwrap(optional) : nullptr;
    }
    void* Emplace(void* optional) const override { return &this->Unwrap(optional).emplace(); }
    void Reset(void* optional) const override { this->Unwrap(optional).reset(); }
};

template <class T>
struct Structured<std::vector<T>> final : Typed<std::vector<T>, ListType> {
    const Type& Element() const override { return TypeOf<T>(); }
    size_t Size(const void* list) const override { return this->Unwrap(list).size(); }
    void* At(const void* list, size_t index) const override { return &this->Unwrap(list)[index]; }
    void* Append(void* list) const override { return &this->Unwrap(list).emplace_back(); }
    void Clear(void* list) const override { this->Unwrap(list).clear(); }
};

template <class K, class V>
struct Structured<OrderedMap<K, V>> final : Typed<OrderedMap<K, V>, MapType> {
    const Type& Key() const override { return TypeOf<K>(); }
    const Type& Value() const override { return TypeOf<V>(); }
    size_t Size(const void* map) const override { return this->Unwrap(map).size(); }
    const void* KeyAt(const void* map, size_t index) const override { return &this->Unwrap(map).begin()[index].first; }
    void* ValueAt(const void* map, size_t index) const override { return &this->Unwrap(map).begin()[index].second; }
    void* Ensure(void* map, const std::function<void(void*)>& fillKey) const override {
        K key{};
        fillKey(&key);
        return &this->Unwrap(map).Ensure(std::move(key));
    }
    void Clear(void* map) const override { this->Unwrap(map).clear(); }
};

template <class T>
struct Structured<Ref<T>> final : Typed<Ref<T>, LinkType> {
    const std::type_info& Target() const override { return typeid(T); }
    bool Accepts(const Object& object) const override { return dynamic_cast<const T*>(&object) != nullptr; }
    Object* Get(const void* link) const override { return this->Unwrap(link).Get(); }
    void Set(void* link, Object* object) const override { this->Unwrap(link) = static_cast<T*>(object); }
};

template <>
struct Structured<Handler> final : Typed<Handler, Type> {
    Structured() : Typed(TypeKind::Handler) {}
};

} // namespace reflection

/// The operations on a `T`.
template <class T>
const Type& TypeOf() {
    static const std::conditional_t<reflection::HasTextForm<T>, reflection::Textual<T>, reflection::Structured<T>>
        type{};
    return type;
}

} // namespace paddock
