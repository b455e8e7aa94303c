/*
 * Turns the text of a curve into timed keys and works out its value at a given time. Parse cuts
 * the text at commas, peels an optional time and ease off each item and hands the rest to the
 * reader it was given. Once all keys are in, FindSlopes derives their slopes, which At uses in
 * smooth spans alone. A key's arrival shapes the span that ends at it, not the one that follows.
 * Text that cannot be read raises std::invalid_argument.
 */
#include "engine/animation/rig/Curve.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/common.hpp>

namespace paddock {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
// With this value BackIn dips to about -0.1 near t = 0.42 before it climbs to 1, so OutBack peaks
// at about 1.1 near t = 0.58.
constexpr float kOvershoot = 1.70158f;

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<Curve::Arrival> FindArrival(std::string_view name) {
    // In the order of the Arrival enum, as the index found is cast to it: "in" at 3 is
    // Arrival::In.
    constexpr std::array<std::string_view, 7> kNames = {"smooth", "linear", "step", "in", "out", "inBack", "outBack"};
    const auto* found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end()) {
        // Not an error here, as Parse also tries words that turn out to belong to the value.
        return std::nullopt;
    }
    return static_cast<Curve::Arrival>(found - kNames.begin());
}

float BackIn(float t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Eased(Curve::Arrival arrival, float t) {
    switch (arrival) {
    case Curve::Arrival::Step:
        // Holds the earlier key's value for the whole span; the jump comes when At moves on to the
        // next key.
        return 0;
    case Curve::Arrival::In:
        return t * t;
    case Curve::Arrival::Out:
        return t * (2 - t);
    case Curve::Arrival::InBack:
        return BackIn(t);
    case Curve::Arrival::OutBack:
        return 1 - BackIn(1 - t);
    default:
        return t;
    }
}

/// Flat at a turning point and never steep enough to swing past a neighbouring key.
glm::vec4 SlopeBetween(glm::vec4 before, glm::vec4 after) {
    glm::vec4 slope(0);
    for (int i = 0; i < 4; ++i) {
        if (before[i] * after[i] > 0) {
            // The harmonic mean, which stays below twice the gentler rate: 1 and 3 give 1.5. Rates
            // of opposite sign, or a zero one, leave the slope at 0, which also keeps the divisor
            // from being zero.
            slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
        }
    }
    return slope;
}

} // namespace

