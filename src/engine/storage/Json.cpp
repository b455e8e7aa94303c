/*
 * Wraps nlohmann's parser and writer so that callers meet SerializationError for broken or too
 * deeply nested text, and never a failure over bad UTF-8 on output.
 */
#include "engine/storage/Json.h"

#include "engine/storage/StoredForm.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace paddock {

namespace {

bool LimitDepth(int depth, Json::parse_event_t /*event*/, Json& /*value*/) {
    CheckDepth(depth);
    return true;
}

} // namespace

Json ParseJson(std::string_view text) {
    // With false the parser returns a discarded value instead of throwing; what LimitDepth throws
    // still passes through.
    Json value = Json::parse(text, LimitDepth, false);
    if (value.is_discarded())
        throw SerializationError("the text is not JSON");
    return value;
}

Json ParseJson(std::string_view text, std::string_view file) {
    try {
        return Json::parse(text, LimitDepth);
    } catch (const Json::parse_error& fault) {
        // nlohmann counts the bytes up to the one that stopped it.
        const size_t stop = std::min(text.size(), fault.byte > 0 ? fault.byte - 1 : 0);
        // A fault at byte 3 of "{", newline, "x" gives stop 2; one newline lies before it, so the
        // line is 2.
        const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(stop), '\n') + 1;
        throw SerializationError(fmt::format("{}:{}: the text is not JSON", file, line));
    } catch (const SerializationError& error) {
        // The depth check knows no position, so only the file is added.
        throw SerializationError(fmt::format("{}: {}", file, error.what()));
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
