// The in-level menu: a button in the top right corner and, behind it, the popup that asks
// whether to leave the level. While it is up the room ignores touches and a box ad shows.
#pragma once

#include "engine/events.h"
#include "engine/math.h"
#include "engine/node.h"
#include "game/shell/screen.h"

class SettingPanel : public game::Screen {
  public:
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
    void locate(const engine::Touch& touch);
};
