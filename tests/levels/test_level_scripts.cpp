/*
 * Feeds each level's script to the command-line driver in one process, and searches the state it
 * dumps at the end for the map scene, the level flags and the finished picture.
 */
#include "app/cli.h"
#include "game/shell/globals.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The README's level scripts, played through the driver as QA would, without their pictures:
// each ends on the map, with the level's mark where it has one.
TEST(LevelScripts, TheDriverPlaysEachLevelToTheMapWithItsMark) {
    // Flags follow the map's order, not the script's number: level5.script sets the sixth,
    // level6.script the fifth and level8.script the seventh. Levels without a mark leave all ten
    // at 0.
    struct Row {
        const char* script;
        const char* levelEnable;
        const char* button; // the finished picture on the map, if the level has one
    } rows[] = {
        {"level1.script", "[1,0,0,0,0,0,0,0,0,0]", "LS_Level1_2.png"},
        {"level2.script", "[0,1,0,0,0,0,0,0,0,0]", "LS_Level2_2.png"},
        {"level3.script", "[0,0,1,0,0,0,0,0,0,0]", "LS_Level3_2.png"},
        {"level4.script", "[0,0,0,1,0,0,0,0,0,0]", "LS_Level4_2.png"},
        {"level5.script", "[0,0,0,0,0,1,0,0,0,0]", "LS_Level6_2.png"},
        {"level6.script", "[0,0,0,0,1,0,0,0,0,0]", "LS_Level5_2.png"},
        {"level7.script", "[0,0,0,0,0,0,0,0,0,0]", nullptr},
        {"level8.script", "[0,0,0,0,0,0,1,0,0,0]", "LS_Level7_2.png"},
        {"level9.script", "[0,0,0,0,0,0,0,0,0,0]", nullptr},
        {"level10.script", "[0,0,0,0,0,0,0,0,0,0]", nullptr},
        {"level11.script", "[0,0,0,0,0,0,0,0,0,0]", nullptr},
    };
    for (const Row& r : rows) {
        std::ifstream file(std::string(MOSSGROVE_SOURCE_DIR "/tools/screenshots/") + r.script);
        ASSERT_TRUE(file) << r.script;
        std::string script, line;
        // Only lines that begin with "screenshot" are dropped; the rest keep their order.
        while (std::getline(file, line))
            if (line.rfind("screenshot", 0) != 0) script += line + "\n";
        // The checks below read this final dump, so it must come last.
        script += "dump\n";
        // Without this, a mark set by one script would still show in the next row's flags.
        game::resetGlobals();
        std::istringstream in(script);
        std::ostringstream out, err;
        ASSERT_EQ(app::runMain({"mossgrove", "--headless"}, in, out, err), 0) << err.str();
        const std::string o = out.str();
        EXPECT_NE(o.find(std::string(R"("LSLevelEnable":)") + r.levelEnable), std::string::npos)
            << r.script;
        EXPECT_NE(o.find(R"("scene":"Level_screen")"), std::string::npos) << r.script;
        if (r.button) {
            EXPECT_NE(o.find(std::string(R"("texture":")") + r.button + "\""), std::string::npos)
                << r.script;
        }
    }
    // Leaves later tests in the same process clean globals.
    game::resetGlobals();
}

} // namespace
