// Every kind of task on one small room that is no level of the game: autoplay plays it by the
// kinds' aims alone with the hand agreeing, each task's effect runs once in its own phase, and
// each leaves what it says behind (taps, a carried icon and its body, the ways of putting a
// tool away, tool triggers, a phase that arrives, the puzzle's lift, a choice confirmed).
#include "game/autoplay/autoplay.h"
#include "game/guidance/hint_helper.h"
#include "game/levels/cleaning_room.h"
#include "game/levels/kinds/choose.h"
#include "game/levels/kinds/litter.h"
#include "game/levels/kinds/place.h"
#include "game/levels/kinds/puzzle.h"
#include "game/levels/kinds/rub.h"
#include "game/levels/kinds/tap.h"
#include "game/levels/kinds/trigger.h"
#include "game/levels/room2/room.h"
#include "game/menus/level_screen.h"
#include "level_fixture.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

using engine::Sprite;
using engine::Vec2;
using namespace levels;

namespace {

// Each task's effect: the phase it ran in, in the order they ran.
std::vector<std::pair<int, int>> taskEffects;

// Twelve phases, each built around one task. setOut makes the sprites, setPhases ties them to
// tasks, and the positions are public constants so the tests below can compare against the same
// values the room was built from. Most sprites start hidden and appear through the show list of
// the phase that needs them.
class KindsRoom : public Room<KindsRoom> {
  public:
    const char* className() const override { return "KindsRoom"; }
    static constexpr Vec2 kSlot{80, 450};
    static constexpr Vec2 kSpongeHome{150, 300};
    static constexpr Vec2 kSink{500, 400};
    static constexpr Vec2 kBookTarget{600, 420};
    static constexpr Vec2 kPlate{500, 330};
    // Where the tool is set beside each tree while phase 8 plays, measured from the tree. The
    // trees stand at {300, 380} and {700, 380}, so the tool goes to {430, 310} for the first and
    // {750, 280} for the second.
    static constexpr Vec2 kTreeOffsets[2] = {{130, -70}, {50, -100}};
    static constexpr Vec2 kPieceHomes[2] = {{150, 620}, {150, 470}};
    static constexpr Vec2 kPieceTargets[2] = {{600, 600}, {760, 450}};
    static constexpr Vec2 kLitterHomes[2] = {{300, 150}, {420, 150}};
    static constexpr Vec2 kDesigns[3] = {{900, 520}, {900, 410}, {900, 300}};
    // Over the foot of the third design: a touch on both chooses, then confirms.
    static constexpr Vec2 kConfirm{900, 205};

    // These stay null until setOut fills them. They are public because the tests read opacity,
    // position, scale and tag straight from the sprites to see what a task left behind.
    Sprite* pot = nullptr;
    Sprite* stickers[3] = {};
    Sprite* partners[3] = {};
    Sprite* book = nullptr;
    Sprite* sweepIcon = nullptr;
    Sprite* sweeper = nullptr;
    Sprite* leaves[3] = {};
    Sprite* sponge = nullptr;
    Sprite* soap = nullptr;
    Sprite* litter[2] = {};
    Dustbin bin;
    Sprite* pipeIcon = nullptr;
    Sprite* pipeTool = nullptr;
    Sprite* pipe = nullptr;
    Sprite* clippers = nullptr;
    Sprite* trees[2] = {};
    Sprite* hammer = nullptr;
    Sprite* tiles[2] = {};
    Sprite* pieces[2] = {};
    Sprite* outlines[2] = {};
    Sprite* sidePlate = nullptr;
    Sprite* wetPlate = nullptr;
    Sprite* designs[3] = {};
    Sprite* chosen[2] = {};
    Sprite* confirm = nullptr;
    // The puzzle of phase 10 gets the address of this, so it has to be a member: a local of
    // setPhases would be gone by the time a piece is picked.
    int pickedPiece = 0;

