/*
 * Reads particle definitions and runs the emitters made from them. ParticleSystem::create parses a
 * property list through Fields, holds its costly values to limits and shares the result among
 * systems made from the same file. In each frame update emits new particles and counts lifetimes
 * down, but only records the time step in steps_. catchUp later replays those steps through
 * advance, beginning for each particle at its born index. particles_, steps_ and live_ therefore
 * have to change together: born points into steps_, and live_ counts the particles with time left.
 */
#include "engine/particles.h"

#include "engine/assets.h"
#include "engine/base64.h"
#include "engine/director.h"
#include "engine/plist.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <zlib.h>

namespace engine {

namespace {

// Degrees in one radian: dividing by it gives the radians that sin and cos take, multiplying turns
// an atan2 result into degrees.
constexpr float kDegrees = 180.0f / 3.14159265358979323846f;
// More than any emitter needs; larger counts in a file are taken as damage.
constexpr int kParticleLimit = 100000;
// An embedded picture larger than this unpacked, or decoded to four bytes a pixel, is refused
// rather than allocated.
constexpr std::size_t kTextureLimit = 64u << 20;

// Unpacks in pieces of 16384 bytes and gives nothing for damaged, truncated or oversized data. The
// size is tested before each piece, so the output passes the limit by at most one piece before it
// is refused.
std::optional<std::vector<unsigned char>> inflateAll(const std::vector<unsigned char>& in) {
    // avail_in is an unsigned int, so a longer input would lose its upper bits in the cast below.
    if (in.size() > UINT_MAX) return std::nullopt;
    z_stream zs{};
    // 15 + 32: a full window, with the gzip or zlib wrapper recognised from the header.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return std::nullopt;
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    std::vector<unsigned char> out;
    unsigned char buf[16384];
    int rc = Z_OK;
    while (rc == Z_OK && out.size() <= kTextureLimit) {
        zs.next_out = buf;
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        // avail_out is the room left over, so the difference is what this round produced. A
        // completely filled buffer may mean more output is waiting even with no input left, hence
        // another round.
        out.insert(out.end(), buf, buf + (sizeof buf - zs.avail_out));
        // Out of input yet not at the end: the stream was cut short.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) rc = Z_DATA_ERROR;
    }
    // Errors leave the loop by break instead of returning, so zlib's state is released on those
    // paths too.
    inflateEnd(&zs);
    if (rc != Z_STREAM_END || out.size() > kTextureLimit) return std::nullopt;
    return out;
}

// Width and height from a PNG's header chunk, when it has one.
std::optional<std::pair<std::uint64_t, std::uint64_t>>
pngHeaderSize(const std::vector<unsigned char>& png) {
    // A PNG has 8 signature bytes, a 4-byte chunk length and the chunk type at 12, then width at
    // 16 and height at 20, so 24 bytes are needed.
    if (png.size() < 24 || !std::equal(png.begin() + 12, png.begin() + 16, "IHDR"))
        return std::nullopt;
    // Most significant byte first: 0, 0, 1, 0 reads as 256. The 64-bit result lets the caller
    // multiply two 32-bit sides without overflow.
    const auto be32 = [&png](std::size_t at) {
        return (std::uint64_t(png[at]) << 24) | (std::uint64_t(png[at + 1]) << 16) |
               (std::uint64_t(png[at + 2]) << 8) | std::uint64_t(png[at + 3]);
    };
    return std::pair{be32(16), be32(20)};
}

// Reads the known keys of a definition's dictionary; the first fault stops it.
class Fields {
  public:
    // Keeps a reference, so the dictionary must outlive this reader.
    explicit Fields(const PlistValue& dict) : dict_(dict) {}
    const std::string& error() const { return error_; }
    bool ok() const { return error_.empty(); }
    // Looks in the dictionary directly, so it answers for presence even after a fault, when lookup
    // finds nothing.
    bool has(const char* key) const { return dict_.find(key) != nullptr; }

