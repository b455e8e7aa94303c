#include "engine/storage/Json.h"

#include "engine/storage/StoredForm.h"

#include <nlohmann/json.hpp>

namespace paddock {

Json ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        CheckDepth(depth);
        return true;
    };
    Json value = Json::parse(text, limitDepth, false);
    if (value.is_discarded())
        throw SerializationError("the text is not JSON");
    return value;
}

std::string CompactText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string PlainText(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>() ? "True" : "False";
    return value.is_null() ? std::string() : CompactText(value);
}

} // namespace paddock
