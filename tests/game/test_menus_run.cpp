#include "app/cli.h"
#include "game/shell/globals.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::vector<std::string> run(const std::string& script) {
    game::resetGlobals();
    std::istringstream in(script);
    std::ostringstream out, err;
    EXPECT_EQ(app::runMain({"mossgrove", "--headless"}, in, out, err), 0) << err.str();
    game::resetGlobals();
    std::vector<std::string> lines;
    std::istringstream s(out.str());
    for (std::string l; std::getline(s, l);)
        lines.push_back(l);
    return lines;
}

bool has(const std::string& line, const std::string& part) {
    return line.find(part) != std::string::npos;
}

TEST(MenuRun, LaunchToTheMenuToTheMapAndBack) {
    // The play button stands at x 496 of the menu, drawn 0.8 wide: 512 + (496 - 512) * 0.8.
    const auto lines = run("advance 5.1\n"
                           "tap 499.2 191\n"
                           "advance 1.1\n"
                           "dump\n"
                           "back\n" // ignored while the map loads
                           "advance 4\n"
                           "dump\n"
                           "back\n"
                           "frames 1\n"
                           "dump\n"
                           "calls\n");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(has(lines[0], R"("scene":"Level_screen")")) << lines[0].substr(0, 80);
    EXPECT_TRUE(has(lines[1], R"("scene":"Level_screen")")) << lines[1].substr(0, 80);
    EXPECT_TRUE(has(lines[2], R"("scene":"Main_screen")")) << lines[2].substr(0, 80);
    EXPECT_TRUE(has(lines[3], R"({"what":"analytics","args":["Scrubbledom:Level_screen"]})"));
    EXPECT_TRUE(has(lines[3], R"({"what":"showFullScreenAd","args":[]})"));
    EXPECT_LT(lines[3].find("Scrubbledom:Level_screen"), lines[3].rfind("Scrubbledom:Main_screen"));
}

} // namespace
