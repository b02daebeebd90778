#include "engine/particles.h"
#include "game/autoplay/autoplay.h"
#include "game/guidance/hint_helper.h"
#include "game/levels/room1/jigsaw_panel.h"
#include "game/levels/room1/room.h"
#include "game/levels/room1/wiring_panel.h"
#include "game/menus/level_screen.h"
#include "game/menus/setting_panel.h"
#include "play_support.h"

using engine::Sprite;
using engine::Vec2;

namespace {

class Level1 : public testing_support::RoomTest<RoomCleaningView1> {
  protected:
    // Finger on the sprite, then to the room point where the dragged thing should stand.
    void pickAndDragTo(Sprite* s, Vec2 roomPointForFinger) {
        down(centre(s));
        move(screen(s, roomPointForFinger));
    }
    int particles() const {
        int n = 0;
        for (engine::Node* c : room->children())
            if (dynamic_cast<engine::ParticleSystem*>(c)) ++n;
        return n;
    }
};

TEST_F(Level1, PlaysFromTheMapThroughEveryPhaseAndBothPanelsBackToTheMapMarkedFinished) {
    engine::Director::instance().runWithScene(Level_screen::createScene());
    seconds(4.1);
    auto* map = layer<Level_screen>();
    ASSERT_NE(map, nullptr);
    tap(centre(map->levelButtons[0]));
    seconds(0.4);
    room = layer<RoomCleaningView1>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(WhichLevel, 1);
    seconds(StoryDelay);

    // 1: the flower pot goes back onto the shelf.
    tap(centre(room->flowerPot));
    seconds(0.6);
    ASSERT_EQ(room->phase, 2);
    EXPECT_EQ(room->flowerPot->position(), Vec2(322, 547));

    // 2 to 4: teddy, book and horse onto their places.
    struct Item {
        Sprite* object;
        Sprite* placed;
    } items[] = {{room->teddy, room->placedTeddy},
                 {room->book, room->placedBook},
                 {room->horse, room->placedHorse}};
    for (const Item& it : items) {
        const int before = room->phase;
        pickAndDragTo(it.object, it.placed->position() - Vec2{0, 40});
        up(screen(it.object, it.placed->position()));
        EXPECT_EQ(room->phase, before + 1);
        EXPECT_EQ(it.object->opacity(), 253);
        EXPECT_EQ(it.placed->opacity(), 255);
        frames(2);
    }

    // 5 and 6: the stains with the brush, the puddles with the wiper.
    rubAll(room->scrubber, {-50, 50}, stains(), 50);
    ASSERT_EQ(room->phase, 6);
    up({0, 0});
    rubAll(room->wiper, {-5, -200}, puddles(), 50);
    ASSERT_EQ(room->phase, 7);
    up({0, 0});

    // 7: ten pieces of litter into the bin.
    for (int k = RoomCleaningView1::kLitter - 1; k >= 0; --k) {
        Sprite* piece = room->litter[k];
        down(centre(piece));
        ASSERT_EQ(room->pickedLitter, k + 1);
        move(screen(piece, room->bin.mouth - Vec2{0, 40}));
        up({0, 0}); // lost: touches are off while it falls
        seconds(0.6);
        EXPECT_EQ(piece->tag(), 10);
        EXPECT_EQ(piece->opacity(), 0);
    }
    ASSERT_EQ(room->phase, 8);
    EXPECT_TRUE(levels::isParked(room->bin.back));

    // 8: one wipe of each floor dirt; the phase ends 0.35 s after the last.
    down(centre(room->floorTool));
    for (int i = 0; i < RoomCleaningView1::kFloorDirts; ++i)
        move(screen(room->floorTool, room->floorDirt[i]->position() + Vec2{75, 125}));
    EXPECT_EQ(room->phase, 8);
    seconds(0.4);
    ASSERT_EQ(room->phase, 9);
    up({0, 0});

    // 9: the jigsaw panel.
    tap(centre(room->frameCrack));
    auto* jigsaw = dynamic_cast<RoomCleaningView1_Jigsaw*>(room->children().back());
    ASSERT_NE(jigsaw, nullptr);
    EXPECT_EQ(jigsaw->localZOrder(), 100);
    for (int k = 0; k < RoomCleaningView1_Jigsaw::kPieces; ++k) {
        down(centre(jigsaw->pieces[k]));
        ASSERT_EQ(jigsaw->pickedPiece, k + 1);
        move(screen(jigsaw->pieces[k], RoomCleaningView1_Jigsaw::kTargets[k]));
        EXPECT_EQ(jigsaw->placedPieces[k]->opacity(), 255);
        up({0, 0});
    }
    seconds(1.1);
    EXPECT_EQ(room->phase, 10);
    EXPECT_FALSE(isJigsawViewDone);
    EXPECT_EQ(dynamic_cast<RoomCleaningView1_Jigsaw*>(room->children().back()), nullptr);

    // 10: the lamp's wiring, then the lamp lights and the level is complete.
    tap(centre(room->lamp));
    auto* wiring = dynamic_cast<RoomCleaningView1_LampPopup*>(room->children().back());
    ASSERT_NE(wiring, nullptr);
    frames(1);
    for (int w = 1; w <= 2; ++w) {
        down(centre(wiring->leftEnds[w]));
        ASSERT_EQ(wiring->pickedWire, w);
        move(centre(wiring->rightEnds[w]));
        EXPECT_EQ(wiring->fullWires[w]->opacity(), 255);
        up({0, 0});
    }
    const int fanfaresBefore = effects("view_complete.mp3");
    seconds(1.1);
    EXPECT_EQ(room->lamp->texture(), "RC_LampON.png");
    EXPECT_EQ(room->doneButton->scale(), 1);
    EXPECT_EQ(effects("view_complete.mp3"), fanfaresBefore + 1);

    // The Done button marks the level and goes back to the map.
    tap(centre(room->doneButton));
    EXPECT_EQ(LSLevelEnable[0], 1);
    seconds(0.3);
    map = layer<Level_screen>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->levelButtons[0]->texture(), "LS_Level1_2.png");
}