    // An absent or faulty key leaves out as it was, so the definition's own default stands. The
    // other readers follow the same rule.
    void number(const char* key, float& out) {
        double v = 0;
        if (readNumber(key, v)) out = static_cast<float>(v);
    }
    void integer(const char* key, int& out, int lo, int hi) {
        double v = 0;
        if (!readNumber(key, v)) return;
        // Both bounds are allowed. The test is made on the double because converting a value that
        // does not fit an int is undefined; a fraction within range is cut off, 2.7 becoming 2.
        if (v < lo || v > hi) return fault(key, "is out of range");
        out = static_cast<int>(v);
    }
    void boolean(const char* key, bool& out) {
        const PlistValue* p = lookup(key);
        if (!p) return;
        if (p->kind == PlistValue::Kind::Bool) {
            out = p->boolean;
            return;
        }
        // Files may also write a flag as a number or numeric text, where anything but zero is
        // true.
        double v = 0;
        if (readNumber(key, v)) out = v != 0;
    }
    void string(const char* key, std::string& out) {
        const PlistValue* p = lookup(key);
        if (!p) return;
        if (p->kind != PlistValue::Kind::String) return fault(key, "is not a string");
        out = p->text;
    }
    // Undoes base64, then compression, then checks the picture. out is assigned only after the
    // last check, so a refused picture leaves no partial bytes behind.
    void texture(const char* key, std::vector<unsigned char>& out) {
        const PlistValue* p = lookup(key);
        if (!p) return;
        if (p->kind != PlistValue::Kind::String && p->kind != PlistValue::Kind::Data)
            return fault(key, "is not text");
        const auto packed = decodeBase64(p->text);
        if (!packed) return fault(key, "is not valid base64");
        // Empty data counts as no embedded picture, not as a fault.
        if (packed->empty()) return;
        auto bytes = inflateAll(*packed);
        if (!bytes) return fault(key, "is not gzip or zlib data");
        // Only a PNG: the picture decoder would otherwise take whatever format the bytes look
        // like, and not every one of its readers copes with a broken file.
        static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        if (bytes->size() < sizeof kPng || !std::equal(kPng, kPng + sizeof kPng, bytes->begin()))
            return fault(key, "is not a PNG picture");
        // The decoder makes room for the size the header gives before it reads a pixel, so a
        // few bytes could ask for gigabytes.
        if (const auto size = pngHeaderSize(*bytes);
            size && size->first * size->second > kTextureLimit / 4)
            return fault(key, "is too large a picture");
        out = std::move(*bytes);
    }

  private:
    // Finds nothing once a fault is recorded. That turns later reads into no-ops, so the parser
    // can list its keys without testing after each one.
    const PlistValue* lookup(const char* key) const { return ok() ? dict_.find(key) : nullptr; }

    void fault(const char* key, const char* what) {
        if (ok()) error_ = std::string("\"") + key + "\" " + what;
    }

    // Accepts a boolean as 1 or 0, and otherwise the entry's whole text. out may be written even
    // on failure, as with "12px", so it counts only when the result is true.
    bool readNumber(const char* key, double& out) {
        const PlistValue* p = lookup(key);
        if (!p) return false;
        if (p->kind == PlistValue::Kind::Bool) {
            out = p->boolean ? 1 : 0;
            return true;
        }
        if (p->kind != PlistValue::Kind::Real && p->kind != PlistValue::Kind::Integer &&
            p->kind != PlistValue::Kind::String) {
            fault(key, "is not a number");
            return false;
        }
        std::string_view t = p->text;
        while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front())))
            t.remove_prefix(1);
        while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back())))
            t.remove_suffix(1);
        // from_chars takes no leading plus sign, so it is stripped here: " +1.5 " gives 1.5.
        if (t.starts_with('+')) t.remove_prefix(1);
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
        // from_chars stops at the first character it cannot use and may accept infinity or nan,
        // hence the tests for the end and for a finite value. The size bound keeps the later cast
        // to float in range.
        if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(out) ||
            std::fabs(out) > 1e30) {
            fault(key, "is not a number");
            return false;
        }
        return true;
    }

    const PlistValue& dict_;
    std::string error_;
};

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace

