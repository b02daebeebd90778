// The settings file as the game finds it on disk, whatever wrote it. Whatever the store
// makes of a file, a flush and a fresh read give back the very same settings; and any key and
// value the game sets come back from the file unchanged.
//
// The file lives in a folder of its own under TMPDIR: a memory-backed one keeps each flush's
// sync cheap.
#include "engine/settings.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path& scratch() {
    static const fs::path dir = [] {
        std::string t = (fs::temp_directory_path() / "settings-fuzz.XXXXXX").string();
        if (!::mkdtemp(t.data())) std::abort();
        return fs::path(t);
    }();
    return dir;
}

// Equal; a float the same bits, but a NaN only a NaN of the same sign, as its text keeps
// nothing more of it.
bool same(const engine::SettingsStore::Value& a, const engine::SettingsStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        if (std::isnan(*fa)) return std::isnan(fb) && std::signbit(*fa) == std::signbit(fb);
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

void expectSameAfterReading(const engine::SettingsStore& written, const fs::path& file) {
    const engine::SettingsStore read(file);
    const auto& w = written.values();
    const auto& r = read.values();
    if (w.size() != r.size()) std::abort();
    for (auto i = w.begin(), j = r.begin(); i != w.end(); ++i, ++j)
        if (i->first != j->first || !same(i->second, j->second)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path file = scratch() / "settings";
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(scratch(), ec))
        fs::remove_all(e.path(), ec);

    // The input as a file found on disk.
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::SettingsStore found(file);
    // A file the store will not write over is its own business, not a fault.
    if (!found.flush()) return 0;
    expectSameAfterReading(found, file);

    // The input as what the game sets: a key and a text from its two halves, numbers from its
    // first bytes.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string key = bytes.substr(0, size / 2);
    int i = 0;
    float f = 0;
    std::memcpy(&i, bytes.data(), std::min(size, sizeof i));
    std::memcpy(&f, bytes.data(), std::min(size, sizeof f));
    engine::SettingsStore set(file);
    set.setString(key, bytes.substr(size / 2));
    set.setInt(key + "i", i);
    set.setFloat(key + "f", f);
    set.setBool(key + "b", size % 2 != 0);
    if (!set.flush()) std::abort();
    expectSameAfterReading(set, file);
    return 0;
}
