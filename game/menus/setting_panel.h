// The in-level menu: a button in the top right corner and, behind it, the popup that asks
// whether to leave the level. While it is up the room ignores touches and a box ad shows.
#pragma once

#include "engine/events.h"
#include "engine/math.h"
#include "engine/node.h"

class SettingPanel : public engine::Layer {
  public:
    const char* className() const override { return "SettingPanel"; }
    bool init() override;
    void setTouchRegister();

    virtual bool onTouchBegan(engine::Touch& touch);
    virtual void onTouchMoved(engine::Touch& touch);
    virtual void onTouchEnded(engine::Touch& touch);
    virtual void onTouchCancelled(engine::Touch& touch);
    virtual void onKeyReleased(engine::Key key);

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
