#pragma once

#include "drive/Driver.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace paddock {

/// A bare engine with a driver: put something on the screen, then tap it, look at it or save its picture. A step that
/// fails throws, which fails the test.
class DriverTest : public EngineTest {
protected:
    /// Puts some elements, written in the test, on a screen canvas of their own, and plays a frame.
    Node& Show(std::string_view elements) {
        Node& canvas = Spawn(fmt::format("<Canvas>{}</Canvas>", elements));
        mEngine.Step();
        return canvas;
    }

    /// The component on the first node at the end of a path of names, shown or not.
    template <class T>
    static T& Named(std::string_view path) {
        return *World::Get().Find(path)->Get<T>();
    }

    Driver mDriver{mEngine};
};

} // namespace paddock
