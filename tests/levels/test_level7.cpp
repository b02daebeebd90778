#include "engine/particles.h"
#include "game/levels/garden7/room.h"
#include "game/menus/level_screen.h"
#include "play_support.h"

#include <algorithm>
#include <iterator>

using engine::Canvas;
using engine::Sprite;
using engine::Vec2;
using Room = GardenView;

namespace {

// Where the statue's check points stand once the spray's phase begins.
constexpr Vec2 kStatueCheckpoints[15] = {
    {139, 622}, {205, 663}, {211, 603}, {147, 542}, {221, 539}, {143, 456}, {222, 458}, {160, 378},
    {185, 496}, {189, 411}, {232, 356}, {111, 365}, {179, 341}, {182, 460}, {181, 574}};
// Where the two bushes stand, and where the clippers go home to.
constexpr Vec2 kBushes[] = {{297, 137}, {792, 194}};
constexpr Vec2 kTongsHome{659, 384};

class Level7 : public testing_support::RoomTest<Room> {
  protected:
    // The rake's square, 100 across, 100 .. 300 below the finger, over each leaf.
    void rakeAll() {
        down(centre(room->leafRemover));
        for (Sprite* leaf : room->leaves)
            move(screen(leaf, leaf->position() + Vec2{50, 250}));
    }
    // The probe, `offset` from the finger, over each check point in turn.
    void strokeEach(Sprite* tool, Vec2 offset) {
        down(centre(tool));
        for (Sprite* c : room->checkpoints)
            strokeThrough(tool, {c->position() - offset});
    }
    void clip(int k) {
        move(screen(room->tongs, boxOn(room->tongs, room->trees[k]->position())));
        seconds(2.05);
    }
    // The garden up to the statue, played as a finger would.
    void playToStatue() {
        binAll(pieces(), room->bin.mouth);
        ASSERT_EQ(room->phase, 2);
        rubAll(room->scrubber, {-50, 50}, stains(), 50);
        up({0, 0});
        ASSERT_EQ(room->phase, 3);
        rakeAll();
        up({0, 0});
        ASSERT_EQ(room->phase, 4);
        strokeEach(room->floorTool, {-20, -300});
        up({0, 0});
        ASSERT_EQ(room->phase, 5);
        down(centre(room->tongs));
        clip(0);
        clip(1);
        up({0, 0});
        ASSERT_EQ(room->phase, 6);
    }
    // The last particle shown on the room.
    const engine::ParticleSystem* lastParticle() const {
        const engine::ParticleSystem* last = nullptr;
        for (engine::Node* c : room->children())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(c);
                p && p->file() == "ToolCompleteParticle.plist")
                last = p;
        return last;
    }
    std::vector<Canvas::Op::Kind>
    opsSinceLastClear(std::vector<std::string>* what = nullptr) const {
        const auto& ops = room->dirtCanvas->ops();
        std::size_t from = 0;
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (ops[i].kind == Canvas::Op::Kind::Clear) from = i;
        std::vector<Canvas::Op::Kind> kinds;
        for (std::size_t i = from; i < ops.size(); ++i) {
            kinds.push_back(ops[i].kind);
            if (what) what->push_back(ops[i].what);
        }
        return kinds;
    }
};

