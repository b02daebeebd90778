// Every level scene and close-up panel, one frame after it opens, holds the very tree it held when
// its golden was written: each node's kind and what it shows (picture, particle file, text), z,
// place among its siblings, position, size, scale, turn, opacity, anchor, visibility, tag and any
// tint, and what a canvas was drawn with. A rewrite of how a level builds its cast must leave
// every line as it was. MOSSGROVE_UPDATE_GOLDENS=1 writes the goldens again.
#include "app/scene_walk.h"
#include "engine/canvas.h"
#include "engine/particles.h"
#include "game/levels/bath3/floor_panel.h"
#include "game/levels/bath3/pipe_panel.h"
#include "game/levels/bath3/toilet_panel.h"
#include "game/levels/bath3/wall_panel.h"
#include "game/levels/living4/lamp_panel.h"
#include "game/levels/living4/vase_panel.h"
#include "game/levels/room1/jigsaw_panel.h"
#include "game/levels/room1/wiring_panel.h"
#include "game/levels/wash6/decorating.h"
#include "game/levels/wash6/drying.h"
#include "game/menus/level_registry.h"
#include "level_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// To 1/1000, with no trailing zeros and no negative zero, so that a line reads the same on every
// run and a half-pixel change still shows.
std::string number(double v) {
    double r = std::round(v * 1000) / 1000;
    if (r == 0) r = 0;
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(3);
    s << r;
    std::string t = s.str();
    t.erase(t.find_last_not_of('0') + 1);
    if (t.back() == '.') t.pop_back();
    return t;
}

std::string pair(double a, double b) {
    return "(" + number(a) + "," + number(b) + ")";
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// What a node is: its engine kind, the game's class for the game's own layers, and what it
// shows (a picture by the name asked for, a particle file, a label's text).
std::string kind(const engine::Node& n) {
    std::string k = n.typeName();
    if (*n.className()) k += std::string(" ") + n.className();
    if (const auto* s = dynamic_cast<const engine::Sprite*>(&n)) k += " " + quoted(s->texture());
    if (const auto* p = dynamic_cast<const engine::ParticleSystem*>(&n))
        k += " " + quoted(p->file());
    if (const auto* l = dynamic_cast<const engine::Label*>(&n)) k += " " + quoted(l->text());
    return k;
}

std::string nodeLine(const engine::Node& n, std::size_t rank) {
    std::string line = kind(n);
    line += " rank=" + std::to_string(rank);
    line += " z=" + std::to_string(n.localZOrder());
    line += " at=" + pair(n.position().x, n.position().y);
    line += " size=" + pair(n.contentSize().width, n.contentSize().height);
    line += " scale=" + pair(n.scaleX(), n.scaleY());
    line += " rotation=" + number(n.rotation());
    line += " opacity=" + std::to_string(int(n.opacity()));
    line += " anchor=" + pair(n.anchorPoint().x, n.anchorPoint().y);
    line += std::string(" visible=") + (n.isVisible() ? "1" : "0");
    line += " tag=" + std::to_string(n.tag());
    if (n.color() != engine::Color3{})
        line += " color=(" + std::to_string(int(n.color().r)) + "," +
                std::to_string(int(n.color().g)) + "," + std::to_string(int(n.color().b)) + ")";
    return line;
}

// What a canvas was given to draw while its screen was set up.
std::string canvasLine(const engine::Canvas::Op& op) {
    using K = engine::Canvas::Op::Kind;
    if (op.kind == K::Clear) return "| clear";
    std::string line = op.kind == K::Draw ? "| draw " : "| erase ";
    line += quoted(op.what) + " at=" + pair(op.at.x, op.at.y);
    line += " opacity=" + std::to_string(int(op.opacity));
    if (op.sprite)
        line += " scale=" + pair(op.scale.x, op.scale.y) + " rotation=" + number(op.rotation) +
                " anchor=" + pair(op.anchor.x, op.anchor.y) + (op.erases ? " erases" : "");
    return line;
}

// The running scene in drawing order, one line a node, two spaces deeper for each level down.
Lines tree() {
    Lines lines;
    std::vector<std::size_t> ranks{0};
    app::NodeVisitor v;
    v.enter = [&](const engine::Node& n) {
        const std::string indent(2 * (ranks.size() - 1), ' ');
        lines.push_back(indent + nodeLine(n, ranks.back()++));
        if (const auto* c = dynamic_cast<const engine::Canvas*>(&n))
            for (const auto& op : c->ops())
                lines.push_back(indent + "  " + canvasLine(op));
        ranks.push_back(0);
        return true;
    };
    v.leave = [&](const engine::Node&) { ranks.pop_back(); };
    app::walk(*engine::Director::instance().runningScene(), v);
    return lines;
}

// Where the trees part, by a longest common run of lines: an inserted node shows where it went
// in, not as every line after it. Each difference is the golden's line and the line seen now
// (empty where one side has none), paired up within each stretch that differs.
struct Difference {
    std::string golden, now;
};

std::vector<Difference> differences(const Lines& want, const Lines& seen) {
    const std::size_t n = want.size(), m = seen.size();
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common[i][j] = want[i] == seen[j] ? common[i + 1][j + 1] + 1
                                              : std::max(common[i + 1][j], common[i][j + 1]);
    const auto numbered = [](const Lines& lines, std::size_t k) {
        return "line " + std::to_string(k + 1) + ": " + lines[k];
    };
    std::vector<Difference> out;
    Lines gone, come;
    const auto flush = [&] {
        for (std::size_t k = 0; k < std::max(gone.size(), come.size()); ++k)
            out.push_back({k < gone.size() ? gone[k] : "", k < come.size() ? come[k] : ""});
        gone.clear();
        come.clear();
    };
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && want[i] == seen[j]) {
            flush();
            ++i, ++j;
        } else if (j == m || (i < n && common[i + 1][j] >= common[i][j + 1])) {
            gone.push_back(numbered(want, i++));
        } else {
            come.push_back(numbered(seen, j++));
        }
    }
    flush();
    return out;
}

