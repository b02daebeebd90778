// The built asset pack: every name in the manifest reaches a file of the right format through
// the pack's index, pictures have the manifest's size and a clear background, sounds are PCM
// WAV and the particle definitions are emitter property lists the engine can read.
#include "tools/canvas.h"
#include "tools/manifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <png.h>
#include <set>
#include <string>
#include <vector>
#include <zlib.h>

namespace fs = std::filesystem;

namespace {

const fs::path kPack = fs::path(MOSSGROVE_BUILD_DIR) / "assets";

const std::vector<manifest::Entry>& entries() {
    static const std::vector<manifest::Entry> all = [] {
        std::string error;
        auto e = manifest::read(std::string(MOSSGROVE_SOURCE_DIR) + "/assets/manifest.txt", error);
        EXPECT_TRUE(e) << error;
        return e ? *e : std::vector<manifest::Entry>{};
    }();
    return all;
}

std::vector<manifest::Entry> ofKind(const std::string& kind) {
    std::vector<manifest::Entry> out;
    for (const auto& e : entries())
        if (e.kind == kind) out.push_back(e);
    return out;
}

const std::map<std::string, std::string>& packIndex() {
    static const std::map<std::string, std::string> index = [] {
        std::map<std::string, std::string> m;
        std::ifstream in(kPack / "pack.index");
        for (std::string line; std::getline(in, line);) {
            const auto f = manifest::splitTabs(line);
            if (f.size() == 2) m[f[0]] = f[1];
        }
        return m;
    }();
    return index;
}

std::vector<unsigned char> bytesOf(const std::string& name) {
    auto it = packIndex().find(name);
    if (it == packIndex().end()) return {};
    std::ifstream in(kPack / it->second, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Image {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    int alpha(float fx, float fy) const {
        const int x = std::clamp(static_cast<int>(fx * static_cast<float>(w)), 0, w - 1);
        const int y = std::clamp(static_cast<int>(fy * static_cast<float>(h)), 0, h - 1);
        return rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3];
    }
    int alphaAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3];
    }
};

// Where a sprite centred on `at` (design points, y up) covers the point `p`, in its pixels.
struct Pixel {
    int x, y;
};
Pixel pixelOf(const Image& img, float atX, float atY, float px, float py) {
    return {static_cast<int>(std::floor(px - (atX - static_cast<float>(img.w) / 2))),
            static_cast<int>(std::floor((atY + static_cast<float>(img.h) / 2) - py))};
}

std::optional<Image> decode(const std::vector<unsigned char>& png) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, png.data(), png.size())) return std::nullopt;
    img.format = PNG_FORMAT_RGBA;
    Image out;
    out.w = static_cast<int>(img.width);
    out.h = static_cast<int>(img.height);
    out.rgba.resize(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, out.rgba.data(), 0, nullptr)) return std::nullopt;
    return out;
}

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

// --- A small reader for the flat <plist><dict> emitter files -------------------------------

struct Plist {
    bool ok = false;
    std::string error;
    std::map<std::string, std::pair<std::string, std::string>> values; // key -> (type, text)
};

Plist readPlist(const std::string& s) {
    Plist p;
    std::vector<std::string> stack;
    std::string key, lastText;
    bool sawDict = false;
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t lt = s.find('<', i);
        if (lt == std::string::npos) break;
        lastText = s.substr(i, lt - i);
        const std::size_t gt = s.find('>', lt);
        if (gt == std::string::npos) return p.error = "unclosed tag", p;
        std::string tag = s.substr(lt + 1, gt - lt - 1);
        i = gt + 1;
        if (tag.empty() || tag[0] == '?' || tag[0] == '!') continue;
        const bool closing = tag[0] == '/';
        const bool selfClosing = tag.back() == '/';
        std::string name = tag.substr(closing ? 1 : 0);
        name = name.substr(0, name.find_first_of(" /"));
        if (closing) {
            if (stack.empty() || stack.back() != name)
                return p.error = "mismatched </" + name + ">", p;
            stack.pop_back();
            if (stack.size() == 2 && stack[1] == "dict") {
                if (name == "key")
                    key = lastText;
                else if (!key.empty())
                    p.values[key] = {name, lastText}, key.clear();
            }
        } else if (selfClosing) {
            if (stack.size() == 2 && !key.empty()) p.values[key] = {name, ""}, key.clear();
        } else {
            if (stack.empty() && name != "plist") return p.error = "root is not <plist>", p;
            if (stack.size() == 1 && name == "dict") sawDict = true;
            stack.push_back(name);
        }
    }
    if (!stack.empty()) return p.error = "<" + stack.back() + "> left open", p;
    if (!sawDict) return p.error = "no <dict> in <plist>", p;
    p.ok = true;
    return p;
}

std::vector<unsigned char> unbase64(const std::string& s) {
    std::vector<unsigned char> out;
    unsigned v = 0;
    int bits = 0;
    for (char c : s) {
        const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        const char* at = c ? std::strchr(t, c) : nullptr;
        if (!at) continue;
        v = (v << 6) | static_cast<unsigned>(at - t);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<unsigned char>((v >> bits) & 255));
        }
    }
    return out;
}

std::vector<unsigned char> gunzip(const std::vector<unsigned char>& in) {
    z_stream z{};
    if (inflateInit2(&z, 15 + 32) != Z_OK) return {};
    std::vector<unsigned char> out(1 << 20);
    z.next_in = const_cast<unsigned char*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&z, Z_FINISH);
    out.resize(z.total_out);
    inflateEnd(&z);
    return rc == Z_STREAM_END ? out : std::vector<unsigned char>{};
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
    // Full-screen backdrops are opaque to the edges; the two overlays are probed below.
    const std::set<std::string> backdrops{
        "splash_bg.png", "MS_bg.png", "Level_BG.png", "RC_Bg.png",  "BRV_Bg.png", "SWC_Bg.png",
        "BTC_bg.png",    "WD_Bg.png", "TV_bg.png",    "WS1_Bg.png", "WS2_Bg.png", "WS3_Bg.png",
        "PGF_bg.png",    "KV_bg.png", "LVR_Bg.png",   "STD_Bg.png"};
    const std::set<std::string> gardenAndPlayground{"GRV_Bg.png", "PGV_Bg.png"};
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
        const int want = backdrops.count(e.name) || gardenAndPlayground.count(e.name) ? 255 : 0;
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

TEST(AssetPack, PicturesCoverWhereTheGameCountsOnThem) {
    struct Probe {
        const char* name;
        float x, y;
        int minAlpha, maxAlpha;
        const char* why;
    };
    const Probe probes[] = {
        {"HandIndication.png", 0.01f, 0.5f, 200, 255, "finger tip at the middle of the left edge"},
        {"HandIndication.png", 0.01f, 0.1f, 0, 0, "nothing else on the left edge"},
        {"HandIndication.png", 0.01f, 0.9f, 0, 0, "nothing else on the left edge"},
        {"PlayBtn.png", 0.5f, 0.5f, 255, 255, "a solid button face"},
        {"Common_Done.png", 0.5f, 0.5f, 255, 255, "a solid button face"},
        {"Common_Transprent.png", 0.5f, 0.5f, 40, 200, "a veil the room shows through"},
        {"Common_Transprent.png", 0.0f, 0.0f, 40, 200, "a veil to the edges"},
        {"Level_BG1.png", 0.5f, 0.5f, 0, 0, "the front layer keeps the map visible"},
        {"Dustbin2.png", 0.5f, 0.6f, 255, 255, "the bin's front hides what falls in"},
    };
    for (const Probe& p : probes) {
        const auto img = decode(bytesOf(p.name));
        ASSERT_TRUE(img) << p.name;
        const int a = img->alpha(p.x, p.y);
        EXPECT_GE(a, p.minAlpha) << p.name << ": " << p.why;
        EXPECT_LE(a, p.maxAlpha) << p.name << ": " << p.why;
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
        const Plist p = readPlist(std::string(raw.begin(), raw.end()));
        ASSERT_TRUE(p.ok) << p.error;
        for (const char* k : numeric) {
            auto it = p.values.find(k);
            ASSERT_NE(it, p.values.end()) << k;
            EXPECT_TRUE(it->second.first == "real" || it->second.first == "integer") << k;
        }
        EXPECT_GT(std::stod(p.values.at("maxParticles").second), 0);
        EXPECT_GT(std::stod(p.values.at("particleLifespan").second), 0);
        // Bursts end by themselves; the ambient emitters run for as long as their screen.
        const bool burst =
            e.name == "ToolCompleteParticle.plist" || e.name.starts_with("parti_celebra_");
        const double duration = std::stod(p.values.at("duration").second);
        if (burst) {
            EXPECT_GT(duration, 0);
            EXPECT_LE(duration, 1.5);
        } else {
            EXPECT_EQ(duration, -1);
        }
        ASSERT_TRUE(p.values.count("textureFileName"));
        const std::string texture = p.values.at("textureFileName").second;
        EXPECT_TRUE(packIndex().count(texture)) << texture;
        if (auto it = p.values.find("textureImageData"); it != p.values.end()) {
            embedded = true;
            const auto img = decode(gunzip(unbase64(it->second.second)));
            ASSERT_TRUE(img) << "embedded texture does not unpack to a PNG";
            const auto named = decode(bytesOf(texture));
            ASSERT_TRUE(named);
            EXPECT_EQ(img->rgba, named->rgba) << "embedded texture differs from " << texture;
        }
    }
    EXPECT_TRUE(embedded) << "no definition carries its texture inside";
}

