#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace paddock::bake {

using Path = std::filesystem::path;

/// A fault in the content or in a tool that the baker runs. Its text starts with the file and line where known.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One sprite, ready to be drawn: a whole SVG document and what its atlas entry says about it.
struct SpriteDrawing {
    std::string atlas; ///< "common.imageres"
    std::string stem;
    std::string origin; ///< "file:line", for errors
    std::string svg;
    float width = 0; ///< design units
    float height = 0;
    float pixelsPerUnit = 1;
    std::array<float, 2> pivot{0.5f, 0.5f}; ///< 0..1, y up
    std::array<float, 4> slice{};           ///< left, top, right, bottom, in design units
};

/// Slow work that is skipped, or taken from the cache, while its inputs stay the same.
struct Job {
    std::string name;   ///< unique, on one line
    std::string inputs; ///< everything that the result depends on, a revision of the code that makes it included
    /// Writes the results into an empty folder, under the paths they have in the baked folder. Runs on any thread.
    std::function<void(const Path& folder)> make;
};

/// What a bake should produce. Each step reads its part of the content and adds to the plan; nothing is written until
/// every step has run.
struct Plan {
    Path content;
    std::vector<SpriteDrawing> sprites;
    std::vector<Job> jobs;
    std::vector<std::string> errors;

    /// Plans a file whose text is cheap to make, such as a generated template.
    void AddFile(const Path& bakedPath, std::string text);

    /// Runs `work`, keeping its error, so that one broken file does not hide the next.
    void Try(const std::function<void()>& work);
};

/// Runs every step over a content folder.
Plan MakePlan(const Path& content);

} // namespace paddock::bake