Lines readLines(const std::filesystem::path& file) {
    Lines lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct Screen {
    const char* name;
    std::function<std::unique_ptr<engine::Scene>()> open;
};

std::function<std::unique_ptr<engine::Scene>()> level(int n) {
    return [n] { return game::levelSceneFactory(n)(); };
}

// Each level as the map opens it, the wash basin's later scenes, and every panel a level opens.
const Screen kScreens[] = {
    {"level1", level(1)},
    {"level1-jigsaw", [] { return RoomCleaningView1_Jigsaw::createScene(); }},
    {"level1-wiring", [] { return RoomCleaningView1_LampPopup::createScene(); }},
    {"level2", level(2)},
    {"level3", level(3)},
    {"level3-pipes", [] { return PipePopup::createScene(); }},
    {"level3-toilet", [] { return ToiletPopup::createScene(); }},
    {"level3-floor", [] { return FloorPopup::createScene(); }},
    {"level3-wall", [] { return WallDamagePopup::createScene(); }},
    {"level4", level(4)},
    {"level4-vase", [] { return LivingRoomCleaningView3_PortPopup::createScene(); }},
    {"level4-lamp", [] { return LivingRoomCleaningView3_WinchainPopup::createScene(); }},
    {"level5", level(5)},
    {"level6-washing", level(6)},
    {"level6-drying", [] { return WashBasin_Part2::createScene(); }},
    {"level6-decorating", [] { return WashBasin_Part3::createScene(); }},
    {"level7", level(7)},
    {"level8", level(8)},
    {"level9", level(9)},
    {"level10", level(10)},
    {"level11", level(11)},
};

// A failing case names its screen.
void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.name;
}

class SetUpTree : public testing_support::LevelTest,
                  public ::testing::WithParamInterface<Screen> {};

TEST_P(SetUpTree, IsTheGoldenOne) {
    const Screen& screen = GetParam();
    engine::Director::instance().random().seed(1);
    engine::Director::instance().runWithScene(screen.open());
    frames(1);
    const Lines seen = tree();

    const std::filesystem::path golden = std::filesystem::path(MOSSGROVE_SOURCE_DIR) /
                                         "tests/levels/golden" /
                                         (std::string(screen.name) + ".txt");
    const char* update = std::getenv("MOSSGROVE_UPDATE_GOLDENS");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(golden.parent_path());
        std::ofstream out(golden);
        for (const std::string& line : seen)
            out << line << '\n';
        ASSERT_TRUE(out.good()) << "cannot write " << golden;
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(golden))
        << screen.name << ": no golden " << golden << " (MOSSGROVE_UPDATE_GOLDENS=1 writes it)";
    const Lines want = readLines(golden);
    const std::vector<Difference> diff = differences(want, seen);
    if (diff.empty()) return;
    constexpr std::size_t kShown = 4;
    std::string shown;
    for (std::size_t k = 0; k < std::min(kShown, diff.size()); ++k)
        shown += "\n  golden " + (diff[k].golden.empty() ? "(no line)" : diff[k].golden) +
                 "\n  now    " + (diff[k].now.empty() ? "(no line)" : diff[k].now);
    if (diff.size() > kShown)
        shown += "\n  ... and " + std::to_string(diff.size() - kShown) + " more lines differ";
    ADD_FAILURE() << screen.name << ": the set-up tree differs from " << golden << " ("
                  << want.size() << " lines there, " << seen.size() << " now)" << shown;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, SetUpTree, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
