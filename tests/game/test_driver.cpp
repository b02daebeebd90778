/*
 * Feeds short command scripts to the game's command line and judges it by the exit status, the
 * lines printed and the error text. The tests go through run, except that the touch test drives
 * app::Driver on a stage of its own and the recording test opens an app::Recording directly. Game
 * globals and the forced read-aloud and gate flags belong to the whole process, so run resets the
 * globals on both sides and the tests that force a flag clear it again. Expected values are mostly
 * fragments of one-line JSON, searched for in a line picked by its index.
 */
#include "app/cli.h"
#include "app/driver.h"
#include "app/record.h"
#include "engine/director.h"
#include "game/menus/grown_up_gate.h"
#include "game/shell/globals.h"
#include "game/shell/read_aloud.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace {

struct Outcome {
    int status;
    std::vector<std::string> lines;
    std::string err;
};

// Plays the script as standard input and returns once the whole run is over. The extra arguments
// come after --headless; a test that passes --script gives an empty script here. Globals are reset
// before the run so that an earlier test can't colour it, and after it so that it can't colour the
// next.
Outcome run(const std::string& script, std::vector<std::string> extra = {}) {
    game::resetGlobals();
    std::vector<std::string> args{"mossgrove", "--headless"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = app::runMain(args, in, out, err);
    Outcome r{status, {}, err.str()};
    std::istringstream lines(out.str());
    // A newline at the very end yields no empty last entry, so the size of lines is the number of
    // lines printed.
    for (std::string l; std::getline(lines, l);)
        r.lines.push_back(l);
    game::resetGlobals();
    return r;
}

TEST(Driver, LaunchReachesTheMainMenuWithTheLaunchSettingsAndCalls) {
    // Only dump, state and calls print, one line each in that order, which is what the indices 0
    // to 2 below rely on.
    const Outcome r = run("advance 3.1\ndump\nstate\ncalls\n");
    // The status and the count are asserted rather than expected, because indexing a shorter
    // vector below would read past its end.
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_NE(r.lines[0].find(R"("t":3.1,"scene":"Main_screen")"), std::string::npos);
    EXPECT_NE(r.lines[1].find(R"("settings":{"adScaleRatio":1,"isRequestedHint":false})"),
              std::string::npos);
    EXPECT_NE(r.lines[1].find(R"("isIphone5":true)"), std::string::npos);
    // The music starts quiet; the effects stay at full.
    EXPECT_NE(r.lines[1].find(R"("musicVolume":0.15,"effectsVolume":1,)"), std::string::npos);
    // The whole line is compared, so an extra call or another order fails too. The menu opens at 3
    // s and asks for its banner a second later, so at 3.1 s the banner isn't in the list yet.
    EXPECT_EQ(r.lines[2], R"({"calls":[{"what":"musicVolume","args":[0.15]},)"
                          R"({"what":"analytics","args":["Scrubbledom:Main_screen"]},)"
                          R"({"what":"playMusic","args":["BG.mp3",true]}]})");
}

TEST(Driver, BeforeThreeSecondsTheSplashIsStillUp) {
    const Outcome r = run("advance 2.9\ndump\n");
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_NE(r.lines[0].find(R"("scene":"SplashScene")"), std::string::npos);
    EXPECT_NE(r.lines[0].find(R"("texture":"splash_bg.png")"), std::string::npos);
}

TEST(Driver, ABadLineIsRefusedByNameBeforeAnythingRuns) {
    const auto file = std::filesystem::path(testing::TempDir()) / "mossgrove-bad.script";
    // Each is the second line of a script after a dump; a file with it runs nothing, and read
    // from standard input it stops the run there.
    const char* lines[] = {
        "advance", "jump 3", "tap 1 x", "drag 0 0 1 1 0", "advance -1",
        // Time without end, and time that overflows into nothing.
        "advance 1e12", "frames 1e12", "advance 1e300", "frames 1e300", "advance 3600.1",
        "frames 216001", "frames 2.5", "frames -1", "drag 0 0 1 1 2.5", "drag 0 0 1 1 1e9",
        // Not numbers a line can hold.
        "advance nan", "frames inf", "tap inf 0", "tap 0 -nan", "advance 1e400",
        // A level is a whole number from 1 to 11.
        "level 1e10", "level 1.9", "level 0", "level -1", "level 12",
        // A finger within reach of the screen: never where parked things are kept.
        "tap 1e39 0", "down 0 1e39", "move 10000.5 0", "up 0 -10001", "cancel 100000 100000",
        "tap 100000 100000", "drag 0 0 1e20 0 3"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const std::string script = std::string("dump\n") + line + "\n";
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before the run opens it.
        std::ofstream(file) << script;
        const Outcome fromFile = run("", {"--script", file.string()});
        EXPECT_EQ(fromFile.status, 2);
        EXPECT_TRUE(fromFile.lines.empty());
        EXPECT_NE(fromFile.err.find(std::string("line 2 (\"") + line + "\")"), std::string::npos)
            << fromFile.err;
        // The dump after the bad line shows that the run stops there: were the line merely
        // skipped, two lines would be printed instead of one.
        const Outcome fromInput = run(script + "dump\n");
        EXPECT_EQ(fromInput.status, 2);
        EXPECT_EQ(fromInput.lines.size(), 1u);
        // Both ways of reading a script must give the same message, so the error can't mention
        // where the script came from.
        EXPECT_EQ(fromInput.err, fromFile.err);
    }
}

// An autoplay line that cannot run says what is wrong with it, by the word, in one line.
TEST(Driver, ABadAutoplayLineSaysWhatIsWrongWithIt) {
    // Each why is a fragment of the message, quoting the word as it was typed, so 1e12 stays 1e12.
    // A lone record counts as the option and leaves the seconds missing, while soon is taken for
    // the seconds and fails as a number. A second record is refused like any unknown word.
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"autoplay", "needs the most game seconds it may play"},
        {"autoplay record", "needs the most game seconds it may play"},
        {"autoplay soon", "\"soon\" is not a finite number"},
        {"autoplay nan", "\"nan\" is not a finite number"},
        {"autoplay 1e400", "\"1e400\" is not a finite number"},
        {"autoplay 0", "more than 0 and at most 3600 game seconds, not 0"},
        {"autoplay -5", "more than 0 and at most 3600 game seconds, not -5"},
        {"autoplay 3600.5", "more than 0 and at most 3600 game seconds, not 3600.5"},
        {"autoplay 1e12 1", "more than 0 and at most 3600 game seconds, not 1e12"},
        {"autoplay 10 12", "a level is a whole number from 1 to 11, not 12"},
        {"autoplay 10 1.5 record", "a level is a whole number from 1 to 11, not 1.5"},
        {"autoplay 10 x", "\"x\" is not a finite number"},
        {"autoplay 10 1 fast", "its seconds, a level and record, not \"fast\""},
        {"autoplay 10 1 record record", "its seconds, a level and record, not \"record\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Outcome r = run(std::string("dump\n") + c.line + "\ndump\n");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.lines.size(), 1u);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find(std::string("line 2 (\"") + c.line + "\")"), std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
    }
    // The bounds themselves run.
    for (const char* line :
         {"autoplay 0.001", "autoplay 0.5 1", "autoplay 0.5 record", "autoplay 0.5 1 record"}) {
        SCOPED_TRACE(line);
        const Outcome r = run(std::string(line) + "\n");
        EXPECT_EQ(r.status, 0) << r.err;
        // The report is looked for in the last line, so whatever a run prints before it doesn't
        // matter here.
        EXPECT_NE(r.lines.back().find("{\"autoplay\":"), std::string::npos);
    }
}

