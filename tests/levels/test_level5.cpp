#include "game/levels/kitchen5/room.h"
#include "game/menus/level_screen.h"
#include "room_shapes.h"

#include <span>
#include <string>

using engine::Sprite;
using engine::Vec2;
using Room = KitchenView;
using Sprites = std::span<Sprite* const>;

namespace {

// One of the three choices the panel offers: its designs, what they go onto on the table, and
// that picture's name.
struct Course {
    int phase;
    Sprites offered;
    Sprites onTable;
    const char* pattern;
};
std::vector<Course> courses(const Room& room) {
    return {{15,
             {room.panelPlates, Room::kPlates},
             {room.tablePlates, Room::kSettings},
             "KV_TablePlate%d.png"},
            {16, {room.panelSpoons, Room::kSpoons}, {&room.tableSpoon, 1}, "KV_TableSpoon%d.png"},
            {17,
             {room.panelFoods, Room::kFoods},
             {room.tableFoods, Room::kSettings},
             "KV_TableFood%d.png"}};
}
Sprites stickers(const Room& room) {
    return {room.panelStickers, Room::kStickers};
}
bool allShow(Sprites sprites, const std::string& picture) {
    for (const Sprite* s : sprites)
        if (s->opacity() != 255 || s->texture() != picture) return false;
    return true;
}

} // namespace

namespace testing_support {

// The kitchen as it is drawn up, for the tests every room shares.
template <> RoomPlan CleaningRoom<Room>::plan() {
    return {
        .level = 5,
        .button = [](Level_screen& map) { return map.levelButtons[5]; },
        .mapEntry = 5,
        .finishedButton = "LS_Level6_2.png",
        .phaseInStory = 0,
        .stainPhase = 11,
        .lastPhase = 18,
        .scrubberHome = {131, 65},
        .wiperHome = {36, 263},
        .stainsGone = 1,
        .litterGone = 1,
        .puddlesGone = 1,
        .hints =
            {
                // The chair, pressed 100 left of where it stands.
                {1, {348, 154}, {348, 154}, 60, true},
                // Things 1 and 9 from where they lie to their outlines.
                {2, {172, 392}, Vec2{383, 512} + kCarried, 60},
                {10, {373, 114}, Vec2{630, 449} + kCarried, 60},
                // Stain 2, litter 2, puddle 2.
                {11, {131, 65}, Vec2{683, 505} + kUnderBrush, 60},
                {12, {927, 142}, Vec2{75, 154} + kCarried, 60},
                {13, {36, 263}, Vec2{309, 93} + kUnderMop, -30},
            },
        .rubbedStain = 0,
        .rubbedPuddle = 0,
    };
}

template <> std::vector<LetGoRow> CleaningRoom<Room>::letGo() {
    return {
        {"thing 1", 2, room->messyTools[0], 0, {500, 700}, Phase::Ended, {172, 392}, 4},
        {"the brush", 11, room->scrubber, 0, {500, 700}, Phase::Ended, {131, 65}, 5},
        {"litter 4", 12, room->litter[3], 4, {500, 700}, Phase::Ended, {638, 93}, 3},
        {"the mop", 13, room->wiper, 0, {500, 700}, Phase::Ended, {36, 263}, 5},
    };
}

template <> void CleaningRoom<Room>::firstTasks() {
    // 1: the chair turns upright and slides up to the table.
    tap(centre(room->chair));
    seconds(0.6);
    ASSERT_EQ(room->phase, 2);
    EXPECT_EQ(room->chair->position(), Vec2(548, 204));
    EXPECT_EQ(room->chair->rotation(), 90);
    // 2 to 10: the nine things.
    placeEach(room->messyTools, room->placedTools, Room::kTools);
}

template <> void CleaningRoom<Room>::lastTasks() {
    // The panel comes with the stickers; 14: the stickers onto the fridge.
    EXPECT_EQ(room->servingPanel->opacity(), 255);
    for (Sprite* s : stickers(*room))
        tap(centre(s));
    ASSERT_EQ(room->phase, 15);
    for (Sprite* s : room->fridgeStickers)
        EXPECT_EQ(s->opacity(), 255);
    // 15 to 17: a plate, a spoon, a food, each confirmed with the panel's Done.
    for (const Course& c : courses(*room)) {
        tap(centre(c.offered[1]));
        tap(centre(room->panelDone));
        ASSERT_EQ(room->phase, c.phase + 1);
        EXPECT_TRUE(allShow(c.onTable, levels::numbered(c.pattern, 2))) << c.phase;
    }
    // 18: the fruit bowl ends the level.
    tap(centre(room->panelFruitBowl));
    EXPECT_EQ(room->tableFruitBowl->opacity(), 255);
    EXPECT_EQ(room->servingPanel->opacity(), 0);
}

template <> std::optional<CleaningRoom<Room>::Turn> CleaningRoom<Room>::firstTurn() {
    return Turn{room->chair, {548, 204}};
}

INSTANTIATE_TYPED_TEST_SUITE_P(Level5, CleaningRoom, Room);

} // namespace testing_support

