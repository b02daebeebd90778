// Autoplay finishes every built level from the map with the hand agreeing all the way, tells a
// hint that points elsewhere, and gives up on a level that cannot go on.
#include "app/cli.h"
#include "game/autoplay/autoplay.h"
#include "game/levels/bath3/floor_panel.h"
#include "game/levels/cleaning_room.h"
#include "game/levels/kinds/rub.h"
#include "game/levels/kinds/tap.h"
#include "game/levels/levels.h"
#include "game/menus/level_registry.h"
#include "game/menus/setting_panel.h"
#include "level_fixture.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

using engine::Vec2;

namespace {

std::vector<int> builtLevels() {
    game::registerLevels();
    std::vector<int> built;
    for (int level = 1; level <= game::kLevelCount; ++level)
        if (game::levelSceneFactory(level)) built.push_back(level);
    return built;
}

TEST(Autoplay, FinishesEveryBuiltLevelFromLaunchWithTheHintAgreeing) {
    for (int level : builtLevels()) {
        game::resetGlobals();
        std::istringstream in("autoplay 900 " + std::to_string(level) + "\nstate\n");
        std::ostringstream out, err;
        ASSERT_EQ(app::runMain({"mossgrove", "--headless", "--seed", "7"}, in, out, err), 0)
            << err.str();
        const std::string o = out.str();
        EXPECT_NE(o.find(R"("scene":"Level_screen","finished":true)"), std::string::npos)
            << level << ": " << o;
        EXPECT_NE(o.find(R"("stuck":null,"hintMismatches":[])"), std::string::npos)
            << level << ": " << o;
    }
    game::resetGlobals();
}

// A one-phase room for autoplay to play: a tap on the flower pot, then the Done button.
class TinyRoom : public levels::Room<TinyRoom> {
  public:
    const char* className() const override { return "TinyRoom"; }
    levels::RoomSetup setup() const override { return {.background = "RC_Bg.png"}; }
    void setOut() override { pot = add("RC_FlowerPort.png", {300, 400}); }
    void setPhases() override {
        setPhase(1, levels::tapPhase({.targets = {&pot, 1},
                                      .leaves = levels::kHeld,
                                      .animation = animation,
                                      .after = levels::Then::finish()},
                                     hintAt));
    }
    engine::Sprite* pot = nullptr;
    static inline std::function<engine::ActionPtr()> animation;
    static inline Vec2 hintAt;
};

class AutoplayFixture : public testing_support::LevelTest {
  protected:
    // `first` runs once the room is up, before autoplay takes over.
    game::AutoplayReport playTinyRoom(const std::function<void()>& first = {},
                                      const game::Autoplay::Send& send = touch) {
        WhichLevel = 11;
        game::registerLevelScene(11, [] { return TinyRoom::createScene(); });
        engine::Director::instance().runWithScene(TinyRoom::createScene());
        if (first) first();
        game::Autoplay play({.seed = 3}, send);
        for (int i = 0; i < 60 * 60 && !play.over(); ++i) {
            play.step();
            frames(1);
        }
        game::registerLevelScene(11, {});
        return play.report();
    }
};

TEST_F(AutoplayFixture, AHintPointingElsewhereIsAMismatch) {
    TinyRoom::animation = levels::turnAndMove(90, {320, 420});
    TinyRoom::hintAt = {800, 200};
    const game::AutoplayReport r = playTinyRoom();
    EXPECT_TRUE(r.finished);
    ASSERT_EQ(r.hintMismatches.size(), 1u);
    EXPECT_EQ(r.hintMismatches[0].scene, "TinyRoom");
    EXPECT_EQ(r.hintMismatches[0].phase, 1);
    EXPECT_EQ(r.hintMismatches[0].shown, "press (800, 200)");
    // Pointing at the pot, the same room agrees.
    TinyRoom::hintAt = {300, 400};
    EXPECT_TRUE(playTinyRoom().hintMismatches.empty());
}

// A one-phase room with a stain to scrub, its hint given; the brush's square (50 x 50) lies
// 50 to 100 above the finger and 50 left of it, so a finger on the stain misses it.
class StainRoom : public levels::Room<StainRoom> {
  public:
    const char* className() const override { return "StainRoom"; }
    static constexpr Vec2 kHome{150, 150};
    static constexpr Vec2 kStain{600, 400};
    levels::RoomSetup setup() const override { return {.background = "RC_Bg.png"}; }
    void setOut() override {
        scrubber = addTool(levels::kScrubBrush, kHome, 5);
        stain = add("RC_BlackDirt1.png", kStain, 2);
    }
    void setPhases() override {
        levels::Phase p = levels::scrubPhase({.sprite = scrubber, .home = kHome}, {&stain, 1},
                                             levels::Then::finish());
        if (hintTo) p.hint = levels::Hint::glide(kHome, *hintTo);
        setPhase(1, std::move(p));
    }
    engine::Sprite* scrubber = nullptr;
    engine::Sprite* stain = nullptr;
    static inline std::optional<Vec2> hintTo;
};

// Following the hand exactly must do the work: a hand that ends on the stain itself, where the
// brush's square is above it, is a mismatch; the room's own hint is not.
TEST_F(AutoplayFixture, AHintWhoseEndDoesNotDoTheWorkIsAMismatch) {
    struct Row {
        const char* what;
        std::optional<Vec2> hintTo;
        bool mismatch;
    } rows[] = {
        {"the room's own hint", std::nullopt, false},
        // Given short of the stain by the square's centre (-25, 75), the hand shows the stain.
        {"a hand ending on the stain", StainRoom::kStain + Vec2{-25, 75}, true},
    };
    for (const Row& r : rows) {
        SetUp();
        StainRoom::hintTo = r.hintTo;
        engine::Director::instance().runWithScene(StainRoom::createScene());
        game::Autoplay play({.seed = 3}, [](game::Autoplay::Phase p, Vec2 at) { touch(p, at); });
        auto* room = layer<StainRoom>();
        for (int i = 0; i < 60 * 60 && !play.over() && room->doneButton->scale() != 1; ++i) {
            play.step();
            frames(1);
        }
        EXPECT_EQ(room->stain->opacity(), 0) << r.what;
        const auto& m = play.report().hintMismatches;
        EXPECT_EQ(!m.empty(), r.mismatch) << r.what;
        if (!m.empty()) {
            EXPECT_EQ(m[0].shown, "glide (150, 150) to (600, 400)") << r.what;
        }
    }
    StainRoom::hintTo.reset();
}

TEST_F(AutoplayFixture, ALevelThatCannotGoOnIsReportedStuck) {
    // The pot turns for ever, so its phase never ends.
    TinyRoom::animation = [] { return engine::RepeatForever(engine::RotateBy(1, 90)); };
    TinyRoom::hintAt = {300, 400};
    const game::AutoplayReport r = playTinyRoom();
    EXPECT_FALSE(r.finished);
    EXPECT_EQ(r.stuck, "TinyRoom phase 1");
    EXPECT_LT(r.t, 30);
}

// Handed a room with the pause popup up, autoplay answers No and plays on: its first press is
// on No, and every later one is in the same room with the popup gone, up to the Done button.
TEST_F(AutoplayFixture, StartedUnderThePausePopupItAnswersNoAndPlaysOn) {
    TinyRoom::animation = levels::turnAndMove(90, {320, 420});
    TinyRoom::hintAt = {300, 400};
    struct Press {
        std::string screen;
        bool popupUp;
        Vec2 at;
    };
    std::vector<Press> presses;
    engine::Rect no;
    const game::AutoplayReport r = playTinyRoom(
        [&] {
            frames(2); // touches are back from the second frame
            const SettingPanel* pause = layer<TinyRoom>()->pausePanel;
            tap(centre(pause->menuButton));
            no = pause->noButton->worldBoundingBox();
        },
        [&](game::Autoplay::Phase p, Vec2 at) {
            if (p == game::Autoplay::Phase::Began)
                presses.push_back({testing_support::runningScreen(), isLevelPopupEnable, at});
            touch(p, at);
        });
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.stuck, "");
    ASSERT_GE(presses.size(), 3u) << "No, the pot and Done";
    EXPECT_TRUE(presses[0].popupUp);
    EXPECT_TRUE(no.containsPoint(presses[0].at));
    for (std::size_t i = 0; i < presses.size(); ++i) {
        EXPECT_EQ(presses[i].screen, "TinyRoom") << "press " << i;
        EXPECT_EQ(presses[i].popupUp, i == 0) << "press " << i;
    }
}

} // namespace

