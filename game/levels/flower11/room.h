// Level 11, the flower bed: six seed bottles poured one after another onto any empty spot, then
// the watering can over the sown spots, each growing the flower of the bottle poured there.
#pragma once

#include "engine/particles.h"
#include "game/levels/cleaning_room.h"

class Playground_FlowerView : public levels::Room<Playground_FlowerView> {
  public:
    const char* className() const override { return "Playground_FlowerView"; }
    levels::RoomSetup setup() const override;
    void setOut() override;

    void PGFDisplayScreen() { displayScreen(); }
    void PGFDisplayIndication() { displayIndication(); }
    void PGFToolTouchEnd() { toolTouchEnd(); }
    void PGFHoldTouchOFF(float t) { holdTouchOff(t); }

    static constexpr int kSpots = 6;
    static constexpr engine::Vec2 kSpotPoints[kSpots] = {{135, 73},  {288, 164}, {444, 70},
                                                         {581, 155}, {756, 77},  {915, 156}};
    static constexpr engine::Vec2 kFlowerPoints[kSpots] = {{129, 23},  {286, 113}, {452, 39},
                                                           {598, 124}, {758, 51},  {916, 121}};

    engine::Sprite* seeds[kSpots] = {};
    engine::Sprite* flowers[kSpots] = {};
    engine::Vec2 bottleHome{895, 381};
    engine::Sprite* seedBottles[kSpots] = {};
    // Until a bottle is poured there, a spot's kind is its own number.
    int seedKinds[kSpots] = {1, 2, 3, 4, 5, 6};
    engine::Vec2 jugHome{871, 479};
    engine::Sprite* waterJug = nullptr;
    engine::ParticleSystem* seedParticle = nullptr;
    engine::ParticleSystem* waterParticle = nullptr;

  private:
    void setPhases() override;
};
