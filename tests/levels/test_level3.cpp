#include "game/levels/bath3/floor_panel.h"
#include "game/levels/bath3/pipe_panel.h"
#include "game/levels/bath3/room.h"
#include "game/levels/bath3/toilet_panel.h"
#include "game/levels/bath3/wall_panel.h"
#include "game/menus/level_screen.h"
#include "play_support.h"

using engine::Sprite;
using engine::Vec2;
using Room = BathroomCleaning;

namespace {

class Level3 : public testing_support::RoomTest<Room> {
  protected:
    void playPipes() {
        tap(room->convertToWorldSpace(room->pipeSpot));
        auto* pipes = panelOn<PipePopup>(room);
        ASSERT_NE(pipes, nullptr);
        frames(1);
        for (int k = 0; k < PipePopup::kParts; ++k) {
            down(centre(pipes->parts[k]));
            move(screen(pipes->parts[k], pipes->kTargets[k]));
            EXPECT_EQ(pipes->parts[k]->opacity(), 253) << k;
            up({0, 0});
        }
        seconds(1.1);
    }
    void playToilet() {
        tap(room->convertToWorldSpace(room->toiletSpot));
        auto* toilet = panelOn<ToiletPopup>(room);
        ASSERT_NE(toilet, nullptr);
        frames(1);
        for (Sprite* bug : toilet->insects)
            tap(centre(bug));
        ASSERT_EQ(toilet->phase, 2);
        rubAll(toilet->cleanerTool, {-50, 150}, {&toilet->cleanerLayer, 1}, 126);
        up({0, 0});
        ASSERT_EQ(toilet->phase, 3);
        rubAll(toilet->scrubTool, {0, -200}, toilet->toiletDirt, 51);
        up({0, 0});
        ASSERT_EQ(toilet->doneButton->scale(), 1);
        tap(centre(toilet->doneButton));
        seconds(1.1);
    }
    void playFloor() {
        tap(centre(room->brokenTiles[0]));
        auto* floor = panelOn<FloorPopup>(room);
        ASSERT_NE(floor, nullptr);
        frames(1);
        Sprite* hammer = floor->floorTools[0];
        down(centre(hammer));
        for (Sprite* tile : floor->brokenTiles) {
            if (tile->opacity() == 0) continue;
            // The hammer's square lies 350 below the finger.
            move(screen(hammer, tile->position() + Vec2{-25, 325}));
            seconds(2.1);
        }
        up({0, 0});
        ASSERT_EQ(floor->phase, 2);
        // A stroke just clear of a check point leaves it.
        down(centre(floor->floorTools[1]));
        strokeUnder(floor->floorTools[1], floor->checkpoints[11]);
        EXPECT_EQ(floor->checkpoints[11]->opacity(), 255);
        up({0, 0});
        seconds(0.6);
        strokeOver(floor->floorTools[1], floor->checkpoints, FloorPopup::kCheckpoints);
        ASSERT_EQ(floor->phase, 3);
        for (int k = 0; k < FloorPopup::kTiles; ++k) {
            // The first two new tiles start at full size, the rest smaller.
            EXPECT_FLOAT_EQ(floor->newTiles[k]->scale(), k < 2 ? 1.0f : 0.7f) << k;
            down(centre(floor->newTiles[k]));
            move(screen(floor->newTiles[k], floor->kTileTargets[k]));
            EXPECT_EQ(floor->newTiles[k]->opacity(), 253) << k;
            up({0, 0});
            frames(1);
        }
        tap(centre(floor->doneButton));
        seconds(1.1);
    }
    void playWall() {
        tap(centre(room->brokenWall));
        auto* wall = panelOn<WallDamagePopup>(room);
        ASSERT_NE(wall, nullptr);
        frames(1);
        for (int k = 0; k < WallDamagePopup::kPieces; ++k) {
            down(centre(wall->pieces[k]));
            move(screen(wall->pieces[k], WallDamagePopup::kTargets[k]));
            up({0, 0});
        }
        ASSERT_EQ(wall->phase, 2);
        EXPECT_EQ(wall->plaster->opacity(), 255);
        strokeOver(wall->plasterTool, wall->checkpoints, WallDamagePopup::kCheckpoints);
        ASSERT_EQ(wall->doneButton->scale(), 1);
        tap(centre(wall->doneButton));
        seconds(1.1);
    }
};

TEST_F(Level3, PlaysFromTheMapThroughEveryPhaseAndPanelBackToTheMapMarkedFinished) {
    openFromMap([](Level_screen& map) { return map.levelButtons[2]; });
    EXPECT_EQ(WhichLevel, 3);
    seconds(StoryDelay);
    ASSERT_EQ(room->phase, 1);
    // A belonging goes in only when its box holds its place's point: its box over the edge of
    // its place's box is not enough, it stays held.
    Sprite* first = room->messyTools[0];
    const engine::Rect place = room->placedTools[0]->boundingBox();
    const float halfWidth = first->boundingBox().size.width / 2;
    const Vec2 at{place.maxX() + halfWidth - 4, place.midY()};
    ASSERT_GT(at.x - halfWidth, room->placedTools[0]->position().x);
    down(centre(first));
    move(screen(first, at - Vec2{0, 40}));
    EXPECT_EQ(first->opacity(), 254);
    EXPECT_EQ(room->placedTools[0]->opacity(), 0);
    up({0, 0});
    seconds(0.6);
    for (int i = 0; i < Room::kTools; ++i) {
        placeOn(room->messyTools[i], room->placedTools[i]);
        ASSERT_EQ(room->placedTools[i]->opacity(), 255) << i;
        // The fifth one mends the sink.
        EXPECT_EQ(room->sinkParts[1]->texture(), i >= 4 ? "BTC_SinkPart3.png" : "BTC_SinkPart2.png")
            << i;
        seconds(0.5);
    }
    EXPECT_EQ(room->sinkParts[1]->texture(), "BTC_SinkPart3.png");
    ASSERT_EQ(room->phase, 7);
    // Stains here fade down to 6: a rub leaves one at 6 still there, at 1, and takes one at 5
    // away. The hand then points at the first stain still there.
    room->blackDirt[0]->setOpacity(5);
    room->blackDirt[1]->setOpacity(6);
    rubAll(room->scrubber, {-50, 50}, {room->blackDirt, 2}, 1);
    EXPECT_EQ(room->blackDirt[0]->opacity(), 0);
    EXPECT_EQ(room->blackDirt[1]->opacity(), 1);
    up({0, 0});
    seconds(0.6);
    EXPECT_TRUE(near(handAfterScreen(room).to, Vec2{629, 188} + kUnderBrush));
    rubAll(room->scrubber, {-50, 50}, stains(), 51);
    up({0, 0});
    ASSERT_EQ(room->phase, 8);
    // From the first piece's home, and on to the first puddle.
    EXPECT_TRUE(near(handAfterScreen(room).from, {736, 215}));
    binAll(pieces(), room->bin.mouth);
    ASSERT_EQ(room->phase, 9);
    EXPECT_TRUE(near(handAfterScreen(room).to, Vec2{364, 222} + kUnderMop));
    rubAll(room->wiper, {-5, -200}, puddles(), 50);
    up({0, 0});
    ASSERT_EQ(room->phase, 10);
    // A press on the pipe spot itself.
    const Seen pipeHint = handAfterScreen(room);
    EXPECT_TRUE(pipeHint.press);
    EXPECT_TRUE(near(pipeHint.to, {477, 349}));

    playPipes();
    ASSERT_EQ(room->phase, 11);
    playToilet();
    ASSERT_EQ(room->phase, 12);
    playFloor();
    ASSERT_EQ(room->phase, 13);
    EXPECT_TRUE(levels::isParked(room->brokenTiles[0]));
    playWall();
    EXPECT_TRUE(levels::isParked(room->brokenWall));
    ASSERT_EQ(room->doneButton->scale(), 1);

    tap(centre(room->doneButton));
    EXPECT_EQ(LSLevelEnable[2], 1);
    seconds(0.3);
    auto* map = layer<Level_screen>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->levelButtons[2]->texture(), "LS_Level3_2.png");
}

