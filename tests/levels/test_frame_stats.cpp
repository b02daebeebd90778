#include "app/frame_stats.h"
#include "game/levels/room1/jigsaw_panel.h"
#include "game/levels/room1/room.h"
#include "game/menus/level_screen.h"
#include "game/menus/setting_panel.h"
#include "game/shell/globals.h"
#include "game/shell/preload.h"
#include "play_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

namespace {

using engine::Director;

// The openings --frame-stats times: each new screen and each close-up panel once, by its
// class, on the first frame that shows it; what a screen adds to itself (its story bubble, the
// hint hand, the pause popup) is no opening, nor is a frame that shows nothing new.
class FrameStatsOpenings : public testing_support::RoomTest<RoomCleaningView1> {
  protected:
    app::FrameStats stats;
    void shown(int n = 1) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            stats.framePresented();
        }
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const app::FrameStats::Opening& o : stats.openings())
            out.push_back(o.screen);
        return out;
    }
};

TEST_F(FrameStatsOpenings, EachScreenAndPanelCountsOnceOnTheFrameThatFirstShowsIt) {
    Director::instance().runWithScene(Level_screen::createScene());
    shown(3);
    seconds(4.1);
    auto* map = layer<Level_screen>();
    ASSERT_NE(map, nullptr);
    tap(centre(map->levelButtons[0]));
    // The map's own wait before the level: still the map.
    shown(5);
    EXPECT_EQ(names(), std::vector<std::string>{"Level_screen"});
    seconds(0.4);
    shown();
    room = layer<RoomCleaningView1>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(names(), (std::vector<std::string>{"Level_screen", "RoomCleaningView1"}));

    // The story, then the pause popup, on the room: no openings.
    seconds(StoryDelay + 0.1);
    shown();
    tap(centre(room->pausePanel->menuButton));
    ASSERT_TRUE(isLevelPopupEnable);
    shown(2);
    tap(centre(room->pausePanel->noButton));
    shown(2);
    ASSERT_FALSE(isLevelPopupEnable);
    EXPECT_EQ(names().size(), 2u);

    jumpTo(9);
    tap(centre(room->frameCrack));
    shown(4);
    EXPECT_EQ(names(), (std::vector<std::string>{"Level_screen", "RoomCleaningView1",
                                                 "RoomCleaningView1_Jigsaw"}));
    EXPECT_EQ(stats.frameTimes().size() + 1, 3u + 5 + 1 + 1 + 2 + 2 + 4);
}

// What is decoded ahead before a screen opens holds every picture it opens with, as its golden
// tree names them: the map's choice of a level covers its first scene and its panels, and a
// scene's Next covers the scene it leads to.
TEST(DecodedAhead, WhatOpensAScreenIsDecodedBeforeIt) {
    const std::filesystem::path goldens =
        std::filesystem::path(MOSSGROVE_SOURCE_DIR) / "tests/levels/golden";
    // The scenes a Next leads to, by their golden trees, and the scene before each.
    const std::map<std::string, std::string> after = {{"level6-drying.txt", "WashBasin_Part1"},
                                                      {"level6-decorating.txt", "WashBasin_Part2"}};
    const std::regex level(R"(level([0-9]+)(-.*)?\.txt)"), picture(R"re(Sprite "([^"]+)")re");
    int screens = 0;
    for (const auto& e : std::filesystem::directory_iterator(goldens)) {
        const std::string file = e.path().filename().string();
        std::smatch m;
        if (!std::regex_match(file, m, level)) continue;
        SCOPED_TRACE(file);
        ++screens;
        const auto from = after.find(file);
        const std::vector<std::string> ahead = from == after.end()
                                                   ? game::levelPictures(std::stoi(m[1]))
                                                   : game::picturesAfter(from->second);
        std::ifstream in(e.path());
        for (std::string line; std::getline(in, line);) {
            if (!std::regex_search(line, m, picture)) continue;
            EXPECT_NE(std::find(ahead.begin(), ahead.end(), m[1].str()), ahead.end()) << m[1];
        }
    }
    EXPECT_GT(screens, 11);
}

} // namespace