// All or nothing: one bad value among the keys read here refuses the whole definition. error may
// be null when the caller does not want the reason.
std::optional<ParticleDefinition> parseParticleDefinition(std::string_view text,
                                                          std::string* error) {
    const auto fail = [&](std::string why) -> std::optional<ParticleDefinition> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::string why;
    const auto root = parsePlist(text, &why);
    if (!root) return fail(why);
    if (root->kind != PlistValue::Kind::Dict) return fail("the property list holds no dict");

    ParticleDefinition d;
    Fields f(*root);
    int emitterType = 0;
    // The range of 0 to 1 keeps the cast below to two modes. After a fault emitterType is still 0.
    f.integer("emitterType", emitterType, 0, 1);
    d.mode = static_cast<ParticleDefinition::Mode>(emitterType);
    f.integer("maxParticles", d.maxParticles, 0, kParticleLimit);
    f.number("duration", d.duration);
    f.number("angle", d.angle);
    f.number("angleVariance", d.angleVariance);
    f.number("particleLifespan", d.lifespan);
    f.number("particleLifespanVariance", d.lifespanVariance);
    f.number("startParticleSize", d.startSize);
    f.number("startParticleSizeVariance", d.startSizeVariance);
    f.number("finishParticleSize", d.finishSize);
    f.number("finishParticleSizeVariance", d.finishSizeVariance);
    f.number("rotationStart", d.startSpin);
    f.number("rotationStartVariance", d.startSpinVariance);
    f.number("rotationEnd", d.finishSpin);
    f.number("rotationEndVariance", d.finishSpinVariance);
    // Builds four keys from one prefix: startColor reads startColorRed, startColorGreen,
    // startColorBlue and startColorAlpha.
    const auto color = [&f](const char* prefix, Color4F& c) {
        const std::string p(prefix);
        f.number((p + "Red").c_str(), c.r);
        f.number((p + "Green").c_str(), c.g);
        f.number((p + "Blue").c_str(), c.b);
        f.number((p + "Alpha").c_str(), c.a);
    };
    color("startColor", d.startColor);
    color("startColorVariance", d.startColorVariance);
    color("finishColor", d.finishColor);
    color("finishColorVariance", d.finishColorVariance);
    f.number("sourcePositionx", d.sourcePosition.x);
    f.number("sourcePositiony", d.sourcePosition.y);
    f.number("sourcePositionVariancex", d.positionVariance.x);
    f.number("sourcePositionVariancey", d.positionVariance.y);
    f.number("gravityx", d.gravity.x);
    f.number("gravityy", d.gravity.y);
    f.number("speed", d.speed);
    f.number("speedVariance", d.speedVariance);
    f.number("radialAcceleration", d.radialAccel);
    f.number("radialAccelVariance", d.radialAccelVariance);
    f.number("tangentialAcceleration", d.tangentialAccel);
    f.number("tangentialAccelVariance", d.tangentialAccelVariance);
    f.boolean("rotationIsDir", d.rotationIsDir);
    f.number("maxRadius", d.maxRadius);
    f.number("maxRadiusVariance", d.maxRadiusVariance);
    f.number("minRadius", d.minRadius);
    f.number("minRadiusVariance", d.minRadiusVariance);
    f.number("rotatePerSecond", d.rotatePerSecond);
    f.number("rotatePerSecondVariance", d.rotatePerSecondVariance);
    f.integer("blendFuncSource", d.blendSource, 0, INT_MAX);
    f.integer("blendFuncDestination", d.blendDestination, 0, INT_MAX);
    f.string("textureFileName", d.textureFileName);
    f.texture("textureImageData", d.textureData);
    // A rate in the file wins. Otherwise it is chosen to keep the set full: 100 particles living 2
    // seconds need 50 a second. Without a positive lifespan the default rate stays, which also
    // avoids dividing by zero.
    if (f.has("emissionRate"))
        f.number("emissionRate", d.emissionRate);
    else if (d.lifespan > 0)
        d.emissionRate = static_cast<float>(d.maxParticles) / d.lifespan;
    if (!f.ok()) return fail(f.error());
    return d;
}