TEST_F(Level3, EachSpotOpensItsPanelOnlyInItsPhaseAndOnlyOnce) {
    openRoom();
    tap(room->convertToWorldSpace(room->pipeSpot));
    tap(centre(room->brokenWall));
    EXPECT_EQ(panelOn<PipePopup>(room), nullptr);
    EXPECT_EQ(panelOn<WallDamagePopup>(room), nullptr);
    jumpTo(10);
    playPipes();
    EXPECT_EQ(room->phase, 11);
    // The panel raises this global flag to report, and the room lowers it when it takes the
    // report. Left up, it could be taken for a new report later.
    EXPECT_FALSE(isPipeDone);
    // The pipe spot again, now and in its own phase: nothing opens.
    tap(room->convertToWorldSpace(room->pipeSpot));
    EXPECT_EQ(panelOn<PipePopup>(room), nullptr);
    // Sets the phase back by hand so that the phase can no longer be what keeps the spot shut.
    // What remains is pipeOpened, which stays true after the panel has closed.
    room->phase = 10;
    tap(room->convertToWorldSpace(room->pipeSpot));
    EXPECT_EQ(panelOn<PipePopup>(room), nullptr);
    EXPECT_TRUE(room->pipeOpened);
}

using Pipes = testing_support::PanelTest<PipePopup>;