TEST(Driver, AHugeBadLineIsShownOnlyByItsStart) {
    // The process id in the name keeps test processes that run side by side from writing to each
    // other's file.
    const auto file = std::filesystem::path(testing::TempDir()) /
                      ("mossgrove-huge-" + std::to_string(::getpid()) + ".script");
    // 4 shifted left by 20 is 4194304 bytes, far more than an error message should ever repeat.
    const std::size_t big = 4u << 20;
    // The padding stands in a different place each time: the command word, an argument, the digits
    // of a number, the gap between words. In the last case "jump " and 74 letters fill 79 bytes,
    // so the two-byte character takes bytes 80 and 81 and a cut after byte 80 would halve it.
    const struct {
        std::string line;
        const char* why;
    } cases[] = {
        {std::string(big, 'x'), "unknown command"},
        {"tap 1 " + std::string(big, 'y'), "is not a finite number"},
        {"frames 1" + std::string(big, '0'), "is not a finite number"},
        {"jump" + std::string(big, ' ') + "3", "unknown command"},
        // Cut before a character, not through it.
        {"jump " + std::string(74, 'a') + "\xc3\xa9" + std::string(big, 'b'), "unknown command"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 12));
        const std::string script = "dump\n" + c.line + "\n";
        std::ofstream(file) << script;
        // Both runs finish before the first pass of the loop, and the list holding their outcomes
        // lives until the loop ends, so the reference stays valid.
        for (const Outcome& r : {run("", {"--script", file.string()}), run(script)}) {
            EXPECT_EQ(r.status, 2);
            // The cap also limits what a failing test prints: without substr a failure could put
            // megabytes into the log.
            EXPECT_LT(r.err.size(), 400u) << r.err.substr(0, 400);
            EXPECT_NE(r.err.find("line 2 (\"" + c.line.substr(0, 40)), std::string::npos)
                << r.err.substr(0, 400);
            // The size is that of the whole line without its newline, not of the part shown. The
            // jump with spaces, for instance, counts 4 + 4194304 + 1 = 4194309 bytes.
            EXPECT_NE(r.err.find(std::to_string(c.line.size()) + " bytes in all"),
                      std::string::npos)
                << r.err.substr(0, 400);
            EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err.substr(0, 400);
            // Half a character directly before the dots would mean that the cut went through it.
            EXPECT_EQ(r.err.find("\xc3..."), std::string::npos);
        }
    }
    std::filesystem::remove(file);
}

