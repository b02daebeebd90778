#include "render/render_support.h"

#include "app/cli.h"
#include "app/driver.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The game's own start-up, drawn into a file with no window shown.
class Screenshot : public render_support::Drawing {
  protected:
    // The process id keeps parallel runs apart, but the same name gives the same path within one
    // process, so a file must be removed before its name is used again.
    std::filesystem::path file(const char* name) {
        return std::filesystem::path(testing::TempDir()) /
               (std::string(name) + std::to_string(getpid()) + ".png");
    }
    // Checks that the file loads and has the full frame size, not what it shows. A file that
    // doesn't load stays on disk, because the assertion returns before the removal.
    static void expectPicture(const std::filesystem::path& p) {
        engine::sdl::SurfacePtr s(IMG_Load(p.c_str()));
        ASSERT_NE(s, nullptr) << p;
        EXPECT_EQ(s->w, 1024);
        EXPECT_EQ(s->h, 768);
        std::filesystem::remove(p);
    }
};

TEST_F(Screenshot, CommandLineRunsToTheTimeAndWritesThePicture) {
    const auto shot = file("cli");
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(
        app::runMain({"mossgrove", "--screenshot", shot.string(), "--at", "0.5"}, in, out, err), 0)
        << err.str();
    expectPicture(shot);
}

TEST_F(Screenshot, DriverCommandReportsTheFileAndItsDrawCalls) {
    const auto shot = file("driver");
    std::istringstream in("advance 0.5\nscreenshot " + shot.string() + "\n");
    std::ostringstream out, err;
    EXPECT_EQ(app::runMain({"mossgrove", "--headless"}, in, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("\"written\":true"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\"drawCalls\":"), std::string::npos) << out.str();
    expectPicture(shot);
}

// The built game, run as a child with `args` and `input` on its stdin; its exit status, and
// its stderr in `err`.
int runGame(const std::vector<std::string>& args, const std::string& input, std::string* err) {
    const auto dir = std::filesystem::path(testing::TempDir());
    const auto in = dir / ("game-in-" + std::to_string(getpid()));
    const auto errFile = dir / ("game-err-" + std::to_string(getpid()));
    std::ofstream(in) << input;
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<std::string> argv{std::string(MOSSGROVE_BUILD_DIR) + "/mossgrove"};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> p;
        for (std::string& a : argv)
            p.push_back(a.data());
        p.push_back(nullptr);
        if (!freopen(in.c_str(), "r", stdin) || !freopen("/dev/null", "w", stdout) ||
            !freopen(errFile.c_str(), "w", stderr))
            _exit(127);
        execv(p[0], p.data());
        _exit(127);
    }
    int status = -1;
    if (pid > 0) waitpid(pid, &status, 0);
    std::ifstream e(errFile);
    err->assign(std::istreambuf_iterator<char>(e), {});
    std::filesystem::remove(in);
    std::filesystem::remove(errFile);
    return status;
}

// The game's own process draws, writes and exits cleanly: in the sanitizer build that takes in
// its exit, with the GL driver's own leftovers, and no report may come of it.
TEST_F(Screenshot, TheGameProcessDrawsAndExitsWithNothingOnStderr) {
    const auto shot = file("process");
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::string input;
    } cases[] = {
        {"--screenshot", {"--screenshot", shot.string(), "--at", "1"}, ""},
        {"the driver's screenshot",
         {"--headless"},
         "level 1\nadvance 1\nscreenshot " + shot.string() + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string err;
        const int status = runGame(c.args, c.input, &err);
        ASSERT_TRUE(WIFEXITED(status)) << status << "\n" << err;
        EXPECT_EQ(WEXITSTATUS(status), 0) << err;
        EXPECT_EQ(err, "");
        expectPicture(shot);
    }
}

TEST_F(Screenshot, DriverReportsTheDrawCallsOfTheFrameItDrew) {
    useTestPack();
    // Pictures that alternate cannot share a call: one call for each sprite.
    const char* pictures[] = {"arrow.png", "disc.png", "arrow.png"};
    for (std::size_t i = 0; i < std::size(pictures); ++i) {
        auto s = engine::Sprite::create(pictures[i]);
        s->setPosition(200.0f + 150.0f * static_cast<float>(i), 300);
        scene->addChild(std::move(s));
    }
    const auto shot = file("calls");
    std::ostringstream out;
    app::Driver driver(out, nullptr);
    driver.run({app::Command::Kind::Screenshot, {}, shot.string()});
    // The comma after the 3 is part of the search, so a count such as 30 would not match.
    EXPECT_NE(out.str().find("\"written\":true,\"drawCalls\":3,"), std::string::npos) << out.str();
    expectPicture(shot);
}

