// Level 6, the wash basin, scene by scene as a player meets it: two plates washed with the
// same tools, dried one after the other, and the plate decorated from the paged panel; each
// scene's Next or Done tapped twice starts one scene change.
#include "engine/particles.h"
#include "engine/picture_loader.h"
#include "game/autoplay/autoplay.h"
#include "game/levels/wash6/decorating.h"
#include "game/levels/wash6/drying.h"
#include "game/levels/wash6/washing.h"
#include "game/menus/level_screen.h"
#include "play_support.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

using engine::Sprite;
using engine::Vec2;
using namespace levels;

namespace {

// The places on the drying rack.
constexpr Vec2 kRackPoints[] = {{100, 440}, {100, 260}};

class Level6 : public testing_support::PlayTest {
  protected:
    // Moves that keep the tool's box (its anchor at its bottom centre) over the point.
    static void rubOver(Sprite* tool, Vec2 point, int moves) {
        const engine::Rect b = tool->boundingBox();
        const Vec2 finger = point - Vec2{b.midX(), b.midY()} + tool->position();
        for (int m = 0; m < moves; ++m)
            move(screen(tool, finger + Vec2{static_cast<float>(m % 2), 0}));
    }
    static bool emitting(const engine::ParticleSystem* p) { return p->isActive(); }
    // What a tap at `p` has the game decode ahead as a drawing game would, for the screen next.
    static std::set<std::string> tappedDecodingAhead(Vec2 p) {
        engine::allowDecodeAhead(true);
        tap(p);
        std::set<std::string> wished = engine::wishedAhead();
        engine::allowDecodeAhead(false);
        engine::forgetWishedAhead();
        return wished;
    }
    // Two children of one parent: `a` is drawn after (over) `b`.
    static bool drawnAfter(const engine::Node* a, const engine::Node* b) {
        const std::vector<engine::Node*> order = a->parent()->sortedChildren();
        return std::find(order.begin(), order.end(), a) > std::find(order.begin(), order.end(), b);
    }
};

// The map's choice decodes the washing's pictures and none of the later scenes': each of those
// is decoded in the pause after the scene before, so the map never holds the whole level.
TEST_F(Level6, TheMapsChoiceDecodesTheWashingAlone) {
    engine::Director::instance().runWithScene(Level_screen::createScene());
    seconds(4.1);
    auto* map = layer<Level_screen>();
    ASSERT_NE(map, nullptr);
    const std::set<std::string> wished = tappedDecodingAhead(centre(map->buttonFor(6)));
    EXPECT_TRUE(wished.contains("WS1_Bg.png"));
    EXPECT_TRUE(wished.contains("Common_Next.png"));
    for (const std::string& name : wished)
        EXPECT_FALSE(name.starts_with("WS2_") || name.starts_with("WS3_")) << name;
}

TEST_F(Level6, WashingTwoPlatesWithTheSameToolsThenOneSceneChangeToTheDrying) {
    engine::Director::instance().runWithScene(Level_screen::createScene());
    seconds(4.1);
    auto* map = layer<Level_screen>();
    ASSERT_NE(map, nullptr);
    tap(centre(map->buttonFor(6)));
    seconds(0.4);
    auto* room = layer<WashBasin_Part1>();
    ASSERT_NE(room, nullptr);
    seconds(StoryDelay);
    ASSERT_EQ(room->phase, 1);
    Sprite* sponge = room->tools[0];
    Sprite* rinser = room->tools[1];
    for (int i = 0; i < 2; ++i) {
        const int first = 1 + 5 * i;
        SCOPED_TRACE(i);
        // Into the sink: the plate's box over the sink point.
        down(centre(room->dirtyPlates[i]));
        move(screen(room->dirtyPlates[i], room->sinkPoint));
        ASSERT_EQ(room->phase, first + 1);
        EXPECT_EQ(room->sinkPlateDirt[i]->opacity(), 255);
        up({0, 0});
        // The same sponge both times, waiting hidden at home in between.
        EXPECT_EQ(sponge->opacity(), 255);
        EXPECT_EQ(sponge->position(), Vec2(150, 40));
        down(centre(sponge));
        rubOver(sponge, room->sinkPoint, 25);
        up({0, 0});
        seconds(0.6);
        EXPECT_EQ(room->soapBubble->opacity(), 125) << "lifted halfway, the foam stays";
        down(centre(sponge));
        rubOver(sponge, room->sinkPoint, 25);
        EXPECT_EQ(room->soapBubble->opacity(), 250);
        EXPECT_EQ(room->phase, first + 1);
        rubOver(sponge, room->sinkPoint, 1);
        ASSERT_EQ(room->phase, first + 2);
        EXPECT_EQ(room->soapBubble->opacity(), 255);
        EXPECT_TRUE(isParked(room->sinkPlateDirt[i]));
        EXPECT_EQ(room->sinkPlates[i]->texture(), "WS1_MiddlePlate1.png");
        up({0, 0});
        // The tap: 255 to 254 for the first plate, back for the second.
        EXPECT_EQ(room->taps[0]->opacity(), i == 0 ? 255 : 254);
        tap(centre(room->taps[0]));
        ASSERT_EQ(room->phase, first + 3);
        EXPECT_EQ(room->taps[0]->opacity(), i == 0 ? 254 : 255);
        EXPECT_TRUE(emitting(room->waterParticle));
        down(centre(rinser));
        rubOver(rinser, room->sinkPoint, 50);
        EXPECT_EQ(room->soapBubble->opacity(), 5);
        rubOver(rinser, room->sinkPoint, 1);
        ASSERT_EQ(room->phase, first + 4);
        EXPECT_EQ(room->soapBubble->opacity(), 0);
        EXPECT_FALSE(emitting(room->waterParticle)) << "the water stops by itself";
        up({0, 0});
        // The clean plate onto the rack, at half size.
        down(centre(room->sinkPlates[i]));
        move(screen(room->sinkPlates[i], room->kRackPoints[i]));
        EXPECT_EQ(room->sinkPlates[i]->position(), kRackPoints[i]);
        EXPECT_EQ(room->sinkPlates[i]->scale(), 0.5f);
        up({0, 0});
    }
    EXPECT_TRUE(isParked(sponge));
    EXPECT_TRUE(isParked(rinser));
    ASSERT_EQ(room->nextButton->scale(), 1);
    const Vec2 next = centre(room->nextButton);
    // Next's pause is where the drying's pictures are decoded, kept for it past the change.
    const std::set<std::string> wished = tappedDecodingAhead(next);
    EXPECT_TRUE(wished.contains("WS2_Bg.png"));
    EXPECT_FALSE(wished.contains("WS1_Bg.png"));
    tap(next);
    EXPECT_TRUE(isParked(room->nextButton));
    seconds(1.9);
    EXPECT_NE(layer<WashBasin_Part1>(), nullptr) << "Next waits 2 s";
    seconds(0.2);
    EXPECT_NE(layer<WashBasin_Part2>(), nullptr);
    seconds(2.5);
    EXPECT_NE(layer<WashBasin_Part2>(), nullptr) << "one scene change only";
    EXPECT_EQ(LSLevelEnable[4], 0);
}

TEST_F(Level6, EachPlateSlidesInBeforeTheTowelAndTheTowelHidesWhileItShrinksAway) {
    auto* room = open<WashBasin_Part2>();
    ASSERT_NE(room, nullptr);
    frames(2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Sliding in: the towel is not there yet.
        down(centre(room->towel));
        EXPECT_EQ(room->towel->opacity(), 0);
        up({0, 0});
        seconds(0.6);
        EXPECT_TRUE(isParked(room->sidePlates[i]));
        ASSERT_EQ(room->towel->opacity(), 255);
        down(centre(room->towel));
        rubOver(room->towel, room->centrePoint, 49);
        EXPECT_EQ(room->wetPlates[i]->opacity(), 10);
        rubOver(room->towel, room->centrePoint, 1);
        EXPECT_EQ(room->wetPlates[i]->opacity(), 0);
        EXPECT_EQ(room->towel->opacity(), 0);
        EXPECT_EQ(room->towel->position(), Vec2(112, 505));
        up({0, 0});
        // Its 2 s: the towel cannot be picked.
        seconds(1);
        down(centre(room->towel));
        EXPECT_EQ(room->towel->opacity(), 0);
        up({0, 0});
        seconds(1.05);
    }
    EXPECT_EQ(room->dryPlates[1]->position(), Vec2(918, 116));
    EXPECT_FLOAT_EQ(room->dryPlates[1]->scale(), 0.35f);
    ASSERT_EQ(room->nextButton->scale(), 1);
    tap(centre(room->nextButton));
    seconds(2.1);
    EXPECT_NE(layer<WashBasin_Part3>(), nullptr);
}

TEST_F(Level6, DecoratingPagesReplacesAndShowsDoneOnceEveryCategoryHasAnItem) {
    auto* room = open<WashBasin_Part3>();
    ASSERT_NE(room, nullptr);
    frames(2);
    Sprite* const* buttons = room->categoryButtons;
    tap(centre(buttons[0]));
    EXPECT_EQ(room->category, 1);
    EXPECT_EQ(room->prePageButton->opacity(), kDimmed);
    EXPECT_EQ(room->nextPageButton->opacity(), 255);
    EXPECT_EQ(buttons[0]->scale(), 0);
    tap(centre(room->nextPageButton));
    tap(centre(room->nextPageButton));
    EXPECT_EQ(room->page, 3);
    EXPECT_EQ(room->nextPageButton->opacity(), kDimmed) << "flowers have three pages";
    tap(centre(room->nextPageButton));
    EXPECT_EQ(room->page, 3) << "a dimmed button does nothing";
    EXPECT_EQ(room->flowerItems[6]->scale(), 1);
    EXPECT_EQ(room->flowerItems[0]->scale(), 0);
    // A second flower replaces the first.
    tap(centre(room->flowerItems[6]));
    EXPECT_EQ(room->flowerLayer->texture(), "WS3_Flower7.png");
    tap(centre(room->flowerItems[7]));
    EXPECT_EQ(room->flowerLayer->texture(), "WS3_Flower8.png");
    EXPECT_EQ(room->closeButton->opacity(), 255);
    // Close, drawn over the cloth and the decorations it stands on: the categories again, the
    // page buttons as they were.
    for (const Sprite* picture :
         {room->clothLayer, room->flowerLayer, room->borderLayer, room->stickerLayer})
        EXPECT_TRUE(drawnAfter(room->closeButton, picture)) << picture->texture();
    tap(centre(room->closeButton));
    EXPECT_EQ(buttons[1]->scale(), 1);
    EXPECT_EQ(room->flowerItems[7]->scale(), 0);
    EXPECT_EQ(room->prePageButton->opacity(), 255);
    // An active one takes the last category back up at that page, in place of the category
    // buttons (never over them), with Close to leave it again.
    tap(centre(room->prePageButton));
    EXPECT_EQ(room->page, 2);
    EXPECT_EQ(room->flowerItems[3]->scale(), 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(buttons[i]->scale(), 0) << i;
    EXPECT_EQ(room->closeButton->opacity(), 255);
    // The other three categories; cloths have two pages.
    struct Row {
        int category;
        Sprite* item;
        Sprite* layer;
        const char* picture;
    } rows[] = {{1, room->borderItems[0], room->borderLayer, "WS3_Border1.png"},
                {2, room->clothItems[1], room->clothLayer, "WS3_Cloth2.png"},
                {3, room->stickerItems[3], room->stickerLayer, "WS3_Sticker4.png"}};
    for (const Row& r : rows) {
        EXPECT_EQ(room->doneButton->scale(), 0) << r.picture;
        if (buttons[r.category]->scale() == 0) tap(centre(room->closeButton));
        tap(centre(buttons[r.category]));
        EXPECT_EQ(room->page, 1);
        tap(centre(r.item));
        EXPECT_EQ(r.layer->texture(), r.picture);
        EXPECT_EQ(r.layer->opacity(), 255);
        if (r.category == 2) {
            tap(centre(room->nextPageButton));
            EXPECT_EQ(room->nextPageButton->opacity(), kDimmed) << "cloths have two pages";
        }
    }
    EXPECT_TRUE(room->doneShown);
    ASSERT_EQ(room->doneButton->scale(), 1);
    EXPECT_EQ(effects("view_complete.mp3"), 1);
    tap(centre(room->stickerItems[3]));
    frames(2);
    EXPECT_EQ(effects("view_complete.mp3"), 1) << "shown once";
    const Vec2 done = centre(room->doneButton);
    tap(done);
    tap(done);
    EXPECT_EQ(LSLevelEnable[4], 1);
    seconds(0.3);
    EXPECT_NE(layer<Level_screen>(), nullptr);
}

// Once Done shows, the page arrow above it still pages: a tap on the arrow where the two
// overlap is the arrow's, and Done still leaves from the rest of its box.
TEST_F(Level6, APageArrowOverTheDoneButtonTakesTheTapWhereTheyOverlap) {
    auto* room = open<WashBasin_Part3>();
    ASSERT_NE(room, nullptr);
    frames(2);
    Sprite* const* buttons = room->categoryButtons;
    Sprite* const firsts[] = {room->flowerItems[0], room->borderItems[0], room->clothItems[0],
                              room->stickerItems[0]};
    for (int i = 0; i < 4; ++i) {
        if (buttons[i]->scale() == 0) tap(centre(room->closeButton));
        tap(centre(buttons[i]));
        tap(centre(firsts[i]));
    }
    ASSERT_EQ(room->doneButton->scale(), 1);
    tap(centre(room->closeButton));
    tap(centre(buttons[0]));
    ASSERT_EQ(room->nextPageButton->opacity(), 255);
    const engine::Rect arrow = room->nextPageButton->boundingBox();
    const engine::Rect done = room->doneButton->boundingBox();
    ASSERT_TRUE(arrow.intersectsRect(done)) << "the arrow's lower edge lies over Done";
    const Vec2 both{(std::max(arrow.minX(), done.minX()) + std::min(arrow.maxX(), done.maxX())) / 2,
                    (std::max(arrow.minY(), done.minY()) + std::min(arrow.maxY(), done.maxY())) /
                        2};
    ASSERT_TRUE(done.containsPoint(both));
    tap(screen(room->doneButton, both));
    seconds(0.3);
    ASSERT_EQ(layer<WashBasin_Part3>(), room) << "the tap on the arrow left for the map";
    EXPECT_EQ(room->page, 2);
    EXPECT_EQ(LSLevelEnable[4], 0);
    EXPECT_EQ(room->doneButton->scale(), 1);
    EXPECT_FALSE(isParked(room->doneButton));
    // Below the arrow, Done is Done; its pause decodes the map's pictures.
    const std::set<std::string> wished =
        tappedDecodingAhead(screen(room->doneButton, {done.midX(), done.minY() + 10}));
    EXPECT_TRUE(wished.contains("Level_BG.png"));
    EXPECT_EQ(LSLevelEnable[4], 1);
    seconds(0.3);
    ASSERT_NE(layer<Level_screen>(), nullptr);
    // Every picture of the map, its loading overlay's too, was among them: none is left to
    // decode at its first frame.
    for (const std::string& name : engine::picturesOf(*engine::Director::instance().runningScene()))
        EXPECT_TRUE(wished.contains(name)) << name << " is decoded only when the map first shows";
}

// A child who opened a category and tapped nothing there hands over to autoplay: Close is not
// shown yet, so it applies one of what shows, and goes on to finish the level.
TEST_F(Level6, AutoplayFinishesTheDecoratingFromACategoryOpenedWithNothingApplied) {
    struct Start {
        const char* what;
        std::vector<int> flowersFirst; // items of the flowers applied (then Close) before
        int opened;                    // the category then opened, from 0
    } starts[] = {{"borders opened after a flower", {0}, 1},
                  {"stickers opened first", {}, 3},
                  {"cloths opened after two flowers", {0, 1}, 2}};
    for (const Start& st : starts) {
        for (unsigned seed : {1u, 2u, 3u}) {
            SetUp();
            WhichLevel = 6;
            auto* room = open<WashBasin_Part3>();
            ASSERT_NE(room, nullptr);
            frames(2);
            if (!st.flowersFirst.empty()) {
                tap(centre(room->categoryButtons[0]));
                for (int k : st.flowersFirst)
                    tap(centre(room->flowerItems[k]));
                tap(centre(room->closeButton));
            }
            tap(centre(room->categoryButtons[st.opened]));
            ASSERT_EQ(room->closeButton->opacity(), 0) << st.what;
            game::Autoplay play({.seed = seed},
                                [](game::Autoplay::Phase p, Vec2 at) { touch(p, at); });
            for (int i = 0; i < 60 * 60 && !play.over(); ++i) {
                play.step();
                frames(1);
            }
            const game::AutoplayReport r = play.report();
            EXPECT_EQ(r.stuck, "") << st.what << ", seed " << seed;
            EXPECT_TRUE(r.finished) << st.what << ", seed " << seed;
            EXPECT_EQ(LSLevelEnable[4], 1) << st.what << ", seed " << seed;
            TearDown();
        }
    }
}

} // namespace

class Level6Washing : public testing_support::RoomTest<WashBasin_Part1> {
  protected:
    // The tool taken along the hint to its end, then rubbed 35 points off the end in eight
    // directions: how many of those moves worked the foam.
    int rubsAboutTheHandThatCount(int phase) {
        seconds(1);
        jumpTo(phase);
        const Seen s = watchHand(room);
        EXPECT_TRUE(s.visible);
        down(room->convertToWorldSpace(s.from));
        move(room->convertToWorldSpace(s.to));
        int counted = 0;
        for (int k = 0; k < 8; ++k) {
            const float a = static_cast<float>(k) * 3.14159265f / 4;
            const int before = room->soapBubble->opacity();
            move(room->convertToWorldSpace(s.to + Vec2{35 * std::cos(a), 35 * std::sin(a)}));
            counted += room->soapBubble->opacity() != before;
        }
        up({0, 0});
        return counted;
    }
};

// A child follows the hand and rubs about its end: the sponge's foam grows and the rinser's
// shrinks on every stroke, as their boxes stay over the sink's point.
TEST_F(Level6Washing, RubbingAboutTheHandsEndWorksTheFoam) {
    openRoom();
    room->sinkPlateDirt[0]->setOpacity(255);
    EXPECT_EQ(rubsAboutTheHandThatCount(2), 8) << "the sponge";
    room->soapBubble->setOpacity(200);
    EXPECT_EQ(rubsAboutTheHandThatCount(4), 8) << "the rinser";
}