TEST(AssetPack, RoundThingsLookRoundOnTheSqueezedScreens) {
    // Sprites there show 0.8 of their width; emitters draw each particle on a square that the
    // layer squeezes the same way, whatever its texture's size.
    struct Round {
        const char* name;
        bool particle;
    };
    const Round rounds[] = {
        {"PlayBtn.png", false},     {"SoundOnBtn.png", false},    {"ms_moreapps.png", false},
        {"HomeBtn.png", false},     {"LS_Next.png", false},       {"MenuBtn.png", false},
        {"Common_Done.png", false}, {"particle_spark.png", true},
    };
    for (const Round& r : rounds) {
        SCOPED_TRACE(r.name);
        const auto img = decode(bytesOf(r.name));
        ASSERT_TRUE(img);
        // The solid extent through the middle, across and down.
        auto extent = [&](bool across) {
            const int n = across ? img->w : img->h;
            int first = -1, last = -1;
            for (int i = 0; i < n; ++i) {
                const int a = across ? img->alphaAt(i, img->h / 2) : img->alphaAt(img->w / 2, i);
                if (a >= 128) last = i, first = first < 0 ? i : first;
            }
            return static_cast<float>(last - first + 1);
        };
        const float shownPerPixel =
            r.particle ? 0.8f * static_cast<float>(img->h) / static_cast<float>(img->w) : 0.8f;
        const float across = extent(true) * shownPerPixel, down = extent(false);
        EXPECT_GT(down, 0.5f * static_cast<float>(img->h));
        EXPECT_NEAR(across, down, 0.04f * down + 1.5f);
    }
}

// Level 1's pictures against the places the level puts them (design points, y up).

TEST(AssetPack, JigsawPiecesPutOnTheirTargetsMakeOneWholePicture) {
    const float targets[9][2] = {{311, 475}, {521, 500}, {729, 479}, {342, 358}, {521, 358},
                                 {696, 358}, {311, 239}, {519, 217}, {728, 238}};
    constexpr int W = 1024, H = 768;
    std::vector<int> sum(static_cast<std::size_t>(W) * H, 0);
    for (int k = 0; k < 9; ++k) {
        const auto img = decode(bytesOf("RC_JigsawPart" + std::to_string(k + 1) + ".png"));
        ASSERT_TRUE(img) << k + 1;
        // The held piece (scale 1) dropped on its target must cover the target point.
        const Pixel c = pixelOf(*img, targets[k][0], targets[k][1], targets[k][0], targets[k][1]);
        EXPECT_GT(img->alphaAt(c.x, c.y), 0) << "piece " << k + 1 << " is clear at its target";
        const Pixel origin = pixelOf(*img, targets[k][0], targets[k][1], 0, H);
        for (int y = 0; y < img->h; ++y)
            for (int x = 0; x < img->w; ++x) {
                const int sx = x - origin.x, sy = y - origin.y;
                ASSERT_TRUE(sx >= 0 && sy >= 0 && sx < W && sy < H);
                sum[static_cast<std::size_t>(sy) * W + sx] += img->alphaAt(x, y);
            }
    }
    int x0 = W, y0 = H, x1 = -1, y1 = -1;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (sum[static_cast<std::size_t>(y) * W + x] > 0)
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x),
                y1 = std::max(y1, y);
    ASSERT_GT(x1 - x0, 500);
    ASSERT_GT(y1 - y0, 350);
    // Inside the assembled picture no gap and no double cover, but for the anti-aliased seams.
    int gaps = 0, overlaps = 0;
    for (int y = y0 + 2; y <= y1 - 2; ++y)
        for (int x = x0 + 2; x <= x1 - 2; ++x) {
            const int a = sum[static_cast<std::size_t>(y) * W + x];
            gaps += a < 200;
            overlaps += a > 310;
        }
    EXPECT_EQ(gaps, 0);
    EXPECT_EQ(overlaps, 0);
}

// A panel's loose pieces as they lie before the first is picked (room points on the squeezed
// layer, y up), drawn on a grid of room points; what each covers counts from alpha 128.
struct Spread {
    static constexpr int kX0 = -128, kW = 1280, kH = 768; // the whole screen
    std::vector<int> owner = std::vector<int>(static_cast<std::size_t>(kW) * kH, 0);
    int overlaps = 0;
    // Adds piece `id` (from 1) at `at` shown `scale` times its size; calls `each` with every
    // room point it covers.
    template <class F>
    void add(int id, const Image& img, float atX, float atY, float scale, F each) {
        for (int y = 0; y < kH; ++y)
            for (int x = kX0; x < kX0 + kW; ++x) {
                const float px =
                    (static_cast<float>(x) + 0.5f - atX) / scale + static_cast<float>(img.w) / 2;
                const float py =
                    (atY - static_cast<float>(y) - 0.5f) / scale + static_cast<float>(img.h) / 2;
                if (img.alphaAt(static_cast<int>(std::floor(px)),
                                static_cast<int>(std::floor(py))) < 128)
                    continue;
                int& o = owner[static_cast<std::size_t>(y) * kW + (x - kX0)];
                overlaps += o != 0 && o != id;
                o = id;
                each(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            }
    }
};

// The pause button, shown over every panel at the top right of the squeezed layer.
bool underPauseButton(const Image& button, float x, float y) {
    const Pixel p = pixelOf(button, 924 + 130, 618, x, y);
    return button.alphaAt(p.x, p.y) >= 64;
}

TEST(AssetPack, LooseJigsawPiecesLieOnTheScreenClearOfTheFrameAndOfEachOther) {
    const float homes[9][2] = {{97, 546}, {141, 69}, {945, 501}, {391, 63}, {98, 379},
                               {614, 62}, {99, 209}, {876, 66},  {942, 301}};
    const auto board = decode(bytesOf("RC_JigsawPopup.png"));
    const auto button = decode(bytesOf("MenuBtn.png"));
    ASSERT_TRUE(board && button);
    Spread spread;
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE("piece " + std::to_string(k));
        const auto piece = decode(bytesOf("RC_JigsawPart" + std::to_string(k) + ".png"));
        ASSERT_TRUE(piece);
        int offScreen = 0, onFrame = 0, underButton = 0;
        spread.add(k, *piece, homes[k - 1][0], homes[k - 1][1], 0.78f, [&](float x, float y) {
            // 10 pixels in from the screen's edges, the layer showing 0.8 of the width.
            offScreen += x < -128 + 12.5f || x > 1152 - 12.5f || y < 10 || y > 758;
            const Pixel b = pixelOf(*board, 512, 384, x, y);
            onFrame += board->alphaAt(b.x, b.y) >= 64;
            underButton += underPauseButton(*button, x, y);
        });
        EXPECT_EQ(offScreen, 0);
        EXPECT_EQ(onFrame, 0);
        EXPECT_EQ(underButton, 0);
    }
    EXPECT_EQ(spread.overlaps, 0);
}

// --- Every tool's working part is where its hit test looks ------------------------------------
//
// A tool is dragged by its anchor point, and its hit test looks at a box (or a point) at a
// fixed offset from there, in the tool's own pixels: that is where its head, bristles, blade or
// nozzle must be drawn. The working part is told apart from the handle by its colours.