    RoomSetup setup() const override {
        return {.background = "RC_Bg.png",
                .layers = SharedLayers::HintPause,
                .startPhase = 1,
                .showsAtOnce = true};
    }
    // Has to run before setPhases, which passes several of these pointers on by value (pot, book,
    // sponge, the tools) and would hand out nulls otherwise. Sprites made with addHidden wait for
    // a phase to show them; those made at kParked wait for a phase to bring them to their place.
    void setOut() override {
        pot = add("RC_FlowerPort.png", {300, 520});
        for (int k = 0; k < 3; ++k) {
            stickers[k] = addHidden("RC_DustbinDirt1.png", {200 + 100.0f * k, 620});
            partners[k] = addHidden("RC_DustbinDirt2.png", {560 + 70.0f * k, 620});
            leaves[k] = addHidden("RC_BlackDirt1.png", {450 + 120.0f * k, 250}, 2);
        }
        book = add("RC_Book.png", {150, 150});
        sweepIcon = add("MenuBtn.png", kParked, 3);
        sweeper = add("RC_CleanTool1.png", kParked, 10);
        // The position now names the lower right corner of the picture, y growing upwards, so the
        // sprite's box lies up and to the left of the point it is set on. Anything that aims with
        // the tool's box has to count that in.
        sweeper->setAnchorPoint({1, 0});
        sponge = addHidden("RC_CleanTool2.png", kSpongeHome, 5);
        sponge->setAnchorPoint({0.1f, 1});
        // Laid out at the sink but in no show list: the fill rule of phase 5 is what brings it
        // from hidden to kAvailable, and the fifth row of the test table checks that end state.
        soap = addHidden("RC_WaterDirt1.png", kSink, 2);
        for (int k = 0; k < 2; ++k)
            litter[k] = addHidden("RC_DustbinDirt1.png", kLitterHomes[k], 3);
        bin = addDustbin({820, 200}, {820, 272}, 3);
        pipeIcon = add("MenuBtn.png", kParked, 3);
        pipeTool = add("RC_CleanTool3.png", kParked, 10);
        pipe = addHidden("BTC_PipePart1.png", {620, 450});
        clippers = addHidden("RC_CleanTool1.png", {150, 150}, 5);
        for (int k = 0; k < 2; ++k) {
            trees[k] = addHidden("RC_Horse.png", {300 + 400.0f * k, 380});
            tiles[k] = addHidden("BTC_BrokenTiles1.png", {400 + 250.0f * k, 520});
            outlines[k] = addHidden("RC_Shadow1.png", kPieceTargets[k]);
            pieces[k] = addHidden("RC_Teddy.png", kPieceHomes[k]);
        }
        hammer = addHidden("RC_CleanTool1.png", {150, 150}, 5);
        hammer->setAnchorPoint({1, 0});
        sidePlate = add("RC_FlowerPort.png", {100, 650});
        wetPlate = addHidden("RC_BlackDirt2.png", kPlate);
        for (int k = 0; k < 3; ++k)
            designs[k] = addHidden(numbered("RC_DustbinDirt%d.png", k + 1), kDesigns[k]);
        for (int k = 0; k < 2; ++k)
            chosen[k] = addHidden("RC_DustbinDirt1.png", {500 + 200.0f * k, 150});
        confirm = addHidden("Common_Done.png", kConfirm);
    }

