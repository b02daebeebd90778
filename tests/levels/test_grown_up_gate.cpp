// The grown-ups' gate before a page outside the game: a child's tap alone never opens one.
#include "engine/director.h"
#include "game/levels/room2/room.h"
#include "game/menus/grown_up_gate.h"
#include "game/menus/links.h"
#include "game/menus/main_screen.h"
#include "game/menus/setting_panel.h"
#include "game/shell/globals.h"
#include "level_fixture.h"

#include <string>
#include <vector>

using engine::Director;
using engine::Vec2;

namespace {

// Drives the gate with simulated touches and judges the result from outside, by the openURL
// entries in the director's call log and by whether the screen still holds a GrownUpGate panel.
// The fixture turns the gate's setting on before each test and clears the forced switch after it.
// Tests reach a gate through a button on the menu or on a room's pause popup, then answer it, hold
// its button or dismiss it. Tests that loop over several cases call TearDown and SetUp at the end
// of each pass, so every case begins with a fresh game and an empty record of pages.
class Gate : public testing_support::LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        Director::instance().settings().setBool("parentalGate", true);
    }
    void TearDown() override {
        game::setGrownUpGateForced(false);
        LevelTest::TearDown();
    }
    // The menu, ready for touches.
    Main_screen* menu() {
        auto* m = open<Main_screen>();
        seconds(2);
        return m;
    }
    // Pages come back in the order they were opened, repeats included, so comparing with a
    // one-element list also proves that nothing opened twice.
    static std::vector<std::string> pagesOpened() {
        std::vector<std::string> urls;
        for (const auto& c : Director::instance().callLog().all())
            if (c.what == "openURL") urls.push_back(std::get<std::string>(c.args[0]));
        return urls;
    }
    static GrownUpGate* gateOn(const engine::Node* screen) { return panelOn<GrownUpGate>(screen); }
    // Each character indexes the keys directly, so digits may hold only '0' to '9'. The last digit
    // of an answer can close the gate, so g must not be used after a complete one.
    static void answer(GrownUpGate* g, const std::string& digits) {
        for (char c : digits) {
            tap(centre(g->keys[c - '0']));
            frames(1);
        }
    }
    // The sum in plain decimal: 7 and 8 give "15". The wrong-answer test reads its second
    // character, so it relies on a sum of two digits.
    static std::string rightAnswer(const GrownUpGate* g) {
        return std::to_string(g->first + g->second);
    }
};

// Every way out of the game: the menu's privacy and more-games buttons, the pause popup's
// more games inside a level.
TEST_F(Gate, ATapOnAWayOutOnlyBringsTheGateAndTheAnswerOpensThePage) {
    struct Row {
        const char* what;
        std::string url;
    } rows[] = {{"privacy", game::privacyPolicyURL()},
                {"more games", game::storeDeveloperURL()},
                {"pause popup's more games", game::storeDeveloperURL()}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        engine::Node* screen = nullptr;
        // Wrapped in std::string so that the text is compared, not the two pointers.
        if (std::string(r.what) == "pause popup's more games") {
            auto* room = open<BedRoomCleaningView2>();
            seconds(6);
            tap(centre(room->pausePanel->menuButton));
            tap(centre(room->pausePanel->moreGamesButton));
            screen = room;
        } else {
            Main_screen* m = menu();
            tap(centre(std::string(r.what) == "privacy" ? m->privacyButton : m->moreGamesButton));
            screen = m;
        }
        GrownUpGate* g = gateOn(screen);
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(pagesOpened().empty());
        EXPECT_EQ(Director::instance().events().modal(), g);
        // Drawn above everything of its screen.
        for (const engine::Node* n : screen->children()) {
            if (n == g) continue;
            // Strictly less: a sibling with an equal z-order fails too.
            EXPECT_LT(n->localZOrder(), g->localZOrder());
        }
        answer(g, rightAnswer(g));
        EXPECT_EQ(pagesOpened(), std::vector<std::string>{r.url});
        EXPECT_EQ(gateOn(screen), nullptr);
        EXPECT_EQ(Director::instance().events().modal(), nullptr);
        TearDown();
        SetUp();
    }
}

