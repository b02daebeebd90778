// Level 11, the flower bed: six bottles poured onto any free spot, one spot a bottle even where
// the bottle covers two, each spot growing the flower of the bottle poured there, and the level
// ending with the last watering while that flower still grows.
#include "game/levels/flower11/room.h"
#include "game/menus/level_screen.h"
#include "play_support.h"

#include <algorithm>
#include <iterator>

using engine::Sprite;
using engine::Vec2;
using Room = Playground_FlowerView;

namespace {

// The six spots of the bed, and where a bottle and the can wait.
constexpr Vec2 kSpotPoints[6] = {{135, 73},  {288, 164}, {444, 70},
                                 {581, 155}, {756, 77},  {915, 156}};
constexpr Vec2 kBottleHome{895, 381};
constexpr Vec2 kJugHome{871, 479};

class Level11 : public testing_support::RoomTest<Room> {
  protected:
    // The finger that puts the held thing's box, lifted 40, centred on a point.
    static Vec2 fingerFor(const Sprite* held, Vec2 point) { return boxOn(held, point) + kCarried; }
    // Bottle k taken and poured where its box, centred on `over`, lands.
    void pourOver(int k, Vec2 over) {
        Sprite* bottle = room->seedBottles[k];
        down(centre(bottle));
        move(screen(bottle, fingerFor(bottle, over)));
        up({0, 0});
    }
};

TEST_F(Level11, SixPoursAndTheWateringFromTheMapToItsDone) {
    openFromMap([](Level_screen& map) { return map.buttonFor(11); });
    EXPECT_EQ(WhichLevel, 11);
    seconds(StoryDelay);
    ASSERT_EQ(room->phase, 1);
    // Bottles poured in the spots' reverse order: bottle k on spot 6 - k.
    for (int k = 0; k < Room::kSpots; ++k) {
        SCOPED_TRACE(k);
        const int spot = Room::kSpots - 1 - k;
        ASSERT_EQ(room->seedBottles[k]->position(), kBottleHome);
        pourOver(k, room->kSpotPoints[spot]);
        EXPECT_EQ(room->seedBottles[k]->opacity(), 253);
        EXPECT_EQ(room->seedBottles[k]->position(), kSpotPoints[spot] + Vec2(70, 100));
        seconds(1.7);
        EXPECT_EQ(room->seeds[spot]->opacity(), 0) << "the seed shows when the pour ends";
        seconds(0.2);
        EXPECT_EQ(room->seeds[spot]->opacity(), 255);
        EXPECT_EQ(room->seedKinds[spot], k + 1);
        EXPECT_TRUE(levels::isParked(room->seedBottles[k]));
        ASSERT_EQ(room->phase, k + 2);
    }
    // The can over each spot once: the flower of the bottle poured there grows.
    Sprite* jug = room->waterJug;
    ASSERT_EQ(jug->position(), kJugHome);
    down(centre(jug));
    for (int spot = 0; spot < Room::kSpots; ++spot)
        move(screen(jug, fingerFor(jug, room->kSpotPoints[spot])));
    EXPECT_EQ(room->doneButton->scale(), 1);
    EXPECT_TRUE(levels::isParked(jug));
    // The last flower goes on growing after the level has ended.
    EXPECT_EQ(room->flowers[5]->texture(), "PGF_Flower6_1.png");
    seconds(1);
    for (int spot = 0; spot < Room::kSpots; ++spot)
        EXPECT_EQ(room->flowers[spot]->texture(), levels::numbered("PGF_Flower%d_4.png", 6 - spot));
    up({0, 0});

    int before[10];
    std::copy(std::begin(LSLevelEnable), std::end(LSLevelEnable), before);
    const Vec2 done = centre(room->doneButton);
    EXPECT_GT(done.y, 300) << "the Done button stands higher here";
    tap(done);
    tap(done);
    seconds(0.3);
    EXPECT_NE(layer<Level_screen>(), nullptr);
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(LSLevelEnable)));
}

// Over two free spots the first takes the pour, but the bottle set beside it may cover a later
// one, which then takes it instead: one spot sown, the first left for a later bottle, and the
// next bottle shown once.
TEST_F(Level11, ABottleCoveringASecondFreeSpotSowsOnlyThatOne) {
    openRoom();
    Sprite* bottle = room->seedBottles[0];
    // A bottle big enough that, set beside spot 3, it still covers spot 4.
    bottle->setScale(2);
    const Vec2 beside = room->kSpotPoints[2] + Vec2{70, 100};
    const engine::Size size = bottle->boundingBox().size;
    ASSERT_TRUE(
        engine::Rect(beside.x - size.width / 2, beside.y - size.height / 2, size.width, size.height)
            .containsPoint(room->kSpotPoints[3]));
    pourOver(0, room->kSpotPoints[2]);
    EXPECT_EQ(bottle->position(), kSpotPoints[3] + Vec2(70, 100));
    // While it pours, moves do not move it.
    down(centre(bottle));
    move({500, 500});
    up({500, 500});
    EXPECT_EQ(bottle->position(), kSpotPoints[3] + Vec2(70, 100));
    seconds(2);
    EXPECT_EQ(room->seeds[2]->opacity(), 0);
    EXPECT_EQ(room->seeds[3]->opacity(), 255);
    EXPECT_EQ(room->seedKinds[3], 1);
    EXPECT_EQ(room->phase, 2);
    seconds(2);
    EXPECT_EQ(room->phase, 2) << "the stopped pour starts nothing";
    // Spot 3 is still free for the next bottle.
    pourOver(1, room->kSpotPoints[2]);
    seconds(2);
    EXPECT_EQ(room->seeds[2]->opacity(), 255);
    EXPECT_EQ(room->seedKinds[2], 2);
    EXPECT_EQ(room->phase, 3);
}

// Watering: an empty spot does not react, a watered one not twice.
TEST_F(Level11, OnlyASownSpotGrowsAndOnlyOnce) {
    openRoom();
    for (int k = 0; k < Room::kSpots; ++k)
        room->seeds[k]->setOpacity(k < 5 ? 255 : 0);
    room->phase = 7;
    room->PGFDisplayScreen();
    Sprite* jug = room->waterJug;
    down(centre(jug));
    move(screen(jug, fingerFor(jug, room->kSpotPoints[5])));
    EXPECT_EQ(room->flowers[5]->opacity(), 0) << "not sown";
    move(screen(jug, fingerFor(jug, room->kSpotPoints[0])));
    EXPECT_EQ(room->flowers[0]->opacity(), 255);
    seconds(1);
    EXPECT_EQ(room->flowers[0]->texture(), "PGF_Flower1_4.png");
    move(screen(jug, fingerFor(jug, room->kSpotPoints[0])));
    seconds(0.3);
    EXPECT_EQ(room->flowers[0]->texture(), "PGF_Flower1_4.png") << "watered once";
    up({0, 0});
}

} // namespace
