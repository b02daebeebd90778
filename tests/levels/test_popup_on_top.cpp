// The pause popup over whatever its level shows: a close-up panel, the kitchen's side panel,
// the story. Opened by the menu button or the back key, it is drawn over all of it, Yes and No
// work where they show, and once closed the level is drawn as it was.
#include "game/levels/bath3/room.h"
#include "game/levels/kitchen5/room.h"
#include "game/levels/living4/room.h"
#include "game/levels/room1/room.h"
#include "game/menus/setting_panel.h"
#include "play_support.h"
#include "voices_support.h"

#include <algorithm>
#include <functional>
#include <vector>

using engine::Node;
using engine::Vec2;
using levels::TaskLayer;

namespace {

// The running scene as it is drawn: children below z 0, the node, then the rest.
void drawn(const Node* n, std::vector<const Node*>& out) {
    const std::vector<Node*> kids = n->sortedChildren();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i)
        drawn(kids[i], out);
    out.push_back(n);
    for (; i < kids.size(); ++i)
        drawn(kids[i], out);
}
std::vector<const Node*> drawingOrder() {
    std::vector<const Node*> out;
    drawn(engine::Director::instance().runningScene(), out);
    return out;
}
bool inside(const Node* n, const Node* ancestor) {
    for (; n; n = n->parent())
        if (n == ancestor) return true;
    return false;
}

class PopupOnTop : public testing_support::PlayTest {
  protected:
    // The room of a level at `phase`, its story over; a phase that opens a panel has it opened
    // by a tap where a finger would press.
    template <class Room> TaskLayer* roomAt(int phase, bool opensPanel) {
        Room* room = open<Room>();
        seconds(StoryDelay + 0.1);
        room->phase = phase;
        room->displayScreen();
        if (opensPanel) {
            const auto aim = room->currentPhase()->step->aim(*room, {});
            if (!aim) return nullptr;
            tap(room->convertToWorldSpace(aim->at));
            frames(1);
        }
        return room;
    }
    // The front-most task layer on the room: its panel, or the room itself.
    static TaskLayer* front(TaskLayer* room) {
        TaskLayer* top = room;
        for (Node* c : room->sortedChildren())
            if (auto* p = dynamic_cast<TaskLayer*>(c)) top = p;
        return top;
    }
    // Every node of the level outside the popup is drawn before the popup's first.
    static bool popupOverAll(const SettingPanel* pause) {
        const std::vector<const Node*> order = drawingOrder();
        const auto dim = std::find(order.begin(), order.end(), pause->pauseDim);
        for (auto it = dim; it != order.end(); ++it)
            if (!inside(*it, pause->pauseLayer)) return false;
        return dim != order.end();
    }
    static void back() {
        engine::Director::instance().events().dispatchKeyReleased(engine::Key::Back);
    }

    struct Case {
        const char* what;
        std::function<TaskLayer*(PopupOnTop&)> open;
        bool panel;
    };
    static std::vector<Case> cases() {
        using RC = RoomCleaningView1;
        using BTC = BathroomCleaning;
        using LVR = LivingRoomCleaningView3;
        return {
            {"main room, jigsaw", [](PopupOnTop& t) { return t.roomAt<RC>(9, true); }, true},
            {"main room, wiring", [](PopupOnTop& t) { return t.roomAt<RC>(10, true); }, true},
            {"bathroom, pipes", [](PopupOnTop& t) { return t.roomAt<BTC>(10, true); }, true},
            {"bathroom, toilet", [](PopupOnTop& t) { return t.roomAt<BTC>(11, true); }, true},
            {"bathroom, floor", [](PopupOnTop& t) { return t.roomAt<BTC>(12, true); }, true},
            {"bathroom, wall", [](PopupOnTop& t) { return t.roomAt<BTC>(13, true); }, true},
            {"living room, vase", [](PopupOnTop& t) { return t.roomAt<LVR>(8, true); }, true},
            {"living room, lamp", [](PopupOnTop& t) { return t.roomAt<LVR>(9, true); }, true},
            {"kitchen, stickers", [](PopupOnTop& t) { return t.roomAt<KitchenView>(14, false); },
             false},
            {"kitchen, plates", [](PopupOnTop& t) { return t.roomAt<KitchenView>(15, false); },
             false},
        };
    }
};

