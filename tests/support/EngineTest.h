#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/assets/Template.h"
#include "engine/assets/XmlElement.h"
#include "engine/scene/World.h"
#include "support/LogWatch.h"

namespace paddock {

/// Monday 2026-01-05, noon at UTC+8.
inline constexpr std::int64_t kTestNowMs = 1767585600000;

/// A bare engine on the virtual clock, with the shipped content and no scene.
class EngineTest : public testing::Test {
protected:
    /// Puts a template, written in the test, into the world.
    static Node& Spawn(std::string_view xml, Ref<Node> parent = nullptr);

    LogWatch mLog;
    Engine mEngine{{.virtualNowMs = kTestNowMs}};
};

} // namespace paddock