TEST_F(Gate, AWrongAnswerCloseOrTheBackKeyShutsTheGateAndOpensNothing) {
    const std::vector<std::string> ways = {"wrong answer", "close", "back key"};
    for (const std::string& way : ways) {
        SCOPED_TRACE(way);
        Main_screen* m = menu();
        tap(centre(m->privacyButton));
        GrownUpGate* g = gateOn(m);
        ASSERT_NE(g, nullptr);
        if (way == "wrong answer") {
            // One digit is not yet an answer; the second makes a wrong one.
            const std::string right = rightAnswer(g);
            answer(g, right.substr(0, 1));
            EXPECT_EQ(gateOn(m), g);
            EXPECT_EQ(g->answer->text(), right.substr(0, 1) + " _");
            // Moves the last digit on by one, with 9 wrapping to 0: 15 becomes 16, 19 becomes 10.
            // The result always differs from the right answer and stays a digit, as answer()
            // needs.
            answer(g, std::string(1, right[1] == '9' ? '0' : char(right[1] + 1)));
        } else if (way == "close") {
            tap(centre(g->closeButton));
        } else {
            Director::instance().events().dispatchKeyReleased(engine::Key::Back);
        }
        frames(1);
        EXPECT_EQ(gateOn(m), nullptr);
        EXPECT_TRUE(pagesOpened().empty());
        // The back key that shut the gate does not also ask to quit.
        EXPECT_EQ(m->exitLayer->position(), Vec2(100000, 100000));
        TearDown();
        SetUp();
    }
}

TEST_F(Gate, OnlyAHoldOfTwoSecondsOnTheButtonOpensThePage) {
    struct Row {
        const char* what;
        double heldFor;
        bool slidesOff;
        bool opens;
    } rows[] = {{"held 2 s", 2.05, false, true},
                {"lifted at 1.9 s", 1.9, false, false},
                {"slid off at 1 s", 1.0, true, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Main_screen* m = menu();
        tap(centre(m->moreGamesButton));
        GrownUpGate* g = gateOn(m);
        ASSERT_NE(g, nullptr);
        // Taken once, before the hold, because a hold that succeeds closes the gate and its button
        // can no longer be asked for its place.
        const Vec2 at = centre(g->holdButton);
        down(at);
        seconds(r.heldFor);
        if (r.slidesOff) {
            move(at + Vec2{0, 200});
            // The finger is now down for three seconds in all, longer than a full hold, so only
            // leaving the button can explain that no page opens.
            seconds(2);
        }
        up(at);
        frames(1);
        EXPECT_EQ(pagesOpened().size(), r.opens ? 1u : 0u);
        // A hold that fails leaves the gate up for another try.
        EXPECT_EQ(gateOn(m) == nullptr, r.opens);
        TearDown();
        SetUp();
    }
}

TEST_F(Gate, NothingUnderTheGateHearsATouchUntilItCloses) {
    auto* room = open<BedRoomCleaningView2>();
    seconds(6);
    ASSERT_EQ(room->phase, 1);
    tap(centre(room->pausePanel->menuButton));
    tap(centre(room->pausePanel->moreGamesButton));
    GrownUpGate* g = gateOn(room);
    ASSERT_NE(g, nullptr);
    tap(centre(room->lamp));
    EXPECT_EQ(room->lamp->opacity(), 255) << "the lamp under the gate was touched";
    tap(centre(g->closeButton));
    frames(1);
    tap(centre(room->lamp));
    // The same tap now takes the lamp from 255 to 254, which shows that the earlier one failed
    // because of the gate and not because it missed.
    EXPECT_EQ(room->lamp->opacity(), 254);
}

TEST_F(Gate, OffByDefaultOrSwitchedOnFromTheCommandLine) {
    // Undoes what SetUp switched on.
    Director::instance().settings().setBool("parentalGate", false);
    Main_screen* m = menu();
    tap(centre(m->privacyButton));
    EXPECT_EQ(gateOn(m), nullptr);
    EXPECT_EQ(pagesOpened(), std::vector<std::string>{game::privacyPolicyURL()});
    // The setting is still false here, so the forced switch alone must bring the gate.
    game::setGrownUpGateForced(true);
    tap(centre(m->privacyButton));
    EXPECT_NE(gateOn(m), nullptr);
    // Still the one page from the first tap; the second tap added none.
    EXPECT_EQ(pagesOpened().size(), 1u);
}

} // namespace
