// Renders the pack's sounds from the recipes named in the manifest, as 16-bit mono PCM WAV.
//
//   synth MANIFEST OUT_DIR
#include "tools/manifest.h"
#include "tools/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double kTau = 6.283185307179586;

struct Sound {
    int rate;
    std::vector<double> s;

    Sound(int r, double seconds) : rate(r), s(static_cast<std::size_t>(seconds * r), 0.0) {}
    double seconds() const { return static_cast<double>(s.size()) / rate; }
};

double midiHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Deterministic noise, so a rebuild gives the same bytes.
struct Noise {
    std::uint32_t x = 0x9e3779b9u;
    double next() {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return static_cast<double>(x) / 2147483648.0 - 1.0;
    }
};

// Adds `voice(t)` from `start` for `length` seconds, faded in over a few milliseconds and out
// over the last `fadeOut` seconds so every note starts and stops at silence.
void add(Sound& out, double start, double length, double gain,
         const std::function<double(double)>& voice, double fadeOut = 0.03) {
    const auto first = static_cast<std::size_t>(start * out.rate);
    const auto count = static_cast<std::size_t>(length * out.rate);
    for (std::size_t i = 0; i < count && first + i < out.s.size(); ++i) {
        const double t = static_cast<double>(i) / out.rate;
        const double in = std::min(1.0, t / 0.004);
        const double left = length - t;
        const double fade = std::clamp(left / fadeOut, 0.0, 1.0);
        out.s[first + i] += gain * in * fade * voice(t);
    }
}

double bell(double f, double t) {
    return std::sin(kTau * f * t) * std::exp(-t / 0.35) +
           0.4 * std::sin(kTau * f * 2.76 * t) * std::exp(-t / 0.15) +
           0.2 * std::sin(kTau * f * 5.4 * t) * std::exp(-t / 0.08);
}

double musicBox(double f, double t) {
    return (std::sin(kTau * f * t) + 0.22 * std::sin(kTau * 2 * f * t) +
            0.08 * std::sin(kTau * 4 * f * t) * std::exp(-t / 0.1)) *
           std::exp(-t / 0.9);
}

double brass(double f, double t, double held) {
    const double vib = 1 + 0.004 * std::sin(kTau * 5.5 * t) * std::min(1.0, t / 0.25);
    const double bright = 0.35 + 0.65 * std::exp(-t / 0.12);
    double v = 0;
    for (int n = 1; n <= 6; ++n)
        v += std::sin(kTau * f * n * vib * t) / n * std::pow(bright, n - 1);
    return v * (held > 0 ? std::exp(-t / held) : 1);
}

Sound tap() {
    Sound out(44100, 0.16);
    Noise noise;
    double lp = 0;
    add(out, 0, 0.16, 0.9, [](double t) {
        // A soft wooden boop: a short downward glide.
        const double f = 380 + 140 * std::exp(-t / 0.02);
        return std::sin(kTau * f * t) * std::exp(-t / 0.035);
    });
    add(out, 0, 0.02, 0.25, [&](double t) {
        lp += 0.25 * (noise.next() - lp);
        return lp * std::exp(-t / 0.004);
    });
    return out;
}

Sound click() {
    Sound out(44100, 0.07);
    Noise noise;
    add(out, 0, 0.07, 0.8, [](double t) {
        return (std::sin(kTau * 1250 * t) + 0.5 * std::sin(kTau * 2500 * t)) * std::exp(-t / 0.009);
    });
    add(out, 0, 0.015, 0.35, [&](double t) { return noise.next() * std::exp(-t / 0.003); });
    return out;
}

Sound sparkle() {
    Sound out(44100, 0.8);
    const int notes[] = {84, 88, 91, 93, 96};
    for (int i = 0; i < 5; ++i) {
        const double f = midiHz(notes[i]);
        add(
            out, 0.055 * i, 0.8 - 0.055 * i - 0.01, 0.5 - 0.05 * i,
            [f](double t) { return bell(f, t); }, 0.15);
    }
    return out;
}

Sound fanfare() {
    Sound out(44100, 1.7);
    const int run[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) {
        const double f = midiHz(run[i]);
        add(
            out, 0.13 * i, 0.12, 0.45, [f](double t) { return brass(f, t, 0); }, 0.03);
    }
    for (int n : {72, 76, 79, 84}) {
        const double f = midiHz(n);
        add(
            out, 0.39, 1.3, 0.3, [f](double t) { return brass(f, t, 0.9); }, 0.4);
    }
    return out;
}

// --- The background music -------------------------------------------------------------------
//
// A calm waltz of 48 bars (about 80 s) in six sections of eight: the tune (A), the tune again
// with a bell answering it (A'), a middle tune on a soft flute over broken chords (B), the tune
// with the flute doubling it, a quieter low tune (C), and the tune once more, ending on the
// chord that leads back to its start. The piece is drawn on a ring of samples: a note still
// sounding at the end carries on at the beginning, so the loop has no seam to click at.

struct Note {
    double beat, beats; // from the section's start
    int midi;
};

