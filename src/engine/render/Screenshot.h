#pragma once

#include <filesystem>

#include "engine/render/Bitmap.h"

namespace paddock {

/// The screen as it stands, at `scale` pixels to a design unit. It needs no window, and keeps no atlas page.
Bitmap CaptureScreen(float scale = 1);

/// Saves the screen as a PNG file. Throws if that cannot be written.
void Screenshot(const std::filesystem::path& file, float scale = 1);

} // namespace paddock