TEST_F(Level1, TheFlowerPotCanBeTappedDuringTheStoryAndHintsStartAfterIt) {
    room = open<RoomCleaningView1>();
    frames(2); // touches are back from the second frame
    EXPECT_EQ(room->phase, 1);
    tap(centre(room->flowerPot));
    seconds(0.6);
    EXPECT_EQ(room->phase, 2);
    EXPECT_TRUE(isStoryPopupEnable);
}

TEST_F(Level1, WithThePausePanelOpenNothingIsPickedDraggedOrSentHome) {
    openRoom();
    jumpTo(2);
    tap(centre(room->pausePanel->menuButton));
    ASSERT_TRUE(isLevelPopupEnable);
    down(centre(room->teddy));
    EXPECT_EQ(room->teddy->opacity(), 255);
    // Held before the popup opened: neither dragged nor sent home while it is up.
    isLevelPopupEnable = false;
    down(centre(room->teddy));
    isLevelPopupEnable = true;
    const Vec2 before = room->teddy->position();
    move({900, 300});
    up({900, 300});
    EXPECT_EQ(room->teddy->position(), before);
    EXPECT_EQ(room->teddy->opacity(), 254);
}

TEST_F(Level1, AToolReleasedEarlyFliesHomeWithTouchesOffAndTheHintRestarts) {
    openRoom();
    jumpTo(5);
    Sprite* hand = room->hintLayer->hands[0];
    down(centre(room->scrubber));
    EXPECT_FALSE(hand->isVisible());
    move({600, 300});
    up({600, 300});
    auto& events = engine::Director::instance().events();
    EXPECT_FALSE(events.isEnabled());
    seconds(0.5);
    EXPECT_EQ(room->scrubber->position(), Vec2(135, 147));
    EXPECT_EQ(room->scrubber->opacity(), 255);
    EXPECT_EQ(room->scrubber->localZOrder(), 1);
    EXPECT_FALSE(events.isEnabled());
    frames(3);
    EXPECT_TRUE(events.isEnabled());
    frames(1);
    EXPECT_TRUE(hand->isVisible());
}