namespace {

// A family of colours: clearly coloured pixels whose hue (degrees) lies in a band (which may
// wrap past 360), the pale ones (the whites and light greys of steel and bristle), or any
// opaque pixel, for a tool that works with all of itself.
struct Tint {
    float from = 0, to = 0;
    enum Kind { Hue, Pale, Opaque } kind = Hue;
};
constexpr Tint kPale{0, 0, Tint::Pale};
constexpr Tint kOpaque{0, 0, Tint::Opaque};
constexpr Tint kYellowish{36, 56};
constexpr Tint kPinkish{318, 352};
constexpr Tint kGreenish{90, 140};
constexpr Tint kBluish{190, 215};
constexpr Tint kReddish{350, 14};

bool ofTint(const std::uint8_t* p, Tint t) {
    if (p[3] < 160) return false;
    if (t.kind == Tint::Opaque) return true;
    const float r = p[0] / 255.0f, g = p[1] / 255.0f, b = p[2] / 255.0f;
    const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
    const float sat = hi > 0 ? (hi - lo) / hi : 0;
    if (t.kind == Tint::Pale) return sat < 0.2f && hi > 0.6f;
    if (sat < 0.25f || hi < 0.45f) return false;
    float hue = 0;
    if (hi == r)
        hue = 60 * std::fmod((g - b) / (hi - lo) + 6, 6.0f);
    else if (hi == g)
        hue = 60 * ((b - r) / (hi - lo) + 2);
    else
        hue = 60 * ((r - g) / (hi - lo) + 4);
    return t.from <= t.to ? hue >= t.from && hue <= t.to : hue >= t.from || hue <= t.to;
}

// A tool's picture seen from its anchor point: offsets in its own pixels, y up, as the game
// adds them to the tool's position.
struct ToolPicture {
    Image img;
    float ax = 0, ay = 0; // the anchor, in pixels from the bottom left
    ToolPicture(Image i, float anchorX, float anchorY)
        : img(std::move(i)), ax(anchorX * static_cast<float>(img.w)),
          ay(anchorY * static_cast<float>(img.h)) {}
    // Whether the pixel at this offset from the anchor (off the picture: no) has the tint.
    bool tinted(float dx, float dy, Tint t) const {
        const int x = static_cast<int>(std::floor(ax + dx));
        const int y = img.h - 1 - static_cast<int>(std::floor(ay + dy));
        if (x < 0 || y < 0 || x >= img.w || y >= img.h) return false;
        return ofTint(&img.rgba[(static_cast<std::size_t>(y) * img.w + x) * 4], t);
    }
};

} // namespace

TEST(AssetPack, ToolsAreDrawnWorkingWhereTheirHitTestsLook) {
    // The box is where the hit test looks, from the anchor (lower-left corner, size). A rub
    // square is 50 x 50; a canvas probe is "RT_Brush.png" (100 x 100) at its scale, centred on
    // the finger plus the erase offset; a tool tested with its own box looks at all of it.
    struct Tool {
        const char* name;
        float anchorX, anchorY;
        float x, y, w, h;
        Tint tint;
        float minCover;  // share of the box drawn in the working part's colours
        float minWithin; // share of those pixels within 25 of the box (0: not asked)
        const char* what;
    };
    const Tool tools[] = {
        // The rooms' scrubber, mop and floor wiper.
        {"RC_CleanTool1.png", 1, 0, -50, 50, 50, 50, kYellowish, 0.6f, 0.75f, "the bristles"},
        {"RC_CleanTool2.png", 0.1f, 1, -5, -200, 50, 50, kYellowish, 0.6f, 0.75f, "the mop head"},
        {"RC_CleanTool3.png", 1, 1, -100, -150, 50, 50, kPinkish, 0.6f, 0.75f, "the wiper's pad"},
        // The bathroom's panels: the hammer, the trowel (probe at 1.5, 150 left of and below
        // the finger), the cleaner's nozzle and the toilet brush.
        {"Floor_Tool1.png", 0.5f, 1, 0, -350, 50, 50, kPale, 0.6f, 0.6f, "the hammer's head"},
        {"Floor_Tool2.png", 1, 1, -225, -225, 150, 150, kPale, 0.3f, 0.9f, "the trowel's blade"},
        {"TV_UseTool1.png", 1, 0, -50, 150, 50, 50, kReddish, 0.08f, 0.75f, "the nozzle's tip"},
        {"TV_UseTool2.png", 0.5f, 1, 0, -200, 50, 50, kPale, 0.5f, 0.75f, "the brush's head"},
        // The wash basin's sponge, rinser and towel count while their box holds a point.
        {"WS1_Tool2.png", 0.5f, 0, -60, 0, 120, 90, kOpaque, 0.7f, 0, "the sponge"},
        {"WS1_Tool3.png", 0.5f, 0, -55, 0, 110, 160, kOpaque, 0.4f, 0, "the rinser"},
        {"WS2_Towel.png", 0.5f, 0.5f, -75, -60, 150, 120, kOpaque, 0.5f, 0, "the towel"},
        // The garden: the rake's square, the deck scrubber's stamps (1.5, 20 left of and 300
        // below the finger), the hose gun's probe (at 1, 50 left and 160 up), the towel's box.
        {"GRV_LeafRemover.png", 0.85f, 1, -100, -300, 100, 100, kGreenish, 0.3f, 0.75f,
         "the rake's tines"},
        {"GRV_FloorDirtRemoveIMG.png", 0.65f, 0.8f, -95, -375, 150, 150, kYellowish, 0.1f, 0.9f,
         "the scrubber's head"},
        {"GRV_Spray1.png", 0.7f, 0.1f, -100, 110, 100, 100, kBluish, 0.05f, 0.75f, "the spray"},
        {"GRV_Towel.png", 0.5f, 0.2f, -65, -24, 130, 120, kOpaque, 0.6f, 0, "the towel"},
        // The playground's mower, blower, shears and broom.
        {"PGV_UseTool2.png", 0.85f, 1, -100, -160, 90, 120, kGreenish, 0.5f, 0.75f,
         "the mower's body"},
        {"PGV_UseTool3.png", 0, 1, 100, -200, 100, 120, kPale, 0.1f, 0.6f, "the blower's nozzle"},
        {"PGV_UseTool4.png", 0, 0, 50, 50, 100, 100, kPale, 0.12f, 0.75f, "the open blades"},
        {"PGV_UseTool4_1.png", 0, 0, 50, 50, 100, 100, kPale, 0.08f, 0.75f, "the closed blades"},
        // Held at 0.95 across, the broom's square reaches 67 past the picture's right edge:
        // only its left third can be drawn on.
        {"PGV_UseTool6.png", 0.95f, 1, -20, -300, 100, 100, kYellowish, 0.16f, 0.75f,
         "the bristles"},
    };
    for (const Tool& t : tools) {
        SCOPED_TRACE(t.name);
        const auto img = decode(bytesOf(t.name));
        ASSERT_TRUE(img);
        const ToolPicture tool(*img, t.anchorX, t.anchorY);
        int inBox = 0, near = 0, all = 0;
        for (int y = 0; y < img->h; ++y)
            for (int x = 0; x < img->w; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - tool.ax;
                const float dy = static_cast<float>(img->h - 1 - y) + 0.5f - tool.ay;
                if (!tool.tinted(dx, dy, t.tint)) continue;
                ++all;
                inBox += dx >= t.x && dx < t.x + t.w && dy >= t.y && dy < t.y + t.h;
                near +=
                    dx >= t.x - 25 && dx < t.x + t.w + 25 && dy >= t.y - 25 && dy < t.y + t.h + 25;
            }
        EXPECT_GE(static_cast<float>(inBox), t.minCover * t.w * t.h) << t.what << " misses it";
        if (t.minWithin > 0) {
            EXPECT_GE(static_cast<float>(near), t.minWithin * static_cast<float>(all))
                << t.what << " reaches far beyond it";
        }
    }
}

TEST(AssetPack, ToolsMeetWhatTheyWorkOnAtThePointTheGameSetsThemTo) {
    // Where the game puts the target against the tool as it acts, from the tool's anchor: the
    // tile the hammer knocks (320 below), the bushes the clippers cut (the tool set at the bush
    // plus (130, -70) or (50, -100)), the pipe the spanner turns (the spanner set at (632, 183),
    // the leak at (730, 344)), the leaf the blower blows (its puffs at (200, 30) in the picture),
    // the bear the shears trim (the shears at (332, 147), the bear at (437, 220)) and the spout
    // the oil can drips from (the can at (716, 160), the oil at (905, 269)).
    struct Point {
        const char* name;
        float anchorX, anchorY;
        float dx, dy;
        Tint tint;
        float reach; // the working part is drawn this near
        const char* what;
    };
    const Point points[] = {
        {"Floor_Tool1.png", 0.5f, 1, 0, -320, kPale, 4, "the hammer's head"},
        {"GRV_Pakkad2.png", 0.85f, 0.2f, -130, 70, kPale, 12, "the open blades, bush 1"},
        {"GRV_Pakkad2.png", 0.85f, 0.2f, -50, 100, kPale, 12, "the open blades, bush 2"},
        {"PGV_UseTool1.png", 0.4f, 0.1f, 98, 161, kPale, 12, "the spanner's jaws"},
        {"PGV_UseTool3.png", 0, 1, 200, -140, kPale, 14, "the blower's nozzle"},
        {"PGV_UseTool4.png", 0, 0, 105, 73, kPale, 14, "the open shears' blades"},
        {"PGV_UseTool5.png", 0, 0, 189, 109, kPale, 10, "the oil can's spout"},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.what);
        const auto img = decode(bytesOf(p.name));
        ASSERT_TRUE(img) << p.name;
        const ToolPicture tool(*img, p.anchorX, p.anchorY);
        bool found = false;
        for (float y = -p.reach; y <= p.reach && !found; ++y)
            for (float x = -p.reach; x <= p.reach && !found; ++x)
                found =
                    x * x + y * y <= p.reach * p.reach && tool.tinted(p.dx + x, p.dy + y, p.tint);
        EXPECT_TRUE(found) << p.name << " has nothing there";
    }
}