TEST_F(PopupOnTop, OverEveryPanelItShowsOnTopAndYesAndNoWorkWhereTheyShow) {
    enum class Opens { MenuButton, BackKey };
    for (const Case& c : cases()) {
        for (Opens how : {Opens::MenuButton, Opens::BackKey}) {
            const std::string what =
                std::string(c.what) + (how == Opens::MenuButton ? ", menu button" : ", back key");
            SetUp();
            TaskLayer* room = c.open(*this);
            ASSERT_NE(room, nullptr) << what;
            TaskLayer* panel = front(room);
            ASSERT_EQ(panel != room, c.panel) << what;
            SettingPanel* pause = room->pausePanel;
            const std::vector<const Node*> before = drawingOrder();

            auto openPopup = [&] {
                if (how == Opens::MenuButton)
                    tap(centre(pause->menuButton));
                else
                    back();
            };
            openPopup();
            ASSERT_TRUE(pause->popupShown) << what;
            EXPECT_TRUE(popupOverAll(pause)) << what;
            tap(centre(pause->noButton));
            EXPECT_FALSE(pause->popupShown) << what;
            EXPECT_FALSE(isLevelPopupEnable) << what;
            EXPECT_EQ(pause->localZOrder(), 100) << what;
            EXPECT_EQ(front(room), panel) << what << ": the panel is still open";
            EXPECT_TRUE(drawingOrder() == before) << what << ": drawn as before the popup";
            // No's tap goes on to what lies under it once the popup is down (a loose jigsaw
            // piece may be picked and fly home, touches off meanwhile): wait for touches.
            seconds(0.6);

            openPopup();
            EXPECT_TRUE(popupOverAll(pause)) << what;
            tap(centre(pause->yesButton));
            frames(1);
            EXPECT_EQ(testing_support::runningScreen(), "Level_screen") << what;
            TearDown();
        }
    }
}

TEST_F(PopupOnTop, DuringTheStoryItShowsOverTheStoryAndYesLeaves) {
    using Open = std::function<TaskLayer*()>;
    const Open rooms[] = {
        [this] { return open<RoomCleaningView1>(); }, [this] { return open<BathroomCleaning>(); },
        [this] { return open<LivingRoomCleaningView3>(); }, [this] { return open<KitchenView>(); }};
    for (const Open& openRoom : rooms) {
        SetUp();
        TaskLayer* room = openRoom();
        ASSERT_NE(room, nullptr);
        seconds(1);
        ASSERT_NE(room->storyPanel, nullptr);
        ASSERT_TRUE(isStoryPopupEnable) << room->className();
        SettingPanel* pause = room->pausePanel;
        tap(centre(pause->menuButton));
        ASSERT_TRUE(pause->popupShown) << room->className();
        EXPECT_TRUE(popupOverAll(pause)) << room->className();
        tap(centre(pause->yesButton));
        frames(1);
        EXPECT_EQ(testing_support::runningScreen(), "Level_screen") << room->className();
        TearDown();
    }
}

// Read aloud, the popup opened while the story speaks stops the story's line before its own
// question starts: one voice at a time. The story going afterwards stops nothing more.
TEST_F(PopupOnTop, ReadAloudDuringTheStoryTheQuestionStopsTheLineFirst) {
    using Heard = std::vector<std::string>;
    auto& heard = testing_support::HeardVoices::install();
    engine::Director::instance().settings().setBool("readAloud", true);
    TaskLayer* room = open<RoomCleaningView1>();
    seconds(1);
    ASSERT_TRUE(isStoryPopupEnable);
    SettingPanel* pause = room->pausePanel;
    tap(centre(pause->menuButton));
    ASSERT_TRUE(pause->popupShown);
    EXPECT_EQ(heard.take(), (Heard{"say#1 Voice_Story1.wav", "stop#1", "say#2 Voice_Pause.wav"}));
    tap(centre(pause->noButton));
    EXPECT_EQ(heard.take(), Heard{"stop#2"});
    seconds(StoryDelay);
    ASSERT_FALSE(isStoryPopupEnable);
    EXPECT_EQ(heard.take(), Heard{});
}

} // namespace
