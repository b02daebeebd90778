// Speaks one of the game's lines into the pack, as 16-bit mono PCM WAV at 22050 Hz, with
// Debian's speech synthesiser and its HTS US English voice.
//
//   voice --check                   says in one line which Debian packages are missing
//   voice SPOKEN_FILE OUT_WAV       SPOKEN_FILE: see assets/voices/
//
// The voice is trimmed to its words, paced to fit the line's time ("within:"), and mastered to
// the effects' loudness, so it sits with the taps and sparkles at one volume. The synthesiser
// gives the same samples for the same text, and everything after it is plain arithmetic, so the
// same text gives the same bytes.
#include "tools/wav_file.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 22050;
constexpr const char* kPackages = "festival festvox-us-slt-hts";
constexpr const char* kVoiceFile =
    "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/festvox/cmu_us_slt_arctic_hts.scm";

// The effects (tap, sparkle, click) peak at 0.8 of full scale, and while they sound their
// 20 ms windows average 0.19 to 0.27 RMS (-12.7 dB on average); the voice is brought there too.
constexpr double kCeiling = 0.8;
constexpr double kTargetRms = 0.23;
// A window counts as sounding when it is louder than this share of the loudest one.
constexpr double kSounding = 0.05;

// A little air before the first word and after the last.
constexpr double kLeadIn = 0.04, kTail = 0.12;

int fail(const std::string& why) {
    std::cerr << "voice: " << why << "\n";
    return 1;
}

std::optional<fs::path> onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const fs::path p = fs::path(dir.empty() ? "." : dir) / program;
        if (::access(p.c_str(), X_OK) == 0) return p;
    }
    return std::nullopt;
}

bool synthesiserThere() {
    return onPath("text2wave") && fs::exists(kVoiceFile);
}

std::string missingLine() {
    return std::string("the speech synthesiser or its voice is missing: install the Debian "
                       "packages ") +
           kPackages + " (apt-get install " + kPackages + ")";
}

struct Spoken {
    std::string says;
    double within = 0; // seconds; 0: as long as it takes
    double rate = 1;   // the voice's pace, below 1 slower
};

std::optional<Spoken> readSpoken(const fs::path& p, std::string& error) {
    std::ifstream in(p);
    if (!in) {
        error = "cannot open " + p.string();
        return std::nullopt;
    }
    Spoken s;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string key = line.substr(0, colon);
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        if (key == "says")
            s.says = value;
        else if (key == "within")
            s.within = std::atof(value.c_str());
        else if (key == "rate")
            s.rate = std::atof(value.c_str());
    }
    if (s.says.empty() || s.rate <= 0) {
        error = p.string() + ": no \"says:\" line, or a rate that is not above 0";
        return std::nullopt;
    }
    return s;
}

std::uint32_t le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The samples of a 16-bit mono PCM WAV at kRate, as festival writes it.
std::optional<std::vector<double>> readWav(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    const std::vector<unsigned char> b{std::istreambuf_iterator<char>(in),
                                       std::istreambuf_iterator<char>()};
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return std::nullopt;
    bool formatOk = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        const std::size_t size = le32(&b[at + 4]);
        const std::size_t body = at + 8;
        if (body + size > b.size()) return std::nullopt;
        if (id == "fmt " && size >= 16)
            formatOk = (b[body] | b[body + 1] << 8) == 1 && (b[body + 2] | b[body + 3] << 8) == 1 &&
                       le32(&b[body + 4]) == kRate && (b[body + 14] | b[body + 15] << 8) == 16;
        if (id == "data") {
            if (!formatOk) return std::nullopt;
            std::vector<double> s(size / 2);
            for (std::size_t i = 0; i < s.size(); ++i)
                s[i] =
                    static_cast<std::int16_t>(b[body + 2 * i] | b[body + 2 * i + 1] << 8) / 32768.0;
            return s;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

// Runs festival's text2wave on `text` at pace `rate` (the HTS engine's own speed: this voice's
// durations come from its models, so the pace is set there, not by festival's duration stretch).
std::optional<std::vector<double>> speak(const std::string& text, double rate,
                                         const fs::path& work) {
    const fs::path in = work / "line.txt", out = work / "line.wav";
    std::ofstream(in) << text << "\n";
    std::ostringstream pace;
    pace.imbue(std::locale::classic());
    pace << "(set! hts_engine_params (append hts_engine_params (list (list \"-r\" " << rate
         << "))))";
    std::vector<std::string> args{"text2wave",
                                  "-eval",
                                  "(voice_cmu_us_slt_arctic_hts)",
                                  "-eval",
                                  pace.str(),
                                  "-F",
                                  std::to_string(kRate),
                                  "-otype",
                                  "riff",
                                  in.string(),
                                  "-o",
                                  out.string()};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "text2wave", nullptr, nullptr, argv.data(), environ) != 0)
        return std::nullopt;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return readWav(out);
}

std::vector<double> windowRms(const std::vector<double>& s) {
    const std::size_t n = kRate / 50;
    std::vector<double> out;
    for (std::size_t i = 0; i + n <= s.size(); i += n) {
        double sum = 0;
        for (std::size_t j = i; j < i + n; ++j)
            sum += s[j] * s[j];
        out.push_back(std::sqrt(sum / static_cast<double>(n)));
    }
    return out;
}

