#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace paddock::bake {

/// The names that `{...}` can use at one place in a sheet. An inner set hides the names of the set around it.
class Values {
public:
    explicit Values(const Values* outer = nullptr) : mOuter(outer) {}

    void Set(const std::string& name, std::string value) { mValues[name] = std::move(value); }

    /// Replaces each `{name}` by its value and each `{arithmetic}` by its result. Throws std::invalid_argument.
    std::string Fill(std::string_view text) const;

    /// Works out arithmetic over the names; comparisons give 1 or 0. Throws std::invalid_argument.
    double Calculate(std::string_view expression) const;

private:
    const std::string* Find(std::string_view name) const;

    const Values* mOuter;
    std::map<std::string, std::string, std::less<>> mValues;
};

/// The number that all of `text` spells, if it does.
std::optional<double> ParseNumber(std::string_view text);

} // namespace paddock::bake
