#pragma once

#include "engine/render/text/Font.h"

namespace paddock {

/// Grows a glyph by stamping a disc on each of its pixels: each pixel takes the most that any pixel of the glyph
/// within `radius` gives it, its coverage less 255 for each pixel of distance beyond the radius. FreeType's stroker
/// works on the outline instead, and leaves pinholes where the strokes of a dense character lie closer than the line
/// is wide.
GlyphImage Grown(const GlyphImage& glyph, float radius);

} // namespace paddock