std::vector<std::string_view> SplitList(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    while (!text.empty()) {
        // A space stands for any blank. Without a further separator the piece runs to the end of
        // the text.
        const size_t end = std::min(separator == ' ' ? text.find_first_of(kBlanks) : text.find(separator), text.size());
        if (const std::string_view item = Trimmed(text.substr(0, end)); !item.empty()) {
            items.push_back(item);
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return items;
}

glm::vec4 Curve::Numbers(std::string_view text) {
    const auto words = SplitList(text);
    glm::vec4 value(0);
    // Settled before the loop, as a fifth word would index past the vector.
    bool sound = !words.empty() && words.size() <= 4;
    for (int i = 0; sound && i < std::ssize(words); ++i) {
        const auto [end, error] = std::from_chars(words[i].begin(), words[i].end(), value[i]);
        // The whole word must be used up, so "1.5x" fails. from_chars also accepts "inf" and
        // "nan", which the last test turns away.
        sound = error == std::errc() && end == words[i].end() && std::isfinite(value[i]);
    }
    if (!sound) {
        throw std::invalid_argument(fmt::format("'{}' is not one to four numbers", text));
    }
    return value;
}

glm::vec4 Curve::Scale(std::string_view text) {
    const glm::vec4 value = Numbers(text);
    // Counted again because Numbers leaves 0 in the places not given, which would flatten those
    // axes. "2" gives 2 everywhere, while "2 3" gives (2, 3, 1, 1).
    const size_t count = SplitList(text).size();
    return count == 1 ? glm::vec4(value.x) : glm::vec4(value.x, value.y, count > 2 ? value.z : 1, 1);
}

glm::vec4 Curve::Tint(std::string_view text) {
    unsigned bits = 0;
    // The length is tested first, so that reading the '#' and starting after it stay within the
    // text. At most eight hex digits remain, which fit in 32 bits.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
        throw std::invalid_argument(fmt::format("'{}' is not a colour", text));
    }
    if (text.size() == 7) {
        // Six digits mean opaque: ff8000 becomes ff8000ff.
        bits = bits << 8 | 0xff;
    }
    return glm::vec4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f;
}

Curve::Arrival Curve::ArrivalNamed(std::string_view name) {
    if (const auto arrival = FindArrival(name)) {
        return *arrival;
    }
    throw std::invalid_argument(fmt::format("'{}' is not an ease", name));
}

Curve Curve::Parse(std::string_view text, float length, Arrival usual, const ValueReader& read) {
    const auto items = SplitList(text, ',');
    if (items.empty()) {
        throw std::invalid_argument("a curve needs a key");
    }
    Curve curve;
    // Three keys over a length of 1 fall at 0, 0.5 and 1. The divisor is at least 1, so a lone key
    // lands at 0.
    const float spacing = length / static_cast<float>(std::max<size_t>(items.size() - 1, 1));
    for (std::string_view item : items) {
        Key key{.time = spacing * static_cast<float>(curve.mKeys.size()), .arrival = usual};
        if (const size_t colon = item.find(':'); colon != item.npos) {
            key.time = Numbers(item.substr(0, colon)).x;
            item = Trimmed(item.substr(colon + 1));
        }
        if (const size_t blank = item.find_last_of(kBlanks); blank != item.npos) {
            // The last word counts as an ease only if its name is known; otherwise it stays in the
            // value, like the "2" of "1 2".
            if (const auto arrival = FindArrival(item.substr(blank + 1))) {
                key.arrival = *arrival;
                item = Trimmed(item.substr(0, blank));
            }
        }
        // Strictly rising times also keep FindSlopes and At from dividing by a zero span.
        if (!curve.mKeys.empty() && key.time <= curve.mKeys.back().time) {
            throw std::invalid_argument(fmt::format("the keys of '{}' are not in order of time", text));
        }
        key.value = read(item);
        curve.mKeys.push_back(key);
    }
    curve.FindSlopes();
    return curve;
}

void Curve::FindSlopes() {
    const auto rate = [this](size_t i) {
        return (mKeys[i + 1].value - mKeys[i].value) / (mKeys[i + 1].time - mKeys[i].time);
    };
    // The first and last keys have a span on one side only, so their slopes stay 0 unless the
    // curve closes on itself.
    for (size_t i = 1; i + 1 < mKeys.size(); ++i) {
        mKeys[i].slope = SlopeBetween(rate(i - 1), rate(i));
    }
    // A curve that ends where it began runs through its seam without a pause.
    if (mKeys.size() > 2 && mKeys.front().value == mKeys.back().value) {
        mKeys.front().slope = mKeys.back().slope = SlopeBetween(rate(mKeys.size() - 2), rate(0));
    }
}

glm::vec4 Curve::At(float time) const {
    // A key exactly at `time` counts as passed, so a step shows its new value at once. There must
    // be at least one key, which Parse sees to.
    const auto next = std::find_if(mKeys.begin(), mKeys.end(), [time](const Key& key) { return key.time > time; });
    if (next == mKeys.begin()) {
        return next->value;
    }
    const Key& last = *(next - 1);
    if (next == mKeys.end()) {
        return last.value;
    }
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    if (next->arrival != Arrival::Smooth) {
        return glm::mix(last.value, next->value, Eased(next->arrival, t));
    }
    // A cubic Hermite: smoothstep between the values, plus a term that bends it to the slopes and
    // vanishes at both ends. Slopes are per unit of time, so `span` brings them to the scale of t.
    return glm::mix(last.value, next->value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * ((1 - t) * last.slope - t * next->slope);
}

} // namespace paddock