TEST_F(Pipes, APieceDroppedShortFliesBackAndASnappedOneCannotBeTakenAgain) {
    Sprite* part = panel->parts[0];
    down(centre(part));
    EXPECT_EQ(panel->partShadows[0]->opacity(), 255);
    move({900, 700});
    up({900, 700});
    EXPECT_EQ(panel->partShadows[0]->opacity(), 0);
    seconds(0.6);
    EXPECT_EQ(part->position(), Vec2(152, 202));
    EXPECT_EQ(part->localZOrder(), 1);
    down(centre(part));
    move(screen(part, panel->kTargets[0]));
    EXPECT_EQ(part->opacity(), 253);
    EXPECT_EQ(part->position(), Vec2(534, 340));
    up({0, 0});
    down(centre(part));
    EXPECT_EQ(panel->pickedPart, 0);
    up({0, 0});
}

using Wall = testing_support::PanelTest<WallDamagePopup>;

TEST_F(Wall, OnlyAStrokeThatReachesEveryCheckPointFinishesThePlaster) {
    for (int k = 0; k < WallDamagePopup::kPieces; ++k) {
        down(centre(panel->pieces[k]));
        move(screen(panel->pieces[k], WallDamagePopup::kTargets[k]));
        up({0, 0});
    }
    ASSERT_EQ(panel->phase, 2);
    // Low on the left, the probe below every check point: stamps are laid, none is reached.
    down(centre(panel->plasterTool));
    for (int i = 0; i < 20; ++i)
        move(screen(panel->plasterTool, {170.0f + static_cast<float>(i) * 5, 160}));
    EXPECT_FALSE(panel->stampSprites.empty());
    int left = 0;
    for (Sprite* c : panel->checkpoints)
        left += c->opacity() != 0;
    EXPECT_EQ(left, 15) << "all fifteen still there";
    // Nor is the lowest one by a stroke just clear of it.
    strokeUnder(panel->plasterTool, panel->checkpoints[14]);
    EXPECT_EQ(panel->checkpoints[14]->opacity(), 255);
    up({0, 0});
    seconds(0.6);
    strokeOver(panel->plasterTool, panel->checkpoints, WallDamagePopup::kCheckpoints);
    EXPECT_EQ(panel->doneButton->scale(), 1);
    EXPECT_EQ(panel->wallCanvas->ops().back().kind, engine::Canvas::Op::Kind::Clear);
    EXPECT_TRUE(levels::isParked(panel->plasterTool));
}

// Copying the hand exactly, each glide plasters at least one more check point until the wall
// is done.
TEST_F(Wall, ThePlasterIsDoneCopyingTheHandExactly) {
    for (int k = 0; k < WallDamagePopup::kPieces; ++k) {
        down(centre(panel->pieces[k]));
        move(screen(panel->pieces[k], WallDamagePopup::kTargets[k]));
        up({0, 0});
    }
    ASSERT_EQ(panel->phase, 2);
    EXPECT_GT(followHand(panel, 2, WallDamagePopup::kCheckpoints), 0);
    EXPECT_EQ(panel->doneButton->scale(), 1);
}

using Floor = testing_support::PanelTest<FloorPopup>;

// Copying the hand exactly knocks out every broken tile and spreads all the cement.
TEST_F(Floor, TheTilesAndTheCementAreDoneCopyingTheHandExactly) {
    for (int phase : {1, 2}) {
        EXPECT_GT(followHand(panel, phase, FloorPopup::kCheckpoints), 0) << phase;
        EXPECT_EQ(panel->phase, phase + 1);
    }
}

TEST_F(Floor, TwoTilesUnderTheHammerAreKnockedOutTogetherWithTouchesOffMeanwhile) {
    // Tile 2 moved under tile 1, so one square meets both.
    panel->brokenTiles[1]->setPosition(panel->brokenTiles[0]->position() + Vec2{10, 0});
    Sprite* hammer = panel->floorTools[0];
    down(centre(hammer));
    move(screen(hammer, panel->brokenTiles[0]->position() + Vec2{-25, 325}));
    EXPECT_FALSE(engine::Director::instance().events().isEnabled());
    // The two waits bracket the length of the blow: at 1.9 s the tile is still whole, and at 2.1 s
    // both are gone.
    seconds(1.9);
    EXPECT_EQ(panel->brokenTiles[0]->opacity(), 255);
    seconds(0.2);
    EXPECT_EQ(panel->brokenTiles[0]->opacity(), 0);
    EXPECT_EQ(panel->brokenTiles[1]->opacity(), 0);
    // Other tiles are still broken, so the phase stays at 1 and the hammer remains held at 254,
    // ready for the next blow without a new press.
    EXPECT_EQ(panel->phase, 1);
    EXPECT_EQ(hammer->opacity(), 254);
}

