#include "game/levels/kitchen5/kitchen_view.h"
#include "game/menus/level_screen.h"
#include "play_support.h"

#include <functional>
#include <string>

using engine::Sprite;
using engine::Vec2;
using Room = KitchenView;

namespace {

class Level5 : public testing_support::RoomTest<Room> {
  protected:
    Sprites stickers() const { return {room->panelStickers, Room::kStickers}; }

    // One of the three choices the panel offers: its designs, what they go onto on the table,
    // and that picture's name.
    struct Course {
        int phase;
        Sprites offered;
        Sprites onTable;
        const char* pattern;
    };
    std::vector<Course> courses() const {
        return {
            {15,
             {room->panelPlates, Room::kPlates},
             {room->tablePlates, Room::kSettings},
             "KV_TablePlate%d.png"},
            {16, {room->panelSpoons, Room::kSpoons}, {&room->tableSpoon, 1}, "KV_TableSpoon%d.png"},
            {17,
             {room->panelFoods, Room::kFoods},
             {room->tableFoods, Room::kSettings},
             "KV_TableFood%d.png"}};
    }
    static bool allShow(Sprites sprites, const std::string& picture) {
        for (const Sprite* s : sprites)
            if (s->opacity() != 255 || s->texture() != picture) return false;
        return true;
    }
};

TEST_F(Level5, PlaysFromTheMapThroughAllEighteenPhasesBackToTheMapMarkedFinished) {
    openFromMap([](Level_screen& map) { return map.levelButtons[5]; });
    EXPECT_EQ(WhichLevel, 5);
    EXPECT_EQ(room->phase, 0);
    seconds(StoryDelay);
    ASSERT_EQ(room->phase, 1);

    // 1: the chair turns upright and slides up to the table.
    tap(centre(room->chair));
    seconds(0.6);
    ASSERT_EQ(room->phase, 2);
    EXPECT_EQ(room->chair->position(), Vec2(548, 204));
    EXPECT_EQ(room->chair->rotation(), 90);

    // 2 to 10: the nine things, each phase starting 0.5 s after the last placing.
    for (int k = 0; k < Room::kTools; ++k) {
        placeOn(room->messyTools[k], room->placedTools[k]);
        EXPECT_EQ(room->placedTools[k]->opacity(), 255) << k;
        seconds(0.5);
        ASSERT_EQ(room->phase, k + 3);
    }
    // 11: fifteen stains; 51 moves take a full one away.
    rubAll(room->scrubber, {-50, 50}, stains(), 51);
    ASSERT_EQ(room->phase, 12);
    up({0, 0});
    // 12: seven pieces of litter; the bins go 0.35 s after the last.
    binAll(pieces(), room->dustbinMouth);
    ASSERT_EQ(room->phase, 13);
    // 13: three puddles; the panel comes with the stickers.
    rubAll(room->wiper, {-5, -200}, puddles(), 50);
    ASSERT_EQ(room->phase, 14);
    up({0, 0});
    EXPECT_EQ(room->servingPanel->opacity(), 255);

    // 14: the stickers onto the fridge.
    for (Sprite* s : stickers())
        tap(centre(s));
    ASSERT_EQ(room->phase, 15);
    for (Sprite* s : room->fridgeStickers)
        EXPECT_EQ(s->opacity(), 255);
    // 15 to 17: a plate, a spoon, a food, each confirmed with the panel's Done.
    for (const Course& c : courses()) {
        tap(centre(c.offered[1]));
        tap(centre(room->panelDone));
        ASSERT_EQ(room->phase, c.phase + 1);
        EXPECT_TRUE(allShow(c.onTable, levels::numbered(c.pattern, 2))) << c.phase;
    }
    // 18: the fruit bowl ends the level.
    const int fanfares = effects("view_complete.mp3");
    tap(centre(room->panelFruitBowl));
    EXPECT_EQ(room->tableFruitBowl->opacity(), 255);
    EXPECT_EQ(room->servingPanel->opacity(), 0);
    EXPECT_EQ(room->doneButton->scale(), 1);
    EXPECT_EQ(effects("view_complete.mp3"), fanfares + 1);

    tap(centre(room->doneButton));
    EXPECT_EQ(LSLevelEnable[5], 1);
    seconds(0.3);
    auto* map = layer<Level_screen>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->levelButtons[5]->texture(), "LS_Level6_2.png");
}

// Each choice: the Done does nothing before a design is chosen; a change of mind replaces the
// table's pictures and keeps the Done; the Done confirms once and the last choice stays.
TEST_F(Level5, EachChoiceCanBeChangedUntilConfirmedAndTheLastOneStays) {
    openRoom();
    jumpTo(15);
    for (const Course& c : courses()) {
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

TEST_F(Level5, HintsPointAtTheChairTheThingsAndTheFirstDirtLeftAndThePanelHasNone) {
    openRoom();
    room->blackDirt[0]->setOpacity(0);
    room->litter[0]->setTag(10);
    room->litter[0]->setOpacity(0);
    room->waterDirt[0]->setOpacity(0);
    struct Row {
        int phase;
        Vec2 from, to;
        float angle;
    } rows[] = {
        {1, {348, 154}, {348, 154}, 60},
        {2, Room::kToolHomes[0], Room::kOutlinePoints[0] + kCarried, 60},
        {10, Room::kToolHomes[8], Room::kOutlinePoints[8] + kCarried, 60},
        {11, room->scrubberHome, Room::kBlackDirtPoints[1] + kUnderBrush, 60},
        {12, Room::kLitterHomes[1], room->dustbinMouth + kCarried, 60},
        {13, room->wiperHome, Room::kWaterDirtPoints[1] + kUnderMop, -30},
    };
    for (const Row& r : rows) {
        jumpTo(r.phase);
        const Seen s = handAfterScreen(room);
        EXPECT_TRUE(s.visible) << r.phase;
        EXPECT_TRUE(near(s.from, r.from)) << r.phase;
        EXPECT_TRUE(near(s.to, r.to)) << r.phase;
        EXPECT_FLOAT_EQ(s.angle, r.angle) << r.phase;
        EXPECT_EQ(s.press, r.phase == 1) << r.phase;
    }
    // The chair's hint, 100 left of its home, is on the chair.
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
    const std::vector<Sprites> offers = {stickers(),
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

TEST_F(Level5, ThingsToolsAndLitterLetGoEarlyGoHomeToTheirOwnDepth) {
    openRoom();
    struct Row {
        int phase;
        std::function<Sprite*()> held;
        Vec2 home;
        int z;
    } rows[] = {
        {2, [this] { return room->messyTools[0]; }, Room::kToolHomes[0], 4},
        {11, [this] { return room->scrubber; }, room->scrubberHome, 5},
        {12, [this] { return room->litter[3]; }, Room::kLitterHomes[3], 3},
        {13, [this] { return room->wiper; }, room->wiperHome, 5},
    };
    for (const Row& r : rows) {
        jumpTo(r.phase);
        Sprite* s = r.held();
        down(centre(s));
        move({500, 700});
        up({500, 700});
        seconds(0.6);
        EXPECT_EQ(s->position(), r.home) << r.phase;
        EXPECT_EQ(s->localZOrder(), r.z) << r.phase;
        EXPECT_EQ(room->phase, r.phase);
    }
}

} // namespace