  private:
    // The closure reads the phase when it is called, not when setPhases makes it, so an effect run
    // too late, after the room has moved on, would log the wrong number. The second value is the
    // size before the push: the first effect of a full play logs {1, 0}, the second {2, 1}.
    std::function<void()> logged() {
        return [this] { taskEffects.push_back({phase, static_cast<int>(taskEffects.size())}); };
    }
    // The tasks take their sprites as a pointer and a count, pointing at the member arrays. Where
    // a task gives no `after`, its default leads to the next phase; phases 4, 7 and 10 name their
    // own delay, and phase 12 finishes the room.
    void setPhases() override {
        const Sprites stickerList{stickers, 3};
        const Sprites leafList{leaves, 3};
        const Sprites treeList{trees, 2};
        const Sprites tileList{tiles, 2};
        // The pot becomes kHeld at the touch, while the effect and the next phase wait for the
        // turn to end. That gap is what keeps a second tap during the animation from counting.
        setPhase(1, tapPhase({.targets = {&pot, 1},
                              .leaves = kHeld,
                              .animation = turnAndMove(90, {320, 540}),
                              .onDone = logged()},
                             pot));
        // The index given to the effect is that of the tapped sticker, so tapping sticker 1 shows
        // partner 1. Tapped stickers end up hidden, which also takes them out of the hint, as it
        // asks for ones that are notHidden.
        setPhase(2, {.show = {{stickers[0]}, {stickers[1]}, {stickers[2]}},
                     .step = tap({.targets = stickerList,
                                  .leaves = kHidden,
                                  .effect = [this](int k) { partners[k]->setOpacity(kAvailable); },
                                  .particle = ParticleAt::on({partners, 3}),
                                  .completes = Tap::Completes::WhenAllDone,
                                  .onDone = logged()}),
                     .hint = Hint::press(Spot::target()).about({stickerList, notHidden})});
        // The book is drawn 40 above the finger while carried and takes half its size when it
        // snaps. It is left at its target as kSpent, which is what the third row of the test table
        // looks for.
        setPhase(3, placePhase({.object = {.sprite = book, .home = {150, 150}, .lift = {0, 40}},
                                .target = kBookTarget,
                                .snapScale = 0.5f,
                                .onDone = logged()}));
        // The show list does two jobs here: it moves the icon from kParked to kSlot and reveals
        // the leaves. The icon is what gets picked, the sweeper is the body that is dragged in its
        // place, and FlyHome brings the body back to the slot before the icon shows again. The
        // delay before the next phase leaves time for that flight.
        setPhase(4,
                 {.show = {{sweepIcon, std::nullopt, kSlot}, {leaves[0]}, {leaves[1]}, {leaves[2]}},
                  .step = rubDirt({.tool = {.sprite = sweepIcon,
                                            .home = kSlot,
                                            .body = sweeper,
                                            .stopOnReturn = true,
                                            .away = PutAway::FlyHome},
                                   .dirt = leafList,
                                   .hit = boxMeets(),
                                   .rule = once({.byTag = false,
                                                 .action =
                                                     [] {
                                                         // Built anew at each call, so the leaves don't share
                                                         // one action. A leaf at y 250 ends at -250.
                                                         return engine::MoveBy(0.5f, {0, -500});
                                                     }}),
                                   .onDone = logged(),
                                   .after = Then::next(0.55f)}),
                  .hint = Hint::glide(kSlot, Spot::target(), -30).about({leafList, notPlaced})});
        // HideAtHome matters beyond this phase: phase 11 shows the same sponge again and counts on
        // finding it at kSpongeHome, not parked.
        setPhase(5,
                 {.show = {{sponge}},
                  .step = rubDirt(
                      {.tool = {.sprite = sponge, .home = kSpongeHome, .away = PutAway::HideAtHome},
                       .dirt = {&soap, 1},
                       .hit = toolContains(kSink),
                       .rule = fill(5, 250),
                       .onDone = logged()}),
                  .hint = Hint::glide(kSpongeHome, kSink)});
        // The kind's helper builds the whole phase from its aims, but the pieces were added
        // hidden, so they still have to be put in its show list before the phase is handed over.
        Phase litterP = litterPhase(
            {.pieces = {litter, 2}, .homes = {kLitterHomes, 2}, .bin = bin, .onDone = logged()},
            Order::First, HintFrom::Home);
        litterP.show.push_back({litter[0]});
        litterP.show.push_back({litter[1]});
        // litterP is moved from here and must not be used after this line; further changes to the
        // phase belong above it.
        setPhase(6, std::move(litterP));
        // Here the tool is set at one fixed point while it plays, unlike phase 8, where the point
        // is worked out from the target. Touches are held for 1 second from the hit, a little
        // longer than the 0.9 the sequence lasts.
        setPhase(7, {.show = {{pipeIcon, std::nullopt, kSlot}, {pipe}},
                     .step = toolTrigger(
                         {.tool = {.sprite = pipeIcon,
                                   .home = kSlot,
                                   .body = pipeTool,
                                   .stopOnReturn = true,
                                   .away = PutAway::FlyHome},
                          .targets = {&pipe, 1},
                          .hit = boxContains(),
                          .hold = 1,
                          .at = {560, 300},
                          .plays =
                              [this](Sprite& tool, int) {
                                  // As long as `lasts`, so the tool's turn ends just as the
                                  // outcome changes the pipe's picture. The pipe's own turn takes
                                  // 0.6 and is over by then; lengthening either past 0.9 would
                                  // leave it running under the new picture.
                                  tool.runAction(engine::RotateTo(0.9f, -30));
                                  pipe->runAction(engine::RotateTo(0.6f, 20));
                              },
                          .lasts = 0.9f,
                          .outcome = [this](int) { pipe->setTexture("BTC_PipePart2.png"); },
                          .onDone = logged(),
                          .after = Then::next(0.55f)}),
                     .hint = Hint::glide(kSlot, pipe, -30)});
        // With fromTarget the offsets are added to the position of the tree that was hit, so they
        // must stay in the same order as the trees. The tool is kSpent while it plays and held
        // again afterwards, ready for the other tree; the outcome comes 1.6 seconds after the hit.
        setPhase(
            8, {.show = {{clippers}, {trees[0]}, {trees[1]}},
                .step = toolTrigger(
                    {.tool = {.sprite = clippers, .home = {150, 150}},
                     .targets = treeList,
                     .hit = boxContains(),
                     .fromTarget = true,
                     .offsets = {kTreeOffsets, 2},
                     .during = kSpent,
                     .plays = [](Sprite& tool, int) { tool.runAction(engine::RotateTo(0.4f, 20)); },
                     .lasts = 1.6f,
                     .outcome = [this](int k) { trees[k]->setOpacity(kHidden); },
                     .onDone = logged()}),
                .hint = Hint::glide(Vec2{150, 150}, Spot::target()).about({treeList})});
        // A knocked tile ends hidden, so the hint's notHidden filter drops it and the hand moves
        // on to the one that is left.
        setPhase(9, {.show = {{hammer}, {tiles[0]}, {tiles[1]}},
                     .step = timedStrike({.tool = {.sprite = hammer, .home = {150, 150}},
                                          .targets = tileList,
                                          .hit = squareMeets(kScrubBrush.square),
                                          .knockFrom = {0, 60},
                                          .knockTo = {0, 90},
                                          .onDone = logged()}),
                     .hint = Hint::glide(Vec2{150, 150}, Spot::target())
                                 .about({tileList, notHidden, Order::Last})});
        // With parkOnSnap off, a snapped piece stays on its target instead of leaving the screen,
        // and the tenth row of the test table reads it there. Targets and homes are matched to the
        // pieces by index, so the three arrays must keep one order.
        setPhase(10, {.show = {{outlines[0]}, {outlines[1]}, {pieces[0]}, {pieces[1]}},
                      .step = piecePuzzle({.pieces = {pieces, 2},
                                           .targets = {kPieceTargets, 2},
                                           .homes = {kPieceHomes, 2},
                                           .parkOnSnap = false,
                                           .lift = {0, 40},
                                           .picked = &pickedPiece,
                                           .onDone = logged(),
                                           .after = Then::next(1)})});
        // The sponge, hidden at its home since phase 5, is used again.
        setPhase(11, {.show = {{sidePlate, std::nullopt, kParked}, {wetPlate}, {sponge}},
                      .step = rubDirt({.tool = {.sprite = sponge, .home = kSpongeHome},
                                       .dirt = {&wetPlate, 1},
                                       .hit = toolContains(kPlate),
                                       .rule = fade(11),
                                       .onDone = logged()}),
                      .hint = Hint::glide(kSpongeHome, kPlate),
                      .arrives = {sidePlate, [] { return engine::MoveTo(0.5f, kPlate); }}});
        // A design chosen for both of `chosen`, perhaps changed, then confirmed.
        Phase choice{.step = choose({.designs = {designs, 3},
                                     .shows = {chosen, 2},
                                     .pattern = "RC_DustbinDirt%d.png",
                                     .confirm = confirm,
                                     .particle = ParticleAt::at({600, 150}),
                                     .onDone = logged(),
                                     .after = Then::finish()})};
        // Just the designs are shown at the start. The two chosen sprites and the confirm stay
        // hidden until a design is touched, which is why nothing can be confirmed before a choice.
        for (Sprite* d : designs)
            choice.show.push_back({d});
        setPhase(12, std::move(choice));
    }
};

// Runs a KindsRoom for each test and can play it up to a given phase, so a test may start by hand
// from the phase it is about.
class Kinds : public testing_support::LevelTest {
  protected:
    // Some tests call this again inside a loop to get a fresh room for each seed or case. It
    // replaces the running scene and sets `room` anew, so sprite pointers taken from the earlier
    // room must not be kept across a call.
    void SetUp() override {
        LevelTest::SetUp();
        // The log is a global and outlives both room and test. Without this the counts of 2, 8, 11
        // and 12 expected below would include effects from earlier plays.
        taskEffects.clear();
        engine::Director::instance().runWithScene(KindsRoom::createScene());
        room = layer<KindsRoom>();
        ASSERT_NE(room, nullptr);
        frames(2);
    }
    // Autoplay plays on until the room reaches `phase` or is finished.
    void playUntil(int phase, unsigned seed = 1) {
        // Gives up after 7200 frames, 120 seconds at 60 frames a second, without failing. A caller
        // therefore has to check room->phase itself, and can print report.stuck to say why the
        // play got no further.
        game::Autoplay play({.seed = seed}, [](game::Autoplay::Phase p, Vec2 at) { touch(p, at); });
        // The finished room waits for its Done, which would leave it: stop there.
        for (int i = 0;
             i < 60 * 120 && room->phase < phase && room->doneButton->scale() != 1 && !play.over();
             ++i) {
            play.step();
            frames(1);
        }
        play.stop();
        // Copied, because `play` is gone when this returns and the tests read the report
        // afterwards.
        report = play.report();
    }
    KindsRoom* room = nullptr;
    game::AutoplayReport report;
};

// Plays the whole room with five seeds. Each play must finish without getting stuck, show no hint
// that differs from what autoplay did, and log twelve effects, the k-th in phase k.
TEST_F(Kinds, AutoplayPlaysEveryKindByItsAimWithTheHandAgreeingAndEachEffectRunsOnceInItsPhase) {
    // How many designs it chose before confirming, by seed: now and then it changes its mind.
    std::map<int, int> choices;
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SetUp();
        game::Autoplay play({.seed = seed}, [](game::Autoplay::Phase p, Vec2 at) { touch(p, at); });
        // Minus one means phase 12 has not been reached yet; from then on it holds the number of
        // tap sounds heard before the choice began.
        int tapsBefore = -1;
        bool finished = false;
        // The cap of 18000 frames ends a play that hangs; the check on r.finished then fails and
        // names the seed.
        for (int i = 0; i < 60 * 300 && !play.over(); ++i) {
            play.step();
            frames(1);
            // Only until the room is finished: its Done leaves it.
            if (finished) continue;
            // Taken once, in the first frame that sees phase 12, so taps from earlier phases such
            // as the stickers are left out of the count.
            if (tapsBefore < 0 && room->phase == 12) tapsBefore = effects("Tap.mp3");
            if (room->doneButton->scale() == 1) {
                finished = true;
                // A chosen design sounds one tap, so the difference is the number of choices. With
                // 9 sounds before phase 12 and 11 at the end, choices[2] goes up by one.
                ++choices[effects("Tap.mp3") - tapsBefore];
            }
        }
        const game::AutoplayReport& r = play.report();
        EXPECT_TRUE(r.finished) << seed << " " << r.stuck;
        EXPECT_EQ(r.stuck, "") << seed;
        for (const auto& m : r.hintMismatches)
            ADD_FAILURE() << seed << ": phase " << m.phase << " shown " << m.shown << ", done "
                          << m.done;
        // An assertion and not an expectation: the loop below indexes twelve entries and would
        // read past the end of a shorter log.
        ASSERT_EQ(taskEffects.size(), 12u) << seed;
        for (int k = 0; k < 12; ++k)
            EXPECT_EQ(taskEffects[static_cast<std::size_t>(k)].first, k + 1) << seed;
    }
    EXPECT_GT(choices[1], 0) << "chose once and confirmed";
    EXPECT_GT(choices[2], 0) << "changed its mind once";
    // Five seeds gave five plays, so the sum is 5 only if none of them chose zero times or more
    // than twice. One play with three choices would make it 4.
    EXPECT_EQ(choices[1] + choices[2], 5);
}

