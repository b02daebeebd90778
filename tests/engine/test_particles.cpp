/*
 * Parses particle files from text built in memory, then steps emitters frame by frame and checks
 * what their particles do. The helpers build on one another: raw bytes are deflated, turned into
 * base64 and set into a property list, whose text goes to the parser or into a temporary folder
 * for the emitters to load. Other tests hand a definition straight to an emitter. Random draws
 * come from the generator held by the single Director, so a test that needs repeatable particles
 * seeds it before making the emitter. The asset root is shared too, and a test that moves it puts
 * the old one back.
 */
#include "encode_base64.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "engine/particles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <zlib.h>

using engine::Director;
using engine::Node;
using engine::ParticleDefinition;
using engine::ParticleSystem;
using engine::Vec2;

namespace {

// Deflates the whole input in one call. The checks are EXPECT and not ASSERT because a fatal
// assertion returns without a value, which a function with a result does not allow.
std::vector<unsigned char> compress(const std::vector<unsigned char>& in, bool gzip) {
    z_stream zs{};
    // In zlib, window bits of 15 give a zlib header and trailer, and adding 16 gives gzip ones
    // around the same kind of stream.
    EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // The bound is asked for after the stream is set up, since it depends on those settings. With
    // that much room a single Z_FINISH reaches the end of the stream.
    std::vector<unsigned char> out(deflateBound(&zs, static_cast<uLong>(in.size())));
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    // The bound is a worst case, so the buffer is cut to the bytes really written. Otherwise stray
    // zeros would follow the stream.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// Wrapped in short indented lines, as editors write it.
std::string base64(const std::vector<unsigned char>& in) {
    // The line breaks and indentation become part of the text, so the parser has to skip white
    // space inside base64.
    return testing_support::encodeBase64(in, true);
}

// Gives 308 bytes: the eight of a PNG signature and 300 of a pattern. It is no real picture, but
// it begins like one and can be compared byte for byte after unpacking.
std::vector<unsigned char> pictureBytes() {
    std::vector<unsigned char> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Since 7 and 256 share no factor, the pattern runs through all 256 byte values, zero
    // included, before it repeats.
    for (int i = 0; i < 300; ++i)
        b.push_back(static_cast<unsigned char>(i * 7 % 256));
    return b;
}

// The body must be the keys and values that go straight inside the dict. The XML declaration, the
// document type and the comment in front mean that a text built here also makes the parser step
// over all three.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Example//DTD PLIST 1.0//EN\" "
           "\"http://example.com/x.dtd\">\n"
           "<!-- written by hand -->\n"
           "<plist version=\"1.0\">\n<dict>\n" +
           body + "</dict>\n</plist>\n";
}

// Neighbouring fields get different numbers, such as 0.05, 0.06, 0.07 and 0.08 for the finish
// colour's variances, so a key stored in the wrong field is noticed. The emission rate is left out
// on purpose for the test that derives it; adding that key here would defeat the check.
std::string gravityBody(const std::string& texture) {
    return R"(
    <key>maxParticles</key><integer>120</integer>
    <key>angle</key><real>90</real>
    <key>angleVariance</key><real>12.5</real>
    <key>duration</key><real>-1</real>
    <key>blendFuncSource</key><integer>1</integer>
    <key>blendFuncDestination</key><integer>771</integer>
    <key>startColorRed</key><real>0.25</real>
    <key>startColorGreen</key><real>0.5</real>
    <key>startColorBlue</key><real>0.75</real>
    <key>startColorAlpha</key><real>1</real>
    <key>startColorVarianceRed</key><real>0.1</real>
    <key>startColorVarianceGreen</key><real>0.2</real>
    <key>startColorVarianceBlue</key><real>0.3</real>
    <key>startColorVarianceAlpha</key><real>0.4</real>
    <key>finishColorRed</key><real>1</real>
    <key>finishColorGreen</key><real>0.9</real>
    <key>finishColorBlue</key><real>0.8</real>
    <key>finishColorAlpha</key><real>0</real>
    <key>finishColorVarianceRed</key><real>0.05</real>
    <key>finishColorVarianceGreen</key><real>0.06</real>
    <key>finishColorVarianceBlue</key><real>0.07</real>
    <key>finishColorVarianceAlpha</key><real>0.08</real>
    <key>startParticleSize</key><real>32</real>
    <key>startParticleSizeVariance</key><real>4</real>
    <key>finishParticleSize</key><real>8</real>
    <key>finishParticleSizeVariance</key><real>2</real>
    <key>sourcePositionx</key><real>160</real>
    <key>sourcePositiony</key><real>-240.5</real>
    <key>sourcePositionVariancex</key><real>7</real>
    <key>sourcePositionVariancey</key><real>3</real>
    <key>rotationStart</key><real>10</real>
    <key>rotationStartVariance</key><real>5</real>
    <key>rotationEnd</key><real>370</real>
    <key>rotationEndVariance</key><real>15</real>
    <key>emitterType</key><integer>0</integer>
    <key>gravityx</key><real>1.5</real>
    <key>gravityy</key><real>-98</real>
    <key>speed</key><real>150</real>
    <key>speedVariance</key><real>20</real>
    <key>radialAcceleration</key><real>-3</real>
    <key>radialAccelVariance</key><real>1</real>
    <key>tangentialAcceleration</key><real>4</real>
    <key>tangentialAccelVariance</key><real>2</real>
    <key>rotationIsDir</key><true/>
    <key>particleLifespan</key><real>  1.5  </real>
    <key>particleLifespanVariance</key><real>0.25</real>
    <!-- keys that are not ours, with every kind of value -->
    <key>configName</key><string>spark</string>
    <key>yCoordFlipped</key><integer>1</integer>
    <key>unused</key><dict><key>a</key><array><real>1</real><false/></array></dict>
    <key>blob</key><data>AAEC</data>
    <key>textureFileName</key><string>leaf &amp; twig &lt;1&gt; &quot;a&quot; &apos;b&apos;.png</string>
    <key>textureImageData</key><string>
        )" +
           texture + R"(
    </string>
)";
}

} // namespace