namespace {

using Level5 = testing_support::RoomTest<Room>;

// Each choice: the Done does nothing before a design is chosen; a change of mind replaces the
// table's pictures and keeps the Done; the Done confirms once and the last choice stays.
TEST_F(Level5, EachChoiceCanBeChangedUntilConfirmedAndTheLastOneStays) {
    openRoom();
    jumpTo(15);
    for (const Course& c : courses(*room)) {
        SCOPED_TRACE(c.phase);
        ASSERT_EQ(room->phase, c.phase);
        EXPECT_EQ(room->panelDone->opacity(), 0);
        tap(centre(room->panelDone));
        EXPECT_EQ(room->phase, c.phase);
        for (const Sprite* s : c.onTable)
            EXPECT_EQ(s->opacity(), 0);

        const int taps = effects("Tap.mp3");
        tap(centre(c.offered[2]));
        EXPECT_TRUE(allShow(c.onTable, levels::numbered(c.pattern, 3)));
        EXPECT_EQ(room->panelDone->opacity(), 255);
        tap(centre(c.offered[0]));
        tap(centre(c.offered[1]));
        tap(centre(c.offered[0]));
        EXPECT_TRUE(allShow(c.onTable, levels::numbered(c.pattern, 1)));
        EXPECT_EQ(room->panelDone->opacity(), 255);
        EXPECT_EQ(effects("Tap.mp3"), taps + 4);
        EXPECT_EQ(room->phase, c.phase);

        // Confirmed: the next offer replaces this one and its Done is hidden until a choice,
        // so a second tap on it does not skip a course.
        tap(centre(room->panelDone));
        ASSERT_EQ(room->phase, c.phase + 1);
        EXPECT_EQ(room->panelDone->opacity(), 0);
        for (const Sprite* s : c.offered)
            EXPECT_EQ(s->opacity(), 0);
        tap(centre(room->panelDone));
        EXPECT_EQ(room->phase, c.phase + 1);
        EXPECT_TRUE(allShow(c.onTable, levels::numbered(c.pattern, 1)));
    }
    EXPECT_EQ(room->panelFruitBowl->opacity(), 255);
    EXPECT_EQ(room->servingPanel->opacity(), 255);
}

TEST_F(Level5, EachStickerGoesUpOnceInAnyOrderAndTheThirdMovesOn) {
    openRoom();
    jumpTo(14);
    const int taps = effects("Tap.mp3");
    for (int k : {2, 2, 0}) {
        tap(centre(room->panelStickers[k]));
        EXPECT_EQ(room->panelStickers[k]->opacity(), 0);
        EXPECT_EQ(room->fridgeStickers[k]->opacity(), 255);
    }
    EXPECT_EQ(effects("Tap.mp3"), taps + 2) << "a sticker already on the fridge does nothing";
    EXPECT_EQ(room->fridgeStickers[1]->opacity(), 0);
    EXPECT_EQ(room->phase, 14);
    tap(centre(room->panelStickers[1]));
    EXPECT_EQ(room->phase, 15);
}

TEST_F(Level5, TheFruitBowlEndsTheLevelInTheTouchThatTapsItAndDoneLeavesOnce) {
    openRoom();
    jumpTo(18);
    down(centre(room->panelFruitBowl));
    EXPECT_EQ(room->doneButton->scale(), 1) << "no animation, no wait";
    EXPECT_EQ(room->panelFruitBowl->opacity(), 0);
    EXPECT_EQ(room->tableFruitBowl->opacity(), 255);
    EXPECT_EQ(room->phase, 18);
    up({0, 0});
    // Done twice: the first parks the button, the map comes once.
    const int maps = screensReported("Level_screen");
    tap(centre(room->doneButton));
    const Vec2 where = centre(room->doneButton);
    EXPECT_TRUE(levels::isParked(room->doneButton));
    frames(2);
    tap(where);
    seconds(0.5);
    EXPECT_NE(layer<Level_screen>(), nullptr);
    EXPECT_EQ(screensReported("Level_screen"), maps + 1);
    EXPECT_EQ(LSLevelEnable[5], 1);
}

// The chair's hint, 100 left of where it stands, is on the chair; the panel has no hint.
TEST_F(Level5, TheChairsHintIsOnTheChairAndThePanelHasNone) {
    openRoom();
    EXPECT_TRUE(room->chair->boundingBox().containsPoint({348, 154}));
    for (int phase = 14; phase <= 18; ++phase) {
        room->hintLayer->HideHand(0, 0);
        jumpTo(phase);
        EXPECT_FALSE(watchHand(room).visible) << phase;
    }
}

// Sizes the panel needs: what it offers in each phase lies on the panel, apart from the rest
// of the offer and from the panel's Done, so one tap takes one thing; all of it shifted left
// with the wide layout, as the level's Done is.
TEST_F(Level5, ThePanelOffersEachThingApartFromTheOthersAndFromItsDone) {
    openRoom();
    EXPECT_EQ(room->servingPanel->position(), Vec2(86 - 130, 413));
    EXPECT_EQ(room->panelDone->position(), Vec2(214 - 130, 240));
    EXPECT_EQ(room->doneButton->position(), Vec2(100 - 130, 100));
    const engine::Rect panel = room->servingPanel->boundingBox();
    const engine::Rect done = room->panelDone->boundingBox();
    const std::vector<Sprites> offers = {stickers(*room),
                                         {room->panelPlates, Room::kPlates},
                                         {room->panelSpoons, Room::kSpoons},
                                         {room->panelFoods, Room::kFoods},
                                         {&room->panelFruitBowl, 1}};
    for (std::size_t o = 0; o < offers.size(); ++o) {
        for (std::size_t i = 0; i < offers[o].size(); ++i) {
            const engine::Rect b = offers[o][i]->boundingBox();
            SCOPED_TRACE(offers[o][i]->texture());
            EXPECT_TRUE(panel.containsPoint({b.minX(), b.minY()}) &&
                        panel.containsPoint({b.maxX(), b.maxY()}));
            EXPECT_FALSE(b.intersectsRect(done));
            for (std::size_t j = i + 1; j < offers[o].size(); ++j)
                EXPECT_FALSE(b.intersectsRect(offers[o][j]->boundingBox()));
        }
    }
}

} // namespace