TEST_F(Level7, PlaysFromTheMapThroughEveryPhaseBackToTheMapWithNoMarkAndDoneWorksOnce) {
    openFromMap([](Level_screen& map) { return map.gardenBoard; });
    EXPECT_EQ(WhichLevel, 7);
    seconds(StoryDelay);
    ASSERT_EQ(room->phase, 1);
    EXPECT_EQ(room->bin.back->opacity(), 255);
    playToStatue();
    EXPECT_EQ(room->trees[0]->opacity(), 0);
    EXPECT_EQ(room->trees[1]->opacity(), 0);

    strokeEach(room->spray, {-50, 160});
    up({0, 0});
    ASSERT_EQ(room->phase, 7);
    EXPECT_TRUE(levels::isParked(room->statueDirt));
    EXPECT_EQ(room->dirtCanvas->ops().back().kind, Canvas::Op::Kind::Clear);
    EXPECT_EQ(room->soapBubble->opacity(), 255);
    // The towel over the soap: 50 steps of 5 down to 5, the 51st wipes it off.
    down(centre(room->towel));
    const Vec2 onSoap = screen(room->towel, boxOn(room->towel, room->soapBubble->position()));
    for (int m = 1; m < 51; ++m)
        move(onSoap);
    EXPECT_EQ(room->soapBubble->opacity(), 5);
    EXPECT_EQ(room->doneButton->scale(), 0);
    move(onSoap);
    EXPECT_EQ(room->soapBubble->opacity(), 0);
    EXPECT_EQ(room->doneButton->scale(), 1);
    EXPECT_EQ(room->towel->opacity(), 253);
    EXPECT_EQ(effects("view_complete.mp3"), 1);
    up({0, 0});

    int before[10];
    std::copy(std::begin(LSLevelEnable), std::end(LSLevelEnable), before);
    engine::Director::instance().callLog().clear();
    const Vec2 done = centre(room->doneButton);
    tap(done);
    tap(done);
    seconds(0.3);
    EXPECT_NE(layer<Level_screen>(), nullptr);
    EXPECT_EQ(effects("Tap.mp3"), 1);
    EXPECT_EQ(screensReported("Level_screen"), 1);
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(LSLevelEnable)));
}

TEST_F(Level7, TheMudIsInTheCanvasFromTheStartAndTheStatueIsDrawnOverItsClearingWithoutAnother) {
    openRoom();
    std::vector<std::string> what;
    EXPECT_EQ(opsSinceLastClear(&what), std::vector{Canvas::Op::Kind::Draw});
    EXPECT_EQ(what, std::vector<std::string>{"GRV_FloorDirt.png"});
    EXPECT_EQ(room->dirtCanvas->ops().front().opacity, 255);
    EXPECT_EQ(room->floorDirt->opacity(), 0);

    playToStatue();
    // Cleared at the end of the path, then the garden and the dirty statue drawn in, nothing
    // cleared between; the hand glides from the spray to where the probe (100 across, (-50, 160)
    // from the finger) covers the first check point.
    what.clear();
    using K = Canvas::Op::Kind;
    EXPECT_EQ(opsSinceLastClear(&what), (std::vector{K::Clear, K::Draw, K::Draw}));
    EXPECT_EQ(what, (std::vector<std::string>{"", "GRV_Bg.png", "GRV_StatueDirt.png"}));
    EXPECT_EQ(room->soapBubble->opacity(), 255);
    EXPECT_FLOAT_EQ(room->probeBrush->scale(), 1);
    for (int i = 0; i < Room::kCheckpoints; ++i) {
        EXPECT_EQ(room->checkpoints[i]->opacity(), 255) << i;
        EXPECT_EQ(room->checkpoints[i]->position(), kStatueCheckpoints[i]) << i;
    }
    room->GRVDisplayIndication();
    const Seen s = watchHand(room);
    EXPECT_TRUE(s.visible);
    EXPECT_TRUE(near(s.from, {535, 431}));
    EXPECT_TRUE(near(s.to, kStatueCheckpoints[0] + Vec2{50, -160}));
}