// One room is played straight through. Each row is checked as soon as the phase after its own has
// begun, before later phases can alter the sprites it reads; the sponge of row 5, for one, is used
// again in phase 11.
TEST_F(Kinds, EachTaskLeavesWhatItSaysBehind) {
    struct Row {
        int phase;
        const char* what;
        std::function<bool(const KindsRoom&)> holds;
    };
    const Row rows[] = {
        {1, "a tapped pot is held, turned",
         [](const KindsRoom& r) { return r.pot->opacity() == kHeld && r.pot->rotation() == 90; }},
        {2, "stickers gone, their partners shown",
         [](const KindsRoom& r) {
             for (int k = 0; k < 3; ++k)
                 if (r.stickers[k]->opacity() != kHidden || r.partners[k]->opacity() != kAvailable)
                     return false;
             return true;
         }},
        {3, "the book set on its point, spent, at half size",
         [](const KindsRoom& r) {
             return r.book->position() == KindsRoom::kBookTarget && r.book->opacity() == kSpent &&
                    r.book->scale() == 0.5f;
         }},
        {4, "flown home: the icon shows again at its slot, its body parked",
         [](const KindsRoom& r) {
             // Both halves of the icon are checked: the icon is back at full scale at its slot,
             // and the body that flew there is parked. The leaf shows that the `once` rule leaves
             // its dirt kHeld, not hidden.
             return r.sweepIcon->opacity() == kAvailable && r.sweepIcon->scale() == 1 &&
                    r.sweepIcon->position() == KindsRoom::kSlot && isParked(r.sweeper) &&
                    r.leaves[2]->opacity() == kHeld;
         }},
        {5, "hidden at home: the sponge waits there, the meter full",
         [](const KindsRoom& r) {
             return r.sponge->opacity() == kHidden &&
                    r.sponge->position() == KindsRoom::kSpongeHome &&
                    r.soap->opacity() == kAvailable;
         }},
        {6, "every piece in the bin, the bins parked",
         [](const KindsRoom& r) {
             return r.litter[0]->tag() == kBinnedTag && r.litter[1]->tag() == kBinnedTag &&
                    isParked(r.bin.back) && isParked(r.bin.front);
         }},
        {7, "the pipe's outcome, the tool flown back to its slot",
         [](const KindsRoom& r) {
             return r.pipe->texture() == "BTC_PipePart2.png" && isParked(r.pipeTool) &&
                    r.pipeIcon->scale() == 1;
         }},
        {8, "both trees cut, the clippers parked spent",
         [](const KindsRoom& r) {
             return r.trees[0]->opacity() == kHidden && r.trees[1]->opacity() == kHidden &&
                    isParked(r.clippers) && r.clippers->opacity() == kSpent;
         }},
        {9, "both tiles knocked out, the hammer parked",
         [](const KindsRoom& r) {
             return r.tiles[0]->opacity() == kHidden && r.tiles[1]->opacity() == kHidden &&
                    isParked(r.hammer);
         }},
        {10, "the pieces on their targets",
         [](const KindsRoom& r) {
             // The two pieces are checked by different marks, the first by where it lies and the
             // second by its state.
             return r.pieces[0]->position() == KindsRoom::kPieceTargets[0] &&
                    r.pieces[1]->opacity() == kPlaced;
         }},
    };
    // playUntil goes on from where the last row stopped, so the rows must stay in phase order.
    for (const Row& row : rows) {
        playUntil(row.phase + 1);
        // Stops the test at the first phase that isn't reached, since the rows after it would be
        // judged against a room that never got there.
        ASSERT_EQ(room->phase, row.phase + 1) << row.what << " " << report.stuck;
        EXPECT_TRUE(row.holds(*room)) << row.what;
    }
    playUntil(12);
    ASSERT_EQ(room->phase, 12) << report.stuck;
    // The same sponge as in row 5 ends differently: phase 11 names no way of putting it away, so
    // it is parked instead of hidden at home.
    EXPECT_TRUE(isParked(room->sponge)) << "the plate wiped, the sponge is parked";
    // No phase has this number, so the play runs on until the Done button shows.
    playUntil(99);
    EXPECT_EQ(room->doneButton->scale(), 1);
    EXPECT_EQ(room->chosen[0]->opacity(), kAvailable) << "a design chosen and confirmed";
    EXPECT_EQ(room->chosen[0]->texture(), room->chosen[1]->texture());
}

