// Autoplay in the window: its finger goes through the window's own input, and a touch or key
// of the player's takes over at once with nothing left held.
#include "game/autoplay/autoplay.h"
#include "game/levels/levels.h"
#include "game/levels/room1/room.h"
#include "game_support.h"
#include "render/render_support.h"

using engine::Director;

namespace {

class Hooks : public engine::Application {
  public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

class WindowAutoplay : public render_support::Drawing {
  protected:
    void SetUp() override {
        render_support::Drawing::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // launch and the level registration would still run.
        if (IsSkipped()) return;
        testing_support::launchedState();
        game::registerLevels();
    }
    void TearDown() override {
        render_support::Drawing::TearDown();
        testing_support::clearGame();
    }
    static void frame() { Director::instance().tick(1.0 / 60.0); }
    Hooks hooks;
};

TEST_F(WindowAutoplay, APlayersTouchTakesOverAndTheHeldToolGoesHome) {
    Director::instance().runWithScene(RoomCleaningView1::createScene());
    Director::instance().commitSceneChange();
    RoomCleaningView1* room = nullptr;
    for (engine::Node* c : Director::instance().runningScene()->children())
        room = room ? room : dynamic_cast<RoomCleaningView1*>(c);
    ASSERT_NE(room, nullptr);
    // Six seconds of game time, 360 ticks, pass before the phase is set to 5 by hand.
    for (int i = 0; i < 6 * 60; ++i)
        frame();
    room->phase = 5;
    room->RCDisplayScreen();

    game::Autoplay play({.seed = 1}, [this](game::Autoplay::Phase p, engine::Vec2 at) {
        window->synthesize(p, at, hooks);
    });
    window->onPlayerInput = [&] { play.stop(); };
    // Opacity 254 marks the brush as held. Autoplay gets at most 120 steps, two seconds, to pick
    // it up; after that the assertion below reports it.
    for (int i = 0; i < 120 && room->scrubber->opacity() != 254; ++i) {
        play.step();
        frame();
    }
    ASSERT_EQ(room->scrubber->opacity(), 254) << "autoplay never picked up the brush";
    // Ten more frames keep the hold going, so the player's press arrives while autoplay's finger
    // is still down.
    for (int i = 0; i < 10; ++i) {
        play.step();
        frame();
    }
    ASSERT_TRUE(play.touching());

    // The player's mouse goes down: autoplay lets go first, so the brush flies home.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 700;
    e.button.y = 300;
    EXPECT_TRUE(window->handle(e, hooks));
    EXPECT_TRUE(play.over());
    EXPECT_FALSE(play.touching());
    // Autoplay is still stepped after it is over: a finger it put down again would keep the brush
    // from home. The 40 frames, two thirds of a second, cover the flight back to scrubberHome,
    // where opacity is 255 again.
    for (int i = 0; i < 40; ++i) {
        play.step();
        frame();
    }
    EXPECT_EQ(room->scrubber->position(), room->scrubberHome);
    EXPECT_EQ(room->scrubber->opacity(), 255);
    EXPECT_EQ(room->phase, 5);
}

} // namespace