TEST_F(Level7, ThePathEndsOnlyWhenTheProbeHasReachedEveryCheckPoint) {
    openRoom();
    jumpTo(4);
    Sprite* tool = room->floorTool;
    // High up on the right the probe, 300 below the finger, stays clear of every check point:
    // stamps are laid, nothing is reached.
    down(centre(tool));
    // The probe trails the finger by (-20, -300), so a finger at (1000, 700) puts it at (980,
    // 400).
    strokeThrough(tool, {{1000, 700}, {1060, 720}, {1100, 700}});
    EXPECT_FALSE(room->stampSprites.empty());
    for (Sprite* c : room->checkpoints)
        EXPECT_EQ(c->opacity(), 255);
    EXPECT_GT(
        std::count_if(room->dirtCanvas->ops().begin(), room->dirtCanvas->ops().end(),
                      [](const Canvas::Op& op) { return op.kind == Canvas::Op::Kind::Erase; }),
        0);
    // Let go, the probe is parked with the tool on its way home.
    up({0, 0});
    EXPECT_TRUE(levels::isParked(room->probeBrush));
    // Time for the tool to get home before it is picked up again.
    seconds(0.6);
    // Fourteen erased already: however clean the path looks, the phase waits for the last.
    for (int i = 1; i < Room::kCheckpoints; ++i)
        room->checkpoints[i]->setOpacity(0);
    down(centre(tool));
    // A stroke clear of the one check point left must not end the phase; the next stroke, aimed at
    // it with the probe's offset reversed, must.
    strokeThrough(tool, {{1000, 700}});
    EXPECT_EQ(room->phase, 4);
    strokeThrough(tool, {room->checkpoints[0]->position() + Vec2{20, 300}});
    EXPECT_EQ(room->phase, 5);
    EXPECT_EQ(room->dirtCanvas->ops().back().kind, Canvas::Op::Kind::Clear);
    ASSERT_NE(lastParticle(), nullptr);
    EXPECT_EQ(lastParticle()->position(), Vec2(423, 248));
    EXPECT_EQ(tool->opacity(), 253);
    EXPECT_TRUE(levels::isParked(tool));
    EXPECT_TRUE(levels::isParked(room->probeBrush));
    EXPECT_EQ(room->tongs->opacity(), 255);
}

// Copying the hand exactly, each glide clears at least one more check point until the mud of
// the path and the dirt of the statue are gone.
TEST_F(Level7, ThePathAndTheStatueAreClearedCopyingTheHandExactly) {
    openRoom();
    for (int phase : {4, 6}) {
        jumpTo(phase);
        EXPECT_GT(followHand(room, phase, Room::kCheckpoints), 0) << phase;
        EXPECT_EQ(room->phase, phase + 1);
    }
}

TEST_F(Level7, ARakedLeafGoesDownOnceAndASecondPassLeavesIt) {
    openRoom();
    jumpTo(3);
    // The first leaf lies apart from the others: the rake meets only it.
    Sprite* leaf = room->leaves[0];
    const Vec2 from = leaf->position();
    down(centre(room->leafRemover));
    move(screen(leaf, from + Vec2{50, 250}));
    EXPECT_EQ(leaf->tag(), 10);
    EXPECT_EQ(leaf->numberOfRunningActions(), 1u);
    seconds(0.1);
    // Over it again on its way down: it is not sent again.
    move(screen(leaf, leaf->position() + Vec2{50, 250}));
    EXPECT_EQ(leaf->numberOfRunningActions(), 1u);
    seconds(0.7);
    EXPECT_EQ(leaf->position(), Vec2(558, 365 - 500));
    EXPECT_EQ(room->phase, 3);
    for (int i = 1; i < Room::kLeaves; ++i)
        EXPECT_NE(room->leaves[i]->tag(), 10) << i;
    // Let go, the hint moves on to the first leaf not raked.
    up({0, 0});
    seconds(0.6);
    EXPECT_EQ(room->leafRemover->opacity(), 255);
    room->GRVDisplayIndication();
    const Seen s = watchHand(room);
    // The rake's square (100 across, 100 .. 300 below the finger) centred on the leaf.
    EXPECT_TRUE(near(s.to, Vec2{462, 334} + Vec2{50, 250}));
}

