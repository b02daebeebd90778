#include "render/render_support.h"

#include "engine/canvas.h"
#include "engine/particles.h"
#include "engine/picture_loader.h"
#include "game/shell/app_delegate.h"
#include "game/shell/bridge.h"

#include <cstdlib>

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

TEST_F(Drawing, LabelInItsBox) {
    Layer* room = squeezedLayer();
    Sprite* box = put(room, Sprite::create("wall.png"), {512, 384});
    box->setScale(320.0f / 200, 220.0f / 150);
    box->setOpacity(90);
    Label* boxed = put(room,
                       Label::create("Tidy the room before the sun goes down", "teddybear.ttf", 36,
                                     {320, 220}, TextAlign::Center, VerticalAlign::Center),
                       {512, 384});
    boxed->setColor({255, 220, 120});
    Label* line = put(room, Label::create("Mossgrove", "teddybear.ttf", 48), {512, 640});
    expectGolden("label", capture().get());
    // The unboxed label has the font's size, not the headless guess.
    EXPECT_NE(line->contentSize(), (Size{9 * 48 * 0.5f, 48 * 1.2f}));
    EXPECT_GT(line->contentSize().width, 100);
    EXPECT_EQ(boxed->contentSize(), (Size{320, 220}));
}

TEST_F(Drawing, ParticlesAfterSeededFrames) {
    ParticleDefinition def;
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
    wall.setScale(2);
    canvas->draw(wall);
    canvas->end();
    canvas->begin();
    canvas->erase("disc.png", {100, 150});
    Sprite stamp("disc.png");
    stamp.setBlendFunc(Canvas::kEraseBlend);
    stamp.setScale(2.5f);
    stamp.setPosition(290, 120);
    canvas->draw(stamp);
    canvas->end();
}

TEST_F(Drawing, CanvasEraseShowsWhatIsBelow) {
    Sprite* under = put(scene, Sprite::create("arrow.png"), {512, 384});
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
    EXPECT_GT(hole.r, 180);
    EXPECT_LT(hole.g, 80);
}

// Headless runs draw into canvases long before the first screenshot opens a window.
TEST_F(Drawing, ACanvasDrawnBeforeTheWindowOpensShowsWhatWasDrawn) {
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
    const SDL_Color c = pixel(shot.get(), 512, 384);
    EXPECT_EQ((std::array<int, 3>{c.r, c.g, c.b}), (std::array<int, 3>{0, 0, 0}));
}

struct BatchCase {
    const char* name;
    std::vector<const char*> pictures;
    bool alternateBlend;
    bool insideHiddenParent;
    int drawCalls;
};

TEST_F(Drawing, QuadsShareACallWhilePictureAndBlendStayTheSame) {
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
        scene->removeAllChildren();
        Director::instance().collectGarbage();
        Node* parent = scene->addChild(std::make_unique<Node>());
        parent->setVisible(!c.insideHiddenParent);
        for (std::size_t i = 0; i < c.pictures.size(); ++i) {
            Sprite* s = put(parent, Sprite::create(c.pictures[i]),
                            {100.0f + 60.0f * static_cast<float>(i), 300});
            if (c.alternateBlend && i % 2) s->setBlendFunc({770, 1});
        }
        capture(64, 48);
        EXPECT_EQ(window->renderer().drawCalls(), c.drawCalls);
    }
}

} // namespace