TEST(ParticleDefinitionParse, ReadsAGravityFileWithEveryKindOfValue) {
    // Both wrappers must be accepted and give the same bytes, though nothing in the file says
    // which of the two was used.
    for (const bool gzip : {true, false}) {
        SCOPED_TRACE(gzip ? "gzip texture" : "zlib texture");
        std::string error;
        const auto d = engine::parseParticleDefinition(
            plist(gravityBody(base64(compress(pictureBytes(), gzip)))), &error);
        // Stops here on failure, as the lines below read through the result.
        ASSERT_TRUE(d) << error;
        EXPECT_EQ(d->mode, ParticleDefinition::Mode::Gravity);
        // Together with the lifespan of 1.5 this settles the rate expected further down: 120 / 1.5
        // = 80.
        EXPECT_EQ(d->maxParticles, 120);
        EXPECT_EQ(d->angle, 90);
        EXPECT_EQ(d->angleVariance, 12.5f);
        EXPECT_EQ(d->duration, -1);
        EXPECT_EQ(d->blendSource, 1);
        EXPECT_EQ(d->blendDestination, 771);
        EXPECT_EQ(d->startColor.r, 0.25f);
        EXPECT_EQ(d->startColor.g, 0.5f);
        EXPECT_EQ(d->startColor.b, 0.75f);
        EXPECT_EQ(d->startColor.a, 1);
        // These comparisons are exact, so the text 0.1 must become the very same float as the
        // literal 0.1f.
        EXPECT_EQ(d->startColorVariance.r, 0.1f);
        EXPECT_EQ(d->startColorVariance.g, 0.2f);
        EXPECT_EQ(d->startColorVariance.b, 0.3f);
        EXPECT_EQ(d->startColorVariance.a, 0.4f);
        EXPECT_EQ(d->finishColor.r, 1);
        EXPECT_EQ(d->finishColor.g, 0.9f);
        EXPECT_EQ(d->finishColor.b, 0.8f);
        EXPECT_EQ(d->finishColor.a, 0);
        EXPECT_EQ(d->finishColorVariance.r, 0.05f);
        EXPECT_EQ(d->finishColorVariance.g, 0.06f);
        EXPECT_EQ(d->finishColorVariance.b, 0.07f);
        EXPECT_EQ(d->finishColorVariance.a, 0.08f);
        EXPECT_EQ(d->startSize, 32);
        EXPECT_EQ(d->startSizeVariance, 4);
        EXPECT_EQ(d->finishSize, 8);
        EXPECT_EQ(d->finishSizeVariance, 2);
        EXPECT_EQ(d->sourcePosition, Vec2(160, -240.5f));
        EXPECT_EQ(d->positionVariance, Vec2(7, 3));
        EXPECT_EQ(d->startSpin, 10);
        EXPECT_EQ(d->startSpinVariance, 5);
        EXPECT_EQ(d->finishSpin, 370);
        EXPECT_EQ(d->finishSpinVariance, 15);
        EXPECT_EQ(d->gravity, Vec2(1.5f, -98));
        EXPECT_EQ(d->speed, 150);
        EXPECT_EQ(d->speedVariance, 20);
        EXPECT_EQ(d->radialAccel, -3);
        EXPECT_EQ(d->radialAccelVariance, 1);
        EXPECT_EQ(d->tangentialAccel, 4);
        EXPECT_EQ(d->tangentialAccelVariance, 2);
        EXPECT_TRUE(d->rotationIsDir);
        // The file has spaces on both sides of this number, and they must not spoil it.
        EXPECT_EQ(d->lifespan, 1.5f);
        EXPECT_EQ(d->lifespanVariance, 0.25f);
        // No emissionRate in the file: as many per second as keep maxParticles alive.
        EXPECT_EQ(d->emissionRate, 80);
        // All five entities that XML predefines are turned back into their characters.
        EXPECT_EQ(d->textureFileName, "leaf & twig <1> \"a\" 'b'.png");
        // Compares the data after both base64 and compression are undone, so a lost or extra byte
        // at either stage fails here.
        EXPECT_EQ(d->textureData, pictureBytes());
    }
}