TEST_F(Level1, RubbingLowersByFiveAndRemovesBelowTheLimitWithAParticle) {
    openRoom();
    jumpTo(5);
    Sprite* stain = room->blackDirt[0];
    const Vec2 finger = stain->position() + Vec2{25, -75};
    down(centre(room->scrubber));
    struct Step {
        unsigned char from, to;
        bool particle;
    } steps[] = {{255, 250, false}, {11, 6, false}, {6, 0, true}, {0, 0, false}};
    for (const Step& s : steps) {
        stain->setOpacity(s.from);
        const int before = particles();
        move(screen(room->scrubber, finger));
        EXPECT_EQ(stain->opacity(), s.to) << int(s.from);
        EXPECT_EQ(particles() - before, s.particle ? 1 : 0) << int(s.from);
    }
    // A stain partly rubbed keeps its opacity when the brush goes home.
    room->blackDirt[1]->setOpacity(120);
    up({0, 0});
    seconds(0.6);
    EXPECT_EQ(room->blackDirt[1]->opacity(), 120);
}

TEST_F(Level1, OfTwoLitterPiecesUnderTheFingerTheHigherNumberedIsTaken) {
    openRoom();
    jumpTo(7);
    room->litter[2]->setPosition(room->litter[6]->position());
    down(centre(room->litter[6]));
    EXPECT_EQ(room->pickedLitter, 7);
    // Released outside the bin, it goes home.
    move({500, 500});
    up({500, 500});
    seconds(0.6);
    EXPECT_EQ(room->litter[6]->position(), Vec2(253, 34));
    EXPECT_EQ(room->pickedLitter, 0);
}

TEST_F(Level1, AnObjectDroppedShortFliesHomeAndItsOutlineHides) {
    openRoom();
    jumpTo(2);
    down(centre(room->teddy));
    EXPECT_EQ(room->shadows[0]->opacity(), 255);
    // Over the book's place: only the teddy's own place counts.
    move(screen(room->teddy, room->placedBook->position() + Vec2{40, -40}));
    up({0, 0});
    EXPECT_EQ(room->shadows[0]->opacity(), 0);
    EXPECT_EQ(room->phase, 2);
    seconds(0.6);
    EXPECT_EQ(room->teddy->position(), Vec2(334, 78));
    EXPECT_EQ(room->teddy->opacity(), 255);
    // Here its box meeting its place's box is enough, over the edge, away from the place's point.
    const engine::Rect place = room->placedTeddy->boundingBox();
    const float halfWidth = room->teddy->boundingBox().size.width / 2;
    const Vec2 at{place.maxX() + halfWidth - 4, place.midY()};
    ASSERT_GT(at.x - halfWidth, room->placedTeddy->position().x);
    pickAndDragTo(room->teddy, at - Vec2{0, 40});
    EXPECT_EQ(room->placedTeddy->opacity(), 255);
    EXPECT_EQ(room->teddy->opacity(), 253);
}

TEST_F(Level1, TheDoneButtonWorksOnlyAtFullSizeAndOnlyOnce) {
    openRoom();
    const Vec2 at = screen(room->doneButton, room->doneButton->position());
    tap(at);
    EXPECT_EQ(LSLevelEnable[0], 0);
    room->doneButton->setScale(1);
    tap(at);
    EXPECT_EQ(LSLevelEnable[0], 1);
    EXPECT_TRUE(levels::isParked(room->doneButton));
    LSLevelEnable[0] = 0;
    tap(at);
    EXPECT_EQ(LSLevelEnable[0], 0);
    seconds(0.2);
    EXPECT_NE(layer<Level_screen>(), nullptr);
}

TEST_F(Level1, PanelsOpenOnlyWhenArmed) {
    openRoom();
    tap(centre(room->frameCrack));
    tap(centre(room->lamp));
    EXPECT_EQ(room->frameCrack->opacity(), 255);
    EXPECT_EQ(dynamic_cast<RoomCleaningView1_Jigsaw*>(room->children().back()), nullptr);
    jumpTo(9);
    tap(centre(room->frameCrack));
    EXPECT_EQ(room->frameCrack->opacity(), 253);
    EXPECT_NE(dynamic_cast<RoomCleaningView1_Jigsaw*>(room->children().back()), nullptr);
}

using Jigsaw = testing_support::PanelTest<RoomCleaningView1_Jigsaw>;