TEST(AssetPack, WireEndsLieOnTheWirePictures) {
    struct Probe {
        const char* name;
        float atX, atY;   // the sprite's position
        float endX, endY; // the touch spot it must show a wire under
    };
    const Probe probes[] = {
        {"RC_LeftWire1.png", 220, 285, 270, 285}, {"RC_RightWire1.png", 691, 446, 563, 408},
        {"RC_FullWire1.png", 494, 411, 270, 285}, {"RC_FullWire1.png", 494, 411, 563, 408},
        {"RC_LeftWire2.png", 270, 525, 325, 500}, {"RC_RightWire2.png", 721, 309, 634, 303},
        {"RC_FullWire2.png", 507, 395, 325, 500}, {"RC_FullWire2.png", 507, 395, 634, 303},
    };
    for (const Probe& p : probes) {
        const auto img = decode(bytesOf(p.name));
        ASSERT_TRUE(img) << p.name;
        const Pixel px = pixelOf(*img, p.atX, p.atY, p.endX, p.endY);
        EXPECT_GE(img->alphaAt(px.x, px.y), 200) << p.name << " at " << p.endX << "," << p.endY;
    }
}

// Levels 2 and 10: things that are put back or stood up must end up on the furniture or the
// deck drawn in the backdrop (room points, y up; the backdrops are 1280 wide around x = 512).

namespace {

// A quarter turn on screen, clockwise or anticlockwise, the way a sprite's rotation turns it.
Image quarterTurn(const Image& in, bool clockwise) {
    Image out;
    out.w = in.h;
    out.h = in.w;
    out.rgba.resize(in.rgba.size());
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            const int sx = clockwise ? y : in.w - 1 - y, sy = clockwise ? in.h - 1 - x : x;
            std::copy_n(&in.rgba[(static_cast<std::size_t>(sy) * in.w + sx) * 4], 4,
                        &out.rgba[(static_cast<std::size_t>(y) * out.w + x) * 4]);
        }
    return out;
}

// The lowest opaque point of a sprite centred on (atX, atY): its room y and the room x of the
// middle of the first opaque run in that row.
struct Foot {
    float x, y;
    int runs; // separate opaque runs along that row
};
Foot lowestPoint(const Image& img, float atX, float atY) {
    for (int y = img.h - 1; y >= 0; --y) {
        int runs = 0, first0 = -1, first1 = -1;
        for (int x = 0; x < img.w; ++x) {
            const bool on = img.alphaAt(x, y) >= 128;
            if (on && (x == 0 || img.alphaAt(x - 1, y) < 128))
                ++runs, first0 = first0 < 0 ? x : first0;
            if (on && first0 >= 0 && runs == 1) first1 = x;
        }
        if (runs > 0)
            return {atX - static_cast<float>(img.w) / 2 + static_cast<float>(first0 + first1) / 2 +
                        0.5f,
                    atY + static_cast<float>(img.h) / 2 - static_cast<float>(y + 1), runs};
    }
    return {atX, atY, 0};
}

const std::uint8_t* backdropAt(const Image& bg, float x, float y) {
    const int px = std::clamp(static_cast<int>(std::floor(x + 128)), 0, bg.w - 1);
    const int py = std::clamp(static_cast<int>(std::floor(768 - y)), 0, bg.h - 1);
    return &bg.rgba[(static_cast<std::size_t>(py) * bg.w + px) * 4];
}

// How far below `y` (negative: above) the first outline of the backdrop lies in column x, looking
// from 4 points above to 10 below; nothing found gives 99.
float outlineBelow(const Image& bg, float x, float y) {
    for (float d = -4; d <= 10; d += 1) {
        const std::uint8_t* p = backdropAt(bg, x, y - d);
        if (std::abs(p[0] - 0x4a) + std::abs(p[1] - 0x3b) + std::abs(p[2] - 0x4f) <= 40) return d;
    }
    return 99;
}

// The pool deck's tiles are warm; water, fence, hedge and sky are not.
bool onDeck(const Image& bg, float x, float y) {
    const std::uint8_t* p = backdropAt(bg, x, y - 2);
    return p[0] - p[2] > 15 && p[1] > 150;
}

} // namespace

// A grey place (see-through) is its standing picture's own shape, a little grown: the same size,
// covering all of the figure and not much more.
void expectOutlineOf(const Image& placed, const Image& outline) {
    ASSERT_EQ(outline.w, placed.w);
    ASSERT_EQ(outline.h, placed.h);
    int figure = 0, place = 0, uncovered = 0;
    for (int y = 0; y < placed.h; ++y)
        for (int x = 0; x < placed.w; ++x) {
            const bool f = placed.alphaAt(x, y) >= 128, p = outline.alphaAt(x, y) >= 64;
            figure += f, place += p, uncovered += f && !p;
        }
    EXPECT_EQ(uncovered, 0);
    EXPECT_GT(static_cast<float>(figure), 0.75f * static_cast<float>(place));
}

TEST(AssetPack, BelongingsMatchTheirPlacesAndStandOnTheBedroomFurniture) {
    struct Belonging {
        float outlineX, outlineY, placedX, placedY;
    };
    const Belonging items[] = {{987, 324, 987, 325}, {896, 350, 896, 346}, {792, 343, 792, 344},
                               {378, 314, 380, 315}, {692, 338, 691, 339}, {326, 481, 327, 483},
                               {414, 496, 414, 501}, {741, 581, 739, 583}};
    const auto bg = decode(bytesOf("BRV_Bg.png"));
    ASSERT_TRUE(bg);
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE("belonging " + std::to_string(k));
        const Belonging& b = items[k - 1];
        const auto placed = decode(bytesOf("BRC_Item" + std::to_string(k) + ".png"));
        const auto outline = decode(bytesOf("BRC_Shadow" + std::to_string(k) + ".png"));
        const auto messy = decode(bytesOf("BRC_MessyItem" + std::to_string(k) + ".png"));
        ASSERT_TRUE(placed && outline && messy);
        expectOutlineOf(*placed, *outline);
        // Dropped on its outline, the belonging's box holds the place it is tested against.
        EXPECT_LT(std::abs(b.placedX - b.outlineX), static_cast<float>(messy->w) / 2);
        EXPECT_LT(std::abs(b.placedY - b.outlineY), static_cast<float>(messy->h) / 2);
        // Put back, it rests on the shelf, bed or desk under it.
        const Foot foot = lowestPoint(*placed, b.placedX, b.placedY);
        EXPECT_LE(outlineBelow(*bg, foot.x, foot.y), 6) << "at " << foot.x << "," << foot.y;
    }
}

TEST(AssetPack, TheBedsideLampAndThePoolChairStandUpOnWhatIsUnderThem) {
    const auto bedroom = decode(bytesOf("BRV_Bg.png"));
    const auto pool = decode(bytesOf("SWC_Bg.png"));
    const auto lamp = decode(bytesOf("BRC_Lamp.png"));
    const auto chair = decode(bytesOf("SWC_Chair.png"));
    ASSERT_TRUE(bedroom && pool && lamp && chair);
    {
        SCOPED_TRACE("lamp");
        // Knocked over at (590, 313) it lies on the bedside table; a quarter turn clockwise
        // and 30 points up and right it stands there on its base, the shade on top.
        const Foot lying = lowestPoint(*lamp, 590, 313);
        EXPECT_LE(outlineBelow(*bedroom, lying.x, lying.y), 6) << lying.x << "," << lying.y;
        const Image up = quarterTurn(*lamp, true);
        const Foot base = lowestPoint(up, 620, 343);
        EXPECT_LE(outlineBelow(*bedroom, base.x, base.y), 6) << base.x << "," << base.y;
        EXPECT_LE(std::abs(base.x - 620), 6) << "the base is under the middle";
        double mass = 0, moment = 0;
        for (int y = 0; y < up.h; ++y)
            for (int x = 0; x < up.w; ++x)
                mass += up.alphaAt(x, y), moment += static_cast<double>(up.alphaAt(x, y)) * y;
        EXPECT_LT(moment / mass, 0.5 * up.h) << "upside down: the shade is below";
    }
    {
        SCOPED_TRACE("chair");
        // Fallen at (711, 559) it lies on the deck; turned a quarter back and 10 points right
        // it stands on two legs, on the deck too.
        const Foot lying = lowestPoint(*chair, 711, 559);
        EXPECT_TRUE(onDeck(*pool, lying.x, lying.y)) << lying.x << "," << lying.y;
        const Image up = quarterTurn(*chair, false);
        const Foot feet = lowestPoint(up, 721, 559);
        EXPECT_EQ(feet.runs, 2) << "legs at the bottom";
        EXPECT_TRUE(onDeck(*pool, feet.x, feet.y)) << feet.x << "," << feet.y;
    }
}

