#include "engine/storage/Json.h"

#include "engine/storage/StoredForm.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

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

Json ParseJson(std::string_view text, std::string_view file) {
    try {
        return ParseJson(text);
    } catch (const SerializationError& error) {
        // Parsed once more, for the place: nlohmann reports the byte that stopped it.
        size_t stop = text.size();
        try {
            static_cast<void>(Json::parse(text));
        } catch (const Json::parse_error& fault) {
            stop = std::min(text.size(), fault.byte > 0 ? fault.byte - 1 : 0);
        } catch (const std::exception&) {
        }
        const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(stop), '\n') + 1;
        throw SerializationError(fmt::format("{}:{}: {}", file, line, error.what()));
    }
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
