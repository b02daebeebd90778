#include "render/render_support.h"

#include "engine/canvas.h"
#include "engine/particles.h"
#include "engine/picture_loader.h"
#include "game/shell/app_delegate.h"
#include "game/shell/bridge.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <zlib.h>

using namespace engine;
using render_support::pixel;

namespace {

class Drawing : public render_support::Drawing {
  protected:
    void SetUp() override {
        render_support::Drawing::SetUp();
        if (IsSkipped()) return;
        useTestPack();
    }
    template <class T> T* put(Node* parent, std::unique_ptr<T> n, Vec2 at, int z = 0) {
        n->setPosition(at);
        return parent->addChild(std::move(n), z);
    }
    // A room layer with the game's wide layout.
    Layer* squeezedLayer() {
        Layer* l = scene->addChild(std::make_unique<Layer>());
        l->setScaleX(0.8f);
        return l;
    }
    // The "sprites" golden's scene.
    void spritesScene() {
        Layer* room = squeezedLayer();
        // Turned and mirrored under the squeeze.
        Sprite* a = put(room, Sprite::create("arrow.png"), {300, 520});
        a->setRotation(30);
        a->setScale(-1.5f, 1.5f);
        // Upside down, half faded, tinted; its child sits behind it and keeps full opacity.
        Sprite* b = put(room, Sprite::create("arrow.png"), {700, 300});
        b->setScale(1.5f, -1.5f);
        b->setOpacity(128);
        b->setColor({255, 255, 0});
        Sprite* behind = put(b, Sprite::create("disc.png"), {96, 64}, -1);
        behind->setScale(2);
        // An anchor at the lower left corner.
        Sprite* corner = put(room, Sprite::create("arrow.png"), {512, 600});
        corner->setAnchorPoint({0, 0});
        // Hidden with its children.
        Sprite* hidden = put(room, Sprite::create("wall.png"), {512, 384});
        hidden->setVisible(false);
        put(hidden, Sprite::create("disc.png"), {0, 0});
        // A picture the pack lacks.
        put(room, Sprite::create("no-such-picture.png"), {150, 150});
    }
};

// With the game's own asset pack.
using GameDrawing = render_support::Drawing;

TEST_F(GameDrawing, SplashAtHalfASecond) {
    // Installed before start-up runs, so that start-up already finds this bridge in place.
    game::setBridge(std::make_unique<game::RecordingBridge>(Director::instance().callLog()));
    AppDelegate app;
    app.applicationDidFinishLaunching();
    seconds(0.5);
    expectGolden("splash", capture().get());
}

TEST_F(Drawing, SpritesWithTheirWholeTransform) {
    spritesScene();
    expectGolden("sprites", capture().get());
    EXPECT_EQ(Assets::instance().reported().count("no-such-picture.png"), 1u);
}

// Where the game waits, pictures are decoded ahead on threads of their own: each draws as
// itself, whether it was asked for ahead or not, among others asked for and never drawn.
TEST_F(Drawing, PicturesDecodedAheadDrawAsThemselves) {
    decodeAhead({"disc.png", "spark.png", "wall.png"});
    put(scene, Sprite::create("arrow.png"), {300, 384});
    put(scene, Sprite::create("wall.png"), {700, 384});
    put(scene, Sprite::create("disc.png"), {500, 600});
    auto shot = capture();
    ASSERT_NE(shot, nullptr);
    auto near = [](SDL_Color c, SDL_Color want) {
        return std::abs(c.r - want.r) < 30 && std::abs(c.g - want.g) < 30 &&
               std::abs(c.b - want.b) < 30;
    };
    // Points on the screen, origin at the top left.
    const struct {
        int x, y;
        SDL_Color want;
    } probes[] = {{270, 398, {220, 40, 40}},   {330, 398, {40, 80, 220}},
                  {300, 356, {250, 220, 40}},  {500, 168, {255, 255, 255}},
                  {700, 316, {245, 235, 200}}, {700, 331, {90, 170, 90}}};
    for (const auto& p : probes) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        EXPECT_TRUE(near(pixel(shot.get(), p.x, p.y), p.want));
    }
}