// Levels 4 and 8: the cushions go back on the sofa, the study's things on the bookcase and the
// desk, and what is stood up stands on the floor or the desk drawn under it.
TEST(AssetPack, LivingRoomAndStudyThingsStandOnWhatIsUnderThem) {
    struct Thing {
        const char *placed, *outline, *backdrop;
        float x, y;
        bool rests; // the clock hangs from its nail
    };
    const Thing things[] = {
        {"LVS_Item1.png", "LVS_Shadow1.png", "LVR_Bg.png", 369, 622, false},
        {"LVS_Item2.png", "LVS_Shadow2.png", "LVR_Bg.png", 81, 456, true},
        {"LVS_Item3.png", "LVS_Shadow3.png", "LVR_Bg.png", 362, 456, true},
        {"STD_Item1.png", "STD_ItemShadow1.png", "STD_Bg.png", 193, 624, true},
        {"STD_Item2.png", "STD_ItemShadow2.png", "STD_Bg.png", 78, 476, true},
        {"STD_Item3.png", "STD_ItemShadow3.png", "STD_Bg.png", 54, 341, true},
        {"STD_Item4.png", "STD_ItemShadow4.png", "STD_Bg.png", 187, 488, true},
        {"STD_Item5.png", "STD_ItemShadow5.png", "STD_Bg.png", 81, 594, true},
        {"STD_Item6.png", "STD_ItemShadow6.png", "STD_Bg.png", 963, 369, true},
        {"STD_TVScreenOn.png", "STD_TVScreenOff.png", "STD_Bg.png", 868, 387, true},
    };
    for (const Thing& t : things) {
        SCOPED_TRACE(t.placed);
        const auto placed = decode(bytesOf(t.placed));
        const auto outline = decode(bytesOf(t.outline));
        const auto bg = decode(bytesOf(t.backdrop));
        ASSERT_TRUE(placed && outline && bg);
        if (std::string(t.outline).find("Shadow") != std::string::npos)
            expectOutlineOf(*placed, *outline);
        if (!t.rests) continue;
        const Foot foot = lowestPoint(*placed, t.x, t.y);
        EXPECT_LE(outlineBelow(*bg, foot.x, foot.y), 6) << "at " << foot.x << "," << foot.y;
    }
    // Turned a quarter back (anticlockwise) where the tap moves them, the chair and the
    // whiteboard stand on their feet, on the floor in front of the wall.
    struct Standing {
        const char* name;
        float x, y, wall;
    };
    for (const Standing& s : {Standing{"LVS_Chair.png", 567, 447, 345},
                              Standing{"STD_WhiteBoardImg.png", 388, 257, 250}}) {
        SCOPED_TRACE(s.name);
        const auto img = decode(bytesOf(s.name));
        ASSERT_TRUE(img);
        const Foot feet = lowestPoint(quarterTurn(*img, false), s.x, s.y);
        EXPECT_EQ(feet.runs, 2) << "legs at the bottom";
        EXPECT_LE(feet.y, s.wall + 8);
        EXPECT_GE(feet.y, 100);
    }
}

// The living room's two panels lay their loose pieces on the same tray at (161, 360): the
// vase's shards, then its flowers, and the lamp's parts. Each lies on the tray, 8 points in
// from its edge, and clear of the others shown with it.
TEST(AssetPack, TrayPiecesLieOnTheTrayClearOfEachOther) {
    struct Group {
        const char* pattern;
        std::vector<std::pair<float, float>> homes;
    };
    const Group groups[] = {
        {"LVR_PortParts%d.png", {{132, 265}, {191, 385}, {119, 462}, {176, 528}}},
        {"LVR_FlowerParts%d.png", {{164, 299}, {155, 511}, {162, 186}, {160, 408}}},
        {"LVS_LampParts%d.png", {{182, 527}, {143, 469}, {138, 344}, {130, 219}, {180, 183}}},
    };
    const auto tray = decode(bytesOf("LVS_PortPaper2.png"));
    ASSERT_TRUE(tray);
    auto onTray = [&](float x, float y) {
        for (auto [dx, dy] : {std::pair{-8, 0}, {8, 0}, {0, -8}, {0, 8}}) {
            const Pixel p =
                pixelOf(*tray, 161, 360, x + static_cast<float>(dx), y + static_cast<float>(dy));
            if (tray->alphaAt(p.x, p.y) < 128) return false;
        }
        return true;
    };
    for (const Group& g : groups) {
        Spread spread;
        for (std::size_t k = 1; k <= g.homes.size(); ++k) {
            char name[64];
            std::snprintf(name, sizeof name, g.pattern, static_cast<int>(k));
            SCOPED_TRACE(name);
            const auto piece = decode(bytesOf(name));
            ASSERT_TRUE(piece);
            int off = 0;
            spread.add(static_cast<int>(k), *piece, g.homes[k - 1].first, g.homes[k - 1].second, 1,
                       [&](float x, float y) { off += !onTray(x, y); });
            EXPECT_EQ(off, 0) << "off the tray";
        }
        EXPECT_EQ(spread.overlaps, 0) << g.pattern;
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

// Level 3: the bathroom and its panels (room points, y up; every panel sits on the room).

namespace {

const std::uint8_t* pixelAt(const Image& img, float atX, float atY, float x, float y) {
    const Pixel p = pixelOf(img, atX, atY, x, y);
    if (p.x < 0 || p.y < 0 || p.x >= img.w || p.y >= img.h) return nullptr;
    return &img.rgba[(static_cast<std::size_t>(p.y) * img.w + p.x) * 4];
}

// The panel's bare tiled wall: its tile colour, its grout colour and the blend of the two
// along the grout lines; a pipe, a nut or an outline is anything else.
bool plainWall(const std::uint8_t* p) {
    const float t = std::clamp((0xf4 - p[0]) / 59.0f, 0.0f, 1.0f);
    return p[3] == 255 && std::abs(p[0] - (0xf4 - 59 * t)) <= 2 &&
           std::abs(p[1] - (0xfb - 40 * t)) <= 2 && std::abs(p[2] - (0xfd - 31 * t)) <= 2;
}

bool isInk(const std::uint8_t* p) {
    return p && p[3] >= 200 &&
           std::abs(p[0] - 0x4a) + std::abs(p[1] - 0x3b) + std::abs(p[2] - 0x4f) <= 40;
}

// Sprite pictures laid out on a grid of room points: mask of where each covers and its alpha.
struct Layout {
    int x0, y0, w, h; // room rectangle: x0 .. x0 + w, y0 .. y0 + h
    std::vector<int> alpha;
    Layout(int x0_, int y0_, int w_, int h_)
        : x0(x0_), y0(y0_), w(w_), h(h_), alpha(static_cast<std::size_t>(w_) * h_, 0) {}
    // Index of the grid cell whose middle is the room point (x + 0.5, y + 0.5).
    int at(int x, int y) const {
        return x < x0 || y < y0 || x >= x0 + w || y >= y0 + h ? -1 : (y - y0) * w + (x - x0);
    }
    void add(const Image& img, float atX, float atY) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const Pixel p = pixelOf(img, atX, atY, static_cast<float>(x) + 0.5f,
                                        static_cast<float>(y) + 0.5f);
                alpha[static_cast<std::size_t>(at(x, y))] += img.alphaAt(p.x, p.y);
            }
    }
};

} // namespace

