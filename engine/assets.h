// The asset pack: resolves the names the game asks for to files, and reports each name that
// is missing or unreadable once, on stderr.
#pragma once

#include "engine/math.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Assets {
public:
    static Assets& instance();

    // Uses the pack in `dir`: its index "pack.index" maps names to files (a line
    // "name<TAB>file"); a name not in the index is looked up as a file of that name.
    void setRoot(const std::filesystem::path& dir);
    const std::filesystem::path& root() const { return root_; }

    // The file behind a name, if it exists. No report.
    std::optional<std::filesystem::path> locate(const std::string& name) const;
    // The file's bytes; a missing or unreadable file is reported once and gives nothing.
    std::optional<std::vector<unsigned char>> readBytes(const std::string& name);
    // A picture's size from its PNG header; a missing or broken picture is reported once and
    // gets the placeholder's size.
    Size pictureSize(const std::string& name);
    static constexpr Size kPlaceholderSize{64, 64};

    // Says once on stderr that `name` could not be used, and why.
    void report(const std::string& name, const std::string& why);
    const std::set<std::string>& reported() const { return reported_; }
    void forgetReports() { reported_.clear(); }

private:
    std::filesystem::path root_;
    std::map<std::string, std::string> index_;
    std::map<std::string, Size> sizes_;
    std::set<std::string> reported_;
};

} // namespace engine
