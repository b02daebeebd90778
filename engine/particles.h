// Particle emitters: definitions read from the property-list files that particle editors
// write, simulated deterministically from the engine's random source.
#pragma once

#include "engine/math.h"
#include "engine/node.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ParticleDefinition {
    enum class Mode { Gravity = 0, Radius = 1 };
    Mode mode = Mode::Gravity;
    int maxParticles = 0;
    float duration = -1;    // seconds; -1 emits forever
    float emissionRate = 0; // per second; from maxParticles / lifespan when the file has none
    float angle = 0, angleVariance = 0;
    float lifespan = 0, lifespanVariance = 0;
    float startSize = 0, startSizeVariance = 0;
    float finishSize = -1, finishSizeVariance = 0; // -1: keeps its start size
    float startSpin = 0, startSpinVariance = 0;
    float finishSpin = 0, finishSpinVariance = 0;
    Color4F startColor, startColorVariance{0, 0, 0, 0};
    Color4F finishColor, finishColorVariance{0, 0, 0, 0};
    Vec2 sourcePosition;
    Vec2 positionVariance;
    // Gravity mode.
    Vec2 gravity;
    float speed = 0, speedVariance = 0;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    bool rotationIsDir = false;
    // Radius mode.
    float maxRadius = 0, maxRadiusVariance = 0;
    float minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;
    // GL blend factors as the file gives them (for example 770 and 771).
    int blendSource = 770, blendDestination = 771;
    std::string textureFileName;
    // The embedded picture, already unpacked from base64 and gzip; empty when there is none.
    std::vector<unsigned char> textureData;
};

// Reads a definition from the file's text; on failure returns nothing and says why in `error`.
std::optional<ParticleDefinition> parseParticleDefinition(std::string_view text,
                                                          std::string* error = nullptr);

// Holds what a definition asks to what a screen can show: how many particles at once, how
// many a second, how long each lives and how large it grows. Says what it changed in
// `changed` (empty when nothing was).
void limitParticleDefinition(ParticleDefinition& def, std::string* changed);

struct Particle {
    Vec2 pos;      // free: world space; grouped: the emitter's space; relative: its parent's
    Vec2 startPos; // the emission point at its birth, in the same space as pos
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    // Gravity mode.
    Vec2 dir;
    float radialAccel = 0, tangentialAccel = 0;
    // Radius mode.
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    // The first of its emitter's steps not yet applied to it that it lived through.
    std::uint32_t born = 0;
};

class ParticleSystem : public Node {
  public:
    // Free: particles stay where they were born when the emitter moves. Grouped: they move with
    // the emitter. Relative: they move with the emitter's parent.
    enum class PositionType { Free, Relative, Grouped };

    // A missing or broken file is reported once by the asset pack; the emitter then emits
    // nothing. Each file is read once and its definition shared by every emitter made from it;
    // one asking for more than a screen shows is held to it, said once on stderr.
    static std::unique_ptr<ParticleSystem> create(const std::string& file);
    ParticleSystem(std::string file, ParticleDefinition def);
    ParticleSystem(std::string file, std::shared_ptr<const ParticleDefinition> def);
    const char* typeName() const override { return "ParticleSystem"; }

    const std::string& file() const { return file_; }
    const ParticleDefinition& definition() const { return *def_; }
    const std::shared_ptr<const ParticleDefinition>& sharedDefinition() const { return def_; }
    PositionType positionType() const { return positionType_; }
    void setPositionType(PositionType t) { positionType_ = t; }

    // Stops emitting; particles already out live their lives.
    void stopSystem();
    // Clears all particles and starts emitting again from the beginning.
    void resetSystem();
    bool isActive() const { return active_; }
    // Stopped with every particle gone: nothing to step or draw until reset.
    bool isSpent() const { return !active_ && live_ == 0; }
    std::size_t particleCount() const { return live_; }
    // The living particles, oldest first, moved up to the last step.
    const std::vector<Particle>& particles() const {
        if (!steps_.empty()) catchUp();
        return particles_;
    }
    // Where a particle is drawn, in the emitter's own space, whatever its position type.
    Vec2 particlePosition(const Particle& p) const {
        return positionType_ == PositionType::Grouped ? p.pos : particleSpace().apply(p.pos);
    }
    // What takes every particle's position to the emitter's own space (grouped ones are in it).
    Affine particleSpace() const;
    DrawCache& drawCache() const { return drawCache_; }

    void onEnter() override;
    void update(float dt) override;

  private:
    void emit();
    // Moving, turning, colouring and growing the particles waits until they are looked at
    // (drawn, mostly), so that nothing is spent on those never seen, as in a headless play:
    // each step's time is kept, and every particle takes the same steps in the same order as
    // it would have one by one. Only their lives are counted down at once, for emission
    // hangs on how many are alive.
    void catchUp() const;
    void advance(Particle& p, float dt) const;
    void dropTheDead();
    std::string file_;
    std::shared_ptr<const ParticleDefinition> def_;
    mutable DrawCache drawCache_;
    PositionType positionType_ = PositionType::Free;
    // Alive and, until the next catch-up or clearing, dead ones (with no time to live left).
    mutable std::vector<Particle> particles_;
    // The times of the steps not yet applied.
    mutable std::vector<float> steps_;
    std::size_t live_ = 0;
    // Whether any particle can be pushed away from or turned about its birth place.
    bool pushed_ = false;
    bool active_ = true;
    float elapsed_ = 0;
    float emitCounter_ = 0;
};

} // namespace engine