TEST(AssetPack, BathroomBelongingsMatchTheirPlacesAndStandOnTheShelf) {
    const float places[6][2] = {{245, 591}, {127, 597}, {441, 592},
                                {181, 597}, {69, 550},  {346, 561}};
    // The shelf is the second part of the basin: the level shows it at (350, 520), first
    // untidy and, once the fifth belonging is back, tidied; both carry the same board.
    const auto untidy = decode(bytesOf("BTC_SinkPart2.png"));
    const auto tidy = decode(bytesOf("BTC_SinkPart3.png"));
    ASSERT_TRUE(untidy && tidy);
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE("belonging " + std::to_string(k));
        const auto placed = decode(bytesOf("BTC_CleanTool" + std::to_string(k) + ".png"));
        const auto outline = decode(bytesOf("BTC_Shadow" + std::to_string(k) + ".png"));
        ASSERT_TRUE(placed && outline);
        expectOutlineOf(*placed, *outline);
        const Foot foot = lowestPoint(*placed, places[k - 1][0], places[k - 1][1]);
        for (const Image* shelf : {&*untidy, &*tidy}) {
            float below = 99;
            for (float d = -4; d <= 10 && below == 99; d += 1)
                if (isInk(pixelAt(*shelf, 350, 520, foot.x, foot.y - d))) below = d;
            EXPECT_LE(below, 6) << "not on the shelf at " << foot.x << "," << foot.y;
        }
    }
}

TEST(AssetPack, PipePiecesFitTheGapsInThePipeWorkAndStartOnTheTray) {
    const float targets[5][2] = {{534, 340}, {342, 373}, {831, 455}, {613, 475}, {724, 216}};
    const float homes[5][2] = {{152, 202}, {167, 314}, {193, 413}, {135, 477}, {178, 537}};
    const auto board = decode(bytesOf("BTC_Popup.png"));
    const auto tray = decode(bytesOf("BTC_SidePopup.png"));
    ASSERT_TRUE(board && tray);
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("piece " + std::to_string(k));
        const auto piece = decode(bytesOf("BTC_PipePart" + std::to_string(k) + ".png"));
        const auto outline = decode(bytesOf("BTC_PipeShadowPart" + std::to_string(k) + ".png"));
        ASSERT_TRUE(piece && outline);
        const float tx = targets[k - 1][0], ty = targets[k - 1][1];
        // The grey place is the piece's own shape at the same spot.
        ASSERT_EQ(outline->w, piece->w);
        ASSERT_EQ(outline->h, piece->h);
        int uncovered = 0;
        for (int y = 0; y < piece->h; ++y)
            for (int x = 0; x < piece->w; ++x)
                uncovered += piece->alphaAt(x, y) >= 128 && outline->alphaAt(x, y) < 64;
        EXPECT_EQ(uncovered, 0);
        // Held by its middle, the finger is on the pipe.
        EXPECT_GE(piece->alphaAt(piece->w / 2, piece->h / 2), 200);
        // Put in place, it meets the fixed pipe work at its two ends and nowhere else: round
        // it, the board shows bare wall but for two joints.
        Layout around(static_cast<int>(tx) - piece->w / 2 - 8,
                      static_cast<int>(ty) - piece->h / 2 - 8, piece->w + 16, piece->h + 16);
        around.add(*piece, tx, ty);
        std::vector<int> near(around.alpha.size(), 0);
        for (int y = around.y0; y < around.y0 + around.h; ++y)
            for (int x = around.x0; x < around.x0 + around.w; ++x) {
                if (around.alpha[static_cast<std::size_t>(around.at(x, y))] >= 64) continue;
                bool close = false;
                for (int dy = -5; dy <= 5 && !close; ++dy)
                    for (int dx = -5; dx <= 5 && !close; ++dx) {
                        const int i = around.at(x + dx, y + dy);
                        close = i >= 0 && around.alpha[static_cast<std::size_t>(i)] >= 64;
                    }
                const std::uint8_t* b = pixelAt(*board, 582, 384, static_cast<float>(x) + 0.5f,
                                                static_cast<float>(y) + 0.5f);
                near[static_cast<std::size_t>(around.at(x, y))] = close && b && !plainWall(b);
            }
        int joints = 0;
        for (std::size_t i = 0; i < near.size(); ++i) {
            if (near[i] != 1) continue;
            ++joints;
            std::vector<std::size_t> stack{i};
            near[i] = 2;
            while (!stack.empty()) {
                const int j = static_cast<int>(stack.back());
                stack.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = j % around.w + dx, y = j / around.w + dy;
                        if (x < 0 || y < 0 || x >= around.w || y >= around.h) continue;
                        const std::size_t n = static_cast<std::size_t>(y * around.w + x);
                        if (near[n] == 1) near[n] = 2, stack.push_back(n);
                    }
            }
        }
        EXPECT_EQ(joints, 2);
        // On the tray, its box lies on the tray and clear of its own place, which it would
        // otherwise snap to as soon as it is picked.
        const float hx = homes[k - 1][0], hy = homes[k - 1][1];
        const float hw = static_cast<float>(piece->w) / 2, hh = static_cast<float>(piece->h) / 2;
        EXPECT_GE(hx - hw, 165 - static_cast<float>(tray->w) / 2);
        EXPECT_LE(hx + hw, 165 + static_cast<float>(tray->w) / 2);
        EXPECT_GE(hy - hh, 380 - static_cast<float>(tray->h) / 2);
        EXPECT_LE(hy + hh, 380 + static_cast<float>(tray->h) / 2);
        EXPECT_TRUE(std::abs(hx - tx) >= 2 * hw || std::abs(hy - ty) >= 2 * hh);
    }
}

