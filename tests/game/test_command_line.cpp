/*
 * Checks the command line from three sides: what a run prints and returns, whether the documents
 * and the parser name the same options, and how the built game behaves without a display. The
 * first two call the app's code in this process with string streams for its input and output, so
 * no child is needed. The display tests start the real executable with a rewritten environment,
 * then poll it until it ends or a condition holds. Those tests share a scratch folder that holds
 * the child's log and settings.
 */
#include "app/cli.h"
#include "app/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable itself.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// A file that can't be opened reads as an empty string, so a search for expected text in it finds
// nothing.
std::string readFile(const fs::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The status here is what runMain returns, not a wait status as the spawned game gives.
struct Outcome {
    int status;
    std::string out, err;
};

// The arguments come by value so that the program name can go in front, where argv[0] would be.
// Standard input is an empty stream: a run that reads it meets the end at once instead of waiting.
Outcome run(std::vector<std::string> args) {
    args.insert(args.begin(), "mossgrove");
    std::istringstream in;
    std::ostringstream out, err;
    const int status = app::runMain(args, in, out, err);
    return {status, out.str(), err.str()};
}

// Every --option named in the text.
std::set<std::string> optionsIn(const std::string& text) {
    std::set<std::string> names;
    // A name ends at the first character that is neither a lower-case letter nor a dash:
    // "--screenshot x.png" gives "--screenshot". A bare row of dashes gives nothing, as a letter
    // must follow the first two.
    const std::regex option("--[a-z][a-z-]*");
    for (auto i = std::sregex_iterator(text.begin(), text.end(), option);
         i != std::sregex_iterator(); ++i)
        names.insert(i->str());
    return names;
}

std::set<std::string> tableNames() {
    std::set<std::string> names;
    for (const app::OptionInfo& o : app::optionTable())
        names.insert(o.name);
    return names;
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, app::helpText());
    EXPECT_EQ(help.err, "");
    // The version CMake's project() declares.
    std::smatch m;
    // The text needs a name of its own: the match keeps iterators into it, and m[1] is read
    // further down.
    const std::string cmake = readFile(fs::path(MOSSGROVE_SOURCE_DIR) / "CMakeLists.txt");
    ASSERT_TRUE(std::regex_search(cmake, m, std::regex(R"(project\(Mossgrove VERSION ([0-9.]+))")));
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "mossgrove " + m[1].str() + "\n");
    EXPECT_EQ(version.err, "");
    // Refused lines still go to stderr, with the usage.
    const Outcome bad = run({"--helpp"});
    // One letter too many is enough for a refusal.
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find(app::usage()), std::string::npos);
}

