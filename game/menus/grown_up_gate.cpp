#include "game/menus/grown_up_gate.h"

#include "engine/director.h"
#include "engine/text.h"
#include "game/shell/helpers.h"

#include <algorithm>

using namespace engine;

namespace {
bool forced = false;

constexpr Vec2 kBoard{512, 390};
constexpr Vec2 kQuestion{512, 585};
constexpr Vec2 kAnswer{512, 505};
constexpr Vec2 kHold{512, 165};
constexpr Vec2 kClose{872, 640};
// The board's dark brown lettering.
constexpr Color3 kInk{92, 58, 36};
// The keys 1 to 5 on the upper row, 6 to 9 and 0 on the lower.
Vec2 keyPoint(int digit) {
    const int slot = digit == 0 ? 9 : digit - 1;
    return {512 + 130.0f * static_cast<float>(slot % 5 - 2), slot < 5 ? 415.0f : 315.0f};
}

bool hit(const Sprite* s, Vec2 p) {
    return s && s->boundingBox().containsPoint(p);
}
} // namespace

namespace game {

void setGrownUpGateForced(bool on) {
    forced = on;
}

bool grownUpGateOn() {
    return forced || Director::instance().settings().getBool("parentalGate", false);
}

void openOutside(const std::string& url) {
    if (!grownUpGateOn())
        Director::instance().platform().openURL(url);
    else
        GrownUpGate::open(url);
}

} // namespace game

GrownUpGate* GrownUpGate::open(const std::string& url) {
    // Over the running screen, squeezed as it is; else straight on the scene.
    Node* screen = game::runningScreen();
    if (!screen) screen = Director::instance().runningScene();
    if (!screen) return nullptr;
    int top = 0;
    for (const Node* n : screen->children())
        top = std::max(top, n->localZOrder() + 1);
    auto gate = game::createLayer<GrownUpGate>();
    if (!gate) return nullptr;
    gate->url_ = url;
    GrownUpGate* g = screen->addChild(std::move(gate), top);
    // Nothing under the gate hears a touch or a key while it is up.
    Director::instance().events().setModal(g);
    return g;
}

bool GrownUpGate::init() {
    if (!Layer::init()) return false;
    Random& r = Director::instance().random();
    // Two numbers from 6 to 9: the answer always takes two digits.
    first = 6 + static_cast<int>(r.next() % 4);
    second = 6 + static_cast<int>(r.next() % 4);

    Sprite* dim = createSprite(true, this, "MS_bg.png", {512, 384}, 1, 0);
    dim->setColor({0, 0, 0});
    dim->setOpacity(170);
    board = createSprite(true, this, "Gate_Board.png", kBoard, 1, 1);
    auto q = Label::create("Grown-ups: what is " + std::to_string(first) + " + " +
                               std::to_string(second) + "?",
                           "teddybear.ttf", 44, {620, 60}, TextAlign::Center, VerticalAlign::Top);
    q->setPosition(kQuestion);
    q->setColor(kInk);
    question = addChild(std::move(q), 2);
    auto a =
        Label::create("_ _", "teddybear.ttf", 56, {300, 70}, TextAlign::Center, VerticalAlign::Top);
    a->setPosition(kAnswer);
    a->setColor(kInk);
    answer = addChild(std::move(a), 2);
    for (int d = 0; d < 10; ++d)
        keys[d] = createSprite(true, this, numbered("Gate_Key%d.png", d), keyPoint(d), 1, 2);
    holdButton = createSprite(true, this, "Gate_Hold.png", kHold, 1, 2);
    closeButton = createSprite(true, this, "Common_Close.png", kClose, 1, 2);
    listenToTouches();
    listenToKeys();
    scheduleUpdate();
    return true;
}

bool GrownUpGate::onTouchBegan(Touch& touch) {
    if (closed_) return false;
    const Vec2 p = convertToNodeSpace(touch.location);
    if (hit(holdButton, p)) {
        held = 0;
        holdButton->setScale(0.95f);
        return true;
    }
    if (hit(closeButton, p)) {
        TapSound();
        close();
        return true;
    }
    for (int d = 0; d < 10; ++d) {
        if (!hit(keys[d], p)) continue;
        TapSound();
        type(d);
        return true;
    }
    return true;
}

void GrownUpGate::onTouchMoved(Touch& touch) {
    // The hold counts only while the finger stays on the button.
    if (held >= 0 && !hit(holdButton, convertToNodeSpace(touch.location))) {
        held = -1;
        holdButton->setScale(1);
    }
}

void GrownUpGate::onTouchEnded(Touch&) {
    held = -1;
    if (holdButton) holdButton->setScale(1);
}

void GrownUpGate::onTouchCancelled(Touch& touch) {
    onTouchEnded(touch);
}

void GrownUpGate::onKeyReleased(Key key) {
    if (key == Key::Back) close();
}

void GrownUpGate::update(float dt) {
    if (held < 0 || closed_) return;
    held += dt;
    // The button grows as the hold goes on, so a grown-up sees it counting.
    holdButton->setScale(0.95f + 0.2f * std::min(held / kHoldSeconds, 1.0f));
    if (held >= kHoldSeconds) pass();
}

void GrownUpGate::type(int digit) {
    typed += static_cast<char>('0' + digit);
    answer->setString(typed.size() == 1 ? typed + " _" : typed);
    if (typed.size() < 2) return;
    // One wrong answer closes the gate; the next try brings another sum.
    if (typed == std::to_string(first + second))
        pass();
    else
        close();
}

void GrownUpGate::pass() {
    if (closed_) return;
    const std::string url = url_;
    close();
    Director::instance().platform().openURL(url);
}

void GrownUpGate::close() {
    if (closed_) return;
    closed_ = true;
    held = -1;
    Director& d = Director::instance();
    if (d.events().modal() == this) d.events().setModal(nullptr);
    removeFromParent();
}