TEST_F(Drawing, MissingPictureShowsTheCheckerOnEveryFrame) {
    put(scene, Sprite::create("no-such-picture.png"), {512, 384});
    // The first frame finds the picture missing; the later ones draw what that left behind.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        auto shot = capture();
        ASSERT_NE(shot, nullptr);
        // Inside the 64 x 64 placeholder: magenta and white squares, no black.
        bool magenta = false, white = false, black = false;
        // The placeholder is centred on (512, 384) and covers x 480 to 543 and y 352 to 415. The
        // samples form a 12 by 12 grid from 488 to 532 and 360 to 404, well inside its edges. A
        // black sample would mean that the background shows through.
        for (int y = 360; y < 408; y += 4)
            for (int x = 488; x < 536; x += 4) {
                const SDL_Color c = pixel(shot.get(), x, y);
                magenta = magenta || (c.r > 200 && c.g < 60 && c.b > 200);
                white = white || (c.r > 200 && c.g > 200 && c.b > 200);
                black = black || (c.r < 60 && c.g < 60 && c.b < 60);
            }
        EXPECT_TRUE(magenta);
        EXPECT_TRUE(white);
        EXPECT_FALSE(black);
        frames(1);
    }
    EXPECT_EQ(Assets::instance().reported().count("no-such-picture.png"), 1u);
}

namespace {

// A PNG with only a header claiming `w` x `h` and a few bytes of picture data.
std::string pngClaiming(unsigned w, unsigned h) {
    const auto be32 = [](std::string& out, unsigned v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out += static_cast<char>((v >> shift) & 0xff);
    };
    const auto chunk = [&](std::string& out, const char* type, const std::string& body) {
        be32(out, static_cast<unsigned>(body.size()));
        const std::string typed = type + body;
        out += typed;
        be32(out, static_cast<unsigned>(
                      crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size())));
    };
    std::string header;
    be32(header, w);
    be32(header, h);
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA
    std::string png = "\x89PNG\r\n\x1a\n";
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", std::string("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9));
    chunk(png, "IEND", "");
    return png;
}

} // namespace

// A broken picture in the pack is said once, in one line of ours naming it, and shows the
// placeholder; the game goes on.
TEST_F(Drawing, ABrokenPictureIsOneLineNamingItAndThePlaceholder) {
    std::string arrow;
    {
        std::ifstream in(testPack / "arrow.png", std::ios::binary);
        arrow.assign(std::istreambuf_iterator<char>(in), {});
    }
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut-in-its-data.png", arrow.substr(0, arrow.size() / 2)},
        {"cut-a-byte-into-its-data.png", arrow.substr(0, arrow.size() - 17)},
        {"cut-in-its-header.png", arrow.substr(0, 20)},
        {"claims-65535-square.png", pngClaiming(65535, 65535)},
        {"claims-a-wide-strip.png", pngClaiming(100000, 1)},
        {"not-a-picture.png", "just some text\n"},
        {"empty.png", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(testPack / c.name, std::ios::binary) << c.bytes;
        Director::instance().runningScene()->removeAllChildren();
        testing::internal::CaptureStderr();
        Sprite* s = put(scene, Sprite::create(c.name), {512, 384});
        auto shot = capture();
        capture();
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(std::string("\"") + c.name + '"'), std::string::npos) << err;
        EXPECT_TRUE(err.starts_with("mossgrove: ")) << err;
        // The checker where the picture would be.
        const SDL_Color mid = pixel(shot.get(), 512 - 16, 384 - 16);
        EXPECT_TRUE(mid.r > 200 && mid.g < 60 && mid.b > 200) << int(mid.r) << "," << int(mid.g);
        // Never the size a header claims.
        EXPECT_LE(s->contentSize().width, 96);
        EXPECT_LE(s->contentSize().height, 64);
    }
}

TEST_F(Drawing, LabelInItsBox) {
    Layer* room = squeezedLayer();
    Sprite* box = put(room, Sprite::create("wall.png"), {512, 384});
    // Stretches the 200 x 150 wall to 320 x 220, the size of the label's box, so the picture shows
    // where the text sits within it.
    box->setScale(320.0f / 200, 220.0f / 150);
    box->setOpacity(90);
    Label* boxed = put(room,
                       Label::create("Tidy the room before the sun goes down", "teddybear.ttf", 36,
                                     {320, 220}, TextAlign::Center, VerticalAlign::Center),
                       {512, 384});
    boxed->setColor({255, 220, 120});
    // For these nine letters the headless guess is 9 * 48 * 0.5 = 216 wide and 48 * 1.2 = 57.6
    // high, which the check after the capture rules out.
    Label* line = put(room, Label::create("Mossgrove", "teddybear.ttf", 48), {512, 640});
    expectGolden("label", capture().get());
    // The unboxed label has the font's size, not the headless guess.
    EXPECT_NE(line->contentSize(), (Size{9 * 48 * 0.5f, 48 * 1.2f}));
    EXPECT_GT(line->contentSize().width, 100);
    EXPECT_EQ(boxed->contentSize(), (Size{320, 220}));
}