// A choice: nothing confirms before a design is chosen; each choice puts its picture on every
// sprite it shows on and shows the confirm; another replaces it; the confirm, tested after the
// designs, completes once and keeps the last choice.
TEST_F(Kinds, AChoiceCanBeChangedUntilItsConfirmWhichIsTestedAfterTheDesignsInTheSameTouch) {
    playUntil(12);
    ASSERT_EQ(room->phase, 12);
    seconds(1);
    // 40 below the confirm's centre, at {900, 165}, which keeps clear of the third design above
    // it. A tap on the centre could choose that design and confirm it in one touch, and the test
    // would show nothing about the confirm alone.
    const Vec2 confirmOnly = screen(room->confirm, KindsRoom::kConfirm - Vec2{0, 40});
    ASSERT_FALSE(room->designs[2]->boundingBox().containsPoint(KindsRoom::kConfirm - Vec2{0, 40}));
    // The confirm is still hidden, so it takes no touch, although its sprite already lies there.
    tap(confirmOnly);
    EXPECT_EQ(room->confirm->opacity(), kHidden);
    EXPECT_EQ(room->chosen[0]->opacity(), kHidden);
    // The second design, index 1, gives picture 2, as the pattern counts from one. The picture
    // goes on both chosen sprites.
    tap(centre(room->designs[1]));
    EXPECT_EQ(room->chosen[1]->texture(), "RC_DustbinDirt2.png");
    EXPECT_EQ(room->chosen[1]->opacity(), kAvailable);
    EXPECT_EQ(room->confirm->opacity(), kAvailable);
    tap(centre(room->designs[0]));
    EXPECT_EQ(room->chosen[0]->texture(), "RC_DustbinDirt1.png");
    EXPECT_EQ(room->chosen[1]->texture(), "RC_DustbinDirt1.png");
    EXPECT_EQ(room->confirm->opacity(), kAvailable);
    // Phases 1 to 11 have logged one effect each; the twelfth comes with the confirm, not with a
    // choice.
    EXPECT_EQ(taskEffects.size(), 11u) << "not done before its confirm";
    tap(confirmOnly);
    EXPECT_EQ(room->doneButton->scale(), 1);
    EXPECT_EQ(taskEffects.size(), 12u);
    // Confirmed, the choice is made for good.
    tap(centre(room->designs[1]));
    // The two taps go to a task that is over. If it still heard them, the picture would change to
    // the second design and a thirteenth effect would be logged.
    tap(confirmOnly);
    EXPECT_EQ(room->chosen[1]->texture(), "RC_DustbinDirt1.png");
    EXPECT_EQ(taskEffects.size(), 12u);
}