TEST_F(Level7, TheClippersCutTheSecondBushOnceTheFirstIsDoneAndNeverTheFirstAgain) {
    openRoom();
    jumpTo(5);
    auto& events = engine::Director::instance().events();
    down(centre(room->tongs));
    clip(0);
    // Struck: touches off, the clippers set beside the bush, spent while they snip.
    EXPECT_EQ(room->phase, 5);
    EXPECT_EQ(room->trees[0]->opacity(), 0);
    EXPECT_EQ(room->tongs->opacity(), 254);
    EXPECT_TRUE(events.isEnabled());

    // Back over the first bush: nothing. Then the second.
    move(screen(room->tongs, boxOn(room->tongs, room->trees[0]->position())));
    EXPECT_TRUE(events.isEnabled());
    EXPECT_EQ(room->tongs->opacity(), 254);
    move(screen(room->tongs, boxOn(room->tongs, room->trees[1]->position())));
    EXPECT_FALSE(events.isEnabled());
    EXPECT_EQ(room->tongs->opacity(), 253);
    // Set beside the second bush, (50, -100) from it.
    EXPECT_EQ(room->tongs->position(), kBushes[1] + Vec2(50, -100));
    // Moves while it snips are not heard.
    move({100, 100});
    EXPECT_EQ(room->tongs->position(), kBushes[1] + Vec2(50, -100));
    // Open, closed at 0.2 s, open at 0.4 s, twice; the bush goes at 1.6 s.
    EXPECT_EQ(room->tongs->texture(), "GRV_Pakkad2.png");
    seconds(0.25);
    EXPECT_EQ(room->tongs->texture(), "GRV_Pakkad1.png");
    seconds(0.2);
    EXPECT_EQ(room->tongs->texture(), "GRV_Pakkad2.png");
    seconds(1.1);
    EXPECT_EQ(room->trees[1]->opacity(), 255);
    EXPECT_EQ(room->phase, 5);
    seconds(0.1);
    EXPECT_EQ(room->trees[1]->opacity(), 0);
    EXPECT_EQ(room->phase, 6);
    EXPECT_EQ(room->tongs->opacity(), 253);
    EXPECT_TRUE(levels::isParked(room->tongs));
    EXPECT_EQ(room->spray->opacity(), 255);
}

// The finger lifted while the clippers cut is never heard (touches are off): after the cut they
// go home as if let go, the hand shows the bush still standing, and a touch elsewhere does not
// bring them under the finger.
TEST_F(Level7, ClippersLetGoWhileTheyCutGoHomeAndTheHandShowsTheOtherBush) {
    openRoom();
    jumpTo(5);
    down(centre(room->tongs));
    move(screen(room->tongs, boxOn(room->tongs, room->trees[0]->position())));
    ASSERT_EQ(room->tongs->opacity(), 253);
    up({0, 0});
    seconds(2.6);
    EXPECT_EQ(room->trees[0]->opacity(), 0);
    EXPECT_EQ(room->tongs->position(), kTongsHome);
    EXPECT_EQ(room->tongs->opacity(), 255);
    EXPECT_TRUE(room->hintLayer->hands[0]->isVisible());
    room->GRVDisplayIndication();
    const Seen s = watchHand(room);
    EXPECT_TRUE(s.visible);
    EXPECT_TRUE(near(s.from, kTongsHome));
    EXPECT_TRUE(near(s.to, boxOn(room->tongs, kBushes[1])));
    down({900, 700});
    move({880, 690});
    EXPECT_EQ(room->tongs->position(), kTongsHome);
}

