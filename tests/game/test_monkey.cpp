#include "app/cli.h"
#include "engine/director.h"
#include "game/menus/level_registry.h"
#include "game/shell/globals.h"
#include "game/shell/helpers.h"
#include "game/shell/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

Outcome run(const std::string& script, unsigned seed) {
    game::resetGlobals();
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status =
        app::runMain({"mossgrove", "--headless", "--seed", std::to_string(seed)}, in, out, err);
    game::resetGlobals();
    return {status, out.str(), err.str()};
}

// The strings of the JSON array `key` in `line`.
std::vector<std::string> strings(const std::string& line, const std::string& key) {
    std::vector<std::string> v;
    const auto start = line.find("\"" + key + "\":[");
    if (start == std::string::npos) return v;
    const auto end = line.find(']', start);
    const std::string list = line.substr(start, end - start);
    const std::regex item(R"re("([^"]*)")re");
    for (auto i = std::sregex_iterator(list.begin() + static_cast<long>(key.size()) + 3, list.end(),
                                       item);
         i != std::sregex_iterator(); ++i)
        v.push_back((*i)[1]);
    return v;
}

// A planted fault: a screen with one button that breaks the game when pressed.
enum class Plant { DeafForGood, Exits };

template <Plant kind> class Trap : public game::Screen {
  public:
    const char* className() const override { return "Trap"; }
    bool init() override {
        if (!Layer::init()) return false;
        createSprite(true, this, "MS_bg.png", {512, 384}, 1, 0);
        button = createSprite(true, this, "PlayBtn.png", {300, 200}, 1, 1);
        listenToTouches();
        return true;
    }
    bool onTouchBegan(engine::Touch& t) override {
        if (!button->boundingBox().containsPoint(convertToNodeSpace(t.location))) return true;
        engine::Director& d = engine::Director::instance();
        if (kind == Plant::DeafForGood)
            d.events().setEnabled(false);
        else
            d.platform().exit(0);
        return true;
    }
    engine::Sprite* button = nullptr;
};

// The trap stands in for the first level that is not built, or for the last level (the game
// registers the built ones again when it starts, but leaves a level that has a factory).
class Planted : public testing::Test {
  protected:
    void SetUp() override {
        const Outcome built = run("levels\n", 1);
        const std::regex number("[0-9]+");
        std::vector<int> levels;
        for (auto i = std::sregex_iterator(built.out.begin(), built.out.end(), number);
             i != std::sregex_iterator(); ++i)
            levels.push_back(std::stoi(i->str()));
        for (int n = 1; n <= 11 && level == 0; ++n)
            if (std::find(levels.begin(), levels.end(), n) == levels.end()) level = n;
        // Every level built: the trap takes the last one's place, which the game then keeps.
        if (level == 0) level = 11;
    }
    void TearDown() override { game::registerLevelScene(level, {}); }
    template <Plant kind> void plant() {
        game::registerLevelScene(level, [] { return game::createSceneWith<Trap<kind>>(); });
    }
    int level = 0;
};

TEST_F(Planted, TheMonkeyCatchesTheFaultAndItsReproShowsItAgain) {
    const struct {
        void (Planted::*plant)();
        const char* fault;
    } cases[] = {
        {&Planted::plant<Plant::DeafForGood>, "touch input off for more than 3 s"},
        {&Planted::plant<Plant::Exits>,
         "the process ended other than by the main menu's exit popup"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        (this->*c.plant)();
        const unsigned seed = 3;
        const std::string start = "level " + std::to_string(level);
        const Outcome r = run(start + "\nadvance 1\nmonkey 3000\n", seed);
        EXPECT_EQ(r.status, 1) << r.err;
        ASSERT_NE(r.out.find(R"({"monkey":{"events":)"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(std::string(R"("ok":false,"fault":")") + c.fault), std::string::npos)
            << r.out;
        EXPECT_NE(r.out.find(R"("seed":3,"replayed":true,"repro":[)"), std::string::npos) << r.out;
        const std::vector<std::string> repro = strings(r.out, "repro");
        // From launch: into the trap, the watch on, the press, and time to show it.
        ASSERT_GE(repro.size(), 3u) << r.out;
        EXPECT_EQ(repro.front(), start);
        EXPECT_LE(repro.size(), 6u) << r.out;

        std::string script;
        for (const std::string& l : repro)
            script += l + "\n";
        const Outcome replay = run(script, seed);
        EXPECT_EQ(replay.status, 1);
        EXPECT_NE(replay.out.find(std::string(R"({"watch":{"fault":")") + c.fault),
                  std::string::npos)
            << replay.out;
    }
}

// The game as built, from launch and from part-way into each built level: seed after seed
// until a few thousand events have run, every run ends well (its events done, or the main
// menu's exit popup's Yes pressed, which ends the process as it should).
void expectMonkeyRunsWell(const std::string& start) {
    long events = 0;
    for (unsigned seed = 1; seed <= 20 && events < 3000; ++seed) {
        SCOPED_TRACE(start + "seed " + std::to_string(seed));
        const Outcome r = run(start + "monkey 1500\n", seed);
        EXPECT_EQ(r.status, 0) << r.out;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(r.out, m, std::regex(R"(^\{"monkey":\{"events":([0-9]+),)")))
            << r.out;
        EXPECT_NE(r.out.find(R"("ok":true)"), std::string::npos) << r.out;
        events += std::stol(m[1]);
    }
    EXPECT_GE(events, 3000);
}

TEST(Monkey, FromLaunchTheGameHoldsUp) {
    expectMonkeyRunsWell("");
}

TEST(Monkey, TheSeedDecidesTheRun) {
    const Outcome one = run("level 1\nmonkey 300\n", 4);
    EXPECT_EQ(run("level 1\nmonkey 300\n", 4).out, one.out);
    EXPECT_NE(run("level 1\nmonkey 300\n", 5).out, one.out);
}

TEST(Monkey, PartWayIntoEachBuiltLevelTheGameHoldsUp) {
    const Outcome built = run("levels\n", 1);
    const std::regex number("[0-9]+");
    int levels = 0;
    for (auto i = std::sregex_iterator(built.out.begin(), built.out.end(), number);
         i != std::sregex_iterator(); ++i, ++levels)
        expectMonkeyRunsWell("level " + i->str() + "\nadvance 6\n");
    EXPECT_GE(levels, 1) << built.out;
}

} // namespace
