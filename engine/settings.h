// The key-value settings store: one small file, replaced atomically on flush.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class SettingsStore {
  public:
    using Value = std::variant<bool, int, float, std::string>;

    // A store kept in memory only: flush writes nothing.
    SettingsStore() = default;
    // A store backed by `file`. A missing, unreadable or corrupt file reads as empty; one that
    // is there but cannot be read is kept beside as `<file>.bad` at the next flush, said once
    // on stderr. What is not a regular file also reads as empty, but is left.
    explicit SettingsStore(std::filesystem::path file);

    // The per-user default: $XDG_DATA_HOME/<app>/settings, else ~/.local/share/<app>/settings.
    // A relative XDG_DATA_HOME is ignored; `note`, when given, is then told so in one line.
    static std::filesystem::path defaultPath(const std::string& app, std::string* note = nullptr);

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    void setBool(const std::string& key, bool v);
    void setInt(const std::string& key, int v);
    void setFloat(const std::string& key, float v);
    void setString(const std::string& key, const std::string& v);
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    const std::map<std::string, Value>& values() const { return values_; }

    // Writes a temporary file beside the store and renames it over the old one, removing the
    // temporary files of writers killed part way; the file keeps its permissions. A symbolic
    // link is followed and kept: its file is written. Returns false (and leaves the old file
    // whole) when the file cannot be written, or when something other than a regular file
    // stands at the path: that is said once on stderr and the settings stay in memory only.
    bool flush();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::map<std::string, Value> values_;
    static void sayOnce(bool& said, const std::string& line);
    bool refusalSaid_ = false;
    // The file there could not be read, and is not yet kept aside.
    bool unreadable_ = false;
    bool badSaid_ = false;
};

} // namespace engine
