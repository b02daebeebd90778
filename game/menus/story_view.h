// The story bubble at the start of a level: a character slides in, a bubble with the level's
// line pops up, and after StoryDelay seconds the panel takes itself away.
#pragma once

#include "engine/node.h"
#include "game/shell/read_aloud.h"

#include <string>

class StoryView : public engine::Layer {
  public:
    ~StoryView() override;
    const char* className() const override { return "StoryView"; }
    bool init() override;
    void setTouchRegister();

    // The line for a level number; empty for any number that is not a level.
    static std::string storyLine(int level);

    engine::Sprite* coverSprite = nullptr;
    engine::Sprite* storyCharacter = nullptr;
    engine::Sprite* bubble = nullptr;
    std::string storyText;
    engine::Label* storyLabel = nullptr;

  private:
    void close();
    bool showing = false;
    game::Voice voice;
};