TEST_F(Kinds, ATouchOnADesignAndTheHiddenConfirmChoosesAndConfirmsAtOnce) {
    playUntil(12);
    ASSERT_EQ(room->phase, 12);
    seconds(1);
    // Where the confirm lies over the third design's foot.
    const engine::Rect both = room->designs[2]->boundingBox();
    const engine::Rect c = room->confirm->boundingBox();
    ASSERT_TRUE(both.intersectsRect(c));
    // Halfway up the band the two boxes share, between the design's lower edge and the confirm's
    // upper edge. With the design's foot at 240 and the confirm's top at 260, the touch would land
    // at 250, inside both.
    const Vec2 overlap{c.midX(), (both.minY() + c.maxY()) / 2};
    ASSERT_TRUE(both.containsPoint(overlap) && c.containsPoint(overlap));
    // One touch does both because the designs are tested first: choosing shows the confirm, which
    // then finds the same touch on it. Tested the other way round, the confirm would still be
    // hidden and the touch would only choose.
    tap(screen(room->confirm, overlap));
    EXPECT_EQ(room->chosen[0]->texture(), "RC_DustbinDirt3.png");
    EXPECT_EQ(room->doneButton->scale(), 1);
    EXPECT_EQ(taskEffects.size(), 12u);
}

// The tap kind's options, one at a time.
TEST_F(Kinds, ATapTakesOnlyATargetInItsReadyStateAndCompletesAsItSays) {
    // Phase 1: the pot turns; a tap before the turn ends completes nothing yet.
    tap(centre(room->pot));
    EXPECT_EQ(room->pot->opacity(), kHeld);
    EXPECT_EQ(room->phase, 1);
    tap(centre(room->pot)); // held now: not ready
    // Longer than the pot's turn, whose end is what completes the phase.
    seconds(0.6);
    EXPECT_EQ(room->phase, 2);
    // Phase 2: each sticker tapped once; the phase waits for the third.
    tap(centre(room->stickers[1]));
    // The sticker is hidden by now and no longer ready, so this repeat adds nothing and two
    // stickers are still to be tapped.
    tap(centre(room->stickers[1]));
    EXPECT_EQ(room->partners[1]->opacity(), kAvailable);
    EXPECT_EQ(room->partners[0]->opacity(), kHidden);
    EXPECT_EQ(room->phase, 2);
    EXPECT_TRUE(room->hintLayer->hands[0]->isVisible()) << "the hint comes back after a tap";
    tap(centre(room->stickers[0]));
    tap(centre(room->stickers[2]));
    EXPECT_EQ(room->phase, 3);
    ASSERT_EQ(taskEffects.size(), 2u);
}

// A trigger: touches off from the hit for its hold, the tool set where it says, the outcome
// after its time, each target once, the tool held again between them.
TEST_F(Kinds, AToolTriggerHoldsTouchesPlaysAndStrikesEachTargetOnce) {
    playUntil(8);
    ASSERT_EQ(room->phase, 8);
    seconds(0.6);
    Sprite* tool = room->clippers;
    // The finger stays down through the whole first strike. That is what lets the tool be held
    // again afterwards instead of going home.
    down(centre(tool));
    ASSERT_EQ(tool->opacity(), kHeld);
    // The tool's box over the first tree's position.
    const engine::Rect b = tool->boundingBox();
    // From the tool's position to the middle of its box. Taking it off the tree's position puts
    // the box's middle on the tree: if the middle lay 30 to the right of the position, the tool
    // would have to stand 30 to the left.
    const Vec2 toCentre = Vec2{b.midX(), b.midY()} - tool->position();
    move(screen(tool, room->trees[0]->position() - toCentre));
    auto& events = engine::Director::instance().events();
    EXPECT_FALSE(events.isEnabled());
    EXPECT_EQ(tool->opacity(), kSpent) << "the state while it plays";
    // {300, 380} plus {130, -70}: the tool has left the finger and stands at {430, 310}.
    EXPECT_EQ(tool->position(), room->trees[0]->position() + KindsRoom::kTreeOffsets[0]);
    // Just short of the 1.6 seconds the sequence lasts; the next wait brings the time to 1.7, just
    // past it. Changing `lasts` in phase 8 means changing these two waits with it.
    seconds(1.5);
    EXPECT_EQ(room->trees[0]->opacity(), kAvailable) << "not before its time";
    seconds(0.2);
    EXPECT_EQ(room->trees[0]->opacity(), kHidden);
    EXPECT_EQ(tool->opacity(), kHeld);
    EXPECT_FALSE(events.isEnabled()) << "the hold outlasts the sequence";
    // At 2.1 seconds after the hit touches are back on. The phase hasn't ended, as the second tree
    // is still standing.
    seconds(0.4);
    EXPECT_TRUE(events.isEnabled());
    EXPECT_EQ(room->phase, 8);
    up({0, 0});
    seconds(0.6);
    // Autoplay takes the clippers from home and cuts the remaining tree, which shows that the
    // strike made by hand was counted.
    playUntil(9);
    EXPECT_EQ(room->phase, 9);
    ASSERT_EQ(taskEffects.size(), 8u);
}