// A finger lifted while the hammer knocks is never heard (touches are off): when the knock is
// over the hammer goes home as if let go, and the hand shows the next tile.
TEST_F(Floor, AHammerLetGoWhileItKnocksGoesHomeAfterTheKnock) {
    Sprite* hammer = panel->floorTools[0];
    down(centre(hammer));
    move(screen(hammer, panel->brokenTiles[0]->position() + Vec2{-25, 325}));
    up({0, 0});
    seconds(2.05);
    EXPECT_EQ(panel->brokenTiles[0]->opacity(), 0);
    EXPECT_FALSE(engine::Director::instance().events().isEnabled()) << "on its way home";
    seconds(0.55);
    EXPECT_EQ(hammer->position(), Vec2(181, 341));
    EXPECT_EQ(hammer->opacity(), 255);
    EXPECT_TRUE(panel->hintLayer->hands[0]->isVisible());
    // A touch elsewhere does not bring it under the finger.
    down({900, 700});
    move({880, 690});
    EXPECT_EQ(hammer->position(), Vec2(181, 341));
}

using Toilet = testing_support::PanelTest<ToiletPopup>;

TEST_F(Toilet, AnInsectGoesOnceAndTheCleanerFillsOnItsHundredAndTwentySixthPour) {
    const int before = static_cast<int>(panel->children().size());
    tap(centre(panel->insects[0]));
    const int after = static_cast<int>(panel->children().size());
    tap(centre(panel->insects[0]));
    // The first tap adds children to the panel and the second must add none, so an equal count
    // shows that the insect ignored it. The loop below can then tap this insect again without
    // harm.
    EXPECT_EQ(static_cast<int>(panel->children().size()), after);
    EXPECT_GT(after, before);
    for (Sprite* bug : panel->insects)
        tap(centre(bug));
    ASSERT_EQ(panel->phase, 2);
    down(centre(panel->cleanerTool));
    // Works out to layer + (25, -175). Adding the tool's offset (-50, 150) gives a corner at layer
    // + (-25, -25), so the square is centred on the layer.
    const Vec2 finger = panel->cleanerLayer->position() - Vec2{-50, 150} - Vec2{25, 25};
    for (int m = 0; m < 125; ++m)
        move(screen(panel->cleanerTool, finger));
    EXPECT_EQ(panel->cleanerLayer->opacity(), 250);
    EXPECT_EQ(panel->phase, 2);
    move(screen(panel->cleanerTool, finger));
    EXPECT_EQ(panel->cleanerLayer->opacity(), 255);
    EXPECT_EQ(panel->phase, 3);
    EXPECT_TRUE(levels::isParked(panel->cleanerTool));

    // Each scrub of a stain drains the cleaner by 5, to 0 below 6. The scrub square (50 x 50,
    // 200 below the finger) need only meet the stain's box, not hold its centre.
    Sprite* stain = panel->toiletDirt[2];
    const engine::Rect box = stain->boundingBox();
    struct Row {
        const char* name;
        Vec2 square; // its lower-left corner
        unsigned char cleaner, drained, stainLeft;
    } rows[] = {
        {"over its right edge", {box.maxX() - 4, box.midY() - 25}, 6, 1, 250},
        {"on its centre", {box.midX() - 25, box.midY() - 25}, 5, 0, 245},
        {"on its centre, the cleaner low", {box.midX() - 25, box.midY() - 25}, 4, 0, 240},
    };
    // The tool stays held through the rows and the stain is not reset, so their order matters: it
    // goes 255, 250, 245, 240. Only the cleaner's opacity is set anew for each row.
    down(centre(panel->scrubTool));
    for (const Row& r : rows) {
        panel->cleanerLayer->setOpacity(r.cleaner);
        // Adding 200 turns the wanted corner of the square back into a finger position. In the
        // first row the square starts 4 inside the stain's right edge, so it meets the box without
        // covering the centre.
        move(screen(panel->scrubTool, r.square + Vec2{0, 200}));
        EXPECT_EQ(panel->cleanerLayer->opacity(), r.drained) << r.name;
        EXPECT_EQ(stain->opacity(), r.stainLeft) << r.name;
    }
}

} // namespace