namespace {

// Handed back mid-knock, autoplay lifts its finger while touches are off, so the game never
// hears it; the hammer goes home after the knock, and a new autoplay plays on from there.
TEST_F(AutoplayFixture, StoppedWhileTouchesAreOffItLeavesNothingHeldForTheNext) {
    engine::Director::instance().runWithScene(FloorPopup::createScene());
    auto* floor = layer<FloorPopup>();
    ASSERT_NE(floor, nullptr);
    auto send = [](game::Autoplay::Phase p, Vec2 at) { touch(p, at); };
    {
        game::Autoplay first({.seed = 2}, send);
        for (int i = 0; i < 600 && engine::Director::instance().events().isEnabled(); ++i) {
            first.step();
            frames(1);
        }
        ASSERT_FALSE(engine::Director::instance().events().isEnabled()) << "no knock began";
        first.stop();
    }
    seconds(2.7);
    ASSERT_EQ(floor->floorTools[0]->opacity(), 255);
    game::Autoplay second({.seed = 2}, send);
    for (int i = 0; i < 60 * 60 && floor->phase == 1; ++i) {
        second.step();
        frames(1);
    }
    EXPECT_GE(floor->phase, 2);
}

} // namespace

namespace {

// Whatever random play leaves behind, autoplay still finds its way to the level and finishes it.
// (A monkey that ends the game through the exit popup leaves nothing to play: the next seed.)
TEST(Autoplay, FinishesEachLevelAfterTheMonkeyHasPlayedInIt) {
    for (int level : builtLevels()) {
        const std::string l = std::to_string(level);
        bool played = false;
        for (int seed = 2; seed < 6 && !played; ++seed) {
            game::resetGlobals();
            std::istringstream in("level " + l + "\nadvance 6\nmonkey 1000\nautoplay 1500 " + l +
                                  "\n");
            std::ostringstream out, err;
            app::runMain({"mossgrove", "--headless", "--seed", std::to_string(seed)}, in, out, err);
            const std::string o = out.str();
            if (o.find(R"("exited":true)") != std::string::npos) continue;
            played = true;
            EXPECT_NE(o.find(R"("scene":"Level_screen","finished":true)"), std::string::npos)
                << level << " seed " << seed << ": " << o.substr(o.rfind('\n', o.size() - 2) + 1);
        }
        EXPECT_TRUE(played) << level;
    }
    game::resetGlobals();
}

} // namespace