TEST(ParticleDefinitionParse, ReadsARadiusFile) {
    // No place for an error is passed this time, so the parser has to work without one. The
    // particle count is also written as a real here, and it must still be read as the integer 50.
    const auto d = engine::parseParticleDefinition(plist(R"(
        <key>emitterType</key><integer>1</integer>
        <key>maxParticles</key><real>50</real>
        <key>emissionRate</key><real>12.5</real>
        <key>particleLifespan</key><real>2</real>
        <key>duration</key><real>3.25</real>
        <key>maxRadius</key><real>100</real>
        <key>maxRadiusVariance</key><real>10</real>
        <key>minRadius</key><real>5</real>
        <key>minRadiusVariance</key><real>1</real>
        <key>rotatePerSecond</key><real>-45</real>
        <key>rotatePerSecondVariance</key><real>9</real>
        <key>rotationIsDir</key><false/>
        <key>blendFuncSource</key><integer>770</integer>
        <key>blendFuncDestination</key><integer>1</integer>
        <key>textureFileName</key><string>dust.png</string>
        <key>textureImageData</key><string></string>
    )"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->mode, ParticleDefinition::Mode::Radius);
    EXPECT_EQ(d->maxParticles, 50);
    // A rate given in the file wins over the derived one, which would have been 50 / 2 = 25.
    EXPECT_EQ(d->emissionRate, 12.5f);
    EXPECT_EQ(d->duration, 3.25f);
    EXPECT_EQ(d->maxRadius, 100);
    EXPECT_EQ(d->maxRadiusVariance, 10);
    EXPECT_EQ(d->minRadius, 5);
    EXPECT_EQ(d->minRadiusVariance, 1);
    EXPECT_EQ(d->rotatePerSecond, -45);
    EXPECT_EQ(d->rotatePerSecondVariance, 9);
    EXPECT_FALSE(d->rotationIsDir);
    EXPECT_EQ(d->blendSource, 770);
    EXPECT_EQ(d->blendDestination, 1);
    EXPECT_EQ(d->textureFileName, "dust.png");
    // An empty texture element is no error: the definition just carries no picture data and keeps
    // the file name.
    EXPECT_TRUE(d->textureData.empty());
    // What the file leaves out keeps its default.
    EXPECT_EQ(d->finishSize, -1);
    EXPECT_EQ(d->startColor.a, 1);
}

TEST(ParticleDefinitionParse, MalformedFilesGiveNothingAndAReason) {
    // This is valid base64 of seven plain bytes, so it passes the decoding stage and can only be
    // turned down when it is unpacked.
    const std::string notCompressed = base64({'n', 'o', 't', ' ', 'z', 'i', 'p'});
    std::string cutShort = base64(compress(pictureBytes(), true));
    // Halves the text and rounds down to a multiple of four characters, so 203 would become 100.
    // What remains is the beginning of a gzip stream without its end.
    cutShort.resize(cutShort.size() / 2 / 4 * 4);
    // Pictures in other formats: the decoder would take them for what they look like. The
    // second, two bytes of a PNG's signature and then a drawing, once leaked in its reader.
    const auto packed = [](const std::string& bytes) {
        // The wrapping is sound at each layer, property list, base64 and gzip, so what is left to
        // refuse is the content itself.
        return plist("<key>textureImageData</key><string>" +
                     base64(compress({bytes.begin(), bytes.end()}, true)) + "</string>");
    };
    // The length is spelled out because the bytes contain zeros; without it the string would end
    // at the first one.
    const std::string bitmap = std::string("BM\x46\0\0\0\0\0\0\0\x36\0\0\0", 14);
    // A PNG's start whose header claims a size: the decoder would make room for all of it.
    const auto claiming = [](std::uint32_t w, std::uint32_t h) {
        // Sixteen bytes: the signature, the header chunk's length of 13 and its name.
        std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        // Width and height follow with the highest byte first, as PNG stores them: 20000 is 0x4E20
        // and becomes 00 00 4E 20.
        for (const std::uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8)
                b += static_cast<char>(v >> shift);
        // Five more bytes complete the 13 announced: 4 + 4 + 5. No checksum and no pixels follow,
        // so the claimed size is backed by no data at all.
        return b + std::string("\x08\x06\0\0\0", 5);
    };
    // Only the first two bytes match the PNG signature, so a check that stopped there would let
    // this through.
    const std::string drawing = "\x89P<svg width=\"4\" height=\"4\"><path d=\"M0 0L4\"/></svg>";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty text", ""},
        {"not XML", "maxParticles = 10"},
        {"another XML document", "<html><body>hi</body></html>"},
        {"plist without a dict", "<plist><array><real>1</real></array></plist>"},
        {"empty plist", "<plist></plist>"},
        {"unclosed dict", "<plist><dict><key>angle</key><real>1</real></plist>"},
        {"file ends inside the dict", "<plist><dict><key>angle</key><real>1</real>"},
        {"key without value at the end", plist("<key>angle</key>\n")},
        {"key followed by a key", plist("<key>angle</key><key>speed</key><real>1</real>")},
        {"value without key", plist("<real>1</real>")},
        {"mismatched closing tag", plist("<key>angle</key><real>1</integer>")},
        {"unknown element", plist("<key>angle</key><float>1</float>")},
        {"unknown entity", plist("<key>textureFileName</key><string>a&nbsp;b</string>")},
        {"unclosed comment", plist("<!-- <key>angle</key><real>1</real>")},
        {"text after the plist", plist("") + "<plist/>"},
        {"a number that is not one", plist("<key>angle</key><real>ninety</real>")},
        {"a dict where a number belongs", plist("<key>speed</key><dict/>")},
        {"unknown emitter type", plist("<key>emitterType</key><integer>2</integer>")},
        {"negative particle count", plist("<key>maxParticles</key><integer>-5</integer>")},
        {"bad base64", plist("<key>textureImageData</key><string>AB!D</string>")},
        {"bad base64 padding", plist("<key>textureImageData</key><string>A===</string>")},
        {"texture not compressed",
         plist("<key>textureImageData</key><string>" + notCompressed + "</string>")},
        {"texture cut short",
         plist("<key>textureImageData</key><string>" + cutShort + "</string>")},
        {"texture a bitmap", packed(bitmap)},
        {"texture a drawing after a PNG's first bytes", packed(drawing)},
        {"texture shorter than a PNG's signature", packed("\x89PNG")},
        {"texture claiming 65535 x 65535 pixels", packed(claiming(65535, 65535))},
        {"texture claiming 20000 x 20000 pixels", packed(claiming(20000, 20000))},
        {"texture claiming the most a header can", packed(claiming(0xFFFFFFFF, 0xFFFFFFFF))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new string for each case, so that a reason left by the case before cannot pass for
        // this one's.
        std::string error;
        EXPECT_FALSE(engine::parseParticleDefinition(c.text, &error));
        EXPECT_FALSE(error.empty());
    }
}

namespace {

// An emitter with some spread in everything, so that every draw shows in the result.
ParticleDefinition spreadDefinition(ParticleDefinition::Mode mode) {
    // The fields of both modes are filled in, so one function serves either mode. At 60 a second
    // and a lifespan of about one second some 60 particles live at once, far below the maximum of
    // 200, so the cap does not hide differences in emission.
    ParticleDefinition d;
    d.mode = mode;
    d.maxParticles = 200;
    d.emissionRate = 60;
    d.lifespan = 1.0f;
    d.lifespanVariance = 0.5f;
    d.angle = 90;
    d.angleVariance = 40;
    d.positionVariance = {10, 5};
    d.speed = 100;
    d.speedVariance = 30;
    d.gravity = {0, -50};
    d.radialAccel = 10;
    d.radialAccelVariance = 5;
    d.tangentialAccel = 20;
    d.tangentialAccelVariance = 10;
    d.maxRadius = 80;
    d.maxRadiusVariance = 20;
    d.minRadius = 10;
    d.rotatePerSecond = 90;
    d.rotatePerSecondVariance = 30;
    d.startSize = 20;
    d.startSizeVariance = 5;
    d.finishSize = 4;
    d.startColorVariance = {0.2f, 0.2f, 0.2f, 0.2f};
    return d;
}

// The Director is one object for the whole program, with the random generator and the running
// scene in it. Resetting it on both sides keeps a test from inheriting state or leaving any
// behind.
class ParticleSimulation : public ::testing::Test {
  protected:
    void SetUp() override { Director::instance().reset(); }
    void TearDown() override { Director::instance().reset(); }
};

std::vector<Vec2> positionsAfter(const ParticleDefinition& def, std::uint32_t seed, int frames) {
    // Seeded before the emitter exists, so that any draw made while it is built belongs to the
    // repeatable run too.
    Director::instance().random().seed(seed);
    ParticleSystem ps("spread.plist", def);
    for (int i = 0; i < frames; ++i)
        ps.update(1.0f / 60);
    std::vector<Vec2> out;
    // The positions keep the emitter's own order, so comparing two runs also compares the order of
    // their particles.
    for (const auto& p : ps.particles())
        out.push_back(p.pos);
    return out;
}

} // namespace

TEST_F(ParticleSimulation, SameSeedGivesTheSameRunAndAnotherSeedDiffers) {
    for (const auto mode : {ParticleDefinition::Mode::Gravity, ParticleDefinition::Mode::Radius}) {
        SCOPED_TRACE(mode == ParticleDefinition::Mode::Gravity ? "gravity" : "radius");
        const ParticleDefinition def = spreadDefinition(mode);
        const auto first = positionsAfter(def, 7, 90);
        // Ninety frames are one and a half seconds. Without this check two empty lists would count
        // as the same run.
        ASSERT_GT(first.size(), 10u);
        // Equality is exact, with no tolerance: the same seed has to give identical floats.
        EXPECT_EQ(positionsAfter(def, 7, 90), first);
        EXPECT_NE(positionsAfter(def, 8, 90), first);
    }
}

TEST_F(ParticleSimulation, EmitsAtItsRateAndNeverAboveItsMaximum) {
    const struct {
        float rate;
        int max;
        // The range allows one particle either way for rounding in the summed frame times: a rate
        // of 30 for one second may give 29 to 31. Where the maximum is reached first, or the rate
        // is zero, the count is exact.
        std::size_t low, high; // expected count after one second
    } cases[] = {
        {30, 100, 29, 31},
        // More than one a frame now and then at 60 frames a second.
        {80, 200, 79, 81},
        // Less than one a frame: the time left over from each emission counts towards the next.
        {40, 200, 39, 41},
        {100, 20, 20, 20},
        {0, 50, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rate " << c.rate << ", max " << c.max);
        Director& director = Director::instance();
        director.reset();
        ParticleDefinition def;
        def.maxParticles = c.max;
        def.emissionRate = c.rate;
        // Ten seconds is far longer than the single second played, so nothing dies and the number
        // alive equals the number emitted.
        def.lifespan = 10;
        // Stepped by the running scene, as in the game.
        auto scene = std::make_unique<engine::Scene>();
        // The scene owns the emitter and is then moved into the Director, so this pointer stays
        // good while that scene runs.
        ParticleSystem* ps = scene->addChild(std::make_unique<ParticleSystem>("rate.plist", def));
        director.runWithScene(std::move(scene));
        for (int i = 0; i < 60; ++i) {
            director.tick(1.0 / 60);
            // Checked after every frame and not only at the end, so that a brief overshoot cannot
            // slip by.
            ASSERT_LE(ps->particleCount(), static_cast<std::size_t>(c.max));
        }
        EXPECT_GE(ps->particleCount(), c.low);
        EXPECT_LE(ps->particleCount(), c.high);
    }
}

TEST_F(ParticleSimulation, FiniteDurationStopsEmissionAndTheParticlesDieOut) {
    Node parent;
    ParticleDefinition def;
    def.maxParticles = 100;
    def.emissionRate = 40;
    def.lifespan = 0.5f;
    def.duration = 1.0f;
    ParticleSystem* ps =
        parent.addChild(std::make_unique<ParticleSystem>("burst.plist", std::move(def)));
    // 54 frames are 0.9 seconds, just short of the duration of 1. The twelve that follow bring it
    // to 1.1, just past it.
    for (int i = 0; i < 54; ++i)
        ps->update(1.0f / 60);
    EXPECT_TRUE(ps->isActive());
    for (int i = 0; i < 12; ++i)
        ps->update(1.0f / 60);
    EXPECT_FALSE(ps->isActive());
    // Particles born after 0.6 seconds are still within their half second of life, so the end of
    // emission must not remove them.
    EXPECT_GT(ps->particleCount(), 0u);
    // A further second is twice the lifespan, enough for the last particle to die. The count may
    // only fall on the way, since a rise would mean that emission had gone on.
    for (int i = 0; i < 60; ++i) {
        const std::size_t before = ps->particleCount();
        ps->update(1.0f / 60);
        EXPECT_LE(ps->particleCount(), before);
    }
    EXPECT_EQ(ps->particleCount(), 0u);
    // Spent, but still where it was put.
    EXPECT_EQ(ps->parent(), &parent);

    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    // Reset starts the duration over: a quarter of a second at 40 a second is worth about ten new
    // particles.
    ps->update(0.25f);
    EXPECT_GT(ps->particleCount(), 0u);
}

TEST_F(ParticleSimulation, StopKeepsLivingParticlesAndResetClearsThem) {
    ParticleDefinition def;
    def.maxParticles = 100;
    def.emissionRate = 60;
    def.lifespan = 2;
    ParticleSystem ps("puff.plist", def);
    ps.update(0.5f);
    const std::size_t alive = ps.particleCount();
    ASSERT_GT(alive, 0u);
    ps.stopSystem();
    EXPECT_FALSE(ps.isActive());
    ps.update(0.5f);
    // The oldest particle is at most one second old and lives for two, so none may have died, and
    // a stopped emitter adds none. The count must therefore match exactly.
    EXPECT_EQ(ps.particleCount(), alive);
    ps.resetSystem();
    EXPECT_EQ(ps.particleCount(), 0u);
    EXPECT_TRUE(ps.isActive());
}

TEST_F(ParticleSimulation, ParticlesMoveAndChangeFromStartToFinishOverTheirLife) {
    using Mode = ParticleDefinition::Mode;
    // One particle with no spread, looked at halfway through its four seconds.
    const struct {
        // Each case changes a common setup and then lists what the one particle must look like
        // after two seconds. A field that the case does not touch keeps the setup's value or the
        // definition's default.
        const char* what;
        std::function<void(ParticleDefinition&)> setUp;
        Vec2 offset; // from the source position
        float size, rotation, red, alpha;
    } cases[] = {
        {"gravity: flies along its angle",
         [](ParticleDefinition& d) {
             // At 90 degrees it flies straight up: 30 * 2 = 60. The particle born in the first
             // update therefore also lives through the whole of that update.
             d.angle = 90;
             d.speed = 30;
         },
         {0, 60},
         20,
         0,
         1,
         1},
        {"gravity: spins and fades",
         [](ParticleDefinition& d) {
             // Halfway from 20 to 10 is 15, and halfway from 0 to 180 is 90. The colour blends in
             // the same way, so red rises to 0.5 while alpha falls to 0.5.
             d.finishSize = 10;
             d.finishSpin = 180;
             d.startColor = {0, 0, 0, 1};
             d.finishColor = {1, 1, 1, 0};
         },
         {0, 0},
         15,
         90,
         0.5f,
         0.5f},
        {"colours are clamped before they blend",
         [](ParticleDefinition& d) {
             // Red 1.5 is held to 1 first, so halfway to 0.5 it is 0.75; blending before clamping
             // would give 1. Alpha -2 counts as 0 and reaches 0.25 instead of a negative value.
             d.startColor = {1.5f, 1, 1, -2};
             d.finishColor = {0.5f, 1, 1, 0.5f};
         },
         {0, 0},
         20,
         0,
         0.75f,
         0.25f},
        {"radius: circles inwards",
         [](ParticleDefinition& d) {
             // The radius shrinks from 100 to 50 in half the lifetime, and 45 degrees a second for
             // two seconds make a quarter turn, which ends straight above the source.
             d.mode = Mode::Radius;
             d.maxRadius = 100;
             d.minRadius = 0;
             d.rotatePerSecond = 45;
         },
         {0, 50},
         20,
         0,
         1,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleDefinition def;
        // At one a second, two updates would otherwise emit a second particle; the maximum of one
        // prevents it.
        def.maxParticles = 1;
        def.emissionRate = 1;
        def.lifespan = 4;
        def.startSize = 20;
        def.sourcePosition = {5, 7};
        // Applied after the common values, so that a case can override any of them.
        c.setUp(def);
        ParticleSystem ps("one.plist", def);
        ps.setPositionType(ParticleSystem::PositionType::Grouped);
        ps.update(1);
        ps.update(1);
        ASSERT_EQ(ps.particleCount(), 1u);
        const engine::Particle& p = ps.particles().front();
        // The particle's position includes the source position of (5, 7), which is taken off to
        // leave the distance travelled.
        EXPECT_NEAR(p.pos.x - 5, c.offset.x, 1e-3);
        EXPECT_NEAR(p.pos.y - 7, c.offset.y, 1e-3);
        EXPECT_NEAR(p.size, c.size, 1e-3);
        EXPECT_NEAR(p.rotation, c.rotation, 1e-3);
        EXPECT_NEAR(p.color.r, c.red, 1e-3);
        EXPECT_NEAR(p.color.a, c.alpha, 1e-3);
    }
}

TEST_F(ParticleSimulation, PositionTypeDecidesWhatParticlesFollow) {
    using PT = ParticleSystem::PositionType;
    // The parent moves 200 to the right and the emitter 5 more within it, after emission.
    const struct {
        const char* what;
        PT type;
        // The particle is born at 100 + 10 = 110. Afterwards the emitter stands at 300 + 15 = 315,
        // while the parent alone has carried the birth place to 300 + 10 = 310.
        Vec2 worldAfterMove;
    } cases[] = {
        {"free: stays where it was born", PT::Free, {110, 50}},
        {"grouped: follows the emitter", PT::Grouped, {315, 50}},
        {"relative: follows the parent only", PT::Relative, {310, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node parent;
        parent.setPosition(100, 50);
        ParticleDefinition def;
        def.maxParticles = 1;
        def.emissionRate = 10;
        def.lifespan = 10;
        ParticleSystem* ps = parent.addChild(std::make_unique<ParticleSystem>("still.plist", def));
        ps->setPosition(10, 0);
        ps->setPositionType(c.type);
        // At ten a second this step is long enough for two particles, so the maximum of one
        // decides the count.
        ps->update(0.2f);
        ASSERT_EQ(ps->particleCount(), 1u);
        // The particle's place is first expressed in the emitter's own space for its position
        // type, then taken to the world through the emitter and its parent.
        const auto world = [ps] {
            return ps->convertToWorldSpace(ps->particlePosition(ps->particles().front()));
        };
        // Before anything moves, the three types must agree.
        EXPECT_EQ(world(), Vec2(110, 50));

        parent.setPosition(300, 50);
        ps->setPosition(15, 0);
        // One more step runs after the move, so the expected place has to survive an update as
        // well as the change of position itself.
        ps->update(0.1f);
        EXPECT_EQ(world(), c.worldAfterMove);
    }
}

TEST(ParticleSystemCreate, BrokenFileIsReportedOnceAndEmitsNothing) {
    engine::Assets& assets = engine::Assets::instance();
    // This test has no fixture to restore the root, so it keeps the old one and puts it back at
    // the end.
    const auto savedRoot = assets.root();
    std::string dir = (std::filesystem::temp_directory_path() / "mossgrove-fx-XXXXXX").string();
    // The call replaces the X's in the string itself, so from here on dir holds the folder's real
    // name.
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // anything tries to load it. It breaks off in the middle of a key.
    std::ofstream(std::filesystem::path(dir) / "fx-broken.plist") << "<plist><dict><key>angle";
    std::ofstream(std::filesystem::path(dir) / "fx-good.plist")
        << plist("<key>maxParticles</key><integer>3</integer>"
                 "<key>particleLifespan</key><real>1</real>");
    assets.setRoot(dir);

    const auto good = ParticleSystem::create("fx-good.plist");
    EXPECT_EQ(good->definition().maxParticles, 3);
    // Shows that a report means trouble and is not made for every file that is loaded.
    EXPECT_EQ(assets.reported().count("fx-good.plist"), 0u);

    const auto broken = ParticleSystem::create("fx-broken.plist");
    EXPECT_EQ(assets.reported().count("fx-broken.plist"), 1u);
    // A broken file still gives an emitter that can be used and that knows its file name, so a
    // caller need not handle a null pointer.
    EXPECT_EQ(broken->file(), "fx-broken.plist");
    // A whole second passes, so the zero that follows is not just the state before the first step.
    broken->update(1.0f);
    EXPECT_EQ(broken->particleCount(), 0u);

    assets.setRoot(savedRoot);
    std::filesystem::remove_all(dir);
}

// The nine bursts of a finished room, from the top centre of the screen as the rooms start
// them: the confetti must rain over the whole room for a few seconds, not hang in a clump at
// the top edge and be gone in two.
TEST_F(ParticleSimulation, CelebrationConfettiRainsOverTheWholeScreenForSeconds) {
    Director::instance().random().seed(1);
    std::vector<std::unique_ptr<ParticleSystem>> bursts;
    for (int k = 1; k <= 9; ++k) {
        bursts.push_back(ParticleSystem::create("parti_celebra_" + std::to_string(k) + ".plist"));
        bursts.back()->setPosition({512, 768});
    }
    // The measures of one moment. The lowest point starts at the top edge, 768, so that any
    // visible particle can only bring it down.
    struct Look {
        std::size_t onScreen = 0, nearTop = 0;
        float left = 0, right = 0, lowest = 768;
    };
    auto look = [&] {
        std::vector<float> xs;
        Look l;
        for (const auto& b : bursts)
            for (const auto& p : b->particles()) {
                // The emitters have no parent and are neither turned nor scaled, so a plain sum
                // gives the place on the screen.
                const Vec2 at = b->position() + b->particlePosition(p);
                if (at.x < 0 || at.x > 1024 || at.y < 0 || at.y > 768) continue;
                ++l.onScreen;
                xs.push_back(at.x);
                l.lowest = std::min(l.lowest, at.y);
                // Near the top means within 150 of the centre line and in the upper 120, that is x
                // between 362 and 662 and y above 648.
                if (std::abs(at.x - 512) < 150 && at.y > 768 - 120) ++l.nearTop;
            }
        // Left and right are the tenth and ninetieth percentiles, so a few stray pieces cannot
        // make the spread look wide. With 200 on screen these are entries 20 and 180. For any
        // count above zero both indexes stay inside the list.
        std::sort(xs.begin(), xs.end());
        if (!xs.empty()) {
            l.left = xs[xs.size() / 10];
            l.right = xs[xs.size() * 9 / 10];
        }
        return l;
    };
    std::map<double, Look> at;
    for (int f = 1; f <= 5 * 60; ++f) {
        for (auto& b : bursts)
            b->update(1.0f / 60);
        // Looks every half second. Halves are exact as doubles, so keys such as 120 / 60.0 match
        // the 2.0 used for the lookup below, which would throw if there were no such key.
        if (f % 30 == 0) at[f / 60.0] = look();
    }
    for (const double t : {2.0, 3.0, 3.5}) {
        SCOPED_TRACE(t);
        const Look& l = at.at(t);
        EXPECT_GT(l.onScreen, 150u);
        // Across most of the room's width, and no clump at the top centre.
        EXPECT_GT(l.right - l.left, 450);
        // Fewer than a quarter of the visible pieces may still be in that upper middle patch.
        EXPECT_LT(l.nearTop * 4, l.onScreen);
    }
    // By two seconds it has come down into the room, and some is still falling at four.
    EXPECT_LT(at.at(2.0).lowest, 400);
    EXPECT_GT(at.at(4.0).onScreen, 60u);
}

namespace {

// A folder of particle files of its own, the asset pack put back after.
class ParticleFiles : public ::testing::Test {
  protected:
    // The old root is read before the new one is set, since the teardown depends on it. The
    // Director is reset as well, because these tests step emitters too.
    void SetUp() override {
        Director::instance().reset();
        saved_ = engine::Assets::instance().root();
        dir_ = (std::filesystem::temp_directory_path() / "mossgrove-fx-XXXXXX").string();
        ASSERT_NE(::mkdtemp(dir_.data()), nullptr);
        engine::Assets::instance().setRoot(dir_);
    }
    // The root goes back before the folder is deleted, so the assets never point at a folder that
    // is gone.
    void TearDown() override {
        engine::Assets::instance().setRoot(saved_);
        std::filesystem::remove_all(dir_);
        Director::instance().reset();
    }
    // Writes a file whose body is wrapped as a full property list. The file is complete when this
    // returns, and writing the same name again replaces it.
    void write(const std::string& name, const std::string& body) {
        std::ofstream(std::filesystem::path(dir_) / name) << plist(body);
    }
    std::filesystem::path saved_;
    std::string dir_;
};

} // namespace

// A file asking for far more than a screen shows is held to it, and says so once however
// many emitters are made from it; the game's own files are left as they are.
TEST_F(ParticleFiles, AskingForTooMuchIsHeldToAScreenAndSaidOnce) {
    // 1e30 still fits in a float, so these are finite, readable numbers, and it is their size
    // alone that has to be dealt with.
    write("fx-flood.plist", R"(
        <key>maxParticles</key><integer>100000</integer>
        <key>emissionRate</key><real>1e30</real>
        <key>particleLifespan</key><real>1e30</real>
        <key>particleLifespanVariance</key><real>1e30</real>
        <key>startParticleSize</key><real>1e30</real>
        <key>finishParticleSize</key><real>1e30</real>)");
    // Only the making of the emitters is captured, so that is when the message has to appear.
    testing::internal::CaptureStderr();
    std::vector<std::unique_ptr<ParticleSystem>> emitters;
    for (int i = 0; i < 3; ++i)
        emitters.push_back(ParticleSystem::create("fx-flood.plist"));
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_NE(said.find("fx-flood.plist"), std::string::npos) << said;
    // The first and last places found are the same, so the name occurs exactly once. The check
    // before it is needed, because two failed searches would also be equal.
    EXPECT_EQ(said.find("fx-flood.plist"), said.rfind("fx-flood.plist")) << said;
    const ParticleDefinition& d = emitters[0]->definition();
    // Thousands of sparkles at most, living no longer than a minute, none larger than
    // twice the screen.
    EXPECT_GT(d.maxParticles, 0);
    EXPECT_LE(d.maxParticles, 5000);
    // The bound is on the sum, the longest life a particle can draw, and not on the lifespan
    // alone.
    EXPECT_LE(d.lifespan + d.lifespanVariance, 60.0f);
    EXPECT_LE(d.startSize, 2 * 1024.0f);
    EXPECT_LE(d.finishSize, 2 * 1024.0f);
    // Still an emitter: it fills up to its bound (less the few born with no life) and no
    // further.
    const auto bound = static_cast<std::size_t>(d.maxParticles);
    for (int f = 0; f < 120; ++f) {
        emitters[0]->update(1.0f / 60);
        ASSERT_LE(emitters[0]->particleCount(), bound);
    }
    // With a bound of 5000, for example, more than 4500 must be alive, so the limits may not
    // starve the emitter.
    EXPECT_GT(emitters[0]->particleCount(), bound * 9 / 10);
    // The file was read once: every emitter holds the same definition.
    EXPECT_EQ(emitters[1]->sharedDefinition(), emitters[0]->sharedDefinition());
    // These compare pointers and not contents, so a second reading with equal values would still
    // fail.
    EXPECT_EQ(emitters[2]->sharedDefinition(), emitters[0]->sharedDefinition());
}

TEST_F(ParticleFiles, TheGamesOwnFilesAreNotHeldBack) {
    // The fixture has pointed the assets at an empty folder, while these files come from the pack.
    engine::Assets::instance().setRoot(saved_);
    const struct {
        const char* file;
        int maxParticles;
        // The first file's rate and lifespan would keep 65 * 4.2 = 273 particles alive against a
        // maximum of 50. Such a mismatch is ordinary, and the numbers must come through as
        // written.
        float rate, lifespan;
    } files[] = {
        {"parti_celebra_1.plist", 50, 65, 4.2f},
        {"LS_FountationPar.plist", 120, 120, 0.9f},
        {"MS_ButterFly.plist", 4, 0.6f, 6},
    };
    testing::internal::CaptureStderr();
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        const auto ps = ParticleSystem::create(f.file);
        EXPECT_EQ(ps->definition().maxParticles, f.maxParticles);
        EXPECT_FLOAT_EQ(ps->definition().emissionRate, f.rate);
        EXPECT_FLOAT_EQ(ps->definition().lifespan, f.lifespan);
    }
    // Nothing at all may be printed while these files load, not just no message about limits.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A file written anew is read anew; the same file is not.
TEST_F(ParticleFiles, AFileWrittenAgainIsReadAgain) {
    write("fx-a.plist", "<key>maxParticles</key><integer>3</integer>");
    const auto first = ParticleSystem::create("fx-a.plist");
    EXPECT_EQ(ParticleSystem::create("fx-a.plist")->sharedDefinition(), first->sharedDefinition());
    write("fx-a.plist", "<key>maxParticles</key><integer>30</integer>");
    // Two writes in quick succession can carry the same modification time. Moving it two seconds
    // on makes the second one newer however coarse the file system's clock is.
    std::filesystem::last_write_time(
        std::filesystem::path(dir_) / "fx-a.plist",
        std::filesystem::last_write_time(std::filesystem::path(dir_) / "fx-a.plist") +
            std::chrono::seconds(2));
    EXPECT_EQ(ParticleSystem::create("fx-a.plist")->definition().maxParticles, 30);
}

// The game leaves a burst among its parent's children when it is over, one for every task
// finished: hundreds of them must leave nothing to step or draw.
TEST_F(ParticleFiles, SpentBurstsHoldNothing) {
    engine::Assets::instance().setRoot(saved_);
    Node parent;
    // The parent owns the emitters, so these pointers are only for stepping and checking them.
    std::vector<ParticleSystem*> bursts;
    for (int i = 0; i < 300; ++i)
        bursts.push_back(parent.addChild(ParticleSystem::create("ToolCompleteParticle.plist")));
    std::size_t most = 0;
    for (int f = 0; f < 3 * 60; ++f) {
        std::size_t live = 0;
        for (ParticleSystem* b : bursts) {
            b->update(1.0f / 60);
            live += b->particleCount();
        }
        most = std::max(most, live);
    }
    // A total above one particle per burst at some moment shows that they did play, so that being
    // empty at the end means something.
    EXPECT_GT(most, 300u);
    for (ParticleSystem* b : bursts) {
        EXPECT_TRUE(b->isSpent());
        EXPECT_EQ(b->particleCount(), 0u);
    }
    // Reset, a spent burst plays again.
    bursts[0]->resetSystem();
    // One frame is enough to emit again, so reset must clear the spent state as well as the clock.
    bursts[0]->update(1.0f / 60);
    EXPECT_GT(bursts[0]->particleCount(), 0u);
}

namespace {

// What a player sees of an emitter's particles (where, colour, size, turn, in order), folded
// into one figure; a negative zero counts as zero, as it draws the same.
std::uint64_t lookOf(const ParticleSystem& ps) {
    // The byte mixing is the FNV-1a scheme: combine with exclusive or, then multiply. An emitter
    // without particles folds nothing and gives this starting value, which is 0x14650fb0739d0383,
    // the figure in the last row of the finished task's burst.
    std::uint64_t h = 1469598103934665603ull;
    const auto fold = [&h](float v) {
        // Adding zero turns -0 into +0 and leaves other numbers as they are.
        v += 0.0f;
        std::uint32_t bits = 0;
        // Copies the float's bits unchanged, so even a difference in the last bit alters the
        // figure.
        std::memcpy(&bits, &v, sizeof bits);
        // Takes the lowest byte first by shifting, so the result does not depend on the byte order
        // of the machine.
        for (int i = 0; i < 4; ++i, bits >>= 8)
            h = (h ^ (bits & 0xff)) * 1099511628211ull;
    };
    for (const auto& p : ps.particles())
        for (const float v :
             {p.pos.x, p.pos.y, p.color.r, p.color.g, p.color.b, p.color.a, p.size, p.rotation})
            fold(v);
    return h;
}

} // namespace

// The same seed gives the very same particles, frame by frame, as the emitters gave when the
// game's pictures were drawn: any change to how they are stepped must keep every bit of it.
// The figures were taken from the stepping as it stood before it was made cheaper.
TEST_F(ParticleSimulation, SteppingCheaperKeepsEveryParticleAsItWas) {
    using PT = ParticleSystem::PositionType;
    using Mode = ParticleDefinition::Mode;
    // The emitter made here is dropped at once, and the shared pointer keeps its definition alive
    // for the table. Anything it may draw at random has no effect, as each run below is seeded
    // anew.
    const auto fromPack = [](const char* file) {
        return ParticleSystem::create(file)->sharedDefinition();
    };
    // Adds a finish spin and a finish colour to the common spread, so that the blending of turn
    // and colour enters the figures too.
    const auto spread = [](Mode mode, bool turnsWithDirection) {
        ParticleDefinition d = spreadDefinition(mode);
        d.rotationIsDir = turnsWithDirection;
        d.finishSpin = 200;
        d.finishColor = {1, 0, 0.5f, 0};
        return std::make_shared<const ParticleDefinition>(d);
    };
    const struct {
        const char* what;
        std::shared_ptr<const ParticleDefinition> def;
        PT type;
        bool moving; // the emitter and its parent move and turn as it plays
        bool unevenFrames;
        // Three moments of one continuous run. Their frames must rise, since the stepping goes on
        // from one to the next and never starts over. The frame is the number of steps already
        // taken.
        struct {
            int frame;
            std::size_t count;
            std::uint64_t look;
        } seen[3];
    } cases[] = {
        {"the garden's fountain",
         fromPack("LS_FountationPar.plist"),
         PT::Grouped,
         false,
         false,
         {{1, 2, 0xa68dbcbf613698d},
          {60, 109, 0xadb92c6b1f7527e0},
          {240, 109, 0x674439e74cd8bcc9}}},
        {"the wash basin's tap",
         fromPack("KZ_WaterTapParticle.plist"),
         PT::Free,
         true,
         false,
         {{1, 2, 0xdf28869eed7e8578}, {60, 89, 0x497076f37d88cac5}, {240, 92, 0x284686d6b6b047b6}}},
        {"butterflies, pushed and turned about their birth place",
         fromPack("MS_ButterFly.plist"),
         PT::Free,
         true,
         false,
         {{150, 1, 0xde90ac4f3f23dce8},
          {400, 2, 0xe26e0c964916d8e2},
          {1500, 3, 0x33d192cfd1ba42d8}}},
        {"a finished task's burst, until it is spent",
         fromPack("ToolCompleteParticle.plist"),
         PT::Relative,
         true,
         true,
         {{5, 19, 0xadee210cdc3715a3}, {40, 8, 0x2a454b530ff0b2c2}, {400, 0, 0x14650fb0739d0383}}},
        {"spread in everything",
         spread(Mode::Gravity, false),
         PT::Free,
         true,
         true,
         {{10, 14, 0x1e7282de548e28a7},
          {90, 58, 0x321eeae15821b5a3},
          {300, 60, 0x157d66dc73056eaa}}},
        {"turning with its direction",
         spread(Mode::Gravity, true),
         PT::Relative,
         true,
         false,
         {{10, 10, 0x110dae00fcd31c70},
          {90, 64, 0xfba449ee5f7b802c},
          {300, 58, 0x8da80c66209286ec}}},
        {"circling",
         spread(Mode::Radius, false),
         PT::Grouped,
         true,
         true,
         {{10, 14, 0x65a36c0c52bf0602},
          {90, 58, 0x4d1914d776f62502},
          {300, 60, 0x10bdb99cd5f50d24}}},
    };
    // Drawn every frame, as in the window, or only now and then, as headless.
    for (const bool everyFrame : {true, false})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(everyFrame ? "looked at every frame" : "looked at now and then");
            // Every run starts from the same seed, so looking every frame or now and then must
            // lead to the same figures.
            Director::instance().random().seed(11);
            Node parent;
            parent.setPosition(200, 300);
            ParticleSystem* ps =
                parent.addChild(std::make_unique<ParticleSystem>("fx.plist", c.def));
            ps->setPosition(40, 10);
            ps->setPositionType(c.type);
            // Kept outside the loop over the three moments, so that each continues where the one
            // before stopped.
            int frame = 0;
            for (const auto& s : c.seen) {
                for (; frame < s.frame; ++frame) {
                    // The move comes before the step, so particles born in this frame see the new
                    // place. At frame 10 the parent has turned by 5 degrees and the emitter stands
                    // at (55, 7.5).
                    if (c.moving) {
                        parent.setRotation(frame * 0.5f);
                        ps->setPosition(40 + frame * 1.5f, 10 - frame * 0.25f);
                    }
                    // With uneven frames, numbers 1, 4, 7 and so on last 1/24 of a second. Ten
                    // frames then make 7/60 + 3/24, about 0.242 seconds, which at 60 a second
                    // gives the 14 particles in the table, where even frames give 10.
                    ps->update(c.unevenFrames && frame % 3 == 1 ? 1.0f / 24 : 1.0f / 60);
                    // The figure is thrown away; what counts is the reading itself, which must not
                    // change how the particles go on.
                    if (everyFrame) lookOf(*ps);
                }
                EXPECT_EQ(ps->particleCount(), s.count) << "frame " << s.frame;
                // On a mismatch the new figure is printed in hexadecimal, the form the table uses.
                EXPECT_EQ(lookOf(*ps), s.look)
                    << "frame " << s.frame << " count " << ps->particleCount() << " look 0x"
                    << std::hex << lookOf(*ps);
            }
        }
}
