/*
 * Turns asset names into files under one root folder and serves their bytes and picture sizes.
 * setRoot loads the index that locate consults, and both readBytes and pictureSize go through
 * locate. Their failures end in report, which remembers names so that each is printed once.
 */
#include "engine/assets.h"

#include "engine/picture_file.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace engine {

// The folder beside the executable wins if it has an index. For /opt/bin/game the candidates are
// /opt/bin/assets, then /opt/share/mossgrove; with no index in either, the first is returned.
std::filesystem::path packFor(const std::filesystem::path& exe) {
    const auto bin = exe.parent_path();
    const auto built = bin / "assets";
    const auto installed = bin.parent_path() / "share" / "mossgrove";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(built / "pack.index", ec) &&
        std::filesystem::is_regular_file(installed / "pack.index", ec))
        return installed;
    return built;
}

namespace {
std::filesystem::path besideExecutable() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without the link the path is relative, so it depends on the working directory.
    if (ec) return "assets";
    return packFor(exe);
}
} // namespace

Assets& Assets::instance() {
    static Assets a = [] {
        Assets x;
        x.setRoot(besideExecutable());
        return x;
    }();
    return a;
}

void Assets::setRoot(const std::filesystem::path& dir) {
    root_ = dir;
    index_.clear();
    // Cached sizes belong to the old pack and must go with its index. reported_ stays, so a name
    // already reported stays silent under the new root.
    sizes_.clear();
    std::ifstream in(dir / "pack.index");
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        // Lines with no tab or an empty name are skipped. Only the first tab splits, and a
        // repeated name takes its last line.
        if (tab == std::string::npos || tab == 0) continue;
        index_[line.substr(0, tab)] = line.substr(tab + 1);
    }
}

std::optional<std::filesystem::path> Assets::locate(const std::string& name) const {
    if (name.empty()) return std::nullopt;
    auto it = index_.find(name);
    const std::filesystem::path p = root_ / (it != index_.end() ? it->second : name);
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p;
    return std::nullopt;
}

void Assets::report(const std::string& name, const std::string& why) {
    // The name alone is the key: a second failure for another reason prints nothing.
    if (!reported_.insert(name).second) return;
    std::fprintf(stderr, "mossgrove: asset \"%s\": %s\n", name.c_str(), why.c_str());
}

std::optional<std::vector<unsigned char>> Assets::readBytes(const std::string& name) {
    const auto p = locate(name);
    if (!p) {
        report(name, "missing from the asset pack");
        return std::nullopt;
    }
    std::ifstream in(*p, std::ios::binary);
    if (!in) {
        report(name, "cannot be read");
        return std::nullopt;
    }
    // An empty file gives an empty vector, not nullopt.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

Size Assets::pictureSize(const std::string& name) {
    auto cached = sizes_.find(name);
    if (cached != sizes_.end()) return cached->second;
    Size size = kPlaceholderSize;
    if (const auto p = locate(name)) {
        unsigned char h[24] = {};
        std::ifstream in(*p, std::ios::binary);
        in.read(reinterpret_cast<char*>(h), sizeof h);
        static constexpr unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        // Big-endian: bytes 00 00 01 00 give 256. The casts to unsigned keep a top byte of 0x80 or
        // more from shifting into an int's sign bit.
        auto be32 = [&](int at) {
            return (unsigned(h[at]) << 24) | (unsigned(h[at + 1]) << 16) |
                   (unsigned(h[at + 2]) << 8) | unsigned(h[at + 3]);
        };
        // A file that is too short or did not open leaves gcount below 24. Width sits at byte 16
        // and height at byte 20.
        const bool png =
            in.gcount() == 24 && std::equal(sig, sig + 8, h) && be32(16) > 0 && be32(20) > 0;
        if (!png) {
            report(name, "is not a readable PNG picture");
        } else if (const std::string large = tooLargeWhy(be32(16), be32(20)); !large.empty()) {
            // As drawing refuses it: the sprite is the placeholder's size, not the header's.
            report(name, large);
        } else {
            size = {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
        }
    } else {
        report(name, "missing from the asset pack");
    }
    // The placeholder size is cached too, so a picture that failed is not looked up again until
    // setRoot.
    sizes_[name] = size;
    return size;
}

} // namespace engine
