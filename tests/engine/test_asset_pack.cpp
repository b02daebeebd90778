// The built asset pack's format: every name in the manifest reaches a file of the right format
// through the pack's index, pictures have the manifest's size and a clear background and are not
// cut by their canvas, sounds are PCM WAV and the particle definitions are emitter property lists
// the engine can read. How each screen's pictures fit the game is tested in tests/art/.
#include "engine/particles.h"
#include "engine/plist.h"
#include "pack_support.h"
#include "tools/canvas.h"
#include "tools/manifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;
using namespace pack_support;

namespace {

std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}
unsigned le16(const unsigned char* p) {
    return p[0] | (unsigned{p[1]} << 8);
}

} // namespace

TEST(AssetPack, EveryManifestNameIsIndexedOnceAndItsFileExists) {
    ASSERT_FALSE(entries().empty());
    ASSERT_FALSE(packIndex().empty()) << "no index in " << kPack;
    std::set<std::string> names;
    for (const auto& e : entries()) {
        EXPECT_TRUE(names.insert(e.name).second) << "listed twice: " << e.name;
        auto it = packIndex().find(e.name);
        ASSERT_NE(it, packIndex().end()) << e.name << " is not in the index";
        EXPECT_TRUE(fs::is_regular_file(kPack / it->second)) << e.name << " -> " << it->second;
    }
    for (const auto& [name, file] : packIndex())
        EXPECT_TRUE(names.count(name)) << name;
}

TEST(AssetPack, PicturesArePngsOfTheManifestSizeWithClearCorners) {
    // Full-screen backdrops are opaque to the edges; the two overlays are probed with what the
    // game counts on in tests/art/test_screens.cpp.
    const std::set<std::string> backdrops{
        "splash_bg.png", "MS_bg.png", "Level_BG.png", "RC_Bg.png",  "BRV_Bg.png", "SWC_Bg.png",
        "BTC_bg.png",    "WD_Bg.png", "TV_bg.png",    "WS1_Bg.png", "WS2_Bg.png", "WS3_Bg.png",
        "PGF_bg.png",    "KV_bg.png", "LVR_Bg.png",   "STD_Bg.png"};
    const std::set<std::string> gardenAndPlayground{"GRV_Bg.png", "PGV_Bg.png"};
    // The inspector's square is white to its corners, to be stretched into lines.
    const std::set<std::string> solid{"Inspector_White.png"};
    const std::set<std::string> overlays{"Common_Transprent.png", "Level_BG1.png"};
    for (const auto& e : ofKind("picture")) {
        SCOPED_TRACE(e.name);
        const auto png = bytesOf(e.name);
        ASSERT_GE(png.size(), 33u);
        EXPECT_EQ(0, std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8));
        EXPECT_EQ(0, std::memcmp(png.data() + 12, "IHDR", 4));
        EXPECT_EQ(be32(png.data() + 16), static_cast<std::uint32_t>(std::stoi(e.fields[0])));
        EXPECT_EQ(be32(png.data() + 20), static_cast<std::uint32_t>(std::stoi(e.fields[1])));
        const auto img = decode(png);
        ASSERT_TRUE(img);
        int maxAlpha = 0;
        for (std::size_t i = 3; i < img->rgba.size(); i += 4)
            maxAlpha = std::max<int>(maxAlpha, img->rgba[i]);
        EXPECT_GT(maxAlpha, 0) << "blank picture";
        if (overlays.count(e.name)) continue;
        const int want =
            backdrops.count(e.name) || gardenAndPlayground.count(e.name) || solid.count(e.name)
                ? 255
                : 0;
        for (auto [x, y] :
             {std::pair{0.0f, 0.0f}, {0.999f, 0.0f}, {0.0f, 0.999f}, {0.999f, 0.999f}})
            EXPECT_EQ(img->alpha(x, y), want) << "corner " << x << "," << y;
    }
}

