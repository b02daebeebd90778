// The asset manifest: one asset per line, fields separated by tabs so that names may hold
// spaces. Blank lines and lines starting with '#' are skipped.
//
//   picture  NAME  WIDTH  HEIGHT  RECIPE [ARG...]      (RECIPE and its args: space-separated)
//   particle NAME  [embed PICTURE]                      (source in assets/particles/NAME)
//   sound    NAME  FILE   RECIPE                        (FILE relative to the pack)
//   font     NAME  FILE   SOURCE  PACKAGE               (SOURCE: the system file to copy)
#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace manifest {

struct Entry {
    std::string kind;
    std::string name;
    std::vector<std::string> fields; // the tab-separated fields after the name
    int line = 0;

    // The words of field i split on spaces (a recipe and its arguments).
    std::vector<std::string> words(std::size_t i) const {
        std::vector<std::string> out;
        if (i >= fields.size()) return out;
        std::istringstream in(fields[i]);
        for (std::string w; in >> w;)
            out.push_back(w);
        return out;
    }
};

inline std::vector<std::string> splitTabs(const std::string& s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = s.find('\t', start);
        out.push_back(s.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return out;
}

// Reads the manifest; on a malformed line returns nothing and says where in `error`.
inline std::optional<std::vector<Entry>> read(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    std::vector<Entry> entries;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty() || text[0] == '#') continue;
        std::vector<std::string> f = splitTabs(text);
        const std::size_t needed = f[0] == "picture"    ? 5
                                   : f[0] == "particle" ? 2
                                   : f[0] == "sound"    ? 4
                                   : f[0] == "font"     ? 5
                                                        : 0;
        if (needed == 0 || f.size() < needed || f[1].empty()) {
            error = path + ":" + std::to_string(line) + ": malformed line";
            return std::nullopt;
        }
        Entry e;
        e.kind = f[0];
        e.name = f[1];
        e.fields.assign(f.begin() + 2, f.end());
        e.line = line;
        entries.push_back(std::move(e));
    }
    return entries;
}

} // namespace manifest
