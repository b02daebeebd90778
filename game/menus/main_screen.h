// The title screen: an animated garden, the play, sound, more-games and privacy buttons, and
// the exit popup raised by the back key.
#pragma once

#include "engine/events.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/particles.h"
#include "game/shell/read_aloud.h"
#include "game/shell/screen.h"

#include <memory>

class Main_screen : public game::Screen {
  public:
    static std::unique_ptr<engine::Scene> createScene();
    const char* className() const override { return "Main_screen"; }
    bool init() override;

    // The banner, a second after the menu opens.
    void ADCall();
    // On to the level map.
    void Redirect();
    void setTouchRegister();

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void onKeyReleased(engine::Key key) override;

    engine::Sprite* exitDim = nullptr;
    engine::Sprite* exitPopup = nullptr;
    engine::Sprite* exitYes = nullptr;
    engine::Sprite* exitNo = nullptr;
    engine::Sprite* privacyButton = nullptr;
    engine::Layer* exitLayer = nullptr;
    bool exitShown = false;
    engine::Sprite* bgSprite = nullptr;
    engine::Sprite* character = nullptr;
    engine::Sprite* frog = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Sprite* soundButton = nullptr;
    engine::Sprite* moreGamesButton = nullptr;
    engine::Sprite* titleSprite = nullptr;
    engine::ParticleSystem* playBurst = nullptr;
    engine::ParticleSystem* leafEmitter = nullptr;
    engine::ParticleSystem* butterflyEmitter = nullptr;
    engine::Vec2 flowerPoints[2];
    engine::Sprite* flowers[2] = {};

  private:
    engine::Vec2 touchPoint;
    game::Voice exitVoice;
};