// Lowers values that are too high and leaves the rest alone, negative ones included. changed, when
// given, receives a list such as "maxParticles 5000 held to 1000", or an empty string if nothing
// was lowered.
void limitParticleDefinition(ParticleDefinition& d, std::string* changed) {
    // More than a screen full of sparkles shows nothing more, only costs.
    constexpr int kMostParticles = 1000;
    // Longer than any celebration lasts: a particle living longer only piles up.
    constexpr float kLongestLife = 30;
    // Twice the screen's width: larger covers it all the same.
    constexpr float kLargest = 2048;
    std::string what;
    const auto note = [&what](const char* name, double asked, double held) {
        char line[160];
        std::snprintf(line, sizeof line, "%s%s %g held to %g", what.empty() ? "" : ", ", name,
                      asked, held);
        what += line;
    };
    const auto limit = [&note](const char* name, float& v, float most) {
        if (v <= most) return;
        note(name, v, most);
        v = most;
    };
    // Held first, because the ceiling for the emission rate is worked out from the reduced count:
    // 1000 particles allow at most 60000 a second.
    if (d.maxParticles > kMostParticles) {
        note("maxParticles", d.maxParticles, kMostParticles);
        d.maxParticles = kMostParticles;
    }
    // A whole set anew every frame at 60 frames a second is the most that can be seen.
    limit("emissionRate", d.emissionRate, static_cast<float>(d.maxParticles) * 60);
    limit("particleLifespan", d.lifespan, kLongestLife);
    limit("particleLifespanVariance", d.lifespanVariance, kLongestLife);
    limit("startParticleSize", d.startSize, kLargest);
    limit("startParticleSizeVariance", d.startSizeVariance, kLargest);
    limit("finishParticleSize", d.finishSize, kLargest);
    limit("finishParticleSizeVariance", d.finishSizeVariance, kLargest);
    if (changed) *changed = std::move(what);
}

// Gives back a system even when the file is missing or faulty; it then runs on a default
// definition.
std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& file) {
    Assets& assets = Assets::instance();
    // By the file found, its size and time, so that another pack's file of the same name, or
    // the file written anew, is read for itself.
    static std::map<std::string, std::shared_ptr<const ParticleDefinition>> read;
    const auto path = assets.locate(file);
    // The key for a file that was not found starts with a line break, while a found file's key
    // starts with its path, which keeps the two kinds apart.
    std::string key = "\n" + file;
    if (path) {
        // With an error code passed in, a failed query returns a marker value instead of throwing,
        // and a key is still formed.
        std::error_code ec;
        const auto size = std::filesystem::file_size(*path, ec);
        const auto time = std::filesystem::last_write_time(*path, ec);
        key = path->string() + '\n' + std::to_string(size) + '\n' +
              std::to_string(static_cast<long long>(time.time_since_epoch().count()));
    }
    // Systems with the same key share one constant definition. Those made before the file changed
    // keep the one they hold.
    if (const auto it = read.find(key); it != read.end())
        return std::make_unique<ParticleSystem>(file, it->second);
    auto def = std::make_shared<ParticleDefinition>();
    if (const auto bytes = assets.readBytes(file)) {
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        std::string why;
        if (auto parsed = parseParticleDefinition(text, &why)) {
            *def = std::move(*parsed);
            std::string changed;
            // Done before the definition is stored, so later systems find it already limited and
            // the message is not printed again for the same key.
            limitParticleDefinition(*def, &changed);
            if (!changed.empty())
                std::fprintf(stderr,
                             "mossgrove: particles \"%s\" ask for more than a screen "
                             "shows: %s\n",
                             file.c_str(), changed.c_str());
        } else {
            assets.report(file, why);
        }
    }
    // A missing file is remembered too: it is reported once and never looked for again.
    read[key] = def;
    return std::make_unique<ParticleSystem>(file, std::move(def));
}