struct Section {
    int chords[8][3]; // bass, then two chord notes, per bar
    std::vector<Note> tune;
};

// Adds `voice` on the ring: past the end it wraps round to the start.
void addLooped(Sound& out, double start, double length, double gain,
               const std::function<double(double)>& voice, double attack = 0.004,
               double fadeOut = 0.1) {
    const auto first = static_cast<std::size_t>(start * out.rate);
    const auto count = static_cast<std::size_t>(length * out.rate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / out.rate;
        const double in = std::min(1.0, t / attack);
        const double fade = std::clamp((length - t) / fadeOut, 0.0, 1.0);
        out.s[(first + i) % out.s.size()] += gain * in * fade * voice(t);
    }
}

double flute(double f, double t) {
    const double vib = 1 + 0.006 * std::sin(kTau * 4.8 * t) * std::min(1.0, t / 0.4);
    return (std::sin(kTau * f * vib * t) + 0.18 * std::sin(kTau * 2 * f * vib * t) +
            0.05 * std::sin(kTau * 3 * f * vib * t)) *
           (0.75 + 0.25 * std::exp(-t / 0.6));
}

double pluckedBass(double f, double t) {
    return (std::sin(kTau * f * t) + 0.3 * std::sin(kTau * 2 * f * t) +
            0.1 * std::sin(kTau * 3 * f * t) * std::exp(-t / 0.15)) *
           std::exp(-t / 0.9);
}

double pad(double f, double t) {
    return std::sin(kTau * f * t) + 0.12 * std::sin(kTau * 2.003 * f * t);
}

const std::vector<Note>& tuneA() {
    static const std::vector<Note> n{
        {0, 2, 76},  {2, 1, 79},  {3, 1, 81},  {4, 1, 79},  {5, 1, 76},  {6, 2, 77},
        {8, 1, 81},  {9, 3, 79},  {12, 1, 76}, {13, 1, 74}, {14, 1, 72}, {15, 2, 74},
        {17, 1, 76}, {18, 1, 77}, {19, 1, 76}, {20, 1, 74}, {21, 3, 72}};
    return n;
}

// The same opening, turning at its fifth bar to end on the chord before the tune.
const std::vector<Note>& tuneA2() {
    static const std::vector<Note> n{
        {0, 2, 76},  {2, 1, 79},  {3, 1, 81},  {4, 1, 79},  {5, 1, 76},  {6, 2, 77},
        {8, 1, 81},  {9, 3, 79},  {12, 1, 81}, {13, 1, 79}, {14, 1, 77}, {15, 2, 76},
        {17, 1, 74}, {18, 1, 76}, {19, 1, 77}, {20, 1, 74}, {21, 3, 79}};
    return n;
}

const std::vector<Note>& tuneB() {
    static const std::vector<Note> n{
        {0, 2, 81},  {2, 1, 84},  {3, 1, 83},  {4, 1, 81},  {5, 1, 79},  {6, 2, 77},
        {8, 1, 81},  {9, 3, 79},  {12, 1, 76}, {13, 1, 77}, {14, 1, 79}, {15, 2, 81},
        {17, 1, 77}, {18, 1, 76}, {19, 1, 74}, {20, 1, 76}, {21, 3, 79}};
    return n;
}

const std::vector<Note>& tuneC() {
    static const std::vector<Note> n{
        {0, 3, 72},  {3, 2, 71},  {5, 1, 72},  {6, 3, 69},  {9, 3, 67},  {12, 1, 65}, {13, 1, 69},
        {14, 1, 72}, {15, 2, 76}, {17, 1, 74}, {18, 1, 72}, {19, 1, 74}, {20, 1, 71}, {21, 3, 72}};
    return n;
}

