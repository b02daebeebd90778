// What the tests share: a fresh director with a running scene, and whole frames of time.
#pragma once

#include "engine/director.h"

#include <gtest/gtest.h>

#include <cmath>

namespace testing_support {

// Whole frames of game time, at the 60 a second the game's loop gives them.
struct GameTime {
    static void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Director::instance().tick(1.0 / 60.0);
    }
    static void seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }
};

class Stage : public ::testing::Test, protected GameTime {
  protected:
    void SetUp() override {
        engine::Director::instance().reset();
        auto s = std::make_unique<engine::Scene>();
        scene = s.get();
        engine::Director::instance().runWithScene(std::move(s));
    }
    void TearDown() override { engine::Director::instance().reset(); }

    template <class T = engine::Node> T* add(engine::Node* parent, int z = 0) {
        return parent->addChild(std::make_unique<T>(), z);
    }

    engine::Scene* scene = nullptr;
};

} // namespace testing_support
