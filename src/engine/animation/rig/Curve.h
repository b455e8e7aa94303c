#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace paddock {

/// The pieces of a text between separators, trimmed, without the empty ones.
std::vector<std::string_view> SplitList(std::string_view text, char separator = ' ');

/// A value of up to four numbers that changes with time.
///
/// It is written as keys between commas: "0: 1, 0.2: 1.2 out, 0.5: 1". Keys without times are spread evenly, and a lone
/// key is a constant. A key may end in how it is reached: smooth, linear, step, in, out, inBack or outBack.
class Curve {
public:
    enum class Arrival { Smooth, Linear, Step, In, Out, InBack, OutBack };
    using ValueReader = std::function<glm::vec4(std::string_view)>;

    /// Readers of values. Like Parse, they throw std::invalid_argument at what they cannot read.
    static glm::vec4 Numbers(std::string_view text);
    /// One number scales every axis; axes left out stay at 1.
    static glm::vec4 Scale(std::string_view text);
    /// "#rrggbb" or "#rrggbbaa".
    static glm::vec4 Tint(std::string_view text);
    static Arrival ArrivalNamed(std::string_view name);

    static Curve Parse(std::string_view text, float length, Arrival usual, const ValueReader& read);

    /// The first and the last key hold before and after their times.
    glm::vec4 At(float time) const;
    float EndTime() const { return mKeys.back().time; }

private:
    struct Key {
        float time = 0;
        glm::vec4 value{0};
        glm::vec4 slope{0};
        Arrival arrival = Arrival::Smooth;
    };

    void FindSlopes();

    std::vector<Key> mKeys;
};

} // namespace paddock
