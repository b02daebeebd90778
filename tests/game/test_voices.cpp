// The spoken lines in the built pack: one for every line the game shows, saying that line's
// words, each story line done within the story's 5 s, and each as loud as the effects without
// being clipped.
#include "game/menus/setting_panel.h"
#include "game/menus/story_view.h"
#include "pack_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace pack_support;

namespace {

struct Line {
    std::string name; // as the game asks for it
    std::string shown;
    bool story;
};

// The exit popup's question is drawn into its picture: the manifest's recipe holds it.
std::string exitQuestion() {
    for (const auto& e : ofKind("picture"))
        if (e.name == "Exit_Popup.png") {
            const auto w = e.words(2);
            std::string text;
            for (std::size_t i = 1; i < w.size(); ++i)
                text += (i > 1 ? " " : "") + w[i];
            return text;
        }
    return {};
}

std::vector<Line> gameLines() {
    std::vector<Line> out;
    for (int level = 1; level <= 11; ++level)
        out.push_back(
            {"Voice_Story" + std::to_string(level) + ".wav", StoryView::storyLine(level), true});
    out.push_back({"Voice_Pause.wav", SettingPanel::kPauseQuestion, false});
    out.push_back({"Voice_Exit.wav", exitQuestion(), false});
    return out;
}

// Words as they are heard: case aside, an apostrophe dropped, any other mark parts words.
std::vector<std::string> words(const std::string& text) {
    std::string flat;
    for (const char c : text) {
        if (c == '\'') continue;
        flat += std::isalnum(static_cast<unsigned char>(c))
                    ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                    : ' ';
    }
    std::istringstream in(flat);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

const std::string kVoices = std::string(MOSSGROVE_SOURCE_DIR) + "/assets/voices/";

std::string field(const std::string& file, const std::string& key) {
    std::ifstream in(kVoices + file);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(key + ":")) {
            const auto at = line.find_first_not_of(' ', key.size() + 1);
            return at == std::string::npos ? std::string{} : line.substr(at);
        }
    return {};
}

// Undoes the listed spoken-only rewordings: each SPOKEN run of words back to its SHOWN one.
std::vector<std::string> asShown(std::vector<std::string> spoken) {
    std::ifstream in(kVoices + "rewordings.txt");
    for (std::string line; std::getline(in, line);) {
        const auto tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
        const auto shown = words(line.substr(0, tab)), said = words(line.substr(tab + 1));
        for (auto it = spoken.begin();
             (it = std::search(it, spoken.end(), said.begin(), said.end())) != spoken.end();) {
            it = spoken.insert(spoken.erase(it, it + static_cast<std::ptrdiff_t>(said.size())),
                               shown.begin(), shown.end());
            it += static_cast<std::ptrdiff_t>(shown.size());
        }
    }
    return spoken;
}

std::string stem(const std::string& name) {
    return name.substr(0, name.rfind('.'));
}

struct Pcm {
    int rate = 0;
    std::vector<double> s;
    double seconds() const { return rate ? static_cast<double>(s.size()) / rate : 0; }
};

// The samples of one of the pack's 16-bit mono WAVs (their format is checked with every sound).
Pcm pcm(const std::string& name) {
    const auto b = bytesOf(name);
    Pcm out;
    if (b.size() < 44) return out;
    out.rate = static_cast<int>(b[24] | b[25] << 8 | b[26] << 16 | b[27] << 24);
    for (std::size_t i = 44; i + 1 < b.size(); i += 2)
        out.s.push_back(static_cast<std::int16_t>(b[i] | b[i + 1] << 8) / 32768.0);
    return out;
}

// The loudness while it sounds: the RMS over its 20 ms windows louder than -26 dB of the
// loudest one.
double soundingRms(const Pcm& p) {
    const std::size_t n = static_cast<std::size_t>(p.rate / 50);
    std::vector<double> w;
    for (std::size_t i = 0; n && i + n <= p.s.size(); i += n) {
        double sum = 0;
        for (std::size_t j = i; j < i + n; ++j)
            sum += p.s[j] * p.s[j];
        w.push_back(std::sqrt(sum / static_cast<double>(n)));
    }
    const double loudest = w.empty() ? 0 : *std::max_element(w.begin(), w.end());
    double sum = 0;
    int count = 0;
    for (double v : w)
        if (v > 0.05 * loudest) {
            sum += v * v;
            ++count;
        }
    return count ? std::sqrt(sum / count) : 0;
}

double dB(double v) {
    return 20 * std::log10(std::max(v, 1e-9));
}

} // namespace

// Ties the voices to the game's own texts: a line changed in the game and not in its voice, or
// a voice that says other words than its line, fails here.
TEST(Voices, EveryLineTheGameShowsIsSpokenWithItsOwnWords) {
    for (const Line& line : gameLines()) {
        SCOPED_TRACE(line.name);
        ASSERT_FALSE(words(line.shown).empty());
        const auto indexed = packIndex().find(line.name);
        ASSERT_NE(indexed, packIndex().end()) << "the pack has no voice of that name";
        EXPECT_EQ(indexed->second, "sounds/" + line.name);
        const std::string file = stem(line.name) + ".txt";
        EXPECT_EQ(words(field(file, "shows")), words(line.shown));
        EXPECT_EQ(asShown(words(field(file, "says"))), words(line.shown));
        // A story line fits its bubble; a question waits for the player.
        EXPECT_EQ(!field(file, "within").empty(), line.story);
    }
}

TEST(Voices, StoryLinesEndWithinTheStoryAndAllAreAsLoudAsTheEffectsUnclipped) {
    double effects = 0;
    const char* effectNames[] = {"Tap.mp3", "particles_sparkle_small 2.mp3", "click_btn.mp3"};
    for (const char* e : effectNames)
        effects += dB(soundingRms(pcm(e))) / std::size(effectNames);
    for (const Line& line : gameLines()) {
        SCOPED_TRACE(line.name);
        const Pcm p = pcm(line.name);
        ASSERT_GT(p.rate, 0);
        EXPECT_GT(p.seconds(), 0.5);
        if (line.story) {
            EXPECT_LE(p.seconds(), 5.0);
        }
        EXPECT_NEAR(dB(soundingRms(p)), effects, 2.0);
        // Clipped: samples stuck at full scale. The effects peak at 0.8 of it; so does the voice.
        double peak = 0;
        int atTop = 0;
        for (double v : p.s) {
            peak = std::max(peak, std::abs(v));
            atTop += std::abs(v) >= 0.99;
        }
        EXPECT_EQ(atTop, 0);
        EXPECT_LE(peak, 0.81);
        // It starts and ends at silence, so it does not click in or out.
        EXPECT_LT(std::abs(p.s.front()), 0.01);
        EXPECT_LT(std::abs(p.s.back()), 0.01);
    }
}
