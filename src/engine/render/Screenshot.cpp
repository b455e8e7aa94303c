/*
 * Renders the current scene into a bitmap by filling a local draw list and rasterizing it once; at
 * scale 0.5 the picture is 540 by 960.
 */
#include "engine/render/Screenshot.h"

#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/Screen.h"
#include "engine/render/device/Rasterizer.h"

namespace paddock {

Bitmap CaptureScreen(float scale) {
    DrawList list;
    BuildDrawList(list, RoundToInt(kScreenSize.x * scale), RoundToInt(kScreenSize.y * scale));
    return Rasterizer::DrawOnce(list);
}

void Screenshot(const std::filesystem::path& file, float scale) {
    CaptureScreen(scale).Save(file);
}

} // namespace paddock
