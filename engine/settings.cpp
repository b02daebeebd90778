#include "engine/settings.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

// The file: a tag line, one "type key value" line per entry, then "end <count>" so that a file
// cut short at a line boundary is still seen as broken.
constexpr std::string_view kHeader = "mossgrove-settings 1";
// Far more than a settings file ever holds; a larger file is not ours.
constexpr std::uintmax_t kMaxFileSize = 16u << 20;

// Keys and strings keep only printable ASCII other than space and '%'; every other byte is
// written as %XX, so fields never hold a separator.
std::string escape(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c > 0x20 && c < 0x7f && c != '%') {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '%') {
            if (i + 2 >= s.size()) return std::nullopt;
            const int hi = hexDigit(s[i + 1]);
            const int lo = hexDigit(s[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (c > 0x20 && c < 0x7f) {
            out += s[i];
        } else {
            return std::nullopt;
        }
    }
    return out;
}

template <class T> std::optional<T> parseNumber(std::string_view s) {
    T v{};
    const char* end = s.data() + s.size();
    const auto [p, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc() || p != end || s.empty()) return std::nullopt;
    return v;
}

template <class T> std::string formatNumber(T v) {
    // Shortest text that reads back as exactly the same value.
    char buf[64];
    const auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, ec == std::errc() ? p : buf);
}

std::string serialise(const std::map<std::string, SettingsStore::Value>& values) {
    std::string out(kHeader);
    out += '\n';
    for (const auto& [key, value] : values) {
        std::string line;
        if (const bool* b = std::get_if<bool>(&value)) {
            line = std::string("b ") + escape(key) + (*b ? " 1" : " 0");
        } else if (const int* i = std::get_if<int>(&value)) {
            line = "i " + escape(key) + ' ' + formatNumber(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            line = "f " + escape(key) + ' ' + formatNumber(*f);
        } else {
            line = "s " + escape(key) + ' ' + escape(std::get<std::string>(value));
        }
        out += line;
        out += '\n';
    }
    out += "end " + formatNumber(values.size()) + '\n';
    return out;
}

// All or nothing: any fault in the text gives nullopt.
std::optional<std::map<std::string, SettingsStore::Value>> deserialise(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        if (nl == std::string_view::npos) return std::nullopt; // cut off mid-line
        lines.push_back(text.substr(0, nl));
        text.remove_prefix(nl + 1);
    }
    if (lines.size() < 2 || lines.front() != kHeader) return std::nullopt;
    const std::string_view last = lines.back();
    if (!last.starts_with("end ")) return std::nullopt;
    const auto count = parseNumber<std::size_t>(last.substr(4));
    if (!count || *count != lines.size() - 2) return std::nullopt;

    std::map<std::string, SettingsStore::Value> values;
    for (std::size_t n = 1; n + 1 < lines.size(); ++n) {
        const std::string_view line = lines[n];
        if (line.size() < 2 || line[1] != ' ') return std::nullopt;
        const std::string_view rest = line.substr(2);
        const std::size_t sp = rest.find(' ');
        if (sp == std::string_view::npos) return std::nullopt;
        const auto key = unescape(rest.substr(0, sp));
        const std::string_view field = rest.substr(sp + 1);
        if (!key || values.count(*key) != 0) return std::nullopt;
        SettingsStore::Value value;
        switch (line[0]) {
        case 'b':
            if (field != "0" && field != "1") return std::nullopt;
            value = field == "1";
            break;
        case 'i': {
            const auto v = parseNumber<int>(field);
            if (!v) return std::nullopt;
            value = *v;
            break;
        }
        case 'f': {
            const auto v = parseNumber<float>(field);
            if (!v) return std::nullopt;
            value = *v;
            break;
        }
        case 's': {
            auto v = unescape(field);
            if (!v) return std::nullopt;
            value = std::move(*v);
            break;
        }
        default:
            return std::nullopt;
        }
        values.emplace(std::move(*key), std::move(value));
    }
    return values;
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFileSize) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Temporary files are the settings file's name, this, and mkstemp's six letters or digits.
constexpr std::string_view kTempInfix = ".tmp.";