TEST(AssetPack, WallChunksFillTheirHolesAndThePlasterCoversTheDamage) {
    const float targets[5][2] = {{327, 314}, {273, 386}, {376, 493}, {636, 546}, {597, 439}};
    const float checkpoints[15][2] = {{368, 309}, {266, 342}, {284, 421}, {330, 500}, {441, 541},
                                      {534, 556}, {629, 575}, {708, 529}, {654, 446}, {519, 441},
                                      {573, 411}, {623, 422}, {377, 529}, {294, 463}, {308, 305}};
    const auto wall = decode(bytesOf("WD_Bg.png"));
    const auto plaster = decode(bytesOf("WD_Plaster.png"));
    ASSERT_TRUE(wall && plaster);
    Layout chunks(-128, 0, 1280, 768);
    for (int k = 1; k <= 5; ++k) {
        const auto piece = decode(bytesOf("WD_Part" + std::to_string(k) + ".png"));
        ASSERT_TRUE(piece) << k;
        chunks.add(*piece, targets[k - 1][0], targets[k - 1][1]);
    }
    // The plaster is shown 1.15 times its size at (481, 437).
    auto plasterAlpha = [&](float x, float y) {
        return plaster->alphaAt(
            static_cast<int>(std::floor((x - 481) / 1.15f + static_cast<float>(plaster->w) / 2)),
            static_cast<int>(std::floor((437 - y) / 1.15f + static_cast<float>(plaster->h) / 2)));
    };
    int holes = 0, open = 0, damage = 0, bare = 0;
    for (int y = 276; y < 700; ++y)
        for (int x = -128; x < 1152; ++x) {
            const std::uint8_t* p =
                backdropAt(*wall, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The holes are brown; the paint is its blue-green on the way to white.
            const bool hole = p[0] - p[2] > 10 && p[0] < 160;
            const float t = std::clamp((p[0] - 0xc9) / 54.0f, 0.0f, 1.0f);
            const bool paint = std::abs(p[1] - (0xec + 19 * t)) <= 8 &&
                               std::abs(p[2] - (0xea + 21 * t)) <= 8 && p[0] >= 0xc0;
            holes += hole;
            open += hole && chunks.alpha[static_cast<std::size_t>(chunks.at(x, y))] < 250;
            damage += !paint;
            bare += !paint &&
                    plasterAlpha(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) < 200;
        }
    EXPECT_GT(holes, 5 * 2000);
    EXPECT_EQ(open, 0) << "hole left open by its chunk";
    EXPECT_GT(damage, holes);
    EXPECT_EQ(bare, 0) << "crack or hole outside the plaster";
    // Plastering shows where it has reached: every check point lies on the plaster.
    for (const auto& c : checkpoints)
        EXPECT_GE(plasterAlpha(c[0], c[1]), 200) << c[0] << "," << c[1];
}

// The stamp that wipes the canvases is solid to a crisp edge: a soft rim, stamped once a
// point along a stroke, leaves the picture half wiped along both sides of it.
TEST(AssetPack, TheWipingBrushIsSolidToACrispEdge) {
    const auto brush = decode(bytesOf("RT_Brush.png"));
    ASSERT_TRUE(brush);
    int solid = 0, partial = 0;
    for (int y = 0; y < brush->h; ++y)
        for (int x = 0; x < brush->w; ++x) {
            const int a = brush->alphaAt(x, y);
            solid += a >= 250;
            partial += a > 5 && a < 250;
        }
    // A round stamp nearly as wide as its picture, its edge one pixel wide.
    const float r = std::sqrt(static_cast<float>(solid) / 3.14159f);
    EXPECT_GT(r, 0.45f * static_cast<float>(brush->w));
    EXPECT_LT(static_cast<float>(partial), 2 * 3.14159f * r * 1.5f);
}

TEST(AssetPack, NewFloorTilesFillTheCementedPatch) {
    const float targets[6][2] = {{439, 289}, {667, 292}, {417, 208},
                                 {677, 209}, {389, 103}, {696, 106}};
    const float checkpoints[15][2] = {{394, 307}, {508, 305}, {629, 304}, {737, 246}, {557, 214},
                                      {393, 209}, {338, 118}, {517, 132}, {756, 144}, {699, 82},
                                      {656, 175}, {450, 83},  {479, 214}, {567, 272}, {655, 230}};
    const auto old = decode(bytesOf("Floor_bg.png"));
    const auto cement = decode(bytesOf("FV_Cement.png"));
    ASSERT_TRUE(old && cement);
    ASSERT_EQ(old->w, cement->w);
    ASSERT_EQ(old->h, cement->h);
    Layout tiles(0, 0, 1024, 768);
    for (int k = 1; k <= 6; ++k) {
        const auto tile = decode(bytesOf("FloorTiles" + std::to_string(k) + ".png"));
        ASSERT_TRUE(tile) << k;
        tiles.add(*tile, targets[k - 1][0], targets[k - 1][1]);
    }
    // Where the two floors differ is the patch the cement goes on.
    auto changed = [&](float x, float y) {
        const std::uint8_t* a = pixelAt(*old, 512, 384, x, y);
        const std::uint8_t* b = pixelAt(*cement, 512, 384, x, y);
        return a && b && std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 60;
    };
    int patch = 0, uncovered = 0, doubled = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            const int a = tiles.alpha[static_cast<std::size_t>(tiles.at(x, y))];
            const bool p = changed(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            patch += p;
            uncovered += p && a < 200;
            doubled += a > 340; // slanting seams add up to a little over 255
        }
    EXPECT_GT(patch, 100000);
    EXPECT_EQ(uncovered, 0);
    // But for a point where the corners of four tiles meet in the middle of the patch.
    EXPECT_LE(doubled, 2);
    for (const auto& c : checkpoints)
        EXPECT_TRUE(changed(c[0], c[1])) << "check point off the patch at " << c[0] << "," << c[1];
}

TEST(AssetPack, LevelThreeToolsReachWhatTheyWorkOn) {
    // The cleaner bottle is held at its lower-right corner: its nozzle is in the pour square,
    // 150 .. 200 above the finger and up to 50 left of it.
    const auto bottle = decode(bytesOf("TV_UseTool1.png"));
    ASSERT_TRUE(bottle);
    int nozzle = 0;
    for (int dy = 150; dy < 200; ++dy)
        for (int dx = -50; dx < 0; ++dx)
            nozzle += bottle->alphaAt(bottle->w + dx, bottle->h - 1 - dy) >= 128;
    EXPECT_GE(nozzle, 50 * 50 / 4);
    // Where the hint leads the finger, the middle of the cleaner layer, the pour square still
    // meets the layer: it reaches 150 above its middle.
    const auto gel = decode(bytesOf("TV_Harpic.png"));
    ASSERT_TRUE(gel);
    EXPECT_GT(327 + static_cast<float>(gel->h) / 2, 327 + 150);
    // The hammer's band is a child at (80, 150) from its lower-left corner, on the handle.
    const auto hammer = decode(bytesOf("Floor_Tool1.png"));
    ASSERT_TRUE(hammer);
    EXPECT_GE(hammer->alphaAt(80, hammer->h - 150), 200);
    EXPECT_LE(hammer->w / 2, 80 + 4);
    EXPECT_GE(hammer->w / 2, 80 - 4);
}

// Level 5: the kitchen (room points, y up).

namespace {

// The room x of the leftmost and rightmost opaque columns of a sprite standing at `atX`.
std::pair<float, float> opaqueRun(const Image& img, float atX) {
    int first = img.w, last = -1;
    for (int x = 0; x < img.w; ++x)
        for (int y = 0; y < img.h; ++y)
            if (img.alphaAt(x, y) >= 64) {
                first = std::min(first, x);
                last = std::max(last, x);
                break;
            }
    const float left = atX - static_cast<float>(img.w) / 2;
    return {left + static_cast<float>(first), left + static_cast<float>(last + 1)};
}

} // namespace

TEST(AssetPack, KitchenThingsMatchTheirPlacesAndStandOnTheWorktopOrTheShelf) {
    const float places[9][2] = {{383, 512}, {426, 506}, {462, 505}, {504, 504}, {290, 438},
                                {370, 435}, {456, 430}, {553, 440}, {630, 449}};
    const auto bg = decode(bytesOf("KV_bg.png"));
    ASSERT_TRUE(bg);
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE("thing " + std::to_string(k));
        const auto placed = decode(bytesOf("KV_CleanTool" + std::to_string(k) + ".png"));
        const auto outline = decode(bytesOf("KV_Shadow" + std::to_string(k) + ".png"));
        ASSERT_TRUE(placed && outline);
        expectOutlineOf(*placed, *outline);
        const Foot foot = lowestPoint(*placed, places[k - 1][0], places[k - 1][1]);
        EXPECT_LE(outlineBelow(*bg, foot.x, foot.y), 6) << "at " << foot.x << "," << foot.y;
        // Side by side on the shelf and the worktop, none stands over the next one's place.
        if (k < 9 && k != 4) {
            const auto next = decode(bytesOf("KV_CleanTool" + std::to_string(k + 1) + ".png"));
            ASSERT_TRUE(next);
            EXPECT_LT(opaqueRun(*placed, places[k - 1][0]).second,
                      opaqueRun(*next, places[k][0]).first);
        }
    }
}

TEST(AssetPack, TheKitchenChairLiesUnderTheHintAndStandsUpOnTheFloor) {
    const auto chair = decode(bytesOf("KV_Chair.png"));
    ASSERT_TRUE(chair);
    // Fallen at (448, 154): the hand points 100 to the left of that, at the chair itself.
    const Pixel hint = pixelOf(*chair, 448, 154, 348, 154);
    EXPECT_GE(chair->alphaAt(hint.x, hint.y), 200);
    const Foot lying = lowestPoint(*chair, 448, 154);
    EXPECT_LT(lying.y, 215) << "on the floor";
    // A quarter turn clockwise and moved to (548, 204) it stands on two legs, on the floor.
    const Image up = quarterTurn(*chair, true);
    const Foot feet = lowestPoint(up, 548, 204);
    EXPECT_EQ(feet.runs, 2);
    EXPECT_LT(feet.y, 215);
    EXPECT_GT(feet.y, 0);
}

// A picture swapped for another while the game plays keeps its size, so what it is tested
// against does not move under the finger.
TEST(AssetPack, GardenAndPlaygroundPicturesSwappedInPlayKeepTheirSize) {
    const std::vector<std::vector<const char*>> sets = {
        {"GRV_Pakkad1.png", "GRV_Pakkad2.png"},
        {"PGV_UseTool4.png", "PGV_UseTool4_1.png"},
        {"PGV_Pipe1.png", "PGV_Pipe2.png", "PGV_Pipe3.png"},
        {"PGV_GrassMen1.png", "PGV_GrassMen2.png", "PGV_GrassMen3.png", "PGV_GrassMen4.png"},
        {"PGV_DirtyTool.png", "PGV_CleanTool.png"},
    };
    for (const auto& set : sets) {
        const auto first = decode(bytesOf(set.front()));
        ASSERT_TRUE(first) << set.front();
        for (const char* name : set) {
            const auto img = decode(bytesOf(name));
            ASSERT_TRUE(img) << name;
            EXPECT_EQ(img->w, first->w) << name;
            EXPECT_EQ(img->h, first->h) << name;
        }
    }
}

// Level 11: the flower bed (room points, y up; the backdrop is 1280 wide round x = 512).

namespace {

// The dark inside of a hole in the bed: darker than any soil, its outline or a stone.
bool inHole(const Image& bed, float x, float y) {
    const std::uint8_t* p = backdropAt(bed, x, y);
    return 0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2] < 62;
}

} // namespace