// Wraps the definition as given: the limits applied in create are not applied on this path.
ParticleSystem::ParticleSystem(std::string file, ParticleDefinition def)
    : ParticleSystem(std::move(file), std::make_shared<const ParticleDefinition>(std::move(def))) {}

// A null definition is replaced by a default one, so the other methods can use def_ without
// testing it.
ParticleSystem::ParticleSystem(std::string file, std::shared_ptr<const ParticleDefinition> def)
    : file_(std::move(file)),
      def_(def ? std::move(def) : std::make_shared<const ParticleDefinition>()) {
    setDrawn(Drawn::Particles);
    // A push drawn from nothing is exactly zero for every particle.
    const ParticleDefinition& d = *def_;
    // Either a base or a variance can give a particle some push, so all four must be zero before
    // advance may skip that work.
    pushed_ = d.radialAccel != 0 || d.radialAccelVariance != 0 || d.tangentialAccel != 0 ||
              d.tangentialAccelVariance != 0;
}

// Maps stored particle positions into the node's own space. It has to mirror the choice of origin
// in emit: Free stores world positions, Relative the parent's, Grouped the node's own.
Affine ParticleSystem::particleSpace() const {
    switch (positionType_) {
    case PositionType::Free:
        return worldToNodeTransform();
    case PositionType::Relative:
        return nodeToParentTransform().inverse();
    case PositionType::Grouped:
        break;
    }
    return Affine::identity();
}

// Ends emission only; living particles run out their time. The saved fraction of an interval is
// dropped so that it does not count towards a later start.
void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    // These three go together: a particle left over would have a born index into steps that are
    // gone, and live_ would no longer match.
    particles_.clear();
    steps_.clear();
    live_ = 0;
}

