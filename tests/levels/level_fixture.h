// A level under test: the game's state as the map leaves it, and touches at a sprite's place.
#pragma once

#include "engine/director.h"
#include "game/levels/levels.h"
#include "game/shell/bridge.h"
#include "game/shell/globals.h"
#include "game/shell/screen.h"
#include "game_support.h"
#include "support.h"

#include <gtest/gtest.h>

namespace testing_support {

class LevelTest : public ::testing::Test, protected GameTime {
  protected:
    using Phase = engine::EventDispatcher::Phase;

    void SetUp() override {
        engine::Director::instance().reset();
        launchedState();
        game::registerLevels();
    }
    void TearDown() override { clearGame(); }

    // Runs a level scene and returns its layer.
    template <class T> T* open() {
        engine::Director::instance().runWithScene(T::createScene());
        return layer<T>();
    }
    template <class T> static T* layer() {
        for (engine::Node* c : engine::Director::instance().runningScene()->children())
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }

    // A point of `n`'s parent's space, on the design screen.
    static engine::Vec2 screen(const engine::Node* n, engine::Vec2 local) {
        return n->parent()->convertToWorldSpace(local);
    }
    static engine::Vec2 centre(const engine::Node* n) {
        const engine::Rect b = n->boundingBox();
        return screen(n, {b.midX(), b.midY()});
    }
    static void touch(Phase p, engine::Vec2 at) {
        engine::Director::instance().events().dispatchTouch(p, 0, at);
    }
    static void down(engine::Vec2 at) { touch(Phase::Began, at); }
    static void move(engine::Vec2 at) { touch(Phase::Moved, at); }
    static void up(engine::Vec2 at) { touch(Phase::Ended, at); }
    // The system took the touch away (a call, a gesture): the levels treat it as a lift.
    static void cancel(engine::Vec2 at) { touch(Phase::Cancelled, at); }
    static void tap(engine::Vec2 at) {
        down(at);
        frames(1);
        up(at);
    }
    // How often the sound effect was played, and the screen reported to analytics.
    static int effects(const std::string& file) { return calls("playEffect", file); }
    static int screensReported(const std::string& screen) {
        return calls("analytics", "Scrubbledom:" + screen);
    }
    // The first of the panels of type P on `parent`, and how many there are.
    template <class P> static P* panelOn(const engine::Node* parent) {
        for (engine::Node* c : parent->children())
            if (auto* p = dynamic_cast<P*>(c)) return p;
        return nullptr;
    }
    template <class P> static int panelsOn(const engine::Node* parent) {
        int n = 0;
        for (engine::Node* c : parent->children())
            n += dynamic_cast<P*>(c) != nullptr;
        return n;
    }

  private:
    static int calls(const std::string& what, const std::string& first) {
        int n = 0;
        for (const auto& c : engine::Director::instance().callLog().all())
            if (c.what == what && std::get<std::string>(c.args[0]) == first) ++n;
        return n;
    }
};

} // namespace testing_support
