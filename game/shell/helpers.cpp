/*
 * Makes sprites, particle emitters and sounds for the screens. Each node is set up while its local
 * pointer still owns it, then moved into the parent; callers get back the pointer addChild returns
 * and must not delete it.
 */
#include "game/shell/helpers.h"

#include "engine/director.h"

#include <cstdio>

using engine::Director;

engine::Sprite* createSprite(bool /*fromFile*/, engine::Node* parent, const std::string& name,
                             engine::Vec2 position, float scale, int z) {
    auto sprite = engine::Sprite::create(name);
    sprite->setPosition(position);
    sprite->setScale(scale);
    return parent->addChild(std::move(sprite), z);
}

engine::ParticleSystem* addParticle_view_cmplt(const std::string& plistFile, engine::Node* parent,
                                               engine::Vec2 position, int z) {
    auto emitter = engine::ParticleSystem::create(plistFile);
    emitter->setPosition(position);
    emitter->setPositionType(engine::ParticleSystem::PositionType::Free);
    return parent->addChild(std::move(emitter), z);
}

engine::ParticleSystem* addParticle(const std::string& plistFile, engine::Node* parent,
                                    engine::Vec2 position, int z) {
    playEffect(kSparkleSound);
    return addParticle_view_cmplt(plistFile, parent, position, z);
}

void playEffect(const std::string& file) {
    Director::instance().audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

std::string numbered(const char* pattern, int k) {
    char buf[128];
    // The pattern may hold one int conversion at most, as k is the only argument. A result over
    // 127 characters is cut to fit, with its terminator, so a long name would come back shortened.
    std::snprintf(buf, sizeof buf, pattern, k);
    return buf;
}

void TapSound() {
    playEffect("Tap.mp3");
}