Sound backgroundLoop() {
    constexpr double beat = 0.55;
    constexpr int kSections = 6;
    const int tonic[8][3] = {{48, 64, 67}, {45, 64, 69}, {41, 65, 69}, {48, 64, 67},
                             {45, 64, 69}, {43, 62, 67}, {50, 65, 69}, {48, 64, 67}};
    const int turn[8][3] = {{48, 64, 67}, {45, 64, 69}, {41, 65, 69}, {48, 64, 67},
                            {41, 65, 69}, {48, 64, 67}, {50, 65, 69}, {43, 62, 71}};
    const int middle[8][3] = {{41, 65, 69}, {40, 64, 67}, {38, 65, 69}, {48, 64, 67},
                              {45, 64, 69}, {41, 65, 69}, {38, 65, 69}, {43, 62, 71}};
    const int low[8][3] = {{48, 64, 67}, {40, 64, 67}, {45, 64, 69}, {40, 64, 67},
                           {41, 65, 69}, {48, 64, 67}, {43, 62, 65}, {48, 64, 67}};
    struct Part {
        const int (*chords)[3];
        const std::vector<Note>* tune;
        bool flute, bellAnswer, broken, padded;
    };
    const Part parts[kSections] = {
        {tonic, &tuneA(), false, false, false, false}, {turn, &tuneA2(), false, true, false, false},
        {middle, &tuneB(), true, false, true, true},   {tonic, &tuneA(), true, false, false, false},
        {low, &tuneC(), true, false, true, true},      {turn, &tuneA2(), false, true, false, true},
    };
    Sound out(22050, kSections * 24 * beat);
    for (int p = 0; p < kSections; ++p) {
        const Part& part = parts[p];
        const double s0 = p * 24 * beat;
        for (int b = 0; b < 8; ++b) {
            const double t0 = s0 + b * 3 * beat;
            const int* ch = part.chords[b];
            const double bass = midiHz(ch[0]);
            addLooped(
                out, t0, 3 * beat, 0.45, [bass](double t) { return pluckedBass(bass, t); }, 0.01,
                0.2);
            if (part.broken) {
                // Broken chords under the tune: the fifth above the bass, then the chord.
                const int up[3] = {ch[0] + 7, ch[1] - 12, ch[2] - 12};
                for (int k = 0; k < 3; ++k) {
                    const double f = midiHz(up[k]);
                    addLooped(
                        out, t0 + k * beat, beat * 1.6, 0.14,
                        [f](double t) { return musicBox(f, t); }, 0.004, 0.15);
                }
            } else {
                for (int k = 1; k <= 2; ++k)
                    for (int c = 1; c <= 2; ++c) {
                        const double f = midiHz(ch[c] - 12);
                        addLooped(
                            out, t0 + k * beat, beat * 0.9, 0.15,
                            [f](double t) { return musicBox(f, t) * std::exp(-t / 0.3); }, 0.004,
                            0.08);
                    }
            }
            if (part.padded)
                for (int c = 1; c <= 2; ++c) {
                    const double f = midiHz(ch[c] - 12);
                    addLooped(
                        out, t0, 3 * beat + 0.3, 0.05, [f](double t) { return pad(f, t); }, 0.5,
                        0.6);
                }
        }
        for (const Note& n : *part.tune) {
            const double ts = s0 + n.beat * beat, f = midiHz(n.midi);
            if (part.flute) {
                addLooped(
                    out, ts, n.beats * beat * 1.05, 0.3, [f](double t) { return flute(f, t); },
                    0.06, 0.12);
                // With the tune itself, the music box keeps it company an octave down.
                if (part.tune == &tuneA()) {
                    const double lowF = midiHz(n.midi - 12);
                    addLooped(
                        out, ts, n.beats * beat * 1.4, 0.2,
                        [lowF](double t) { return musicBox(lowF, t); }, 0.004, 0.1);
                }
            } else {
                addLooped(
                    out, ts, n.beats * beat * 1.4, 0.42, [f](double t) { return musicBox(f, t); },
                    0.004, 0.1);
            }
        }
        // The bell answers each long note of the tune with a little rising run.
        if (part.bellAnswer)
            for (const Note& n : *part.tune) {
                if (n.beats < 2 || n.beat + n.beats > 24) continue;
                for (int k = 0; k < 3; ++k) {
                    const double f = midiHz(n.midi + 12 + (k == 0 ? 0 : k == 1 ? 3 : 7));
                    addLooped(
                        out, s0 + (n.beat + 1 + k * 0.33) * beat, 1.2, 0.1,
                        [f](double t) { return bell(f, t); }, 0.004, 0.3);
                }
            }
    }
    // Mastered like the effects: a gentle saturation evens out the loudest chords, so the tune
    // sits close to the effects' loudness once it is brought to the same peak.
    double m = 0;
    for (double v : out.s)
        m = std::max(m, std::abs(v));
    if (m > 0)
        for (double& v : out.s)
            v = std::tanh(1.2 * v / m);
    return out;
}

void normalise(Sound& snd, double peak) {
    double m = 0;
    for (double v : snd.s)
        m = std::max(m, std::abs(v));
    if (m > 0)
        for (double& v : snd.s)
            v *= peak / m;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: synth MANIFEST OUT_DIR\n";
        return 1;
    }
    std::string error;
    const auto entries = manifest::read(argv[1], error);
    if (!entries) {
        std::cerr << "synth: " << error << "\n";
        return 1;
    }
    const std::map<std::string, std::function<Sound()>> recipes{
        {"tap", tap},
        {"click", click},
        {"sparkle", sparkle},
        {"fanfare", fanfare},
        {"background_loop", backgroundLoop},
    };
    for (const manifest::Entry& e : *entries) {
        if (e.kind != "sound") continue;
        const std::vector<std::string> recipe = e.words(1);
        // The spoken lines are the voice tool's, one build step each.
        if (!recipe.empty() && recipe[0] == "speak") continue;
        auto it = recipe.empty() ? recipes.end() : recipes.find(recipe[0]);
        if (it == recipes.end()) {
            std::cerr << "synth: " << argv[1] << ":" << e.line << ": unknown recipe for " << e.name
                      << "\n";
            return 1;
        }
        Sound snd = it->second();
        normalise(snd, 0.8);
        const fs::path path = fs::path(argv[2]) / e.fields[0];
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        if (ec || !wav::writeMono(path, snd.s, snd.rate)) {
            std::cerr << "synth: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