TEST(CommandLine, BadValuesAreRefusedWithTheUsage) {
    const struct {
        std::vector<std::string> args;
        const char* named; // what the reason must name
    } cases[] = {
        {{"--level", "0"}, "\"0\""},
        {{"--level", "12"}, "\"12\""},
        {{"--level", "x"}, "\"x\""},
        {{"--level", "-1"}, "\"-1\""},
        {{"--level", "1.5"}, "\"1.5\""},
        {{"--level", "99999999999"}, "\"99999999999\""},
        {{"--level"}, "--level needs a value"},
        {{"--seed", "abc"}, "\"abc\""},
        {{"--seed", "-1"}, "\"-1\""},
        {{"--screenshot", "x.png", "--at", "-1"}, "\"-1\""},
        {{"--screenshot", "x.png", "--at", "3600.5"}, "\"3600.5\""},
        {{"--screenshot", "x.png", "--at", "nan"}, "\"nan\""},
        {{"--at", "2"}, "--at goes with --screenshot"},
        {{"--record", "bug.txt"}, "--record is for the window"},
        {{"--screenshot", "x.png", "--speed"}, "--speed goes with --headless"},
        {{"--levels", "1"}, "\"--levels\""},
    };
    for (const auto& c : cases) {
        // With --headless in front, each case fails for its own reason: --record is refused for
        // lack of a window, and --at for lack of --screenshot. The --speed case expects a refusal
        // even so, because the --screenshot after it is there too.
        std::vector<std::string> args{"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::string line;
        for (const std::string& a : c.args)
            line += a + " ";
        SCOPED_TRACE(line);
        const Outcome r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        // Why, in one line, then the usage.
        EXPECT_TRUE(r.err.starts_with("mossgrove: ")) << r.err;
        // The name must stand before the first line break, so in the reason and not in the usage
        // below it. A name that is missing fails too, since npos is greater than any position.
        EXPECT_LT(r.err.find(c.named), r.err.find('\n')) << r.err;
        EXPECT_EQ(r.err.substr(r.err.find('\n') + 1), app::usage()) << r.err;
    }
}

// A level in range that is not built yet is refused in one line naming the range and the
// levels that can be played.
TEST(CommandLine, ALevelNotBuiltYetNamesTheBuiltOnes) {
    // The loop below passes over levels that run, so this makes sure that level 1 is among them. A
    // status other than 0 counts as true.
    ASSERT_FALSE(run({"--headless", "--level", "1"}).status) << "level 1 is built";
    for (int n = 1; n <= 11; ++n) {
        const Outcome r = run({"--headless", "--level", std::to_string(n)});
        // A level that runs is built and has no message to check, so the test holds as more levels
        // are built.
        if (r.status == 0) continue;
        SCOPED_TRACE(n);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.err.starts_with("mossgrove: level " + std::to_string(n) +
                                      " of 1 to 11 is not built yet; the built ones are 1"))
            << r.err;
        // One line break in all: unlike a bad value, an unbuilt level is refused without the
        // usage.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(CommandLine, TheReadmeTheHelpAndTheParserAgreeOnEveryOption) {
    const std::string readme = readFile(fs::path(MOSSGROVE_SOURCE_DIR) / "README.md");
    const auto start = readme.find("\n## Command line\n");
    ASSERT_NE(start, std::string::npos);
    // The search starts one past the heading's own line break so as not to find that heading
    // again. If no section follows, the huge count is cut to the end of the text.
    const std::string section = readme.substr(start, readme.find("\n## ", start + 1) - start);
    const std::string help = app::helpText();
    const std::set<std::string> names = tableNames();
    // Comparing whole sets catches both an option left out of the text and one the table no longer
    // has.
    EXPECT_EQ(optionsIn(section), names);
    EXPECT_EQ(optionsIn(help), names);

    // The README's synopsis is the usage, line for line.
    std::istringstream usage(app::usage());
    for (std::string line; std::getline(usage, line);) {
        // What stands before the program's name is dropped, as the README indents each line by
        // four spaces instead. Every line of the usage must therefore hold that name: without it
        // substr throws.
        line = line.substr(line.find("mossgrove"));
        EXPECT_NE(section.find("\n    " + line + "\n"), std::string::npos) << line;
    }
    for (const app::OptionInfo& o : app::optionTable()) {
        SCOPED_TRACE(o.name);
        const std::string spelled =
            std::string(o.name) + (o.value ? std::string(" ") + o.value : "");
        // One bullet in the README, one line in --help.
        EXPECT_NE(section.find("\n- `" + spelled + "`: "), std::string::npos);
        // The space after the name keeps a longer option that begins the same way from passing for
        // this one.
        EXPECT_NE(help.find("\n  " + spelled + " "), std::string::npos);
        EXPECT_NE(help.find(std::string(o.help) + "\n"), std::string::npos);
        // The parser takes it, with its value when it has one.
        std::vector<std::string> args{"mossgrove", o.name};
        // Every value but a FILE is tried as "1", so a new option that doesn't take 1 needs a case
        // of its own here.
        if (o.value) args.push_back(std::string(o.value) == "FILE" ? "x" : "1");
        // Alone, --at and --speed would be refused, so each gets the option it goes with.
        if (std::string(o.name) == "--at") args.insert(args.end(), {"--screenshot", "x.png"});
        if (std::string(o.name) == "--speed") args.push_back("--headless");
        app::Options parsed;
        std::ostringstream err;
        EXPECT_TRUE(app::parseOptions(args, &parsed, err)) << err.str();
    }
    app::Options parsed;
    std::ostringstream err;
    ASSERT_TRUE(app::parseOptions({"mossgrove", "--autoplay", "--level", "2"}, &parsed, err));
    EXPECT_TRUE(parsed.autoplay);
    EXPECT_EQ(parsed.level, 2);
}

// The built game in a child process with the given changes to this environment (a value of
// null removes the variable); its stderr goes to `log`.
pid_t spawnGame(const std::vector<std::string>& args,
                const std::vector<std::pair<std::string, const char*>>& changes,
                const fs::path& log) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool changed = false;
        for (const auto& c : changes)
            changed = changed || c.first == name;
        // Changed variables are left out here and added below only if they have a value. That way
        // a new value replaces the inherited one, and no name appears twice.
        if (!changed) env.push_back(entry);
    }
    for (const auto& [name, value] : changes)
        if (value) env.push_back(name + "=" + value);
    std::vector<std::string> argv{std::string(MOSSGROVE_BUILD_DIR) + "/mossgrove"};
    argv.insert(argv.end(), args.begin(), args.end());
    // The pointers lead into the strings' own buffers, so the vectors must stay alive and
    // unaltered until the spawn is done. The null at the end marks where the list stops.
    const auto pointers = [](std::vector<std::string>& v) {
        std::vector<char*> p;
        for (std::string& s : v)
            p.push_back(s.data());
        p.push_back(nullptr);
        return p;
    };
    auto argp = pointers(argv);
    auto envp = pointers(env);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int r = posix_spawn(&pid, argp[0], &files, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    // posix_spawn returns its error rather than setting errno. Callers must check for -1 before
    // they use the result, as kill takes -1 to mean every process it may signal.
    return r == 0 ? pid : -1;
}