TEST_F(Level7, SetUpPutsEachThingAtItsPlaceDepthAndState) {
    openRoom();
    struct Row {
        const char* what;
        const engine::Node* node;
        Vec2 at;
        int z;
        unsigned char opacity;
        Vec2 anchor;
    } rows[] = {
        {"background", room->bgSprite, {512, 384}, 1, 255, {0.5f, 0.5f}},
        {"mud", room->floorDirt, {576, 216}, 10, 0, {0.5f, 0.5f}},
        {"bush 1", room->trees[0], {297, 137}, 2, 255, {0.5f, 0.5f}},
        {"bush 2", room->trees[1], {792, 194}, 2, 255, {0.5f, 0.5f}},
        {"statue dirt", room->statueDirt, {174, 561}, 2, 255, {0.5f, 0.5f}},
        {"bin back", room->bin.back, {533, 480}, 1, 255, {0.5f, 0.5f}},
        {"bin front", room->bin.front, {533, 480}, 5, 255, {0.5f, 0.5f}},
        {"scrubber", room->scrubber, {602, 417}, 12, 0, {1, 0}},
        {"rake", room->leafRemover, {576, 728}, 12, 0, {0.85f, 1}},
        {"clippers", room->tongs, {659, 384}, 12, 0, {0.85f, 0.2f}},
        {"spray", room->spray, {535, 431}, 12, 0, {0.7f, 0.1f}},
        {"soap", room->soapBubble, {184, 510}, 3, 0, {0.5f, 0.5f}},
        {"towel", room->towel, {535, 431}, 12, 0, {0.5f, 0.2f}},
        {"floor tool", room->floorTool, {569, 667}, 12, 0, {0.65f, 0.8f}},
        {"canvas", room->dirtCanvas, {512, 384}, 4, 255, {0.5f, 0.5f}},
        {"probe", room->probeBrush, {100000, 100000}, -12, 255, {0.5f, 0.5f}},
        {"check point 1", room->checkpoints[0], {762, 46}, -50, 255, {0.5f, 0.5f}},
        {"butterflies", room->butterflyParticle, {404, 484}, 5, 255, {0, 0}},
        {"fountain", room->fountainParticle, {181, 586}, 2, 255, {0, 0}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.node->position(), r.at) << r.what;
        EXPECT_EQ(r.node->localZOrder(), r.z) << r.what;
        EXPECT_EQ(r.node->opacity(), r.opacity) << r.what;
        EXPECT_EQ(r.node->anchorPoint(), r.anchor) << r.what;
    }
    EXPECT_FLOAT_EQ(room->probeBrush->scale(), 2.5f);
    EXPECT_FLOAT_EQ(room->fountainParticle->scale(), 0.5f);
    EXPECT_EQ(room->fountainParticle->positionType(),
              engine::ParticleSystem::PositionType::Grouped);
    EXPECT_EQ(room->dirtCanvas->pixelWidth(), 1024);
    EXPECT_EQ(room->dirtCanvas->pixelHeight(), 768);
    EXPECT_EQ(room->doneButton->position(), Vec2(1054, 100));
}

TEST_F(Level7, HintsPointAtTheFirstOfWhatIsLeft) {
    openRoom();
    room->litter[0]->setOpacity(0);
    room->blackDirt[0]->setOpacity(0);
    room->leaves[0]->setTag(10);
    room->checkpoints[0]->setOpacity(0);
    room->soapBubble->setOpacity(255);
    struct Row {
        int phase;
        Vec2 from, to;
    } rows[] = {
        // Litter 2 into the bin; stain 2.
        {1, {402, 360}, Vec2{533, 560} + kCarried},
        {2, {602, 417}, Vec2{653, 484} + kUnderBrush},
        // The rake's square centred on leaf 2; the probe ((-20, -300) from the finger) on check
        // point 2; the clippers' and the towel's boxes hold the bush and the soap.
        {3, {576, 728}, Vec2{462, 334} + Vec2{50, 250}},
        {4, {569, 667}, Vec2{669, 62} + Vec2{20, 300}},
        {5, kTongsHome, boxOn(room->tongs, kBushes[0])},
        {7, {535, 431}, boxOn(room->towel, {184, 510})},
    };
    for (const Row& r : rows) {
        jumpTo(r.phase);
        const Seen s = handAfterScreen(room);
        EXPECT_TRUE(s.visible) << r.phase;
        EXPECT_FALSE(s.press) << r.phase;
        EXPECT_TRUE(near(s.from, r.from)) << r.phase;
        EXPECT_TRUE(near(s.to, r.to)) << r.phase;
        EXPECT_FLOAT_EQ(s.angle, 60) << r.phase;
    }
    // With the first bush cut the hand points at the second; with both, nowhere.
    jumpTo(5);
    room->trees[0]->setOpacity(0);
    room->hideHint();
    room->displayIndication();
    const Seen second = watchHand(room);
    EXPECT_TRUE(second.visible);
    EXPECT_TRUE(near(second.to, boxOn(room->tongs, kBushes[1])));
    room->trees[1]->setOpacity(0);
    room->hideHint();
    room->displayIndication();
    EXPECT_FALSE(watchHand(room).visible);
}

} // namespace