// The generator refuses a picture whose drawing runs off its canvas: an edge with a pixel
// drawn solidly enough to show, unless the picture is meant to be cut there.
TEST(AssetPack, TheBorderCheckFindsDrawingsThatRunOffTheirCanvas) {
    struct Case {
        const char* what;
        art::Shape shape;
        float soft;
        unsigned mayCut, runsOff;
    };
    const Case cases[] = {
        {"inside, a pixel clear of every edge", art::circle({20, 15}, 12), 1, 0, 0},
        {"past the right edge", art::circle({36, 15}, 8), 1, 0, art::kRightEdge},
        {"over the top-left corner", art::circle({2, 2}, 6), 1, 0, art::kLeftEdge | art::kTopEdge},
        {"cut at the bottom on purpose", art::rrect(10, 20, 30, 40, 0), 1, art::kBottomEdge, 0},
        {"cut where it is meant, and where not", art::rrect(-5, 20, 30, 40, 0), 1, art::kBottomEdge,
         art::kLeftEdge},
        {"a faint glow at the edges", art::circle({20, 15}, 12), 8, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        art::Canvas cv(40, 30);
        cv.mayCut(c.mayCut);
        cv.fill(c.shape, art::hex(0x336699), c.soft);
        EXPECT_EQ(cv.runsOff(), c.runsOff) << art::edgeNames(cv.runsOff());
    }
}

// Over the whole pack: no picture is cut by its own edges, except where its recipe says it is
// meant to be (backdrops are, at all four).
TEST(AssetPack, NoPictureRunsOffItsCanvasWhereItIsNotMeantToBeCut) {
    std::map<std::string, unsigned> cuts;
    std::ifstream in(kPack / "pack.cuts");
    ASSERT_TRUE(in) << "no pack.cuts in " << kPack;
    for (std::string line; std::getline(in, line);) {
        const auto f = manifest::splitTabs(line);
        ASSERT_EQ(f.size(), 2u) << line;
        cuts[f[0]] = static_cast<unsigned>(std::stoul(f[1]));
    }
    for (const auto& e : ofKind("picture")) {
        SCOPED_TRACE(e.name);
        const auto img = decode(bytesOf(e.name));
        ASSERT_TRUE(img);
        const bool backdrop = img->w >= 1024 && img->h >= 768;
        EXPECT_TRUE(!backdrop || cuts[e.name] == art::kAllEdges) << "a backdrop fills the screen";
        const unsigned off = art::edgesDrawnOn(img->rgba, img->w, img->h) & ~cuts[e.name];
        EXPECT_EQ(off, 0u) << "runs off its canvas at the " << art::edgeNames(off) << " edge";
    }
}

TEST(AssetPack, RoomAndPanelPicturesAreNotCutOffAtTheirEdges) {
    const std::set<std::string> fullScreen{"SWC_Bg.png", "BTC_bg.png", "WD_Bg.png", "TV_bg.png",
                                           "KV_bg.png",  "LVR_Bg.png", "STD_Bg.png"};
    const char* prefixes[] = {"BRC_",  "SWC_", "LVR_", "BTC_", "WD_",  "TV_",
                              "Floor", "FV_",  "RT_",  "KV_",  "LVS_", "STD_"};
    const std::set<std::string> outdoorFullScreen{"GRV_Bg.png", "PGV_Bg.png"};
    const char* outdoorPrefixes[] = {"GRV_", "PGV_"};
    for (const auto& e : ofKind("picture")) {
        const auto starts = [&](const char* p) { return e.name.starts_with(p); };
        const bool ours =
            std::any_of(std::begin(prefixes), std::end(prefixes), starts) ||
            std::any_of(std::begin(outdoorPrefixes), std::end(outdoorPrefixes), starts);
        if (!ours || fullScreen.count(e.name) || outdoorFullScreen.count(e.name)) continue;
        SCOPED_TRACE(e.name);
        const auto img = decode(bytesOf(e.name));
        ASSERT_TRUE(img);
        int cut = 0;
        for (int x = 0; x < img->w; ++x)
            cut += (img->alphaAt(x, 0) >= 64) + (img->alphaAt(x, img->h - 1) >= 64);
        for (int y = 0; y < img->h; ++y)
            cut += (img->alphaAt(0, y) >= 64) + (img->alphaAt(img->w - 1, y) >= 64);
        EXPECT_EQ(cut, 0);
    }
}

TEST(AssetPack, SoundsAreAudibleMonoPcmWav) {
    for (const auto& e : ofKind("sound")) {
        SCOPED_TRACE(e.name);
        const auto w = bytesOf(e.name);
        ASSERT_GE(w.size(), 44u);
        EXPECT_EQ(0, std::memcmp(w.data(), "RIFF", 4));
        EXPECT_EQ(0, std::memcmp(w.data() + 8, "WAVEfmt ", 8));
        EXPECT_EQ(le32(w.data() + 4), w.size() - 8);
        EXPECT_EQ(le16(w.data() + 20), 1u) << "PCM";
        EXPECT_EQ(le16(w.data() + 22), 1u) << "mono";
        const std::uint32_t rate = le32(w.data() + 24);
        EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
        EXPECT_EQ(le16(w.data() + 34), 16u);
        EXPECT_EQ(0, std::memcmp(w.data() + 36, "data", 4));
        ASSERT_EQ(le32(w.data() + 40), w.size() - 44);
        int peak = 0;
        for (std::size_t i = 44; i + 1 < w.size(); i += 2)
            peak =
                std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(le16(&w[i])))));
        EXPECT_GT(peak, 8000) << "too quiet";
    }
}

