#include "render/render_support.h"

#include "app/cli.h"
#include "app/driver.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace {

// The game's own start-up, drawn into a file with no window shown.
class Screenshot : public render_support::Drawing {
  protected:
    std::filesystem::path file(const char* name) {
        return std::filesystem::path(testing::TempDir()) /
               (std::string(name) + std::to_string(getpid()) + ".png");
    }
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
        std::filesystem::remove(shot);
        return bytes;
    };
    const std::string one = picture("1");
    ASSERT_FALSE(one.empty());
    EXPECT_EQ(picture("1"), one);
    EXPECT_NE(picture("2"), one);
}

TEST_F(Screenshot, AtWithoutAFileOrBeyondAnHourIsRefused) {
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(app::runMain({"mossgrove", "--at", "2"}, in, out, err), 2);
    for (const char* at : {"soon", "1e12", "3600.5", "nan", "-1"})
        EXPECT_EQ(app::runMain({"mossgrove", "--screenshot", "x.png", "--at", at}, in, out, err), 2)
            << at;
}

} // namespace