// A finger lifted while the trigger plays is never heard: once touches are back, the tool goes
// home as if let go, with the hint, and a later touch elsewhere leaves it there. (A finger still
// down keeps it held: AToolTriggerHoldsTouchesPlaysAndStrikesEachTargetOnce.)
TEST_F(Kinds, AToolTriggerLetGoWhileItPlaysGoesHomeWhenTouchesAreBack) {
    playUntil(8);
    ASSERT_EQ(room->phase, 8);
    seconds(0.6);
    Sprite* tool = room->clippers;
    // The box is read again at each call, because the tool may have been turned or moved since the
    // last one.
    auto overTree = [&](int k) {
        const engine::Rect b = tool->boundingBox();
        return screen(tool,
                      room->trees[k]->position() - (Vec2{b.midX(), b.midY()} - tool->position()));
    };
    down(centre(tool));
    move(overTree(0));
    ASSERT_FALSE(engine::Director::instance().events().isEnabled());
    // Touches are off, so the task never learns of this lift and still takes the tool for held
    // when the sequence ends.
    up({0, 0}); // lost
    // Past the 1.6 seconds of the strike. Touches are off at this point because the tool is flying
    // home, so it can't be picked in mid-flight.
    seconds(2);
    EXPECT_FALSE(engine::Director::instance().events().isEnabled()) << "flying home";
    seconds(0.6);
    EXPECT_EQ(tool->position(), (Vec2{150, 150}));
    EXPECT_EQ(tool->opacity(), kAvailable);
    EXPECT_TRUE(room->hintLayer->hands[0]->isVisible());
    // A new touch away from the tool, then a move. Had the tool still been bound to the lost
    // finger, it would jump to this one.
    down({900, 700});
    move({880, 680});
    EXPECT_EQ(tool->position(), (Vec2{150, 150})) << "no jump under a finger that never took it";
    up({880, 680});
    seconds(0.6);
    // Taken from home again, it does the other.
    down(centre(tool));
    move(overTree(1));
    // Past the strike's 1.6 seconds. The first tree was cut before the tool was let go and still
    // counts, so this one completes the phase.
    seconds(2.05);
    EXPECT_EQ(room->trees[1]->opacity(), kHidden);
    EXPECT_EQ(room->phase, 9);
}