// The music is a piece of a minute or more, brought to the effects' peak, and its loop has no
// seam: where the end meets the start, the wave bends no more sharply than it does in the
// 50 ms on either side (a cut through a sounding note would bend it much more: a click).
TEST(AssetPack, BackgroundMusicIsLongAsLoudAsTheEffectsAndItsLoopsEndsMeet) {
    const auto w = bytesOf("BG.mp3");
    ASSERT_GT(w.size(), 44u);
    const std::size_t n = (w.size() - 44) / 2;
    const std::uint32_t rate = le32(w.data() + 24);
    EXPECT_GE(static_cast<double>(n) / rate, 60.0);
    std::vector<double> s(n);
    int peak = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto v = static_cast<std::int16_t>(le16(&w[44 + 2 * i]));
        s[i] = v / 32768.0;
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    }
    const auto tap = bytesOf("Tap.mp3");
    ASSERT_GT(tap.size(), 44u);
    int tapPeak = 0;
    for (std::size_t i = 44; i + 1 < tap.size(); i += 2)
        tapPeak =
            std::max(tapPeak, std::abs(static_cast<int>(static_cast<std::int16_t>(le16(&tap[i])))));
    EXPECT_GE(peak, tapPeak * 9 / 10) << "mastered quieter than the effects";

    // Bend at sample i of the ring: how far it is from the line through the two before it.
    auto at = [&](std::ptrdiff_t i) {
        const auto m = static_cast<std::ptrdiff_t>(n);
        return s[static_cast<std::size_t>(((i % m) + m) % m)];
    };
    auto bend = [&](std::ptrdiff_t i) { return std::abs(at(i) - 2 * at(i - 1) + at(i - 2)); };
    const auto around = static_cast<std::ptrdiff_t>(rate / 20);
    double nearby = 0;
    for (std::ptrdiff_t i = 3; i < around; ++i)
        nearby = std::max({nearby, bend(i), bend(-i + 1)});
    EXPECT_GT(nearby, 0.0) << "the seam falls in silence, where this check shows nothing";
    EXPECT_LE(std::max(bend(0), bend(1)), nearby) << "a click where the loop starts again";
}

TEST(AssetPack, ParticleDefinitionsAreEmitterPropertyLists) {
    using Kind = engine::PlistValue::Kind;
    const char* numeric[] = {"maxParticles",
                             "angle",
                             "angleVariance",
                             "duration",
                             "blendFuncSource",
                             "blendFuncDestination",
                             "startColorRed",
                             "startColorAlpha",
                             "finishColorAlpha",
                             "startParticleSize",
                             "finishParticleSize",
                             "emitterType",
                             "gravityx",
                             "gravityy",
                             "speed",
                             "particleLifespan",
                             "emissionRate",
                             "sourcePositionVariancex"};
    bool embedded = false;
    for (const auto& e : ofKind("particle")) {
        SCOPED_TRACE(e.name);
        const auto raw = bytesOf(e.name);
        const std::string_view text(reinterpret_cast<const char*>(raw.data()), raw.size());
        std::string error;
        const auto p = engine::parsePlist(text, &error);
        ASSERT_TRUE(p) << error;
        ASSERT_EQ(p->kind, Kind::Dict);
        for (const char* k : numeric) {
            const engine::PlistValue* v = p->find(k);
            ASSERT_NE(v, nullptr) << k;
            EXPECT_TRUE(v->kind == Kind::Real || v->kind == Kind::Integer) << k;
        }
        // The figures as the game reads them.
        const auto def = engine::parseParticleDefinition(text, &error);
        ASSERT_TRUE(def) << error;
        EXPECT_GT(def->maxParticles, 0);
        EXPECT_GT(def->lifespan, 0);
        // Bursts end by themselves; the ambient emitters run for as long as their screen.
        const bool burst =
            e.name == "ToolCompleteParticle.plist" || e.name.starts_with("parti_celebra_");
        if (burst) {
            EXPECT_GT(def->duration, 0);
            EXPECT_LE(def->duration, 1.5);
        } else {
            EXPECT_EQ(def->duration, -1);
        }
        ASSERT_NE(p->find("textureFileName"), nullptr);
        const std::string& texture = def->textureFileName;
        EXPECT_TRUE(packIndex().count(texture)) << texture;
        if (p->find("textureImageData")) {
            embedded = true;
            const auto img = decode(def->textureData);
            ASSERT_TRUE(img) << "embedded texture does not unpack to a PNG";
            const auto named = decode(bytesOf(texture));
            ASSERT_TRUE(named);
            EXPECT_EQ(img->rgba, named->rgba) << "embedded texture differs from " << texture;
        }
    }
    EXPECT_TRUE(embedded) << "no definition carries its texture inside";
}
