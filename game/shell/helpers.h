// The shared sprite, particle and sound helpers every screen uses.
#pragma once

#include "engine/math.h"
#include "engine/node.h"
#include "engine/particles.h"

#include <string>

// The file of the sparkle that goes with most particles.
inline constexpr const char* kSparkleSound = "particles_sparkle_small 2.mp3";

// `fromFile` false names a frame of a sprite sheet; the pack has none, so both read a file.
engine::Sprite* createSprite(bool fromFile, engine::Node* parent, const std::string& name,
                             engine::Vec2 position, float scale, int z);
// A free-position emitter, with the sparkle sound.
engine::ParticleSystem* addParticle(const std::string& plistFile, engine::Node* parent,
                                    engine::Vec2 position, int z);
// The same without the sound.
engine::ParticleSystem* addParticle_view_cmplt(const std::string& plistFile, engine::Node* parent,
                                               engine::Vec2 position, int z);
void TapSound();
// A file name from a pattern with one number: "RC_BlackDirt%d.png" with 3 is "RC_BlackDirt3.png".
std::string numbered(const char* pattern, int k);
// A sound effect with no loop, pitch 1, pan 0, gain 1.
void playEffect(const std::string& file);
