// Level 1 as the player meets it: where the hint hand points in every phase, the holds after a
// let-go, a cancelled touch, the wipe that finishes once, the completion, and leaving through
// the pause popup.
#include "app/cli.h"
#include "engine/particles.h"
#include "game/guidance/hint_helper.h"
#include "game/levels/room1/jigsaw_panel.h"
#include "game/levels/room1/room.h"
#include "game/levels/room1/wiring_panel.h"
#include "game/menus/level_screen.h"
#include "play_support.h"

#include <map>
#include <sstream>
#include <vector>

using engine::Sprite;
using engine::Vec2;

namespace {

// The switch belongs to the director and not to a scene, so it can still be read after the room
// has been replaced.
bool touchesOn() {
    return engine::Director::instance().events().isEnabled();
}

class Level1Room : public testing_support::RoomTest<RoomCleaningView1> {
  protected:
    // The base fixture is set up first; the room is opened here because the tests and the hint
    // fixture use it without checking for null.
    void SetUp() override {
        RoomTest::SetUp();
        openRoom();
    }
    // A point of the room's own space (where its sprites stand) for a node's local point.
    Vec2 inRoom(const engine::Node* n, Vec2 local) const {
        return room->convertToNodeSpace(n->parent()->convertToWorldSpace(local));
    }
};

// --- the hint hand, phase by phase --------------------------------------------------------------

class Level1Hints : public Level1Room {
  protected:
    Seen watch() { return watchHand(room); }
    // Gives the sprites a phase cleans or collects and writes their number to count. Phases
    // without such a list give null and 0, so a caller can use the result directly as its
    // condition.
    Sprite* const* list(int phase, int& count) const {
        switch (phase) {
        case 5:
            count = RoomCleaningView1::kStains;
            return room->blackDirt;
        case 6:
            count = RoomCleaningView1::kPuddles;
            return room->waterDirt;
        case 7:
            count = RoomCleaningView1::kLitter;
            return room->litter;
        case 8:
            count = RoomCleaningView1::kFloorDirts;
            return room->floorDirt;
        }
        count = 0;
        return nullptr;
    }
};

// Each row puts the sprites in a state, jumps to the phase and compares the hand's path with the
// expected one. Dirt hints aim at the highest-numbered piece still visible: with stains 1, 12 and
// 13 gone, the goal is stain 11, although it is already half rubbed.
TEST_F(Level1Hints, EachPhasePointsWhereItsTaskIsAndDirtHintsEndOnTheLastLeft) {
    struct Row {
        const char* name;
        int phase;
        // Of the phase's dirt or litter (from 1): those gone, and one partly cleaned.
        std::vector<int> gone;
        // A number from 1 like those in gone, with 0 for none. The chosen piece is set to opacity
        // 120, which must still count as dirt left to clean.
        int partly;
        bool shown;
        // True for the hints that tap in place, whose from and to are equal: pot, crack and lamp.
        // The other visible hints drag from the tool or object to its goal.
        bool press;
        Vec2 from, to;
        float angle;
    };
    const std::vector<int> none;
    const std::vector<int> allStains{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    // For litter it is the start that changes and not the goal: with 1 and 10 gone the hand leaves
    // from {857, 325} instead of {903, 155}, yet both rows end at the same point by the bin.
    const Row rows[] = {
        {"flower pot", 1, none, 0, true, true, {254, 502}, {254, 502}, 60},
        {"teddy", 2, none, 0, true, false, {334, 78}, Vec2{65, 455} + kCarried, 60},
        {"book", 3, none, 0, true, false, {514, 214}, Vec2{28, 535} + kCarried, 60},
        {"horse", 4, none, 0, true, false, {722, 374}, Vec2{73, 555} + kCarried, 60},
        {"all stains", 5, none, 0, true, false, {135, 147}, Vec2{321, 284} + kUnderBrush, 60},
        {"stains gone, 11 half",
         5,
         {1, 12, 13},
         11,
         true,
         false,
         {135, 147},
         Vec2{942, 602} + kUnderBrush,
         60},
        {"no stain left", 5, allStains, 0, false, false, {}, {}, 0},
        {"all puddles", 6, none, 0, true, false, {547, 260}, Vec2{452, 274} + kUnderMop, 60},
        {"puddle 3 gone", 6, {3}, 0, true, false, {547, 260}, Vec2{69, 274} + kUnderMop, 60},
        {"all litter", 7, none, 0, true, false, {903, 155}, Vec2{115, 280} + kCarried, 60},
        {"litter 1 and 10 gone",
         7,
         {1, 10},
         0,
         true,
         false,
         {857, 325},
         Vec2{115, 280} + kCarried,
         60},
        {"all floor dirt", 8, none, 0, true, false, {602, 163}, Vec2{498, 289} + kUnderWiper, 60},
        {"floor dirt 3 gone", 8, {3}, 0, true, false, {602, 163}, Vec2{77, 120} + kUnderWiper, 60},
        {"no floor dirt left", 8, {1, 2, 3}, 0, false, false, {}, {}, 0},
        {"frame crack", 9, none, 0, true, true, {524, 575}, {524, 575}, 60},
        {"lamp", 10, none, 0, true, true, {990, 476}, {990, 476}, 150},
    };
    Sprite* hand = room->hintLayer->hands[0];
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // One room serves all the rows, so the dirt and litter of phases 5 to 8 is made whole
        // again each time. A row then depends only on its own gone and partly values, whatever ran
        // before it.
        for (int p = 5; p <= 8; ++p) {
            int n = 0;
            Sprite* const* sprites = list(p, n);
            for (int k = 0; k < n; ++k)
                sprites[k]->setOpacity(255);
        }
        int n = 0;
        // For a phase without a list the pointer is null and the row's gone and partly are not
        // used. The numbers count from 1, hence the k - 1.
        if (Sprite* const* sprites = list(r.phase, n)) {
            for (int k : r.gone)
                sprites[k - 1]->setOpacity(0);
            if (r.partly) sprites[r.partly - 1]->setOpacity(120);
        }
        // Clears the previous row's hand before the jump, so that a hint left over from it cannot
        // be taken for this row's.
        room->hintLayer->HideHand(0, 0);
        jumpTo(r.phase);
        if (!r.shown) {
            // Being invisible is not enough: an action still running on the hand could bring it up
            // later.
            EXPECT_EQ(hand->numberOfRunningActions(), 0u);
            EXPECT_FALSE(watch().visible);
            continue;
        }
        const Seen s = watch();
        EXPECT_TRUE(s.visible);
        EXPECT_EQ(s.press, r.press);
        EXPECT_NEAR(s.from.x, r.from.x, 0.01);
        EXPECT_NEAR(s.from.y, r.from.y, 0.01);
        EXPECT_NEAR(s.to.x, r.to.x, 0.01);
        EXPECT_NEAR(s.to.y, r.to.y, 0.01);
        EXPECT_FLOAT_EQ(s.angle, r.angle);
    }
}

// --- a touch cancelled is a touch ended ---------------------------------------------------------

TEST_F(Level1Room, ACancelledTouchSendsTheHeldThingHomeWithTheHold) {
    struct Case {
        const char* name;
        int phase;
        Sprite* held;
        Vec2 home;
        Sprite* outline;
    };
    const Case cases[] = {
        {"teddy", 2, room->teddy, {334, 78}, room->shadows[0]},
        {"brush", 5, room->scrubber, {135, 147}, nullptr},
        {"litter 4", 7, room->litter[3], {809, 323}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jumpTo(c.phase);
        down(centre(c.held));
        move({600, 400});
        // Proves the drag really moved the thing; otherwise the later check that it is home would
        // pass without any flight.
        ASSERT_NE(c.held->position(), c.home);
        cancel({600, 400});
        if (c.outline) {
            EXPECT_EQ(c.outline->opacity(), 0);
        }
        EXPECT_FALSE(touchesOn());
        frames(32); // 0.53 s: home, but touches are still off
        EXPECT_EQ(c.held->position(), c.home);
        EXPECT_FALSE(touchesOn());
        // At 60 frames a second this makes 34 frames, about 0.567 s, just past the 0.55 s hold.
        // Together with the check at 32 frames it pins the end of the hold to a two-frame window.
        frames(2);
        EXPECT_TRUE(touchesOn());
        EXPECT_EQ(c.held->opacity(), 255);
        EXPECT_EQ(c.held->localZOrder(), 1);
        EXPECT_EQ(room->pickedLitter, 0);
    }
}

using Level1Jigsaw = testing_support::PanelTest<RoomCleaningView1_Jigsaw>;

// Both endings run on the same panel, so the second pass also shows that the first left the piece
// and the touches ready for use.
TEST_F(Level1Jigsaw, APieceLetGoHoldsTouchesOffForItsOwnTimeAndACancelIsALetGo) {
    for (const Phase end : {Phase::Ended, Phase::Cancelled}) {
        SCOPED_TRACE(end == Phase::Ended ? "ended" : "cancelled");
        Sprite* piece = panel->pieces[2];
        down(centre(piece));
        move({600, 650});
        // The slot's picture shows at 100 while its piece is held, goes back to 0 when the piece
        // is let go, and reaches 255 only once the piece is placed.
        ASSERT_EQ(panel->placedPieces[2]->opacity(), 100);
        touch(end, {600, 650});
        EXPECT_EQ(panel->placedPieces[2]->opacity(), 0);
        frames(32); // 0.53 s: home and small again, touches still off
        EXPECT_EQ(piece->position(), Vec2(945, 501));
        EXPECT_FLOAT_EQ(piece->scale(), 0.78f);
        EXPECT_EQ(panel->pickedPiece, 0);
        EXPECT_FALSE(touchesOn());
        down(centre(panel->pieces[5])); // lost
        EXPECT_EQ(panel->placedPieces[5]->opacity(), 0);
        frames(2);
        ASSERT_TRUE(touchesOn());
        down(centre(panel->pieces[5]));
        // pickedPiece counts from 1 and keeps 0 for nothing held, so pieces[5] reads as 6.
        EXPECT_EQ(panel->pickedPiece, 6);
        touch(end, centre(panel->pieces[5]));
        // Letting this piece go starts another hold. The wait outlasts it, so the next pass begins
        // with touches on.
        seconds(0.6);
    }
}

using Level1Wiring = testing_support::PanelTest<RoomCleaningView1_LampPopup>;

TEST_F(Level1Wiring, ACancelledDragFreesTheEndsAndStopsTheSparks) {
    down(centre(panel->leftEnds[1]));
    ASSERT_EQ(panel->pickedWire, 1);
    move({400, 350});
    cancel({400, 350});
    EXPECT_EQ(panel->pickedWire, 0);
    // A held end has opacity 1 and a free one 0, so this shows the cancel released the end as well
    // as clearing pickedWire.
    EXPECT_EQ(panel->leftEnds[1]->opacity(), 0);
    EXPECT_FALSE(panel->pinkEmitter->isActive());
    // The wire can be joined from its other end straight after.
    down(centre(panel->rightEnds[1]));
    // No time passes between the cancel and this second drag: unlike a jigsaw piece, a dropped
    // wire does not turn touches off.
    move(centre(panel->leftEnds[1]));
    EXPECT_EQ(panel->fullWires[1]->opacity(), 255);
}

// --- the wipe that finishes once ----------------------------------------------------------------

TEST_F(Level1Room, MovesOverWipedFloorDirtAfterTheLastWipeQueueNoSecondFinish) {
    jumpTo(8);
    // The room starts with no action of its own, so the single one counted after the wipes can
    // only be the queued finish.
    ASSERT_EQ(room->numberOfRunningActions(), 0u);
    down(centre(room->floorTool));
    auto over = [this](int i) {
        return screen(room->floorTool, room->floorDirt[i]->position() + Vec2{75, 125});
    };
    for (int i = 0; i < RoomCleaningView1::kFloorDirts; ++i)
        move(over(i));
    EXPECT_EQ(room->numberOfRunningActions(), 1u); // the finish, 0.35 s away
    // The finger goes on over the wiped dirt while the finish waits.
    for (int round = 0; round < 3; ++round) {
        // Three rounds of 5 frames take 0.25 s, so every extra move falls inside the 0.35 s wait;
        // the 0.1 s after the loop completes it.
        frames(5);
        for (int i = 0; i < RoomCleaningView1::kFloorDirts; ++i)
            move(over(i));
        EXPECT_EQ(room->numberOfRunningActions(), 1u) << round;
    }
    seconds(0.1); // 0.35 s after the last wipe
    EXPECT_EQ(room->phase, 9);
    EXPECT_EQ(room->numberOfRunningActions(), 0u);
    up({0, 0});
    // The crack opens its panel once; nothing arms it again behind the player's back.
    tap(centre(room->frameCrack));
    ASSERT_EQ(room->frameCrack->opacity(), 253);
    // Longer than the 0.35 s delay, so a second finish queued by the extra moves would have run by
    // now and changed the phase or the crack's 253.
    seconds(0.5);
    EXPECT_EQ(room->phase, 9);
    EXPECT_EQ(room->frameCrack->opacity(), 253);
    EXPECT_EQ(room->lamp->opacity(), 255);
    EXPECT_TRUE(levels::isParked(room->floorTool));
}

// --- the completion -----------------------------------------------------------------------------

TEST_F(Level1Room, TheMendedLampCelebratesOnceAndShowsDone) {
    jumpTo(10);
    // Raises the flag the wiring panel sets once both wires are joined, so the panel need not be
    // played. The room picks it up on its next frame.
    isWireViewDone = true;
    frames(1);
    std::map<std::string, int> bursts;
    // Tallies the celebration particles by file name. The map is emptied first so that a second
    // call counts afresh instead of adding to the first.
    auto count = [&] {
        bursts.clear();
        for (engine::Node* c : room->children()) {
            auto* p = dynamic_cast<engine::ParticleSystem*>(c);
            // rfind with position 0 matches only at the start of the name, which leaves out
            // particles of other kinds.
            if (!p || p->file().rfind("parti_celebra_", 0) != 0) continue;
            ++bursts[p->file()];
            EXPECT_EQ(p->position(), Vec2(512, 768)) << p->file();
            EXPECT_EQ(p->localZOrder(), 100) << p->file();
        }
    };
    // Comparing whole maps catches a missing burst, a doubled one and an unexpected file alike.
    std::map<std::string, int> nine;
    for (int k = 1; k <= 9; ++k)
        nine[levels::numbered("parti_celebra_%d.plist", k)] = 1;
    count();
    EXPECT_EQ(bursts, nine);
    EXPECT_EQ(effects("view_complete.mp3"), 1);
    EXPECT_FLOAT_EQ(room->doneButton->scale(), 1);
    // Nothing repeats it while the level waits for Done.
    seconds(1);
    count();
    EXPECT_EQ(bursts, nine);
    EXPECT_EQ(effects("view_complete.mp3"), 1);
    EXPECT_EQ(room->phase, 10);
}

// --- leaving for the map ------------------------------------------------------------------------

TEST_F(Level1Room, AScreenLeftWhileItHoldsTouchesOffLeavesThemOnForTheNext) {
    jumpTo(2);
    down(centre(room->teddy));
    up({600, 400}); // the teddy flies home, touches off for 0.55 s
    ASSERT_FALSE(touchesOn());
    // The room is replaced while its hold is still running, so the next frame must find touches on
    // without waiting for the hold to end.
    game::replaceRunningScene(Level_screen::createScene());
    frames(1);
    ASSERT_NE(layer<Level_screen>(), nullptr);
    EXPECT_TRUE(touchesOn());
    seconds(1);
    EXPECT_TRUE(touchesOn());
}

// Runs driver lines; the report lines come back.
std::vector<std::string> drive(const std::string& script) {
    // The driver runs inside the test process and shares its global flags with the other tests, so
    // they are reset both before and after the run.
    game::resetGlobals();
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = app::runMain({"mossgrove", "--headless"}, in, out, err);
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function returning
    // void. The driver's error text is printed if it fails.
    EXPECT_EQ(status, 0) << err.str();
    std::vector<std::string> lines;
    std::istringstream reports(out.str());
    for (std::string l; std::getline(reports, l);)
        lines.push_back(l);
    game::resetGlobals();
    return lines;
}

// The raw value of `key` in the dumped node whose picture is `texture`.
std::string field(const std::string& dump, const std::string& texture, const std::string& key) {
    // A plain text search, not a JSON parse. It takes the first node with that picture and expects
    // the key after "texture" and before "children". Failures come back as a "(no ...)" text,
    // which then shows up in the failed comparison.
    const auto node = dump.find("\"texture\":\"" + texture + "\"");
    if (node == std::string::npos) return "(no " + texture + ")";
    const auto end = dump.find("\"children\"", node);
    const auto at = dump.find("\"" + key + "\":", node);
    if (at == std::string::npos || at > end) return "(no " + key + ")";
    // Skips the key, its two quotes and the colon: for opacity that is 7 + 3 = 10 characters. The
    // value runs to the next comma or brace, so it suits numbers and other simple values.
    const auto from = at + key.size() + 3;
    return dump.substr(from, dump.find_first_of(",}", from) - from);
}

// Then the map, once loaded, with touches on; a tap on level 1's button (357.6, 301 on the
// screen) opens the level.
const char* const kMapStillWorks = "advance 4.2\n"
                                   "state\n"
                                   "dump\n"
                                   "tap 357.6 301\n"
                                   "advance 0.4\n"
                                   "dump\n";

TEST(Level1Leaving, YesOnThePausePopupLeavesAMapThatListensAndTheRoomIgnoresTheTouch) {
    struct Case {
        const char* name;
        const char* script;
        // The teddy and its outline as the Yes touch leaves them.
        const char* teddyOpacity;
        const char* outlineOpacity;
    };
    // Scripts use screen points, where x is 0.8 times the room's x plus 102.4 and y is unchanged:
    // the pot's 254 becomes 305.6 and the teddy's 334 becomes 369.6. Nothing advances between the
    // Yes touch and the dump, so the room is still the running scene when it is dumped.
    const Case cases[] = {
        {"the teddy at home under Yes",
         "level 1\nadvance 5.1\ntap 305.6 502\nadvance 0.7\n"
         "tap 945 618\nadvance 0.1\ndown 360 100\nup 360 100\ndump\n",
         "255", "0"},
        {"the teddy held, the back key, Yes in one frame",
         "level 1\nadvance 5.1\ntap 305.6 502\nadvance 0.7\n"
         "down 369.6 78\nadvance 0.1\nback\nadvance 0.1\ndown 360 100\nup 360 100\ndump\n",
         "254", "255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> r = drive(std::string(c.script) + kMapStillWorks);
        // One report comes from the case's own dump and three from kMapStillWorks: the state, the
        // map's dump and the dump after the level button. The later lines index all four, so a
        // wrong count has to stop the test.
        ASSERT_EQ(r.size(), 4u);
        // Yes lies over the phase-2 teddy: its touch neither picked the teddy nor sent it home.
        EXPECT_NE(r[0].find(R"("scene":"RoomCleaningView1")"), std::string::npos);
        EXPECT_EQ(field(r[0], "RC_Teddy.png", "opacity"), c.teddyOpacity);
        // A flight home would be a running action, so 0 shows that none was started, even for the
        // teddy still held at 254.
        EXPECT_EQ(field(r[0], "RC_Teddy.png", "actions"), "0");
        EXPECT_EQ(field(r[0], "RC_Shadow1.png", "opacity"), c.outlineOpacity);
        EXPECT_NE(r[1].find(R"("dispatchEnabled":true)"), std::string::npos) << r[1];
        EXPECT_NE(r[2].find(R"("scene":"Level_screen")"), std::string::npos);
        // The room can only be running again if the map received the tap, which confirms in use
        // what the dispatch flag reports.
        EXPECT_NE(r[3].find(R"("scene":"RoomCleaningView1")"), std::string::npos);
    }
}

} // namespace