// The figures --frame-stats prints at exit, headless and in a screenshot's run, every frame
// drawn: every field, in an order that holds (percentiles rising, the slow frames among all of
// them), and the screens that opened by name, each once.
TEST_F(Screenshot, FrameStatsAreOneLineAtExitWithEveryScreenThatOpened) {
    const auto shot = file("stats");
    const struct {
        std::vector<std::string> args;
        std::string script;
    } runs[] = {{{"mossgrove", "--headless", "--frame-stats"}, "advance 3.5\n"},
                {{"mossgrove", "--screenshot", shot.string(), "--at", "3.5", "--frame-stats"}, ""}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.args[1]);
        std::istringstream in(run.script);
        std::ostringstream out, err;
        ASSERT_EQ(app::runMain(run.args, in, out, err), 0) << err.str();
        const std::string l = out.str();
        ASSERT_TRUE(l.starts_with(R"({"frameStats":{"frames":)")) << l;
        ASSERT_TRUE(l.ends_with("]}}\n")) << l;
        EXPECT_EQ(std::count(l.begin(), l.end(), '\n'), 1) << l;
        auto number = [&](const std::string& key) {
            const auto at = l.find("\"" + key + "\":");
            EXPECT_NE(at, std::string::npos) << key;
            return at == std::string::npos ? -1.0 : std::stod(l.substr(at + key.size() + 3));
        };
        const double frames = number("frames"), p50 = number("p50"), p95 = number("p95"),
                     p99 = number("p99"), max = number("max"), slow = number("over16_7ms"),
                     verySlow = number("over700ms");
        EXPECT_GT(frames, 0);
        EXPECT_GT(p50, 0);
        EXPECT_LE(p50, p95);
        EXPECT_LE(p95, p99);
        EXPECT_LE(p99, max);
        EXPECT_LE(verySlow, slow);
        EXPECT_LE(slow, frames);
        EXPECT_GT(number("firstFrame"), 0);
        const std::regex opening(R"re(\{"screen":"([A-Za-z_0-9]+)","ms":[0-9.]+\})re");
        std::vector<std::string> names;
        const std::string list = l.substr(l.find("\"openings\":["));
        for (auto i = std::sregex_iterator(list.begin(), list.end(), opening);
             i != std::sregex_iterator(); ++i)
            names.push_back((*i)[1]);
        EXPECT_EQ(names, (std::vector<std::string>{"SplashScene", "Main_screen"}));
    }
    expectPicture(shot);
}

TEST_F(Screenshot, TheSeedDecidesTheMenusRandomSceneryAndRepeats) {
    // At 4.5 s the main menu's frog is part way along a jump that began after a random wait.
    const auto picture = [this](const char* seed) {
        const auto shot = file("seed");
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(app::runMain(
                      {"mossgrove", "--screenshot", shot.string(), "--at", "4.5", "--seed", seed},
                      in, out, err),
                  0)
            << err.str();
        std::ifstream f(shot, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // Each call writes to the same path, so removing the file keeps a later run from reading
        // this picture.
        std::filesystem::remove(shot);
        return bytes;
    };
    const std::string one = picture("1");
    // Two unreadable files would both give an empty string and pass as equal. The comparisons
    // below are of whole files, byte for byte, with no tolerance.
    ASSERT_FALSE(one.empty());
    EXPECT_EQ(picture("1"), one);
    EXPECT_NE(picture("2"), one);
}

TEST_F(Screenshot, AtWithoutAFileOrBeyondAnHourIsRefused) {
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(app::runMain({"mossgrove", "--at", "2"}, in, out, err), 2);
    // "nan" is false in every ordered comparison, so a plain test for too small or too large would
    // let it through; "3600.5" is just past the limit.
    for (const char* at : {"soon", "1e12", "3600.5", "nan", "-1"})
        EXPECT_EQ(app::runMain({"mossgrove", "--screenshot", "x.png", "--at", at}, in, out, err), 2)
            << at;
}

} // namespace

namespace {

// The inspector shows in a screenshot only when asked for: the bedroom once its story is over,
// its lamp and things boxed in the state colours, the room's class and phase on a dark plate.
TEST_F(Screenshot, TheInspectorIsDrawnOnlyWhenAskedFor) {
    const auto count = [this](bool inspect) {
        const auto shot = file(inspect ? "inspect" : "plain");
        std::vector<std::string> args{
            "mossgrove", "--screenshot", shot.string(), "--at", "7", "--level", "2"};
        if (inspect) args.push_back("--inspect");
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(app::runMain(args, in, out, err), 0) << err.str();
        engine::sdl::SurfacePtr s(IMG_Load(shot.c_str()));
        std::filesystem::remove(shot);
        struct Counts {
            int available = 0; // the inspector's green for a thing ready to be touched
            int plate = 0;     // its dark plate under the text, top left
        } c;
        if (!s) return c;
        engine::sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGBA32, 0));
        const auto* px = static_cast<const std::uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x) {
                const std::uint8_t* p = px + y * rgba->pitch + x * 4;
                if (std::abs(p[0] - 60) < 8 && std::abs(p[1] - 200) < 8 && std::abs(p[2] - 80) < 8)
                    ++c.available;
                if (x > 10 && x < 100 && y > 12 && y < 30 && p[0] < 120 && p[1] < 120 && p[2] < 120)
                    ++c.plate;
            }
        return c;
    };
    const auto plain = count(false);
    const auto inspected = count(true);
    EXPECT_LT(plain.available, 50);
    EXPECT_GT(inspected.available, plain.available + 400);
    EXPECT_GT(inspected.plate, plain.plate + 500);
}

} // namespace