void ParticleSystem::onEnter() {
    // The base call marks the node and its children as running; without it they would stay out of
    // the scene.
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::emit() {
    Random& random = Director::instance().random();
    // Every draw happens, in this order, whatever the definition holds: a seed then gives the
    // same particles on every run.
    const auto vary = [&random](float base, float variance) {
        return base + variance * random.signedUnit();
    };
    const ParticleDefinition& d = *def_;
    Particle p;
    p.timeToLive = std::max(0.0f, vary(d.lifespan, d.lifespanVariance));
    const float offsetX = vary(0, d.positionVariance.x);
    const float offsetY = vary(0, d.positionVariance.y);

    // One statement for each channel fixes the order of the draws, which function arguments would
    // leave to the compiler.
    const auto colour = [&vary](const Color4F& base, const Color4F& variance) {
        Color4F c;
        c.r = clamp01(vary(base.r, variance.r));
        c.g = clamp01(vary(base.g, variance.g));
        c.b = clamp01(vary(base.b, variance.b));
        c.a = clamp01(vary(base.a, variance.a));
        return c;
    };
    const Color4F start = colour(d.startColor, d.startColorVariance);
    const Color4F finish = colour(d.finishColor, d.finishColorVariance);

    const float startSize = std::max(0.0f, vary(d.startSize, d.startSizeVariance));
    const float finishDraw = vary(d.finishSize, d.finishSizeVariance);
    // A finish size of exactly -1 means the particle keeps its start size. finishDraw is taken
    // regardless, so the random sequence does not shift.
    const float finishSize = d.finishSize == -1 ? startSize : std::max(0.0f, finishDraw);
    const float startSpin = vary(d.startSpin, d.startSpinVariance);
    const float finishSpin = vary(d.finishSpin, d.finishSpinVariance);
    const float angle = vary(d.angle, d.angleVariance);

    Vec2 origin = d.sourcePosition;
    if (positionType_ == PositionType::Free)
        origin = convertToWorldSpace(d.sourcePosition);
    else if (positionType_ == PositionType::Relative)
        origin = nodeToParentTransform().apply(d.sourcePosition);
    // startPos leaves out the random offset, so radial push and orbit are measured from the
    // emitter's source and not from the particle's own first position.
    p.startPos = origin;
    p.pos = origin + Vec2{offsetX, offsetY};

    const float life = p.timeToLive;
    // Change for each second of life: from 10 to 30 over 4 seconds is 5. A particle with no life
    // gets 0 instead of a division by zero.
    const auto perSecond = [life](float from, float to) {
        return life > 0 ? (to - from) / life : 0;
    };
    p.color = start;
    p.deltaColor = {perSecond(start.r, finish.r), perSecond(start.g, finish.g),
                    perSecond(start.b, finish.b), perSecond(start.a, finish.a)};
    p.size = startSize;
    p.deltaSize = perSecond(startSize, finishSize);
    p.rotation = startSpin;
    p.deltaRotation = perSecond(startSpin, finishSpin);

    if (d.mode == ParticleDefinition::Mode::Gravity) {
        const float speed = vary(d.speed, d.speedVariance);
        p.radialAccel = vary(d.radialAccel, d.radialAccelVariance);
        p.tangentialAccel = vary(d.tangentialAccel, d.tangentialAccelVariance);
        p.dir = Vec2{std::cos(angle / kDegrees), std::sin(angle / kDegrees)} * speed;
        // The sign is turned because atan2 counts counterclockwise while positive degrees in
        // Affine::rotation turn clockwise: a heading straight up, 90 degrees, is stored as -90.
        if (d.rotationIsDir) p.rotation = -std::atan2(p.dir.y, p.dir.x) * kDegrees;
    } else {
        // The particle starts at the maximum radius and reaches the minimum at the end of its
        // life. This branch makes three draws, as the other does, and replaces the offset position
        // set above.
        const float startRadius = vary(d.maxRadius, d.maxRadiusVariance);
        const float endRadius = vary(d.minRadius, d.minRadiusVariance);
        p.degreesPerSecond = vary(d.rotatePerSecond, d.rotatePerSecondVariance);
        p.angle = angle;
        p.radius = startRadius;
        p.deltaRadius = perSecond(startRadius, endRadius);
        p.pos =
            p.startPos + Vec2{std::cos(angle / kDegrees), std::sin(angle / kDegrees)} * startRadius;
    }
    // Dropped only here, after all the draws, so a particle without life uses up as many random
    // numbers as any other.
    if (p.timeToLive <= 0) return;
    // Points at the step that update records right after emission, so a new particle moves by the
    // frame it was made in.
    p.born = static_cast<std::uint32_t>(steps_.size());
    particles_.push_back(p);
    ++live_;
}

void ParticleSystem::update(float dt) {
    // A spent burst stays among its parent's children as the game leaves it: nothing to do.
    if (isSpent()) return;
    const ParticleDefinition& def = *def_;
    // A negative count is raised to 0 first; converted directly it would become an enormous limit.
    const auto cap = static_cast<std::size_t>(std::max(0, def.maxParticles));
    if (active_ && def.emissionRate > 0) {
        const float interval = 1.0f / def.emissionRate;
        // Time is saved only while there is room, so a full system does not build up a backlog to
        // release at once. At 50 a second the interval is 0.02, and a frame of 0.05 emits two and
        // carries about 0.01 over.
        if (live_ < cap) emitCounter_ += dt;
        while (live_ < cap && emitCounter_ >= interval) {
            emit();
            emitCounter_ -= interval;
        }
    }
    if (active_) {
        elapsed_ += dt;
        // Checked after emission, so a duration of 0 still gets one frame of particles. A negative
        // duration does not end by itself.
        if (def.duration >= 0 && elapsed_ >= def.duration) stopSystem();
    }

    steps_.push_back(dt);
    for (Particle& p : particles_) {
        // Skipping those already dead means live_ is lowered once for each particle, in the frame
        // its time runs out.
        if (p.timeToLive <= 0) continue;
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) --live_;
    }
    // With nobody left to replay the steps they can be forgotten, and the next particle starts
    // again at index 0.
    if (live_ == 0) {
        particles_.clear();
        steps_.clear();
        return;
    }
    // The dead are let go once they outnumber the living, so that each costs its removal
    // about once; the steps put off are held to some seventeen seconds' worth.
    if (particles_.size() - live_ > std::max<std::size_t>(live_, 16)) dropTheDead();
    if (steps_.size() >= 1024) catchUp();
}