// The loudness while it sounds: the RMS over the windows that are not silence.
double soundingRms(const std::vector<double>& s) {
    const std::vector<double> w = windowRms(s);
    const double loudest = w.empty() ? 0 : *std::max_element(w.begin(), w.end());
    double sum = 0;
    int count = 0;
    for (double v : w)
        if (v > kSounding * loudest) {
            sum += v * v;
            ++count;
        }
    return count ? std::sqrt(sum / count) : 0;
}

// Cuts the silence the synthesiser leaves round the words, keeping a little air, with short
// fades so it starts and stops at silence.
std::vector<double> trim(const std::vector<double>& s) {
    double peak = 0;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    const double floor = 0.02 * peak;
    std::size_t first = 0, last = s.size();
    while (first < s.size() && std::abs(s[first]) <= floor)
        ++first;
    while (last > first && std::abs(s[last - 1]) <= floor)
        --last;
    const auto lead = static_cast<std::size_t>(kLeadIn * kRate);
    const auto tail = static_cast<std::size_t>(kTail * kRate);
    first = first > lead ? first - lead : 0;
    last = std::min(s.size(), last + tail);
    std::vector<double> out(s.begin() + static_cast<std::ptrdiff_t>(first),
                            s.begin() + static_cast<std::ptrdiff_t>(last));
    const std::size_t fadeIn = kRate / 100, fadeOut = kRate / 25;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double in = std::min(1.0, static_cast<double>(i) / fadeIn);
        const double outF = std::min(1.0, static_cast<double>(out.size() - 1 - i) / fadeOut);
        out[i] *= in * outF;
    }
    return out;
}

// The least of `v` over [i - reach, i + reach] for every i, in one sweep (the sanitizer build
// speaks every line anew, so this stays linear).
std::vector<double> windowMin(const std::vector<double>& v, std::size_t reach) {
    std::vector<double> out(v.size());
    std::deque<std::size_t> rising; // where the window's candidates are, their values rising
    std::size_t next = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        for (const std::size_t hi = std::min(v.size(), i + reach + 1); next < hi; ++next) {
            while (!rising.empty() && v[rising.back()] >= v[next])
                rising.pop_back();
            rising.push_back(next);
        }
        while (rising.front() + reach < i)
            rising.pop_front();
        out[i] = v[rising.front()];
    }
    return out;
}

// Brings the voice to the effects' loudness. Speech has sharper peaks than the effects for the
// same loudness, so a limiter holds them under the ceiling: the gain each sample may have is
// spread over 5 ms each side and smoothed over 5 ms, so it dips round a peak without a click.
std::vector<double> master(const std::vector<double>& s) {
    const std::size_t reach = kRate / 200, half = reach / 2;
    std::vector<double> out = s, allowed(s.size()), sums(s.size() + 1, 0.0);
    double gain = kTargetRms / std::max(1e-9, soundingRms(s));
    for (int pass = 0; pass < 6; ++pass) {
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double v = std::abs(s[i]) * gain;
            allowed[i] = v > kCeiling ? kCeiling / v : 1.0;
        }
        const std::vector<double> held = windowMin(allowed, reach);
        for (std::size_t i = 0; i < s.size(); ++i)
            sums[i + 1] = sums[i] + held[i];
        // A mean over a window no wider than the hold keeps every peak under the ceiling.
        for (std::size_t i = 0; i < s.size(); ++i) {
            const std::size_t lo = i > half ? i - half : 0, hi = std::min(s.size(), i + half + 1);
            out[i] = s[i] * gain * (sums[hi] - sums[lo]) / static_cast<double>(hi - lo);
        }
        gain *= kTargetRms / std::max(1e-9, soundingRms(out));
    }
    return out;
}

double seconds(const std::vector<double>& s) {
    return static_cast<double>(s.size()) / kRate;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--check")
        return synthesiserThere() ? 0 : fail(missingLine());
    if (argc != 3) {
        std::cerr << "usage: voice --check | voice SPOKEN_FILE OUT_WAV\n";
        return 1;
    }
    if (!synthesiserThere()) return fail(missingLine());
    std::string error;
    const auto spoken = readSpoken(argv[1], error);
    if (!spoken) return fail(error);

    // festival keeps its own scratch files in TMPDIR; ours go in a folder of our own.
    std::string pattern = (fs::temp_directory_path() / "mossgrove-voice-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return fail("cannot make a scratch folder");
    const fs::path work = pattern;

    // Spoken at its own pace; a line that runs past its time is spoken again quicker, by the
    // share it ran over (the engine's pace scales the words' length, not the air round them).
    double rate = spoken->rate;
    std::vector<double> words;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const auto raw = speak(spoken->says, rate, work);
        if (!raw || raw->empty()) {
            fs::remove_all(work);
            return fail("festival could not speak " + std::string(argv[1]));
        }
        words = trim(*raw);
        if (spoken->within <= 0 || seconds(words) <= spoken->within) break;
        const double air = kLeadIn + kTail;
        rate *= (seconds(words) - air) / (spoken->within - air) * 1.01;
    }
    fs::remove_all(work);
    if (spoken->within > 0 && seconds(words) > spoken->within)
        return fail(std::string(argv[1]) + " does not fit in " + std::to_string(spoken->within) +
                    " s");
    if (!wav::writeMono(argv[2], master(words), kRate))
        return fail(std::string("cannot write ") + argv[2]);
    return 0;
}
