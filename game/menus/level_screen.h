// The level map: the house and its grounds in two views, seven house buttons and four outdoor
// pictures that start the levels, behind a loading overlay for the first 4 s.
#pragma once

#include "engine/events.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/particles.h"
#include "game/shell/screen.h"

#include <memory>

// The levels in the order the map shows them: the seven numbered house buttons, then the
// playground, the swimming pool, the garden and the flower bed.
inline constexpr int kMapOrder[] = {1, 2, 3, 4, 6, 5, 8, 9, 10, 7, 11};

class Level_screen : public game::Screen {
  public:
    static std::unique_ptr<engine::Scene> createScene();
    static std::unique_ptr<Level_screen> create();
    const char* className() const override { return "Level_screen"; }
    bool init() override;

    // Opens the scene of the level in WhichLevel.
    void Redirect();
    // Scrolls to the view in LSNextPreCounter.
    void NextPreAction();
    void CreateCloud();
    // The button or picture that opens `level`; null for a number that is not a level.
    engine::Sprite* buttonFor(int level) const;
    void setTouchRegister();
    void EnableTouch();

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void onKeyReleased(engine::Key key) override;

    static constexpr int kButtonCount = 7;
    static constexpr int kFlowerCount = 4;

    engine::Vec2 touchPoint;
    float xOffset = 0;
    bool busy = false;
    engine::Sprite* moreGamesButton = nullptr;
    engine::Layer* loadingLayer = nullptr;
    engine::Sprite* loadingAnim = nullptr;
    engine::Sprite* loadingBg = nullptr;
    engine::Vec2 contentPoint;
    engine::Layer* contentLayer = nullptr;
    engine::Sprite* mapBg = nullptr;
    engine::Sprite* mapFront = nullptr;
    engine::Sprite* bike = nullptr;
    engine::Sprite* bird = nullptr;
    engine::Sprite* titleSprite = nullptr;
    engine::Sprite* poolPicture = nullptr;
    engine::Sprite* character2 = nullptr;
    engine::Sprite* fountain = nullptr;
    engine::Sprite* playgroundPicture = nullptr;
    engine::Sprite* playgroundBoard = nullptr;
    engine::Sprite* gardenBoard = nullptr;
    engine::Sprite* poolBoard = nullptr;
    engine::Vec2 flowerPoints[kFlowerCount];
    engine::Sprite* flowerSprites[kFlowerCount] = {};
    engine::Vec2 labelPoints[kButtonCount];
    engine::Sprite* labels[kButtonCount] = {};
    engine::Vec2 levelButtonPoints[kButtonCount];
    engine::Sprite* levelButtons[kButtonCount] = {};
    engine::ParticleSystem* leafEmitter = nullptr;
    engine::ParticleSystem* fountainEmitter = nullptr;
    engine::ParticleSystem* butterflyEmitters[2] = {};
    engine::ParticleSystem* pipeEmitter = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    engine::Sprite* homeButton = nullptr;
    engine::ParticleSystem* selectBurst = nullptr;

  private:
    void select(int level, engine::Vec2 burstAt);
    void locate(const engine::Touch& touch);
};
