#pragma once

#include "engine/core/TypeOf.h"

#include <memory>
#include <optional>
#include <typeinfo>

namespace paddock {

/// Any object that is about to be written, with its type erased. It refers to the object and does not copy it.
class ObjectToStore {
public:
    template <class T>
    ObjectToStore(const T& object) : type(typeid(object)) {
        if constexpr (requires { typename T::StoredAs; }) {
            value = MemberFor<typename T::StoredAs>(object);
            mapClass = T::kStoredName;
        } else if constexpr (reflection::IsDescribed<T>) {
            // Seen through a pointer that owns nothing, a record is written as its real class.
            const auto pointer = std::make_shared<std::shared_ptr<T>>(std::shared_ptr<T>(), const_cast<T*>(&object));
            value = MemberFor(*pointer);
            mPointer = pointer;
        } else {
            value = MemberFor(object);
        }
    }

    const std::type_info& type;
    Member value;
    std::string_view mapClass;

private:
    template <class T>
    static Member MemberFor(const T& object) {
        return {&TypeOf<T>(), const_cast<T*>(&object)};
    }

    std::shared_ptr<void> mPointer;
};

/// A new `T` filled by `bool read(Member)`. Null when that answers false or the stored root is null.
template <class T, class Read>
std::shared_ptr<T> BuildStoredObject(Read read) {
    if constexpr (requires { typename T::StoredAs; }) {
        const auto entries = BuildStoredObject<typename T::StoredAs>(read);
        return entries ? std::make_shared<T>(std::move(*entries)) : nullptr;
    } else if constexpr (reflection::IsDescribed<T>) {
        std::shared_ptr<T> record;
        return read(Member{&TypeOf<std::shared_ptr<T>>(), &record}) ? record : nullptr;
    } else {
        std::optional<T> value;
        return read(Member{&TypeOf<std::optional<T>>(), &value}) && value ? std::make_shared<T>(std::move(*value))
                                                                          : nullptr;
    }
}

} // namespace paddock