// The child's wait status once it ends, or nothing if it is still running after `limit`
// (then it is killed).
std::optional<int> waitFor(pid_t pid, std::chrono::seconds limit,
                           const std::function<bool()>& until = {}) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        // Here the child is left running, and the caller still has to wait for it. Its end is
        // looked for first, so a child already seen to have ended gives its status even if the
        // condition holds.
        if (until && until()) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    // Collects the killed child so that it doesn't stay behind as a zombie; its status is of no
    // more use.
    waitpid(pid, &status, 0);
    return std::nullopt;
}

class NoDisplay : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test runs that go on at the same time out of each other's folders.
        dir = fs::path(testing::TempDir()) / ("mossgrove-display-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // No desktop session (nor the default Wayland socket); the window's GL drivers leave their own
    // leaks behind at exit.
    std::vector<std::pair<std::string, const char*>> noSession(const char* driver) const {
        // A null driver removes SDL_VIDEODRIVER too, which leaves the choice to SDL. The
        // ASAN_OPTIONS entry takes the place of whatever options were inherited.
        return {{"DISPLAY", nullptr},         {"WAYLAND_DISPLAY", nullptr},
                {"XDG_RUNTIME_DIR", nullptr}, {"SDL_VIDEODRIVER", driver},
                {"SDL_AUDIODRIVER", "dummy"}, {"ASAN_OPTIONS", "detect_leaks=0"}};
    }
    fs::path dir;
};

TEST_F(NoDisplay, TheWindowSaysSoAndExits) {
    const fs::path log = dir / "stderr";
    const pid_t pid =
        spawnGame({"--settings", (dir / "settings").string()}, noSession(nullptr), log);
    ASSERT_GT(pid, 0);
    const auto status = waitFor(pid, std::chrono::seconds(60));
    ASSERT_TRUE(status) << "still running with no display";
    // The exit code means something only after a normal exit, so a child ended by a signal stops
    // the test here.
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    // That one line and nothing else, nothing from the video layer before it.
    EXPECT_EQ(readFile(log), "mossgrove: no display found; the window needs a desktop session "
                             "(--screenshot and --headless need none)\n");
    // It stopped before the game launched.
    EXPECT_FALSE(fs::exists(dir / "settings"));
}

TEST_F(NoDisplay, TheOffscreenDriverAskedForStillPlays) {
    const fs::path log = dir / "stderr", settings = dir / "settings";
    const pid_t pid = spawnGame({"--settings", settings.string()}, noSession("offscreen"), log);
    ASSERT_GT(pid, 0);
    // The launch writes the settings; then the window is in its loop, where a TERM is a quit.
    const auto early = waitFor(pid, std::chrono::seconds(60), [&] { return fs::exists(settings); });
    ASSERT_FALSE(early) << "ended before launching: " << readFile(log);
    kill(pid, SIGTERM);
    const auto status = waitFor(pid, std::chrono::seconds(60));
    ASSERT_TRUE(status);
    // Status 0 after a normal exit shows that the game handled the TERM itself, as the signal's
    // default action would have ended it without an exit code.
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << readFile(log);
    EXPECT_EQ(readFile(log).find("no display"), std::string::npos);
}

} // namespace
