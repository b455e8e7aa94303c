#pragma once

namespace paddock {

class Engine;
class Window;

/// Shows the window and plays in it, at sixty steps a second, until the engine is asked to quit.
void PlayInWindow(Engine& engine, Window& window);

} // namespace paddock