TEST(Driver, TheLinesAtTheBoundsStillRun) {
    // The coordinates reach 10000 on either side of zero, and the drag has the fewest steps, one.
    // A drag leaves the finger down, so the up after it ends that touch. Only state prints, hence
    // the single line.
    const Outcome r = run("advance 0\nframes 0\nlevel 1\ntap -10000 10000\ndrag 10000 0 0 -10000 "
                          "1\nup 0 0\nadvance 0.5\nframes 3\nstate\n");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 1u);
}

TEST(Driver, AScriptThatIsNoFileIsRefused) {
    const auto dir = std::filesystem::path(testing::TempDir()) / "mossgrove-script-dir";
    std::filesystem::create_directories(dir);
    // A directory exists but can't be read as a script, and the second path doesn't exist at all;
    // both must end the same way, with the path in the message.
    for (const std::string& script : {dir.string(), (dir / "missing").string()}) {
        const Outcome r = run("", {"--script", script});
        EXPECT_EQ(r.status, 2) << script;
        EXPECT_TRUE(r.lines.empty());
        EXPECT_NE(r.err.find(script), std::string::npos) << r.err;
    }
}

TEST(Driver, CommentsAndBlankLinesAreSkippedAndRunsRepeat) {
    const std::string script = "# a comment\n\nadvance 1\ntap 500 300\ndrag 10 10 400 300 5\n"
                               "up 400 300\nback\nbackground\nforeground\nadvance 3\ndump\nstate\n";
    // The two runs share one process, so equal output shows both that the seed fixes the random
    // draws and that the first run leaves nothing behind that the second would print.
    const Outcome a = run(script, {"--seed", "7"});
    const Outcome b = run(script, {"--seed", "7"});
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(a.lines.size(), 2u);
    EXPECT_EQ(a.lines, b.lines);
    // The foreground hook with the sound on brings the music back to full.
    EXPECT_NE(a.lines[1].find(R"("musicVolume":1,)"), std::string::npos);
}

TEST(Driver, SettingsFileIsWrittenAtLaunch) {
    const auto file = std::filesystem::path(testing::TempDir()) / "mossgrove-driver" / "settings";
    std::filesystem::remove_all(file.parent_path());
    std::filesystem::create_directories(file.parent_path());
    const std::string garbage = "\x01garbage that is no settings file";
    std::ofstream(file) << garbage;
    testing::internal::CaptureStderr();
    const Outcome r = run("state\n", {"--settings", file.string()});
    // The capture ends before the first assertion, since a failing ASSERT_EQ returns from the test
    // and would leave standard error captured. The notice is sought here because the err stream
    // given to runMain doesn't receive what is written to the process's own standard error.
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(r.status, 0) << r.err;
    // A second store opened on the same file reads what the run left on disk, not what it held in
    // memory.
    engine::SettingsStore stored(file);
    EXPECT_FLOAT_EQ(stored.getFloat("adScaleRatio"), 1.0f);
    // The launch value is false, so has is asked instead of the value: it tells a stored false
    // from a key that was never written.
    EXPECT_TRUE(stored.has("isRequestedHint"));
    // What the launch could not read is kept beside, and said once.
    std::ifstream bad(file.string() + ".bad");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bad), {}), garbage);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(file.string() + ".bad"), std::string::npos) << said;
}

