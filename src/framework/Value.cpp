/*
 * Holds the parts of reading a value that need no template: casting a record, reporting a mismatch
 * and looking up a parameter.
 */
#include "framework/Value.h"

#include <fmt/format.h>

#include "engine/core/Facility.h"

namespace paddock {

void* Value::RecordAs(const ClassInfo& wanted) const {
    void* address = Exactly<Record>().instance.As(wanted);
    if (!address)
        ThrowMismatch(*wanted.type);
    return address;
}

void Value::ThrowMismatch(const std::type_info& wanted) const {
    // A record is reported by the class it holds, not by its wrapper.
    const std::type_info& held = Is<Record>() ? *Exactly<Record>().instance.info->type : mHeld.type();
    throw std::invalid_argument(
        fmt::format("wanted {}, found {}", TypeName(wanted), HasValue() ? TypeName(held) : "nothing"));
}

const Value& Parameters::operator[](std::string_view key) const {
    // Static because a reference to it is returned.
    static const Value none;
    const Value* value = Find(key);
    return value ? *value : none;
}

} // namespace paddock
