#pragma once

namespace paddock {

class DrawList;
class Painter;
struct PaintSetting;
struct View;

/// Fills a list with the whole screen as it stands, for a picture of so many pixels: the world through the main
/// camera, then the screen canvases. It needs no device and decodes no atlas page.
void BuildDrawList(DrawList& list, int width, int height);

/// Draws everything that is not under a screen canvas, back to front as seen in the view.
void DrawWorld(Painter& painter, const View& view, const PaintSetting& setting);

} // namespace paddock