// Reading aloud is off unless the settings key or the option switch it on; `state` says which.
TEST(Driver, StateSaysWhetherLinesAreReadAloud) {
    const auto dir = std::filesystem::path(testing::TempDir()) / "mossgrove-read-aloud";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The option can only switch reading on: with it, a stored false still ends as true. Without
    // it the stored value decides, and a missing key counts as off.
    const struct {
        bool option;
        const char* stored; // "" for a settings store without the key
        bool on;
    } cases[] = {{false, "", false},
                 {true, "", true},
                 {false, "true", true},
                 {false, "false", false},
                 {true, "false", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.option ? "--read-aloud, " : "") + "stored " + c.stored);
        const auto file = dir / "settings";
        // The file of the case before must go, or its readAloud key would still be there for a
        // case that wants none.
        std::filesystem::remove(file);
        if (*c.stored) {
            engine::SettingsStore s(file);
            s.setBool("readAloud", std::string(c.stored) == "true");
            // The value has to be on disk before the run opens the same file.
            s.flush();
        }
        std::vector<std::string> args{"--settings", file.string()};
        if (c.option) args.push_back("--read-aloud");
        const Outcome r = run("state\n", args);
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_EQ(r.lines.size(), 1u);
        // The key that follows is part of the search, so the value must be exactly true or false,
        // with nothing after it.
        EXPECT_NE(r.lines[0].find(std::string(R"("readAloud":)") + (c.on ? "true" : "false") +
                                  R"(,"dispatchEnabled")"),
                  std::string::npos)
            << r.lines[0];
    }
    // The last case ran with the option on, so the flag is cleared here before other tests in the
    // process can meet it.
    game::setReadAloudForced(false);
    std::filesystem::remove_all(dir);
}

// A recording says how to play it again with the options that change what the game does.
TEST(Driver, ARecordingSaysHowToPlayItAgainWithTheSameOptions) {
    // mkdtemp replaces the six X in place, so dir must be writable and afterwards holds the name
    // of the folder it made.
    std::string dir = (std::filesystem::temp_directory_path() / "mossgrove-record-XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    const struct {
        bool gate, readAloud;
        const char* line;
    } cases[] = {
        {false, false, "#   mossgrove --headless --seed 7 --script session.txt"},
        {true, false, "#   mossgrove --headless --seed 7 --parental-gate --script session.txt"},
        {false, true, "#   mossgrove --headless --seed 7 --read-aloud --script session.txt"},
        {true, true,
         "#   mossgrove --headless --seed 7 --parental-gate --read-aloud --script session.txt"},
    };
    for (const auto& c : cases) {
        // The flags aren't passed to open below, so the header has to take them from this
        // process-wide state.
        game::setGrownUpGateForced(c.gate);
        game::setReadAloudForced(c.readAloud);
        const auto file = std::filesystem::path(dir) / "session.txt";
        {
            // The inner block destroys the recording before the file is read back, so the test
            // sees the file as a finished recording leaves it.
            app::Recording r;
            std::string why;
            ASSERT_TRUE(r.open(file, 7, 0, &why)) << why;
        }
        std::ifstream in(file);
        // The first line is read only to get past it; the command to play the session again is the
        // second.
        std::string first, second;
        std::getline(in, first);
        std::getline(in, second);
        EXPECT_EQ(second, c.line);
    }
    game::setGrownUpGateForced(false);
    game::setReadAloudForced(false);
    std::filesystem::remove_all(dir);
}