TEST_F(Drawing, ParticlesAfterSeededFrames) {
    ParticleDefinition def;
    // At 80 a second, each living about one second, some 80 particles would be alive at once, so
    // the limit matches the rate.
    def.maxParticles = 80;
    def.emissionRate = 80;
    def.lifespan = 1.0f;
    def.lifespanVariance = 0.2f;
    def.angle = 90;
    def.angleVariance = 60;
    def.speed = 220;
    def.speedVariance = 60;
    def.gravity = {0, -250};
    def.startSize = 28;
    def.startSizeVariance = 8;
    def.finishSize = 6;
    def.startSpin = 0;
    def.finishSpin = 180;
    def.startColor = {1.0f, 0.55f, 0.15f, 1.0f};
    def.startColorVariance = {0.0f, 0.2f, 0.1f, 0.0f};
    def.finishColor = {1.0f, 1.0f, 0.4f, 0.2f};
    def.blendSource = 770;
    def.blendDestination = 1;
    def.textureFileName = "spark.png";
    // The variances are drawn at random, so the seed must be set before the frames run or the
    // golden picture would not repeat.
    Director::instance().random().seed(7);
    put(scene, std::make_unique<ParticleSystem>("test.plist", def), {512, 300});
    frames(40);
    expectGolden("particles", capture().get());
}

// A wall drawn into the canvas, then two holes erased: by a brush, and by a stamp drawn with the
// erase blend.
void wallWithTwoHoles(Canvas* canvas) {
    canvas->clear();
    canvas->begin();
    Sprite wall("wall.png");
    wall.setPosition(200, 150);
    // 400 x 300 fills the whole canvas that both callers create, so the picture below shows only
    // through the holes.
    wall.setScale(2);
    canvas->draw(wall);
    canvas->end();
    canvas->begin();
    canvas->erase("disc.png", {100, 150});
    Sprite stamp("disc.png");
    stamp.setBlendFunc(Canvas::kEraseBlend);
    // The disc's radius of 20 grows to 50, so this hole spans x 240 to 340 and stays clear of the
    // brush's hole around x 100.
    stamp.setScale(2.5f);
    stamp.setPosition(290, 120);
    canvas->draw(stamp);
    canvas->end();
}

TEST_F(Drawing, CanvasEraseShowsWhatIsBelow) {
    Sprite* under = put(scene, Sprite::create("arrow.png"), {512, 384});
    // At 384 x 256 the arrow lies just inside the canvas's 400 x 300. The first hole falls on its
    // red half and the second on its blue half.
    under->setScale(4);
    Canvas* canvas = put(scene, Canvas::create(400, 300), {512, 384}, 1);
    wallWithTwoHoles(canvas);
    auto shot = capture();
    expectGolden("canvas", shot.get());
    // The recorded ops stay for headless readers.
    ASSERT_EQ(canvas->ops().size(), 4u);
    EXPECT_EQ(canvas->ops()[2].kind, Canvas::Op::Kind::Erase);
    // Through the first hole the red of the picture below shows; beside it, the wall.
    const SDL_Color hole = pixel(shot.get(), 312 + 100, 768 - (234 + 150));
    // The canvas's lower left corner is at (512 - 200, 384 - 150) = (312, 234), so the brush's
    // centre (100, 150) is scene point (412, 384). Flipping y gives row 768 - 384 = 384.
    EXPECT_GT(hole.r, 180);
    EXPECT_LT(hole.g, 80);
}

// Headless runs draw into canvases long before the first screenshot opens a window.
TEST_F(Drawing, ACanvasDrawnBeforeTheWindowOpensShowsWhatWasDrawn) {
    // With the fixture's window closed, the canvas is drawn while no window exists. The golden
    // picture is the one from the test above, so both orders must look the same.
    window.reset();
    Sprite* under = put(scene, Sprite::create("arrow.png"), {512, 384});
    under->setScale(4);
    Canvas* canvas = put(scene, Canvas::create(400, 300), {512, 384}, 1);
    wallWithTwoHoles(canvas);
    engine::WindowOptions o;
    o.hidden = true;
    std::string why;
    window = engine::Window::open({}, o, &why);
    ASSERT_TRUE(window) << why;
    // SetUp installed the view of the window that is now gone, so the new window has to install
    // its own before the capture.
    window->installView();
    expectGolden("canvas", capture().get());
}