TEST(AssetPack, FlowersGrowOutOfTheHolesTheyWereSownIn) {
    const float spots[6][2] = {{135, 73}, {288, 164}, {444, 70}, {581, 155}, {756, 77}, {915, 156}};
    const float flowers[6][2] = {{129, 23},  {286, 113}, {452, 39},
                                 {598, 124}, {758, 51},  {916, 121}};
    const auto bed = decode(bytesOf("PGF_bg.png"));
    ASSERT_TRUE(bed);
    for (int s = 0; s < 6; ++s) {
        SCOPED_TRACE("spot " + std::to_string(s + 1));
        // The hand points at the spot: the seeds poured there lie in its hole.
        EXPECT_TRUE(inHole(*bed, spots[s][0], spots[s][1]));
        // Any kind may grow on any spot; its first picture is that of the spot's own number.
        for (int kind = 1; kind <= 6; ++kind)
            for (int stage = kind == s + 1 ? 1 : 2; stage <= 4; ++stage) {
                const std::string name =
                    "PGF_Flower" + std::to_string(kind) + "_" + std::to_string(stage) + ".png";
                SCOPED_TRACE(name);
                const auto img = decode(bytesOf(name));
                ASSERT_TRUE(img);
                // Anchored 10% up from its bottom, in the middle, at the flower's point.
                const float h = static_cast<float>(img->h);
                const Foot foot = lowestPoint(*img, flowers[s][0], flowers[s][1] + 0.4f * h);
                // The stem's foot is inside the hole's rim, with its dark on either side.
                for (float dx : {-3.0f, 0.0f, 3.0f})
                    EXPECT_TRUE(inHole(*bed, foot.x + dx, foot.y + 0.5f))
                        << "foot at " << foot.x << "," << foot.y;
                // Nothing of it stands where the Done button comes (163 x 130 round 1054, 350).
                int underDone = 0;
                for (int y = 0; y < img->h; ++y)
                    for (int x = 0; x < img->w; ++x) {
                        const float rx = flowers[s][0] - static_cast<float>(img->w) / 2 + x + 0.5f;
                        const float ry = flowers[s][1] + 0.9f * h - y - 0.5f;
                        underDone += img->alphaAt(x, y) >= 64 && rx > 972.5f && rx < 1135.5f &&
                                     ry > 285 && ry < 415;
                    }
                EXPECT_EQ(underDone, 0);
            }
    }
}

// Outdoors the Done button comes over the lawn, and the playground's dustbin stands on it: the
// backdrop keeps those boxes plain grass, so nothing drawn there (the sandpit and its bucket) is
// hidden or looks stood on.
TEST(AssetPack, TheDoneButtonAndThePlaygroundBinComeOverPlainLawn) {
    struct Area {
        const char* backdrop;
        float x, y, w, h; // the sprite's box: its position and its picture's size
        const char* what;
    };
    const Area areas[] = {
        {"PGV_Bg.png", 1054, 100, 163, 130, "the playground's Done button"},
        {"PGV_Bg.png", 775, 84, 188, 180, "the playground's dustbin"},
        {"GRV_Bg.png", 1054, 100, 163, 130, "the garden's Done button"},
        {"PGF_bg.png", 1054, 350, 163, 130, "the flower bed's Done button"},
    };
    for (const Area& a : areas) {
        SCOPED_TRACE(a.what);
        const auto bg = decode(bytesOf(a.backdrop));
        ASSERT_TRUE(bg);
        int other = 0;
        for (float y = std::max(0.0f, a.y - a.h / 2) + 0.5f; y < a.y + a.h / 2; ++y)
            for (float x = a.x - a.w / 2 + 0.5f; x < a.x + a.w / 2; ++x) {
                const std::uint8_t* p = backdropAt(*bg, x, y);
                other += !(p[1] > p[0] && p[1] > p[2]); // grass is green above all
            }
        EXPECT_EQ(other, 0);
    }
}

// The garden's dustbin, at (533, 480), stands on paving across the whole width of its foot: the
// path ends in a paved place for it, well in front of the hedge.
TEST(AssetPack, TheGardenBinStandsOnPavingAcrossItsFoot) {
    const auto garden = decode(bytesOf("GRV_Bg.png"));
    const auto bin = decode(bytesOf("Dustbin2.png"));
    ASSERT_TRUE(garden && bin);
    const Foot foot = lowestPoint(*bin, 533, 480);
    // The run of its lowest opaque row.
    const int row = static_cast<int>(480 + static_cast<float>(bin->h) / 2 - foot.y) - 1;
    int first = bin->w, last = -1;
    for (int x = 0; x < bin->w; ++x)
        if (bin->alphaAt(x, row) >= 128) first = std::min(first, x), last = x;
    ASSERT_LE(first, last);
    const float left = 533 - static_cast<float>(bin->w) / 2 + static_cast<float>(first);
    const float right = 533 - static_cast<float>(bin->w) / 2 + static_cast<float>(last + 1);
    auto paving = [&](float x, float y) {
        const std::uint8_t* p = backdropAt(*garden, x, y);
        return p[0] > 180 && p[0] >= p[1] && p[1] > p[2] && p[2] > 120;
    };
    for (float x = left; x <= right; x += 4)
        EXPECT_TRUE(paving(x, foot.y + 2)) << "at " << x << "," << foot.y + 2;
}

// Level 6, decorating: the Done button comes under the panel of choices at the left; the panel's
// frame ends above it, and the page buttons still lie on the panel.
TEST(AssetPack, TheDecoratingPanelEndsAboveTheDoneButtonAndHoldsItsPageButtons) {
    const auto panel = decode(bytesOf("WS3_Panel.png"));
    const auto done = decode(bytesOf("Common_Done.png"));
    const auto next = decode(bytesOf("WS3_NextButton.png"));
    const auto pre = decode(bytesOf("WS3_PreButton.png"));
    ASSERT_TRUE(panel && done && next && pre);
    // Room points, x less the wide layout's 130.
    Layout onPanel(-140, 0, 200, 768), onDone(-140, 0, 200, 768), onButtons(-140, 0, 200, 768);
    onPanel.add(*panel, -45, 414);
    onDone.add(*done, -30, 100);
    onButtons.add(*next, -56, 191);
    onButtons.add(*pre, -56, 643);
    int covered = 0, offPanel = 0;
    for (std::size_t i = 0; i < onPanel.alpha.size(); ++i) {
        covered += onPanel.alpha[i] >= 128 && onDone.alpha[i] >= 128;
        offPanel += onButtons.alpha[i] >= 128 && onPanel.alpha[i] < 200;
    }
    EXPECT_EQ(covered, 0) << "the Done button covers the panel's frame";
    EXPECT_EQ(offPanel, 0) << "a page button hangs off the panel";
}

// The level map: the flower bed's name is lettered in the backdrop (white, the one pure white
// near the bed), and every letter of it lies in a flower's box, so a tap on it opens the bed.
TEST(AssetPack, TheFlowerBedsNameOnTheMapIsTappedAsItsFlowers) {
    const float flowers[4][2] = {{347, 100}, {440, 105}, {338, 58}, {440, 59}};
    const auto map = decode(bytesOf("Level_BG.png"));
    ASSERT_TRUE(map);
    // The boxes of the four flowers in the map's scrolling layer; each keeps its size as it
    // grows through its four pictures.
    std::vector<std::array<float, 4>> boxes;
    for (int k = 1; k <= 4; ++k) {
        const auto first = decode(bytesOf("LS_Flower" + std::to_string(k) + "_1.png"));
        ASSERT_TRUE(first);
        for (int stage = 2; stage <= 4; ++stage) {
            const auto img = decode(
                bytesOf("LS_Flower" + std::to_string(k) + "_" + std::to_string(stage) + ".png"));
            ASSERT_TRUE(img);
            EXPECT_TRUE(img->w == first->w && img->h == first->h) << k << " " << stage;
        }
        const float hw = static_cast<float>(first->w) / 2, hh = static_cast<float>(first->h) / 2;
        boxes.push_back({flowers[k - 1][0] - hw, flowers[k - 1][1] - hh, flowers[k - 1][0] + hw,
                         flowers[k - 1][1] + hh});
    }
    int letters = 0, untappable = 0;
    // The backdrop is drawn 238 to the right of the layer's origin, y up from its bottom.
    for (int py = 768 - 240; py < 768 - 60; ++py)
        for (int px = 200 + 238; px < 560 + 238; ++px) {
            const std::uint8_t* p = &map->rgba[(static_cast<std::size_t>(py) * map->w + px) * 4];
            if (p[0] < 250 || p[1] < 250 || p[2] < 250) continue;
            ++letters;
            const float x = static_cast<float>(px - 238) + 0.5f,
                        y = 768 - static_cast<float>(py) - 0.5f;
            untappable += std::none_of(boxes.begin(), boxes.end(), [&](const auto& b) {
                return x >= b[0] && x <= b[2] && y >= b[1] && y <= b[3];
            });
        }
    EXPECT_GT(letters, 300) << "no name by the flower bed";
    EXPECT_EQ(untappable, 0);
}
