// Draws the picture pack from the manifest, copies the particle definitions (embedding a
// picture where the manifest asks) and the font, and writes the pack's index. The recipes live
// in tools/art/, one file for each screen or level.
//
//   artgen MANIFEST PARTICLE_DIR OUT_DIR
#include "tools/art/common.h"
#include "tools/canvas.h"
#include "tools/manifest.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>
#include <zlib.h>

using namespace art;
namespace fs = std::filesystem;

namespace {

// --- Particles, font and index --------------------------------------------------------------

std::string base64(const std::vector<unsigned char>& in) {
    // Encodes three bytes at a time into four letters, packing them into the low 24 bits of v and
    // reading it back six bits at a time. A final group with one or two bytes leaves the absent
    // bits zero and gets '=' in their place: the single byte 0x4D gives 19, 16 and two pads,
    // "TQ==".
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < in.size(); i += 3) {
        unsigned v = static_cast<unsigned>(in[i]) << 16;
        if (i + 1 < in.size()) v |= static_cast<unsigned>(in[i + 1]) << 8;
        if (i + 2 < in.size()) v |= in[i + 2];
        out += t[(v >> 18) & 63];
        out += t[(v >> 12) & 63];
        out += i + 1 < in.size() ? t[(v >> 6) & 63] : '=';
        out += i + 2 < in.size() ? t[v & 63] : '=';
    }
    return out;
}

std::vector<unsigned char> gzip(const std::vector<unsigned char>& in) {
    z_stream z{};
    // 15 + 16: a gzip wrapper rather than a bare zlib one, as the emitter format expects.
    if (deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // deflateBound gives the worst-case size for this stream's settings, so the single Z_FINISH
    // call below has room for the whole output and needs no loop.
    std::vector<unsigned char> out(deflateBound(&z, in.size()) + 32);
    z.next_in = const_cast<unsigned char*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    // The size is taken from z before deflateEnd and trims the buffer to the bytes really
    // produced. A result other than Z_STREAM_END means the stream is incomplete, and an empty
    // vector is returned instead.
    out.resize(z.total_out);
    deflateEnd(&z);
    return rc == Z_STREAM_END ? out : std::vector<unsigned char>{};
}

// An empty file comes back as an empty string and only one that cannot be opened as nullopt, so
// the caller can tell a missing definition from a blank one.
std::optional<std::string> readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool writeText(const fs::path& p, const std::string& s) {
    std::ofstream out(p, std::ios::binary);
    out << s;
    // Flushing before the test brings out write errors still held in the buffer. A file that could
    // not be opened also ends here as false, since the stream is already in a failed state.
    return static_cast<bool>(out.flush());
}

// Puts the picture into the definition as textureImageData, replacing any value there.
bool embed(std::string& plist, const std::vector<unsigned char>& png) {
    const std::string data = "<string>" + base64(gzip(png)) + "</string>";
    const std::string key = "<key>textureImageData</key>";
    const std::size_t k = plist.find(key);
    // The old value runs from the first "<string" after the key through its closing tag; the 9 is
    // the length of "</string>". Searching without the closing bracket also finds a tag that
    // carries attributes.
    if (k != std::string::npos) {
        const std::size_t s = plist.find("<string", k);
        const std::size_t e = plist.find("</string>", s);
        if (s == std::string::npos || e == std::string::npos) return false;
        plist.replace(s, e + 9 - s, data);
        return true;
    }
    // With no such key yet, the pair goes in front of the last "</dict>", which closes the
    // outermost dictionary, so it does not land inside a nested one.
    const std::size_t end = plist.rfind("</dict>");
    if (end == std::string::npos) return false;
    plist.insert(end, "    " + key + "\n    " + data + "\n");
    return true;
}

int fail(const std::string& msg) {
    std::cerr << "artgen: " << msg << "\n";
    return 1;
}

} // namespace