namespace {

std::vector<std::string> jsonStrings(const std::string& json, const std::string& key) {
    std::vector<std::string> out;
    std::size_t at = json.find("\"" + key + "\":[");
    if (at == std::string::npos) return out;
    at = json.find('[', at) + 1;
    while (json[at] == '"') {
        const std::size_t end = json.find('"', at + 1);
        out.push_back(json.substr(at + 1, end - at - 1));
        at = end + 1;
        if (json[at] == ',') ++at;
    }
    return out;
}

// What autoplay does is touches on the screen, nothing else: replayed as plain driver lines they
// play the same level to the same end.
TEST(Autoplay, ItsRecordedTouchesStayOnTheScreenAndReplayTheSameRun) {
    for (int level : {1, 3}) {
        const std::string l = std::to_string(level);
        game::resetGlobals();
        std::istringstream in("level " + l + "\nautoplay 900 record\n");
        std::ostringstream out, err;
        ASSERT_EQ(app::runMain({"mossgrove", "--headless", "--seed", "4"}, in, out, err), 0);
        const std::vector<std::string> lines = jsonStrings(out.str(), "touches");
        ASSERT_GT(lines.size(), 100u) << level;
        std::string replay = "level " + l + "\n";
        for (const std::string& line : lines) {
            std::istringstream words(line);
            std::string what;
            double x = 0, y = 0;
            words >> what >> x >> y;
            if (what != "frames") {
                EXPECT_TRUE(x >= 0 && x <= 1024 && y >= 0 && y <= 768) << level << ": " << line;
            }
            replay += line + "\n";
        }
        game::resetGlobals();
        std::istringstream again(replay + "frames 60\ndump\nstate\n");
        std::ostringstream out2, err2;
        ASSERT_EQ(app::runMain({"mossgrove", "--headless", "--seed", "4"}, again, out2, err2), 0)
            << err2.str();
        EXPECT_NE(out2.str().find(R"("scene":"Level_screen")"), std::string::npos) << level;
        EXPECT_NE(
            out2.str().find(level == 1 ? R"("LSLevelEnable":[1,)" : R"("LSLevelEnable":[0,0,1,)"),
            std::string::npos)
            << level;
    }
    game::resetGlobals();
}

} // namespace