std::string_view kindOf(std::filesystem::file_type type) {
    using Type = std::filesystem::file_type;
    switch (type) {
    case Type::directory:
        return "a folder";
    case Type::fifo:
        return "a named pipe";
    case Type::socket:
        return "a socket";
    case Type::block:
    case Type::character:
        return "a device";
    default:
        return "something other than a regular file";
    }
}

std::string quoted(const std::filesystem::path& p) {
    return '"' + p.string() + '"';
}

// Where a flush may write: the settings path itself, or the file that the symbolic link (or
// chain of links) there names, so that the link stays. Only a regular file or nothing may stand
// there; otherwise nullopt, with why.
std::optional<std::filesystem::path> placeToWrite(const std::filesystem::path& path,
                                                  std::string* why) {
    namespace fs = std::filesystem;
    // As many links as the system itself follows before it gives up.
    constexpr int kMaxLinks = 40;
    fs::path place = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(place, ec);
        if (st.type() == fs::file_type::not_found) return place;
        if (ec) {
            *why = quoted(place) + " cannot be looked at (" + ec.message() + ")";
            return std::nullopt;
        }
        if (st.type() == fs::file_type::regular) return place;
        if (st.type() != fs::file_type::symlink) {
            *why = quoted(path) + (place == path ? " is " : " links to ") +
                   std::string(kindOf(st.type()));
            if (place != path) *why += ", " + quoted(place);
            return std::nullopt;
        }
        const fs::path to = fs::read_symlink(place, ec);
        if (ec) {
            *why = quoted(place) + " cannot be read (" + ec.message() + ")";
            return std::nullopt;
        }
        place = to.is_absolute() ? to : place.parent_path() / to;
    }
    *why = quoted(path) + " is a loop of symbolic links";
    return std::nullopt;
}

bool isTempName(std::string_view name, std::string_view stem) {
    if (name.size() != stem.size() + 6 || !name.starts_with(stem)) return false;
    for (const char c : name.substr(stem.size()))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// A writer killed between its temporary file and the rename leaves the file behind, as large
// as the settings. Removes those in `dir`: regular files with our temporary name that no
// writer holds locked.
void removeStaleTemporaries(const std::filesystem::path& dir, std::string_view stem) {
    std::error_code ec;
    using Entries = std::filesystem::directory_iterator;
    for (Entries it(dir, ec); !ec && it != Entries(); it.increment(ec)) {
        const std::filesystem::path file = it->path();
        if (!isTempName(file.filename().string(), stem)) continue;
        struct stat named {};
        if (::lstat(file.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) continue;
        const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened {};
        // Still the file looked at, and its writer gone: a live one holds the lock. Where
        // locks do not work at all, a leftover matters more than one other flush that fails.
        if (::fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev &&
            opened.st_ino == named.st_ino &&
            (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK))
            ::unlink(file.c_str());
        ::close(fd);
    }
}

template <class T>
const T* lookup(const std::map<std::string, SettingsStore::Value>& values, const std::string& key) {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

} // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : path_(std::move(file)) {
    if (const auto text = readFile(path_)) {
        if (auto values = deserialise(*text)) {
            values_ = std::move(*values);
            return;
        }
    }
    // A regular file that cannot be read is not ours to lose: the first flush keeps it aside.
    std::error_code ec;
    unreadable_ = std::filesystem::is_regular_file(path_, ec);
}

std::filesystem::path SettingsStore::defaultPath(const std::string& app, std::string* note) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty or relative value is to be ignored, as for any XDG folder.
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / app / "settings";
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = home && *home ? home : ".";
    const std::filesystem::path path = base / ".local" / "share" / app / "settings";
    if (note && xdg && *xdg)
        *note = "XDG_DATA_HOME " + quoted(xdg) +
                " is not an absolute path and is ignored; the settings are kept in " + quoted(path);
    return path;
}