TEST_F(Jigsaw, APieceIsPlacedDuringTheDragAndALooseOneFliesHome) {
    Sprite* piece = panel->pieces[4];
    down(centre(piece));
    EXPECT_EQ(panel->placedPieces[4]->opacity(), 100);
    seconds(0.2);
    EXPECT_FLOAT_EQ(piece->scale(), 1);
    move(screen(piece, RoomCleaningView1_Jigsaw::kTargets[4] + Vec2{3, 3}));
    EXPECT_EQ(panel->placedPieces[4]->opacity(), 255);
    EXPECT_TRUE(levels::isParked(piece));
    EXPECT_EQ(panel->pickedPiece, 0);
    up({0, 0}); // finds nothing held

    Sprite* other = panel->pieces[0];
    down(centre(other));
    move({700, 700});
    up({700, 700});
    EXPECT_EQ(panel->placedPieces[0]->opacity(), 0);
    EXPECT_FALSE(engine::Director::instance().events().isEnabled());
    seconds(0.5);
    EXPECT_EQ(other->position(), Vec2(97, 546));
    EXPECT_FLOAT_EQ(other->scale(), 0.78f);
}

using Wiring = testing_support::PanelTest<RoomCleaningView1_LampPopup>;

TEST_F(Wiring, TheGoalIsTheOtherEndOfTheSameWire) {
    // From the right end of wire 2 to the left end of wire 1: nothing joins.
    down(centre(panel->rightEnds[2]));
    ASSERT_EQ(panel->pickedWire, 2);
    EXPECT_EQ(panel->rightEnds[2]->opacity(), 1);
    move(centre(panel->leftEnds[1]));
    EXPECT_EQ(panel->fullWires[1]->opacity(), 0);
    EXPECT_EQ(panel->fullWires[2]->opacity(), 0);
    // Lifted early: the sparks stop and nothing else changes.
    up({0, 0});
    EXPECT_FALSE(panel->blueEmitter->isActive());
    EXPECT_EQ(panel->rightEnds[2]->opacity(), 0);
    // Started from the right end, the goal is the left end of the same wire.
    down(centre(panel->rightEnds[2]));
    move(centre(panel->leftEnds[2]));
    EXPECT_EQ(panel->fullWires[2]->opacity(), 255);
    EXPECT_TRUE(levels::isParked(panel->leftWires[2]));
    EXPECT_EQ(panel->pickedWire, 0);
}

TEST_F(Wiring, APanelRemovesItselfFromItsOwnCallbackAndReports) {
    auto* room = engine::Director::instance().runningScene();
    for (int w = 1; w <= 2; ++w) {
        down(centre(panel->leftEnds[w]));
        move(centre(panel->rightEnds[w]));
        up({0, 0});
    }
    seconds(1.1);
    EXPECT_TRUE(isWireViewDone);
    EXPECT_EQ(room->childCount(), 0u);
}

} // namespace

namespace {

TEST_F(Level1, TheFloorToolLetGoJustAfterTheLastWipeStaysParked) {
    openRoom();
    jumpTo(8);
    down(centre(room->floorTool));
    for (int i = 0; i < RoomCleaningView1::kFloorDirts; ++i)
        move(screen(room->floorTool, room->floorDirt[i]->position() + Vec2{75, 125}));
    frames(6);
    up({0, 0}); // within the 0.35 s before the tool is put away
    seconds(1);
    EXPECT_EQ(room->phase, 9);
    EXPECT_TRUE(levels::isParked(room->floorTool));
    EXPECT_EQ(room->floorTool->opacity(), 253);
}

} // namespace

namespace {

// A quick child: the pot tapped and the teddy put away while the story still shows. The story's
// end leaves the phase where the child took it, and the level can still be finished.
TEST_F(Level1, TasksDoneDuringTheStoryStayDoneWhenItEnds) {
    room = open<RoomCleaningView1>();
    frames(2);
    tap(centre(room->flowerPot));
    seconds(0.6);
    ASSERT_EQ(room->phase, 2);
    down(centre(room->teddy));
    move(screen(room->teddy, room->placedTeddy->position() - Vec2{0, 40}));
    up({0, 0});
    ASSERT_EQ(room->phase, 3);
    ASSERT_TRUE(isStoryPopupEnable);
    seconds(StoryDelay);
    EXPECT_EQ(room->phase, 3);
    EXPECT_EQ(room->teddy->opacity(), 253);
    game::Autoplay play({.seed = 5}, [](game::Autoplay::Phase p, Vec2 at) { touch(p, at); });
    for (int i = 0; i < 60 * 600 && !play.over(); ++i) {
        play.step();
        frames(1);
    }
    EXPECT_TRUE(play.report().finished) << play.report().stuck;
    EXPECT_EQ(LSLevelEnable[0], 1);
}

} // namespace
