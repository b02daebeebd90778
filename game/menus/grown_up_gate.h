// The grown-ups' gate: when it is on, a page outside the game (the store, more games, the
// privacy page) opens only once a grown-up has typed the answer to a sum or held a button for
// two seconds, so that a child's taps alone never leave the game. Off unless the settings'
// "parentalGate" or the command line switch it on.
#pragma once

#include "game/shell/screen.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace game {

// The command line's switch, on top of the settings key.
void setGrownUpGateForced(bool on);
bool grownUpGateOn();
// Opens `url` at once with the gate off; with it on, the gate comes up over the running
// screen and opens the page only when a grown-up has passed it.
void openOutside(const std::string& url);

} // namespace game

class GrownUpGate : public game::Screen {
  public:
    const char* className() const override { return "GrownUpGate"; }
    static constexpr float kHoldSeconds = 2;

    // Up over the running screen, above everything of it; null with no scene running.
    static GrownUpGate* open(const std::string& url);

    bool init() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void onKeyReleased(engine::Key key) override;
    void update(float dt) override;

    int first = 0;
    int second = 0;
    std::string typed;
    float held = -1;
    engine::Sprite* board = nullptr;
    engine::Label* question = nullptr;
    engine::Label* answer = nullptr;
    engine::Sprite* keys[10] = {};
    engine::Sprite* holdButton = nullptr;
    engine::Sprite* closeButton = nullptr;

  private:
    void type(int digit);
    void pass();
    void close();
    std::string url_;
    bool closed_ = false;
};