bool SettingsStore::getBool(const std::string& key, bool fallback) const {
    const bool* v = lookup<bool>(values_, key);
    return v ? *v : fallback;
}

int SettingsStore::getInt(const std::string& key, int fallback) const {
    const int* v = lookup<int>(values_, key);
    return v ? *v : fallback;
}

float SettingsStore::getFloat(const std::string& key, float fallback) const {
    const float* v = lookup<float>(values_, key);
    return v ? *v : fallback;
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) const {
    const std::string* v = lookup<std::string>(values_, key);
    return v ? *v : fallback;
}

void SettingsStore::setBool(const std::string& key, bool v) {
    values_[key] = v;
}
void SettingsStore::setInt(const std::string& key, int v) {
    values_[key] = v;
}
void SettingsStore::setFloat(const std::string& key, float v) {
    values_[key] = v;
}
void SettingsStore::setString(const std::string& key, const std::string& v) {
    values_[key] = v;
}

void SettingsStore::sayOnce(bool& said, const std::string& line) {
    if (said) return;
    std::fprintf(stderr, "mossgrove: %s\n", line.c_str());
    said = true;
}

bool SettingsStore::flush() {
    if (path_.empty()) return true;
    const auto failed = [this](const std::string& what) {
        sayOnce(refusalSaid_,
                "the settings are not saved: " + what + "; they are kept in memory only");
        return false;
    };
    const auto failedWith = [&](const std::string& what, int error) {
        return failed(what + " (" + std::strerror(error) + ")");
    };
    std::string why;
    const auto target = placeToWrite(path_, &why);
    if (!target) return failed(why);
    const std::filesystem::path dir =
        target->has_parent_path() ? target->parent_path() : std::filesystem::path(".");
    std::error_code ec;
    // Only our own folder is made; a link's target folder is the link's maker's business.
    if (*target == path_) std::filesystem::create_directories(dir, ec);
    if (ec)
        return failed(quoted(path_) + " cannot be written, its folder cannot be made (" +
                      ec.message() + ")");

    const std::string stem = target->filename().string() + std::string(kTempInfix);
    removeStaleTemporaries(dir, stem);
    std::string tmp = (dir / (stem + "XXXXXX")).string();
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return failedWith(quoted(*target) + " cannot be written", errno);
    // Locked until the rename is done (the copy keeps the lock once `fd` is closed), so that
    // another flush of the same file sees it is still being written and leaves it alone.
    ::flock(fd, LOCK_EX);
    const int lockKeeper = ::dup(fd);
    // The file keeps the permissions it was given; a new one is for its user alone. What
    // takes the place of a file that could not be read can be read by its user, at least.
    struct stat old {};
    if (::stat(target->c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, (old.st_mode & 07777) | (unreadable_ ? S_IRUSR | S_IWUSR : 0));
    const bool written = writeAll(fd, serialise(values_)) && ::fsync(fd) == 0;
    int error = errno;
    const bool closed = ::close(fd) == 0;
    if (written && !closed) error = errno;
    bool renamed = false;
    const std::filesystem::path bad = target->string() + ".bad";
    if (written && closed) {
        // What could not be read goes aside first, in place of any older copy.
        const bool keptAside =
            !unreadable_ || ::rename(target->c_str(), bad.c_str()) == 0 || errno == ENOENT;
        if (!keptAside) error = errno;
        renamed = keptAside && ::rename(tmp.c_str(), target->c_str()) == 0;
        if (keptAside && !renamed) error = errno;
    }
    if (!renamed) ::unlink(tmp.c_str());
    if (lockKeeper >= 0) ::close(lockKeeper);
    if (!renamed) return failedWith(quoted(*target) + " cannot be written", error);
    if (unreadable_) {
        sayOnce(badSaid_, "the settings file " + quoted(*target) +
                              " could not be read; it is kept as " + quoted(bad) +
                              " and new settings are saved in its place");
        unreadable_ = false;
    }
    // Makes the rename itself survive a power cut.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

} // namespace engine
