// The in-level menu: a button in the top right corner and, behind it, the popup that asks
// whether to leave the level. While it is up the room ignores touches and a box ad shows.
#pragma once

#include "engine/events.h"
#include "engine/math.h"
#include "engine/node.h"
#include "game/shell/read_aloud.h"
#include "game/shell/screen.h"

class SettingPanel : public game::Screen {
  public:
    // The popup's question, as shown (and spoken, in the pack's voice).
    static constexpr const char* kPauseQuestion = "All Changes Will Be Lost, Do you Want to Exit?";

    const char* className() const override { return "SettingPanel"; }
    bool init() override;
    void setTouchRegister();

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void onKeyReleased(engine::Key key) override;

    bool popupShown = false;
    engine::Layer* pauseLayer = nullptr;
    engine::Sprite* pauseDim = nullptr;
    engine::Label* pauseText = nullptr;
    engine::Sprite* yesButton = nullptr;
    engine::Sprite* noButton = nullptr;
    engine::Sprite* moreGamesButton = nullptr;
    engine::Vec2 touchPoint;
    float xOffset = 0;
    engine::Sprite* menuButton = nullptr;

  private:
    void openPopup();
    void closePopup();
    // While the popup is up the panel stands above everything of its level (a close-up panel,
    // the story), so the question shows and its buttons hear a touch first; then back again.
    void raise();
    void lower();
    void locate(const engine::Touch& touch);
    bool raised_ = false;
    int restingZ_ = 0;
    unsigned long restingArrival_ = 0;
    game::Voice voice_;
};