// White drawn into a canvas, soft edges and soft erasing included, shows over white as white:
// the canvas's half-covered pixels must not come out as a grey rim (the trowel's ghostly
// trail on the wall).
TEST_F(Drawing, SoftEdgesInACanvasShowWithoutADarkRim) {
    Sprite* under = put(scene, Sprite::create("disc.png"), {512, 384});
    under->setScale(12);
    Canvas* canvas = put(scene, Canvas::create(200, 200), {512, 384}, 1);
    canvas->begin();
    Sprite disc("disc.png");
    disc.setScale(3);
    disc.setPosition(60, 100);
    canvas->draw(disc);
    Sprite block("disc.png");
    block.setScale(6);
    block.setPosition(150, 100);
    canvas->draw(block);
    canvas->erase("disc.png", {150, 100});
    canvas->end();
    auto shot = capture();
    int darkest = 255;
    for (int y = 384 - 100; y < 384 + 100; ++y)
        for (int x = 512 - 100; x < 512 + 100; ++x) {
            const SDL_Color c = pixel(shot.get(), x, y);
            darkest = std::min({darkest, int(c.r), int(c.g), int(c.b)});
        }
    EXPECT_GE(darkest, 250);
}

TEST_F(Drawing, ClearedCanvasIsTransparent) {
    Canvas* canvas = put(scene, Canvas::create(200, 200), {512, 384});
    Sprite wall("wall.png");
    wall.setPosition(100, 100);
    canvas->begin();
    canvas->draw(wall);
    canvas->end();
    canvas->clear();
    auto shot = capture();
    // The middle of the canvas, where the wall was drawn before the clear. Only the black
    // background may be left there.
    const SDL_Color c = pixel(shot.get(), 512, 384);
    EXPECT_EQ((std::array<int, 3>{c.r, c.g, c.b}), (std::array<int, 3>{0, 0, 0}));
}

// One row of sprites and the draw calls it must cost. alternateBlend changes the blend of every
// second sprite, and insideHiddenParent hides the node that holds them all.
struct BatchCase {
    const char* name;
    std::vector<const char*> pictures;
    bool alternateBlend;
    bool insideHiddenParent;
    int drawCalls;
};

TEST_F(Drawing, QuadsShareACallWhilePictureAndBlendStayTheSame) {
    // Drawing order must be kept, so only neighbours can share a call: arrow, arrow, disc, disc
    // takes 2, but arrow, disc, arrow, disc takes 4.
    const BatchCase cases[] = {
        {"one picture", {"arrow.png", "arrow.png", "arrow.png", "arrow.png"}, false, false, 1},
        {"alternating pictures",
         {"arrow.png", "disc.png", "arrow.png", "disc.png"},
         false,
         false,
         4},
        {"runs of pictures", {"arrow.png", "arrow.png", "disc.png", "disc.png"}, false, false, 2},
        {"alternating blend", {"arrow.png", "arrow.png", "arrow.png", "arrow.png"}, true, false, 4},
        {"hidden parent", {"arrow.png", "disc.png"}, false, true, 0},
    };
    for (const BatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Sprites left from the case before would add to this one's count.
        scene->removeAllChildren();
        Director::instance().collectGarbage();
        Node* parent = scene->addChild(std::make_unique<Node>());
        parent->setVisible(!c.insideHiddenParent);
        for (std::size_t i = 0; i < c.pictures.size(); ++i) {
            Sprite* s = put(parent, Sprite::create(c.pictures[i]),
                            {100.0f + 60.0f * static_cast<float>(i), 300});
            // Sprites 1 and 3 get the other blend, so no two neighbours match although the picture
            // is the same.
            if (c.alternateBlend && i % 2) s->setBlendFunc({770, 1});
        }
        // The picture is dropped, so it can be small; the capture is there to make the renderer
        // draw and count.
        capture(64, 48);
        EXPECT_EQ(window->renderer().drawCalls(), c.drawCalls);
    }
}

// Pictures held after a frame, by name.
std::set<std::string> held(Renderer& r) {
    std::set<std::string> out;
    for (const auto& h : r.heldPictures())
        out.insert(h.name);
    return out;
}

