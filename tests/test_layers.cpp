// The source tree's includes point one way: app -> game -> engine. engine/ includes nothing from
// game/ or app/, game/ nothing from app/, and a level's folder nothing from another level's; the
// shared machinery in game/levels/ (its files and the kinds of task in kinds/) is open to every
// level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Breach {
    // The including file, from the tree's root; its line number; the include line as written.
    std::string file;
    int line = 0;
    std::string text;
    std::string rule;
};

std::string describe(const std::vector<Breach>& breaches) {
    std::string s;
    for (const Breach& b : breaches)
        s += "\n  " + b.file + ":" + std::to_string(b.line) + ": " + b.text + "  (" + b.rule + ")";
    return s;
}

// "game/levels/room1/x.h" -> "room1"; empty for what is not in a level's folder (the shared
// machinery, the kinds of task among it).
std::string levelFolder(const fs::path& p) {
    auto it = p.begin();
    if (it == p.end() || *it != "game") return {};
    if (++it == p.end() || *it != "levels") return {};
    if (++it == p.end()) return {};
    const fs::path folder = *it;
    if (folder == "kinds") return {};
    return ++it == p.end() ? std::string{} : folder.string();
}

std::string top(const fs::path& p) {
    return p.empty() ? std::string{} : p.begin()->string();
}

// What an include names, from the tree's root: beside the including file when it is there or
// starts with a dot (a relative include), else as the project writes them, from the root.
fs::path target(const fs::path& root, const fs::path& from, const std::string& name) {
    const fs::path beside = from.parent_path() / name;
    if (name.starts_with('.') || fs::exists(root / beside)) return beside.lexically_normal();
    return fs::path(name).lexically_normal();
}

// The rule an include from `from` to `to` breaks; empty when it keeps them all.
std::string broken(const fs::path& from, const fs::path& to) {
    const std::string a = top(from), b = top(to);
    if (a == "engine" && (b == "game" || b == "app"))
        return "engine/ includes nothing from game/ or app/";
    if (a == "game" && b == "app") return "game/ includes nothing from app/";
    const std::string mine = levelFolder(from), theirs = levelFolder(to);
    if (!mine.empty() && !theirs.empty() && mine != theirs)
        return "a level's folder includes nothing from another level's";
    return {};
}

// Every include under engine/ and game/ that breaks a rule, with `scanned` set to how many
// source files were read.
std::vector<Breach> breaches(const fs::path& root, int* scanned) {
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<Breach> found;
    *scanned = 0;
    for (const char* part : {"engine", "game"}) {
        if (!fs::is_directory(root / part)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root / part)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            ++*scanned;
            const fs::path from = fs::relative(e.path(), root);
            std::ifstream in(e.path());
            int n = 0;
            for (std::string line; std::getline(in, line);) {
                ++n;
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const std::string rule = broken(from, target(root, from, m[1]));
                if (!rule.empty()) found.push_back({from.generic_string(), n, line, rule});
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const Breach& a, const Breach& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return found;
}

TEST(Layers, TheSourceTreeKeepsThem) {
    int scanned = 0;
    const std::vector<Breach> found = breaches(MOSSGROVE_SOURCE_DIR, &scanned);
    // A wrong root would find nothing wrong in nothing at all.
    EXPECT_GT(scanned, 100) << "the sources were not found under " << MOSSGROVE_SOURCE_DIR;
    EXPECT_TRUE(found.empty()) << found.size() << " includes break the layers:" << describe(found);
}

// A small tree of its own: each file includes one thing, and breaks a rule or keeps them.
TEST(Layers, EachBadIncludeIsNamedByFileAndLine) {
    struct Case {
        const char* file;
        const char* include;
        bool breaks;
    };
    const Case cases[] = {
        {"engine/node.cpp", "#include \"engine/math.h\"", false},
        {"engine/sprite.cpp", "#include \"game/shell/globals.h\"", true},
        {"engine/audio.cpp", "#include \"app/driver.h\"", true},
        {"engine/window.cpp", "#include <game/shell/globals.h>", true},
        {"engine/relative.cpp", "#include \"../game/shell/globals.h\"", true},
        {"game/shell/globals.cpp", "#include \"engine/math.h\"", false},
        {"game/menus/map.cpp", "  #  include \"app/driver.h\"", true},
        {"game/levels/task.cpp", "#include \"app/options.h\"", true},
        {"game/levels/room1/room.cpp", "#include \"game/levels/room1/jigsaw.h\"", false},
        {"game/levels/room1/jigsaw.h", "#include \"game/levels/task.h\"", false},
        {"game/levels/room1/lamp.cpp", "#include \"game/shell/globals.h\"", false},
        {"game/levels/room1/bed.cpp", "#include \"game/levels/room2/bed.h\"", true},
        {"game/levels/room2/bed.h", "#include \"../room1/jigsaw.h\"", true},
        {"game/levels/room2/bed.cpp", "#include \"bed.h\"", false},
        {"game/levels/room2/mop.cpp", "#include \"game/levels/kinds/rub.h\"", false},
        // The list of every level lies outside the levels' folders.
        {"game/levels/levels.cpp", "#include \"game/levels/room2/bed.h\"", false},
    };
    std::string tmpl = (fs::temp_directory_path() / "mossgrove-layers-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    const fs::path root = tmpl;
    for (const Case& c : cases) {
        fs::create_directories((root / c.file).parent_path());
        // The include on the third line, after a comment and a blank one.
        std::ofstream(root / c.file) << "// a file\n\n" << c.include << "\nint x;\n";
    }

    int scanned = 0;
    const std::vector<Breach> found = breaches(root, &scanned);
    EXPECT_EQ(scanned, static_cast<int>(std::size(cases)));
    for (const Case& c : cases) {
        int hits = 0;
        for (const Breach& b : found)
            if (b.file == c.file) {
                ++hits;
                EXPECT_EQ(b.line, 3) << c.file;
                EXPECT_EQ(b.text, c.include) << c.file;
            }
        EXPECT_EQ(hits, c.breaks ? 1 : 0) << c.file << ": " << c.include << describe(found);
    }
    fs::remove_all(root);
}

} // namespace