// A piece of litter carried by a touch that is over (lifted while touches were off, or taken
// over by a second press with its id, as the mouse and the first finger share one) goes home:
// no finger that never took it carries it, nor drops it in the bin.
TEST_F(Kinds, LitterCarriedByATouchThatIsOverGoesHomeAndNoOtherFingerTakesIt) {
    // Two ways for a carry to end without its lift being heard. In the first no lift is sent at
    // all and the next press arrives with the same id; in the second the lift falls while the
    // dispatcher is switched off.
    const struct {
        const char* what;
        bool liftedWhileOff;
    } cases[] = {
        {"a second press with the same id", false},
        {"lifted while touches were off", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        playUntil(6);
        ASSERT_EQ(room->phase, 6);
        seconds(0.6);
        Sprite* piece = room->litter[0];
        const Vec2 home = piece->position();
        // As a piece lies once an ordinary lift has let it go.
        down(centre(piece));
        move(centre(piece) + Vec2{30, 0});
        up(centre(piece));
        seconds(1);
        ASSERT_EQ(piece->position(), home);
        // Taken after one ordinary carry and not from the value given in setOut, so the check at
        // the end compares against how a piece truly rests once let go.
        const int restingZ = piece->localZOrder();

        down(centre(piece));
        move(centre(piece) + Vec2{30, 0});
        ASSERT_NE(piece->position(), home) << "carried";
        auto& events = engine::Director::instance().events();
        // The dispatcher is on again before the next press, so the task sees that press while it
        // still has the piece down as carried.
        if (c.liftedWhileOff) {
            events.setEnabled(false);
            up({0, 0}); // never heard
            events.setEnabled(true);
        }
        // Somewhere with nothing to take, then over the bin's mouth.
        const Vec2 empty{700, 700};
        down(empty);
        move(empty + Vec2{-20, -20});
        // Over the bin, where a carried piece would be dropped in. If the new finger had taken the
        // piece over, the lift here would tag it kBinnedTag.
        move(screen(piece, room->bin.mouth - Vec2{0, 40}));
        up(screen(piece, room->bin.mouth - Vec2{0, 40}));
        seconds(1);
        EXPECT_NE(piece->tag(), kBinnedTag);
        EXPECT_EQ(piece->position(), home);
        // The draw order has to come back with the position, or the piece would lie at home still
        // at the order it had while carried.
        EXPECT_EQ(piece->localZOrder(), restingZ);
        // And the room plays on to its end.
        playUntil(7);
        // Shows that the lost carry left nothing behind that blocks the task: both pieces can
        // still be picked and binned.
        EXPECT_EQ(room->phase, 7) << report.stuck;
    }
}

// A phase that arrives shows its task and its hint only once its arrival has run.
TEST_F(Kinds, APhaseThatArrivesShowsItsTaskAndHintWhenTheArrivalEnds) {
    // playUntil stops right after the frame in which the phase changes, so the arrival of 0.5
    // seconds has barely begun.
    playUntil(11);
    ASSERT_EQ(room->phase, 11);
    frames(1);
    EXPECT_EQ(room->sponge->opacity(), kHidden);
    EXPECT_FALSE(room->hintLayer->hands[0]->isVisible());
    // The sponge has been lying hidden at its home since phase 5, so this touch does land on it
    // and is refused for its state, not for its place.
    down(centre(room->sponge));
    EXPECT_EQ(room->sponge->opacity(), kHidden) << "not pickable while the plate slides in";
    up({0, 0});
    seconds(0.55);
    // The side plate slides to kPlate, and when it gets there the show list parks it and shows the
    // wet plate at that same point, so one plate seems to have come to rest.
    EXPECT_TRUE(isParked(room->sidePlate));
    EXPECT_EQ(room->sponge->opacity(), kAvailable);
    EXPECT_EQ(room->wetPlate->opacity(), kAvailable);
    EXPECT_TRUE(room->hintLayer->hands[0]->isVisible());
}

// A held icon: it hides, its body comes under the finger and is dragged there; let go, the body
// flies to the slot and the icon shows again.
TEST_F(Kinds, AnIconPicksItsBodyWhichGoesBackToTheSlot) {
    playUntil(4);
    ASSERT_EQ(room->phase, 4);
    seconds(1);
    down(centre(room->sweepIcon));
    EXPECT_EQ(room->sweepIcon->opacity(), kHeld);
    // Held and at scale zero: the icon is out of sight, but its opacity still tells the task that
    // the tool is picked.
    EXPECT_EQ(room->sweepIcon->scale(), 0);
    const Vec2 at{300, 650};
    move(screen(room->sweeper, at));
    // The point goes to screen coordinates and back, which can round, so the distance over both
    // axes is compared with a small tolerance instead of testing for equality.
    EXPECT_LT(std::abs(room->sweeper->position().x - at.x) +
                  std::abs(room->sweeper->position().y - at.y),
              0.01f);
    EXPECT_EQ(room->sweepIcon->position(), KindsRoom::kSlot) << "the icon stays at its slot";
    up(screen(room->sweeper, at));
    // Long enough for the flight to the slot. Only when it ends is the body parked and the icon
    // shown again.
    seconds(0.6);
    EXPECT_TRUE(isParked(room->sweeper));
    EXPECT_EQ(room->sweepIcon->opacity(), kAvailable);
    EXPECT_EQ(room->sweepIcon->scale(), 1);
}

} // namespace

namespace {

// A room whose Done button leads into the bedroom, as a level of several scenes does.
class LeadingRoom : public Room<LeadingRoom> {
  public:
    const char* className() const override { return "LeadingRoom"; }
    // Besides what KindsRoom sets up, this names a Done button with a `next`. That is a function
    // which makes the scene when called, so the bedroom isn't built along with this room.
    RoomSetup setup() const override {
        return {.background = "RC_Bg.png",
                .layers = SharedLayers::HintPause,
                .startPhase = 1,
                .showsAtOnce = true,
                .done = {.file = "Common_Done.png", .delay = 2, .next = [] {
                             return BedRoomCleaningView2::createScene();
                         }}};
    }
    void setOut() override { pot = add("RC_FlowerPort.png", {300, 400}); }
    // One tap finishes the room. It logs no effect, so taskEffects plays no part in the test
    // below.
    void setPhases() override {
        setPhase(1, tapPhase({.targets = {&pot, 1}, .after = Then::finish()}, pot));
    }
    Sprite* pot = nullptr;
};

TEST_F(Kinds, AutoplayFollowsARoomsNextIntoTheNextSceneAndFinishesThere) {
    // SetUp has already started a KindsRoom; this replaces it, so `room` must not be used in this
    // test.
    engine::Director::instance().runWithScene(LeadingRoom::createScene());
    frames(2);
    game::Autoplay play({.seed = 4}, [](game::Autoplay::Phase p, Vec2 at) { touch(p, at); });
    // Up to 36000 frames, a larger cap than above, as the play has to get through the bedroom as
    // well.
    for (int i = 0; i < 60 * 600 && !play.over(); ++i) {
        play.step();
        frames(1);
    }
    const game::AutoplayReport& r = play.report();
    EXPECT_TRUE(r.finished) << r.stuck;
    // The last scene the play reached: pressing Done in the bedroom leads out to the level screen,
    // where the play is over.
    EXPECT_EQ(r.scene, "Level_screen");
    EXPECT_EQ(LSLevelEnable[1], 1);
    // One report covers the whole play, so this holds for the hints of both rooms.
    EXPECT_TRUE(r.hintMismatches.empty());
}

} // namespace