// A scene change lets go of what the new scene does not use; a node drawn outside the scene
// (into a canvas) finds its picture again afterwards, never the one let go.
TEST_F(Drawing, ASceneChangeKeepsOnlyThePicturesTheNewSceneUses) {
    put(scene, Sprite::create("arrow.png"), {300, 384});
    put(scene, Sprite::create("disc.png"), {700, 384});
    Canvas* canvas = put(scene, Canvas::create(64, 64), {32, 32});
    // Drawn into the canvas only, never part of the tree.
    Sprite loose("wall.png");
    loose.setPosition(32, 32);
    canvas->draw(loose);
    capture(64, 48);
    EXPECT_EQ(held(window->renderer()),
              (std::set<std::string>{"arrow.png", "disc.png", "wall.png"}));

    auto next = std::make_unique<Scene>();
    Scene* second = next.get();
    Director::instance().replaceScene(std::move(next));
    Director::instance().commitSceneChange();
    put(second, Sprite::create("disc.png"), {512, 384});
    Canvas* again = put(second, Canvas::create(64, 64), {512, 600});
    capture(64, 48);
    EXPECT_EQ(held(window->renderer()), (std::set<std::string>{"disc.png"}));

    // The loose sprite's picture was let go with the first scene: drawn again, it shows the
    // wall's stripes (cream or green), not the placeholder's magenta nor freed memory.
    again->draw(loose);
    const auto shot = capture();
    ASSERT_NE(shot, nullptr);
    const SDL_Color c = pixel(shot.get(), 512, 768 - 600);
    EXPECT_GT(c.g, 150) << int(c.r) << " " << int(c.g) << " " << int(c.b);
    EXPECT_LT(std::abs(int(c.r) - int(c.b)), 120) << int(c.r) << " " << int(c.g) << " " << int(c.b);
}

// A sprite given another picture shows it on the next frame.
TEST_F(Drawing, ASpriteShowsANewPictureAtOnce) {
    Sprite* s = put(scene, Sprite::create("disc.png"), {512, 384});
    s->setScale(4);
    auto first = capture();
    ASSERT_NE(first, nullptr);
    // The disc is white.
    EXPECT_GT(pixel(first.get(), 512, 384).b, 200);
    s->setTexture("arrow.png");
    auto second = capture();
    ASSERT_NE(second, nullptr);
    // The arrow's right half is blue, its left half red, at the same place.
    const SDL_Color left = pixel(second.get(), 512 - 40, 384 + 20);
    const SDL_Color right = pixel(second.get(), 512 + 40, 384 + 20);
    EXPECT_GT(left.r, 180);
    EXPECT_LT(left.b, 100);
    EXPECT_GT(right.b, 180);
    EXPECT_LT(right.r, 100);
}

// A frame like the one before looks nothing up by name: not for sprites, not for emitters
// live or spent (the game leaves each finished task's burst among its parent's children), and
// spent bursts send nothing to draw however many there are.
TEST_F(Drawing, AFrameLikeTheLastLooksNothingUp) {
    std::ofstream(testPack / "burst.plist")
        << "<plist><dict><key>maxParticles</key><integer>20</integer>"
           "<key>emissionRate</key><real>200</real><key>duration</key><real>0.2</real>"
           "<key>particleLifespan</key><real>0.3</real>"
           "<key>startParticleSize</key><real>8</real>"
           "<key>textureFileName</key><string>spark.png</string></dict></plist>";
    for (int i = 0; i < 50; ++i)
        put(scene, Sprite::create(i % 2 ? "arrow.png" : "disc.png"),
            {20.0f * static_cast<float>(i), 500});
    for (int i = 0; i < 200; ++i)
        put(scene, ParticleSystem::create("burst.plist"), {5.0f * static_cast<float>(i), 300});
    Renderer& r = window->renderer();
    const auto quads = [&] {
        std::vector<Renderer::Batch> sent;
        r.record(&sent);
        capture(64, 48);
        r.record(nullptr);
        std::size_t n = 0;
        for (const auto& b : sent)
            n += b.indices.size() / 6;
        return n;
    };
    frames(6);
    EXPECT_GT(quads(), 250u);
    EXPECT_GT(r.lookupsByName(), 0);
    frames(1);
    EXPECT_GT(quads(), 250u);
    EXPECT_EQ(r.lookupsByName(), 0);
    // All spent: the sprites alone are drawn.
    seconds(1);
    EXPECT_EQ(quads(), 50u);
    EXPECT_EQ(r.lookupsByName(), 0);
    // One new picture, one look-up.
    static_cast<Sprite*>(scene->children()[0])->setTexture("wall.png");
    quads();
    EXPECT_EQ(r.lookupsByName(), 1);
}

