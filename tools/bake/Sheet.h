#pragma once

#include <memory>

#include "bake/Plan.h"

namespace paddock::bake {

/// Turns sheets into sprites. A sheet is an SVG file in which each `<symbol>` is a sprite, with loops, sums and the
/// reusable drawings of art/library; docs/content.md describes the language.
class SheetReader {
public:
    /// Reads the library of that content folder.
    explicit SheetReader(const Path& content);
    ~SheetReader();

    /// A sheet under the art folder; its place there names its atlas.
    std::vector<SpriteDrawing> Read(const Path& file) const;

    /// A sheet that a step has generated. `folder` is its address ("Common/ImageRes") and `name` stands in errors.
    std::vector<SpriteDrawing> Read(std::string text, const Path& folder, const std::string& name) const;

private:
    struct Library;

    Path mArt;
    std::unique_ptr<Library> mLibrary;
};

/// Adds the sprites of every sheet under the art folder.
void PlanSheets(Plan& plan);

} // namespace paddock::bake