TEST(Driver, UnknownOptionsAreRefused) {
    // The option is one the program knows, but its value isn't a number; the error must name the
    // option.
    const Outcome r = run("", {"--seed", "abc"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--seed"), std::string::npos);
}

} // namespace

namespace {

TEST(Driver, LevelOpensTheLevelAtOnceAsTheMapWould) {
    const Outcome viaCommand = run("level 1\ndump\n");
    ASSERT_EQ(viaCommand.status, 0) << viaCommand.err;
    // A time of 0 shows that the level opened without any game time passing, so without the splash
    // or the menu.
    EXPECT_NE(viaCommand.lines[0].find(R"("t":0,"scene":"RoomCleaningView1")"), std::string::npos);
    const Outcome viaOption = run("state\n", {"--level", "1"});
    ASSERT_EQ(viaOption.status, 0) << viaOption.err;
    EXPECT_NE(viaOption.lines[0].find(R"("WhichLevel":1)"), std::string::npos);
    // A level that is not there is refused before anything runs.
    EXPECT_EQ(run("dump\n", {"--level", "12"}).status, 2);
    const Outcome bad = run("dump\nlevel 12\n");
    EXPECT_EQ(bad.status, 2);
}

} // namespace

namespace {

// What a listener that claims every touch hears, with the frame of each counted from `start`.
class DriverTouches : public testing_support::Stage {
  protected:
    void SetUp() override {
        Stage::SetUp();
        engine::Node* pad = add(scene);
        engine::TouchListener l;
        // Builds a handler that records its own name, the point and the frame, such as "down
        // 30.000000 40.000000 @0".
        const auto note = [this](const char* what) {
            return [this, what](engine::Touch& t) {
                heard.push_back(std::string(what) + " " + std::to_string(t.location.x) + " " +
                                std::to_string(t.location.y) + " @" +
                                std::to_string(frame() - start));
            };
        };
        // This phase needs its own lambda because it must return a value: true claims the touch,
        // and the moves and the release are then delivered here as well.
        l.began = [note](engine::Touch& t) {
            note("down")(t);
            return true;
        };
        l.moved = note("move");
        l.ended = note("up");
        // No handler is set for a cancelled touch, so the Cancelled phase that closes each case
        // below adds nothing to heard.
        engine::Director::instance().events().addTouchListener(pad, std::move(l));
    }
    // Rounds to the nearest frame, since a time summed from steps of 1/60 s may fall a hair short
    // of a whole frame and would be cut to the one before.
    static long frame() { return std::lround(engine::Director::instance().time() * 60); }
    std::vector<std::string> heard;
    long start = 0;
};

TEST_F(DriverTouches, TapAndDragDeliverTheirPointsFrameByFrame) {
    // Formats a point just as the fixture's note does, with the six decimals of std::to_string;
    // the two must change together.
    const auto at = [](double x, double y, long f) {
        return std::to_string(x) + " " + std::to_string(y) + " @" + std::to_string(f);
    };
    // The drag over four steps goes (110 - 10) / 4 = 25 across and (220 - 20) / 4 = 50 up each
    // time. Its first move shares frame 0 with the press and its fourth falls on frame 3, so with
    // the frame after that one the drag takes 4.
    const struct {
        const char* line;
        std::vector<std::string> heard;
        long framesAfter;
    } cases[] = {
        {"tap 30 40", {"down " + at(30, 40, 0), "up " + at(30, 40, 1)}, 1},
        // N evenly spaced moves, the last on the second point, a frame after each; no up.
        {"drag 10 20 110 220 4",
         {"down " + at(10, 20, 0), "move " + at(35, 70, 0), "move " + at(60, 120, 1),
          "move " + at(85, 170, 2), "move " + at(110, 220, 3)},
         4},
        {"drag 5 5 65 -55 1", {"down " + at(5, 5, 0), "move " + at(65, -55, 0)}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        heard.clear();
        start = frame();
        std::ostringstream out;
        // The driver works on the stage the fixture has set up, which is how its touches reach the
        // listening pad.
        app::Driver driver(out, nullptr);
        std::string why;
        const auto command = app::parseCommand(c.line, &why);
        ASSERT_TRUE(command) << why;
        driver.run(*command);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(frame() - start, c.framesAfter);
        // Let the finger go before the next case.
        engine::Director::instance().events().dispatchTouch(
            engine::EventDispatcher::Phase::Cancelled, 0, {0, 0});
    }
}

TEST(Driver, TheSeedDecidesTheMenusRandomSceneryAndRepeats) {
    // The menu opens at 3 s and the frog jumps for half a second after a wait of 1 to 1.5 s,
    // drawn at random: at 4.5 s it is somewhere along its jump.
    const std::string script = "advance 4.5\ndump\n";
    const Outcome one = run(script, {"--seed", "1"});
    ASSERT_EQ(one.status, 0) << one.err;
    ASSERT_EQ(one.lines.size(), 1u);
    EXPECT_NE(one.lines[0].find(R"("scene":"Main_screen")"), std::string::npos);
    EXPECT_EQ(run(script, {"--seed", "1"}).lines, one.lines);
    EXPECT_EQ(run(script).lines, one.lines) << "1 is the default seed";
    // Without this check a seed that was read and then ignored would pass the comparisons above.
    EXPECT_NE(run(script, {"--seed", "2"}).lines, one.lines);
}

} // namespace

// --speed counts the game time the commands ran (a tap takes a frame), and its ratio to the
// time that took.
TEST(Driver, SpeedReportsTheGameTimeRunAndHowManyTimesRealTime) {
    // The commands run 2 s, one frame for the tap and 30 more: 2 + 31/60 = 2.517 s. The dump takes
    // no game time, and the speed report comes after its line.
    const Outcome r = run("advance 2\ntap 10 10\nframes 30\ndump\n", {"--speed"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 2u);
    // The real seconds and the ratio depend on the machine, so only their form is fixed; the ratio
    // must be a whole number.
    const std::regex speed(
        R"(\{"speed":\{"gameSeconds":2\.517,"seconds":[0-9.e-]+,"realTime":([0-9]+)\}\})");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(r.lines[1], m, speed)) << r.lines[1];
    EXPECT_GT(std::stol(m[1]), 0);
}