// A sprite drawn again unchanged is drawn from what was kept of it: every change that moves,
// resizes, turns or recolours it, or it through its parent, shows on the next frame.
TEST_F(Drawing, AKeptSpriteIsDrawnAfreshAfterEveryChange) {
    // The arrow is 96 x 64, its anchor at its middle, placed at (50, 20) in a parent at
    // (100, 100): its middle at (150, 120), which is (150, 648) in the frame's pixels, y down.
    using Corners = std::array<Vec2, 4>;
    const Corners still = {{{102, 616}, {198, 616}, {198, 680}, {102, 680}}};
    const Corners movedRight = {{{112, 616}, {208, 616}, {208, 680}, {112, 680}}};
    const SDL_Color white{255, 255, 255, 255};
    const struct {
        const char* name;
        std::function<void(Node& parent, Sprite& s)> change;
        // From the picture's top left, clockwise, in the frame's pixels.
        Corners corners;
        SDL_Color colour;
    } cases[] = {
        {"nothing", [](Node&, Sprite&) {}, still, white},
        {"position", [](Node&, Sprite& s) { s.setPosition(60, 20); }, movedRight, white},
        {"scale",
         [](Node&, Sprite& s) { s.setScale(0.5f); },
         {{{126, 632}, {174, 632}, {174, 664}, {126, 664}}},
         white},
        // A quarter turn clockwise about its middle.
        {"rotation",
         [](Node&, Sprite& s) { s.setRotation(90); },
         {{{182, 600}, {182, 696}, {118, 696}, {118, 600}}},
         white},
        {"anchor",
         [](Node&, Sprite& s) {
             s.setAnchorPoint({0, 0});
         },
         {{{150, 584}, {246, 584}, {246, 648}, {150, 648}}},
         white},
        {"the parent's move",
         [](Node& parent, Sprite&) { parent.setPosition(0, 0); },
         {{{2, 716}, {98, 716}, {98, 780}, {2, 780}}},
         white},
        {"opacity", [](Node&, Sprite& s) { s.setOpacity(100); }, still, {255, 255, 255, 100}},
        {"colour",
         [](Node&, Sprite& s) {
             s.setColor({255, 0, 0});
         },
         still,
         {255, 0, 0, 255}},
        // The disc is 48 x 48.
        {"picture",
         [](Node&, Sprite& s) { s.setTexture("disc.png"); },
         {{{126, 624}, {174, 624}, {174, 672}, {126, 672}}},
         white},
        {"moved while hidden",
         [this](Node&, Sprite& s) {
             s.setVisible(false);
             capture();
             s.setPosition(60, 20);
             s.setVisible(true);
         },
         movedRight, white},
        {"the parent moved while hidden",
         [this](Node& parent, Sprite&) {
             parent.setVisible(false);
             capture();
             parent.setPosition(110, 100);
             parent.setVisible(true);
         },
         movedRight, white},
        // Drawn into a canvas between frames, where it stands with no parent: what the canvas
        // kept is not the frame's.
        {"a canvas drawn with it", [](Node&, Sprite& s) { Canvas::create(256, 256)->draw(s); },
         still, white},
        {"moved, then drawn into a canvas",
         [](Node&, Sprite& s) {
             s.setPosition(60, 20);
             Canvas::create(256, 256)->draw(s);
         },
         movedRight, white},
    };
    Renderer& r = window->renderer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        Director::instance().collectGarbage();
        Node* parent = put(scene, std::make_unique<Node>(), {100, 100});
        Sprite* s = put(parent, Sprite::create("arrow.png"), {50, 20});
        capture();
        capture();
        c.change(*parent, *s);
        std::vector<Renderer::Batch> sent;
        r.record(&sent);
        capture();
        r.record(nullptr);
        ASSERT_EQ(sent.size(), 1u);
        ASSERT_EQ(sent[0].vertices.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            const SDL_Vertex& v = sent[0].vertices[static_cast<std::size_t>(i)];
            EXPECT_NEAR(v.position.x, c.corners[i].x, 1e-3) << "corner " << i;
            EXPECT_NEAR(v.position.y, c.corners[i].y, 1e-3) << "corner " << i;
            EXPECT_EQ((std::array<int, 4>{v.color.r, v.color.g, v.color.b, v.color.a}),
                      (std::array<int, 4>{c.colour.r, c.colour.g, c.colour.b, c.colour.a}));
        }
    }
}

} // namespace