// The survivors keep their order and their born indexes, since steps_ is not touched. With 100
// living this runs at 101 dead; with 5 living, at 17.
void ParticleSystem::dropTheDead() {
    std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= 0; });
}

// Brings the living particles up to the present and closes the gaps left by the dead. live_ stays
// as it is, because update has already taken the dead off. A second call with no new step moves
// nothing.
void ParticleSystem::catchUp() const {
    std::size_t kept = 0;
    const std::size_t count = particles_.size(), steps = steps_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Particle& p = particles_[i];
        if (p.timeToLive <= 0) continue;
        // Steps are replayed one by one with their own lengths; a single step of their sum would
        // give other positions, as velocity changes along the way.
        for (std::size_t k = p.born; k < steps; ++k)
            advance(p, steps_[k]);
        p.born = 0;
        // kept does not pass i, so a particle still to be read is not overwritten.
        if (kept != i) particles_[kept] = p;
        ++kept;
    }
    particles_.resize(kept);
    steps_.clear();
}

// Moves one particle by one step. Its remaining time is left alone, because update has already
// counted it down.
void ParticleSystem::advance(Particle& p, float dt) const {
    const ParticleDefinition& def = *def_;
    const bool gravity = def.mode == ParticleDefinition::Mode::Gravity;
    if (gravity) {
        // Radial pushes away from where the particle was born; tangential turns about it.
        // With neither, their sum is a zero that leaves gravity as it is.
        Vec2 accel = def.gravity;
        if (pushed_) {
            Vec2 radial = p.pos - p.startPos;
            const float len = std::hypot(radial.x, radial.y);
            // A particle exactly at its start has no direction, so the push is zero there instead
            // of a division by zero.
            radial = len > 0 ? radial * (1.0f / len) : Vec2{};
            // The radial direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
            const Vec2 tangential{-radial.y, radial.x};
            accel = radial * p.radialAccel + tangential * p.tangentialAccel + def.gravity;
        }
        // Velocity changes before position: from rest under a gravity of -10, a step of 0.5 gives
        // a speed of -5 and a drop of 2.5 at once.
        p.dir = p.dir + accel * dt;
        p.pos = p.pos + p.dir * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // Worked out afresh from angle and radius, so rounding errors do not add up in the
        // position itself.
        p.pos = p.startPos +
                Vec2{std::cos(p.angle / kDegrees), std::sin(p.angle / kDegrees)} * p.radius;
    }
    p.color = {clamp01(p.color.r + p.deltaColor.r * dt), clamp01(p.color.g + p.deltaColor.g * dt),
               clamp01(p.color.b + p.deltaColor.b * dt), clamp01(p.color.a + p.deltaColor.a * dt)};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    // Here the heading replaces the rotation outright, so the spin rate from the definition has no
    // effect.
    if (gravity && def.rotationIsDir)
        p.rotation = -std::atan2(p.dir.y, p.dir.x) * kDegrees;
    else
        p.rotation += p.deltaRotation * dt;
}

} // namespace engine
