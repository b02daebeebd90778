/*
 * Runs the level 1 script through the headless driver on string streams, then searches the final
 * state dump for the finished flag, the map scene and the finished button texture.
 */
#include "app/driver.h"
#include "game/shell/globals.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The README's level 1 script, played through the driver as QA would, without its pictures.
TEST(Level1Script, TheDriverPlaysTheLevelToTheMapWithTheFinishedMark) {
    std::ifstream file(MOSSGROVE_SOURCE_DIR "/tools/screenshots/level1.script");
    ASSERT_TRUE(file);
    std::string script, line;
    // Only lines that begin with "screenshot" are dropped; the dump appended after the loop
    // therefore reports the state the script ends in.
    while (std::getline(file, line))
        if (line.rfind("screenshot", 0) != 0) script += line + "\n";
    script += "dump\n";
    game::resetGlobals();
    std::istringstream in(script);
    std::ostringstream out, err;
    ASSERT_EQ(app::runMain({"mossgrove", "--headless"}, in, out, err), 0) << err.str();
    const std::string o = out.str();
    EXPECT_NE(o.find(R"("LSLevelEnable":[1,0,0,0,0,0,0,0,0,0])"), std::string::npos);
    EXPECT_NE(o.find(R"("scene":"Level_screen")"), std::string::npos);
    EXPECT_NE(o.find(R"("texture":"LS_Level1_2.png")"), std::string::npos);
    game::resetGlobals();
}

} // namespace