// Works through the manifest in order and stops with status 1 at the first bad entry, except for
// pictures that run off their canvas, which are gathered and reported after the loop.
int main(int argc, char** argv) {
    if (argc != 4) return fail("usage: artgen MANIFEST PARTICLE_DIR OUT_DIR");
    const fs::path particleDir = argv[2], out = argv[3];
    if (!recipesNamedTwice().empty())
        return fail("recipe " + recipesNamedTwice().front() + " is registered twice");
    std::string error;
    const auto entries = manifest::read(argv[1], error);
    if (!entries) return fail(error);
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) return fail("cannot create " + out.string());

    // Holds the encoded PNG of each picture drawn so far, by name. Particle entries look up their
    // embedded picture here, so a picture has to come before the particles that use it.
    std::map<std::string, std::vector<unsigned char>> pngs;
    std::ostringstream index, cuts;
    std::vector<std::string> runOff;
    for (const manifest::Entry& e : *entries) {
        const std::string where = std::string(argv[1]) + ":" + std::to_string(e.line) + ": ";
        if (e.kind == "picture") {
            const int w = std::atoi(e.fields[0].c_str()), h = std::atoi(e.fields[1].c_str());
            // The first two fields are the width and height; the words after them are the recipe's
            // name followed by its arguments.
            std::vector<std::string> recipe = e.words(2);
            if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return fail(where + "bad size");
            const auto found = recipe.empty() ? allRecipes().end() : allRecipes().find(recipe[0]);
            if (found == allRecipes().end()) return fail(where + "unknown recipe for " + e.name);
            Canvas cv(w, h);
            // The scale must be in place before the recipe runs, since it decides the width the
            // recipe draws in and how each fill maps to pixels. Only the width is scaled here; the
            // height factor stays 1.
            cv.setShownScale(kSqueeze);
            // A picture that fills the screen is a backdrop, cut by the screen's edges.
            if (w >= 1024 && h >= 768) cv.mayCut(kAllEdges);
            found->second(cv, Args(recipe.begin() + 1, recipe.end()));
            if (const unsigned off = cv.runsOff(); off != 0)
                runOff.push_back(where + e.name + " runs off its canvas at the " + edgeNames(off) +
                                 " edge");
            // Only pictures with at least one permitted edge get a line. This is read after the
            // recipe has run, so that edges permitted while drawing are included.
            if (cv.cutAllowed() != 0) cuts << e.name << '\t' << cv.cutAllowed() << '\n';
            pngs[e.name] = cv.png();
            if (pngs[e.name].empty() ||
                !writeText(out / e.name, std::string(pngs[e.name].begin(), pngs[e.name].end())))
                return fail("cannot write " + (out / e.name).string());
            index << e.name << '\t' << e.name << '\n';
        } else if (e.kind == "particle") {
            auto text = readText(particleDir / e.name);
            if (!text) return fail(where + "missing particle definition " + e.name);
            const std::vector<std::string> opt = e.words(0);
            // A definition without the two words "embed PICTURE" is copied through unchanged.
            if (opt.size() == 2 && opt[0] == "embed") {
                auto png = pngs.find(opt[1]);
                if (png == pngs.end())
                    return fail(where + "embed names " + opt[1] +
                                ", not a picture listed above it");
                if (!embed(*text, png->second)) return fail(where + e.name + " has no <dict>");
            }
            if (!writeText(out / e.name, *text)) return fail("cannot write " + e.name);
            index << e.name << '\t' << e.name << '\n';
        } else if (e.kind == "sound") {
            // Sounds are only listed: the index maps the name to the manifest's first field, and
            // no file is copied.
            index << e.name << '\t' << e.fields[0] << '\n';
        } else if (e.kind == "font") {
            // Field 0 is the font's path inside the pack, field 1 the installed file to copy and
            // field 2 the package named in the error message.
            const fs::path source = e.fields[1];
            if (!fs::exists(source))
                return fail(source.string() + " is missing: install the Debian package " +
                            e.fields[2] + " (apt-get install " + e.fields[2] + ")");
            fs::create_directories((out / e.fields[0]).parent_path(), ec);
            fs::copy_file(source, out / e.fields[0], fs::copy_options::overwrite_existing, ec);
            if (ec) return fail("cannot copy " + source.string() + ": " + ec.message());
            index << e.name << '\t' << e.fields[0] << '\n';
        }
    }
    // Every cut picture at once, so one build lists all there are to mend.
    if (!runOff.empty()) {
        // The pictures themselves are already on disk by now, but returning here leaves the index
        // unwritten, so the pack does not count as built.
        for (const std::string& r : runOff)
            std::cerr << "artgen: " << r << "\n";
        return fail(std::to_string(runOff.size()) + " pictures run off their canvas");
    }
    // The edges each picture may be cut at (bits: 1 left, 2 top, 4 right, 8 bottom), for the
    // pack's tests.
    if (!writeText(out / "pack.cuts", cuts.str())) return fail("cannot write pack.cuts");
    // The index goes last and in one step: the build treats it as the pack's stamp.
    const fs::path tmp = out / "pack.index.tmp";
    if (!writeText(tmp, index.str())) return fail("cannot write the index");
    // Renaming within the same directory replaces the old index whole, so a reader does not see a
    // half-written one. A run that fails earlier leaves any previous index in place.
    fs::rename(tmp, out / "pack.index", ec);
    if (ec) return fail("cannot write the index: " + ec.message());
    return 0;
}
