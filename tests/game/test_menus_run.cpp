#include "app/cli.h"
#include "game/shell/globals.h"
#include "game/shell/read_aloud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <sstream>

namespace {

std::vector<std::string> run(const std::string& script, bool readAloud = false) {
    game::resetGlobals();
    std::istringstream in(script);
    std::ostringstream out, err;
    std::vector<std::string> args{"mossgrove", "--headless"};
    if (readAloud) args.push_back("--read-aloud");
    EXPECT_EQ(app::runMain(args, in, out, err), 0) << err.str();
    game::setReadAloudForced(false);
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
    // Three dumps and one calls command print a line each; the other commands print nothing.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(has(lines[0], R"("scene":"Level_screen")")) << lines[0].substr(0, 80);
    EXPECT_TRUE(has(lines[1], R"("scene":"Level_screen")")) << lines[1].substr(0, 80);
    EXPECT_TRUE(has(lines[2], R"("scene":"Main_screen")")) << lines[2].substr(0, 80);
    EXPECT_TRUE(has(lines[3], R"({"what":"analytics","args":["Scrubbledom:Level_screen"]})"));
    EXPECT_TRUE(has(lines[3], R"({"what":"showFullScreenAd","args":[]})"));
    // The menu is also logged at launch, so rfind() is needed to pick out its second visit, which
    // must come after the map's entry.
    EXPECT_LT(lines[3].find("Scrubbledom:Level_screen"), lines[3].rfind("Scrubbledom:Main_screen"));
}

// Every call of a `calls` line, as "what args".
std::vector<std::string> callsOf(const std::string& line) {
    static const std::regex call(R"re(\{"what":"(\w+)","args":\[([^\]]*)\]\})re");
    std::vector<std::string> out;
    for (std::sregex_iterator i(line.begin(), line.end(), call), end; i != end; ++i)
        out.push_back((*i)[1].str() + " " + (*i)[2].str());
    return out;
}

bool isSound(const std::string& call) {
    for (const char* what : {"playMusic ", "stopMusic ", "musicVolume ", "effectsVolume ",
                             "playEffect ", "stopEffect "})
        if (call.starts_with(what)) return true;
    return false;
}

bool isVoice(const std::string& call) {
    return call.starts_with("stopEffect ") || call.starts_with(R"(playEffect "Voice_)");
}

// The menu's exit popup opened twice (the back key twice over it, then No), the map, level 1's
// story with a trip to the background, then the pause popup three times: closed by No; opened
// again, the back key over it, a trip to the background, No; and Yes back to the map.
constexpr const char* kRoundTrip =
    "advance 5.1\n"
    "back\nadvance 0.5\nback\nadvance 0.5\ntap 600 344\nadvance 0.5\n"
    "back\nadvance 0.5\ntap 600 344\nadvance 0.5\n"
    "tap 499.2 191\nadvance 5.5\n"
    "tap 357.6 301\nadvance 1\n"
    "background\nadvance 1\nforeground\nadvance 6\n"
    "dump\n"
    "tap 945.6 618\nadvance 0.5\ntap 712 134\nadvance 0.5\n"
    "tap 945.6 618\nadvance 0.5\nback\nbackground\nforeground\n"
    "advance 0.5\ntap 712 134\nadvance 0.5\n"
    "tap 945.6 618\nadvance 0.5\ntap 312 134\nadvance 2\n"
    "dump\ncalls\n";

// Reading aloud adds its own calls and nothing else: off, the run's sound is as it always was;
// on, each question and the story's line start as they show and stop as they go, or on the way
// to the background; everything else, drawn or called, is the same.
TEST(MenuRun, ReadAloudAddsOnlyTheVoicesOwnCalls) {
    const std::string tap = R"(playEffect "Tap.mp3",false,1,0,1)";
    const std::string sparkle = R"(playEffect "particles_sparkle_small 2.mp3",false,1,0,1)";
    const auto say = [](const char* file) {
        return std::string(R"(playEffect ")") + file + R"(",false,1,0,1)";
    };
    const struct {
        std::string call;
        bool voice;
    } expected[] = {
        {"musicVolume 0.15", false},
        {R"(playMusic "BG.mp3",true)", false},
        {say("Voice_Exit.wav"), true}, // effect 1
        {"stopEffect 1", true},
        {say("Voice_Exit.wav"), true}, // 2
        {"stopEffect 2", true},
        {sparkle, false},                // the play button
        {sparkle, false},                // level 1 chosen on the map
        {say("Voice_Story1.wav"), true}, // 5
        {"musicVolume 0", false},
        {"stopEffect 5", true},
        {"musicVolume 1", false},
        {tap, false},                   // the menu button
        {say("Voice_Pause.wav"), true}, // 7
        {tap, false},                   // No
        {"stopEffect 7", true},
        {tap, false},
        {say("Voice_Pause.wav"), true}, // 10
        {"musicVolume 0", false},
        {"stopEffect 10", true},
        {"musicVolume 1", false},
        {tap, false}, // No: already stopped
        {tap, false},
        {say("Voice_Pause.wav"), true}, // 13
        {"stopEffect 13", true},        // Yes
        {tap, false},
    };
    std::vector<std::string> whenOff, whenOn;
    for (const auto& e : expected) {
        whenOn.push_back(e.call);
        if (!e.voice) whenOff.push_back(e.call);
    }
    const auto off = run(kRoundTrip);
    const auto on = run(kRoundTrip, true);
    ASSERT_EQ(off.size(), 3u);
    ASSERT_EQ(on.size(), 3u);
    EXPECT_TRUE(has(off[1], R"("scene":"Level_screen")")) << off[1].substr(0, 80);
    EXPECT_EQ(on[0], off[0]);
    EXPECT_EQ(on[1], off[1]);

    std::vector<std::string> sound;
    std::ranges::copy_if(callsOf(off[2]), std::back_inserter(sound), isSound);
    EXPECT_EQ(sound, whenOff);
    sound.clear();
    std::ranges::copy_if(callsOf(on[2]), std::back_inserter(sound), isSound);
    EXPECT_EQ(sound, whenOn);
    std::vector<std::string> rest;
    std::ranges::remove_copy_if(callsOf(on[2]), std::back_inserter(rest), isVoice);
    EXPECT_EQ(rest, callsOf(off[2]));
}

} // namespace
