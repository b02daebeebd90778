/*
 * Checks the settings store against real files: a test sets values on one SettingsStore, flushes
 * it, then builds another store on the same path, whose constructor reads the file, and compares.
 * The fixture gives its tests a private folder, so exact folder listings can prove that no
 * temporary or set-aside file is left behind. Small guard objects change process-wide state such
 * as the environment, the file size limit or the user id, and their scope decides which store
 * calls run under it. Messages are judged by capturing stderr around flushes, mostly two in a row,
 * to show a problem is reported once. The crash tests fork a writer, kill it, and wait for it
 * before looking at what it left.
 */
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::SettingsStore;

namespace {

// A fresh folder per test, removed afterwards.
class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so the template must be a writable string and
        // is only usable as the folder's name after the call.
        std::string tmpl = (fs::temp_directory_path() / "mossgrove-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        file_ = dir_ / "settings";
    }
    void TearDown() override {
        std::error_code ec;
        // A test may leave the folder read-only, and a folder without owner write and search
        // rights cannot be emptied, so the rights come back first. The error_code overloads keep a
        // failed cleanup from throwing.
        fs::permissions(dir_, fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
    }
    void writeRaw(const std::string& bytes) const {
        // The stream is a temporary, so it is closed at the end of this statement and the bytes
        // are in the file before a store reads it.
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string readRaw() const {
        std::ifstream in(file_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Sorted because a directory iterator gives no fixed order, and callers compare the whole list
    // or pick an entry by position.
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path dir_;
    // SetUp only names this path. The file is absent until a test writes it, so a store's first
    // load can meet a missing file.
    fs::path file_;
};

// Floats compare by their bits, so -0 and NaN count as kept only when kept exactly.
bool sameValue(const SettingsStore::Value& a, const SettingsStore::Value& b) {
    // This also guards the std::get<float>(b) below, which would throw if b held another type.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*fa) ==
               std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

// What the store writes on stderr while `fn` runs.
std::string stderrOf(const std::function<void()>& fn) {
    // gtest allows one stderr capture at a time, so `fn` must not call stderrOf itself.
    testing::internal::CaptureStderr();
    fn();
    return testing::internal::GetCapturedStderr();
}

// Two saves that cannot be made: both fail, and what is wrong is said once, naming `place`.
std::string failsTwiceSaidOnce(const std::function<bool()>& flush, const fs::path& place) {
    // Both start as true, the result that must not come back, so a flush that never ran cannot
    // pass for a failed one.
    bool first = true, second = true;
    // One capture spans both flushes, so a message repeated by the second would raise the newline
    // count to 2.
    const std::string err = stderrOf([&] {
        first = flush();
        second = flush();
    });
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // The closing quote matters: a message that named only "settings.bad" would otherwise match a
    // search for "settings".
    EXPECT_NE(err.find('"' + place.string() + '"'), std::string::npos) << err;
    return err;
}

// Strings that clash with a line-based file: spaces separate fields, newlines end lines, % starts
// an escape, and the last two look like a closing count and a bool entry. The one with a NUL gives
// its length, 3 + 1 + 4 = 8, as a plain C string would stop at the NUL.
const std::string kAwkward[] = {
    "",
    "plain",
    "with space",
    "tab\there",
    "new\nline\r\n",
    "100%",
    "%41%%",
    "caf\xc3\xa9",
    std::string("nul\0byte", 8),
    "\xff\xfe\x80",
    "end 3",
    "b key 1",
};

} // namespace

TEST_F(SettingsFile, EveryTypeSurvivesTheFileExactly) {
    SettingsStore out(file_);
    int n = 0;
    for (const std::string& s : kAwkward) {
        // Each awkward string serves as a key and inside a value, so escaping is tried in both
        // positions. The "bool " prefix below keeps the second entry from replacing this one.
        out.setString(s, s + "|" + s);
        out.setBool("bool " + s, n % 2 == 0);
        ++n;
    }
    const int ints[] = {0, -1, 42, std::numeric_limits<int>::min(),
                        std::numeric_limits<int>::max()};
    for (int i : ints)
        out.setInt("int " + std::to_string(i), i);
    // Values that a careless decimal round trip changes. 0.1f and 1/3 have no exact decimal of few
    // digits, 16777217 is 2^24 + 1 and already rounds to 16777216 as a float, and the rest are the
    // sign of zero, the range limits, infinity and NaN.
    const float floats[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            16777217.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    // The newline in the key tests key escaping for floats too. The index keeps the keys distinct.
    for (std::size_t i = 0; i < std::size(floats); ++i)
        out.setFloat("float\n" + std::to_string(i), floats[i]);
    ASSERT_TRUE(out.flush());

    const SettingsStore in(file_);
    // With equal sizes, finding each written key in the loop below also proves that the file added
    // no extra ones.
    ASSERT_EQ(in.values().size(), out.values().size());
    for (const auto& [key, value] : out.values()) {
        ASSERT_TRUE(in.has(key)) << key;
        EXPECT_TRUE(sameValue(in.values().at(key), value)) << key;
    }
    // Spelled-out values as a cross-check, read through the typed getters rather than the map the
    // loop compared.
    EXPECT_EQ(in.getString("tab\there"), "tab\there|tab\there");
    EXPECT_EQ(in.getFloat("float\n0"), 0.1f);
}

TEST_F(SettingsFile, AbsentOrOtherTypedKeysGiveTheFallback) {
    // The file does not exist yet, so this store starts empty.
    SettingsStore store(file_);
    EXPECT_FALSE(store.getBool("missing"));
    EXPECT_TRUE(store.getBool("missing", true));
    EXPECT_EQ(store.getInt("missing", 7), 7);
    EXPECT_EQ(store.getFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store.getString("missing", "x"), "x");

    // A key set again with another type holds only the new one, in memory and in the file.
    store.setInt("level", 3);
    store.setString("level", "garden");
    // The value is now a string, and the getter does not convert: a type mismatch gives the
    // caller's fallback, just as a missing key does.
    EXPECT_EQ(store.getInt("level", -1), -1);
    EXPECT_FALSE(store.getBool("level"));
    ASSERT_TRUE(store.flush());
    const SettingsStore again(file_);
    EXPECT_EQ(again.values().size(), 1u);
    EXPECT_EQ(again.getString("level"), "garden");
    EXPECT_EQ(again.getInt("level", -1), -1);
}

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnv {
  public:
    // Only the pointer to the name is kept, so it must outlive the object. The callers pass string
    // literals.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // The old value is copied before setenv, which may overwrite or free the text that getenv
        // points to.
        if (const char* v = std::getenv(name)) saved_ = v;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // An unset variable and an empty one are different states, so a variable that was absent
        // is removed rather than set to "".
        if (saved_)
            ::setenv(name_, saved_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // A copy would restore the variable a second time, at the end of its own life.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST_F(SettingsFile, MemoryOnlyStoreWritesNothing) {
    // Every place a store could fall back to is this test's folder: the working folder and
    // the per-user default.
    const fs::path cwd = fs::current_path();
    // A store that wrote to a relative path would now leave its file in this folder, where the
    // final listing shows it.
    fs::current_path(dir_);
    {
        const ScopedEnv xdg("XDG_DATA_HOME", dir_.string());
        // HOME is redirected as well, because the default path is built from it when XDG_DATA_HOME
        // is not usable.
        const ScopedEnv home("HOME", dir_.string());
        SettingsStore store;
        store.setInt("a", 1);
        // With no path there is nothing to write, and that counts as success rather than failure.
        EXPECT_TRUE(store.flush());
        EXPECT_TRUE(store.path().empty());
        EXPECT_EQ(store.getInt("a"), 1);
    }
    // The working folder is put back before TearDown deletes the one the test moved into.
    fs::current_path(cwd);
    EXPECT_TRUE(folderEntries().empty());
}

TEST_F(SettingsFile, UnreadableFileReadsAsEmptyAndIsKeptAsideAtTheNextFlush) {
    // The header line a valid file starts with. Most cases add one defect after it, so the header
    // itself cannot be the reason they are rejected.
    const std::string h = "mossgrove-settings 1\n";
    const struct {
        const char* what;
        std::string bytes;
        std::uintmax_t grownTo = 0; // made this large, all zeros past the bytes
    } cases[] = {
        {"empty file", ""},
        {"header only", h},
        {"other header", "mossgrove-settings 2\ni a 1\nend 1\n"},
        {"no final newline", h + "i a 1\nend 1"},
        {"count too high", h + "i a 1\nend 2\n"},
        {"count too low", h + "i a 1\ni b 2\nend 1\n"},
        {"text after the end", h + "i a 1\nend 1\ni b 2\n"},
        {"unknown type", h + "x a 1\nend 1\n"},
        {"bool not 0 or 1", h + "b a 2\nend 1\n"},
        {"int overflow", h + "i a 2147483648\nend 1\n"},
        {"int with junk", h + "i a 12abc\nend 1\n"},
        {"float with junk", h + "f a 1.5x\nend 1\n"},
        {"empty number", h + "f a \nend 1\n"},
        {"bad escape", h + "s a %G1\nend 1\n"},
        {"escape cut short", h + "s a %4\nend 1\n"},
        {"raw space in a value", h + "s a two words\nend 1\n"},
        {"key with no value", h + "s a\nend 1\n"},
        {"duplicate key", h + "i a 1\ni a 2\nend 2\n"},
        {"binary junk", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xd8", 18)},
        // Good text, but far larger than a settings file ever is.
        {"over the size limit", h + "i a 1\nend 1\n", std::uintmax_t{17} << 20},
    };
    const fs::path bad = dir_ / "settings.bad";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder, so each starts by emptying it. Otherwise the listing below
        // would include leftovers of the case before.
        for (const auto& e : fs::directory_iterator(dir_))
            fs::remove_all(e.path());
        // An older copy kept aside gives way to the newer one.
        std::ofstream(bad) << "older";
        writeRaw(c.bytes);
        // Growing a file fills the new part with zeros. For the last case the size becomes 17 <<
        // 20 = 17825792 bytes.
        if (c.grownTo) fs::resize_file(file_, c.grownTo);
        SettingsStore store(file_);
        // A damaged file is rejected as a whole: in "count too high" the line `i a 1` is fine, yet
        // "a" is not loaded.
        EXPECT_TRUE(store.values().empty());
        store.setInt("fresh", 5);
        bool first = false, second = false;
        const std::string err = stderrOf([&] {
            first = store.flush();
            // The second flush must neither repeat the message nor move the now good file over the
            // copy kept aside. The content check on settings.bad at the end of the loop would
            // catch the latter.
            store.setInt("fresh", 6);
            second = store.flush();
        });
        EXPECT_TRUE(first);
        EXPECT_TRUE(second);
        EXPECT_EQ(SettingsStore(file_).getInt("fresh"), 6);
        // Said once, naming both files.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find('"' + file_.string() + '"'), std::string::npos) << err;
        EXPECT_NE(err.find('"' + bad.string() + '"'), std::string::npos) << err;
        EXPECT_EQ(folderEntries(), (std::vector<std::string>{"settings", "settings.bad"}));
        // The set-aside file has its full size, including any zeros added, so it was moved or
        // copied whole and not cut at the size limit.
        ASSERT_EQ(fs::file_size(bad), c.grownTo ? c.grownTo : c.bytes.size());
        std::ifstream in(bad, std::ios::binary);
        // Only the original bytes are read back for comparison, which avoids loading the 17 MiB of
        // the grown file.
        std::string kept(c.bytes.size(), '\0');
        in.read(kept.data(), static_cast<std::streamsize>(kept.size()));
        EXPECT_EQ(kept, c.bytes);
    }
}

TEST_F(SettingsFile, AGoodFileOrNoneLeavesNothingAside) {
    SettingsStore none(file_);
    none.setInt("a", 1);
    EXPECT_EQ(stderrOf([&] { EXPECT_TRUE(none.flush()); }), "");
    // This store loads the file the first one wrote, so its flush replaces a valid file, and that
    // must not create settings.bad.
    SettingsStore good(file_);
    good.setInt("a", 2);
    EXPECT_EQ(stderrOf([&] { EXPECT_TRUE(good.flush()); }), "");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"settings"});
}

TEST_F(SettingsFile, FileCutShortAnywhereReadsAsEmpty) {
    SettingsStore out(file_);
    out.setBool("sound", true);
    out.setInt("level", 4);
    out.setFloat("volume", 0.75f);
    out.setString("name", "Moss grove");
    ASSERT_TRUE(out.flush());
    const std::string whole = readRaw();
    // Lengths run from 0, an empty file, to one byte short of the whole, where just the final
    // newline is missing. The complete file is left out, as it would load.
    for (std::size_t len = 0; len < whole.size(); ++len) {
        writeRaw(whole.substr(0, len));
        EXPECT_TRUE(SettingsStore(file_).values().empty()) << "cut at " << len;
    }
}

TEST_F(SettingsFile, GoodFlushCreatesTheFolderAndLeavesNoTemporaryFile) {
    // Neither "a" nor "b" exists, so the first flush has to create two levels of folders.
    const fs::path nested = dir_ / "a" / "b" / "settings";
    SettingsStore store(nested);
    store.setInt("n", 1);
    ASSERT_TRUE(store.flush());
    // The first flush creates the file and the second replaces it. Both ways must clean up their
    // temporary file.
    store.setInt("n", 2);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(SettingsStore(nested).getInt("n"), 2);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(nested.parent_path()))
        names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"settings"});
}

namespace {

// While alive, files this process writes cannot grow past `bytes`.
class FileSizeLimit {
  public:
    // The limit is process-wide and affects files only, not pipes. Keep the object's life down to
    // the one call that should fail.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // By default, a write past the limit raises SIGXFSZ and ends the process. Ignoring it
        // makes the write fail with an error instead, so this must come before the limit is
        // lowered.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim = saved_;
        // Only the soft limit is lowered. The hard one stays, which lets the destructor raise the
        // soft limit again without privileges.
        lim.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        // The old handler returns only after the limit is lifted, so no write can meet the limit
        // while the signal is fatal.
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

// While alive, a process running as root acts as an ordinary user, so folder permissions hold.
class WithoutRootOverride {
  public:
    WithoutRootOverride() : wasRoot_(::geteuid() == 0) {
        // Only the effective user id changes. The real id is still root, which is what permits the
        // switch back in the destructor.
        if (wasRoot_) ok_ = ::seteuid(65534) == 0;
    }
    ~WithoutRootOverride() {
        // Switches back only if the constructor really switched. For an ordinary user this object
        // does nothing.
        if (wasRoot_ && ok_) static_cast<void>(::seteuid(0));
    }
    WithoutRootOverride(const WithoutRootOverride&) = delete;
    WithoutRootOverride& operator=(const WithoutRootOverride&) = delete;
    // Callers check this, because if the switch failed, root would ignore the permissions and the
    // test would prove nothing.
    bool ok() const { return ok_; }

  private:
    bool wasRoot_;
    // Stays true for a process that was never root, since nothing had to be changed.
    bool ok_ = true;
};

} // namespace

TEST_F(SettingsFile, FailedFlushKeepsTheOldFileWhole) {
    const struct {
        const char* what;
        std::function<bool(SettingsStore&, const fs::path& dir)> flush;
    } cases[] = {
        {"a write that fails part way",
         [](SettingsStore& s, const fs::path&) {
             // The value set below is 64 KiB, so the write breaks off after 1024 bytes. The limit
             // also covers the file gtest captures stderr in, so the message has to fit within it
             // too.
             const FileSizeLimit limit(1024);
             return s.flush();
         }},
        {"a folder that became read-only",
         [](SettingsStore& s, const fs::path& dir) {
             // The rights of others are set as well: after root switches users, the flush reaches
             // this folder as neither its owner nor, normally, its group.
             fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
             bool result = true;
             {
                 // The inner block ends the switch before the permissions are restored below,
                 // since only the folder's owner or root may change them.
                 const WithoutRootOverride user;
                 EXPECT_TRUE(user.ok());
                 result = s.flush();
             }
             fs::permissions(dir, fs::perms::owner_all);
             return result;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsStore store(file_);
        store.setString("kept", "old");
        ASSERT_TRUE(store.flush());
        // Taken after the good flush and before the failing ones, so it is exactly what must
        // survive them.
        const std::string before = readRaw();
        store.setString("kept", std::string(64 * 1024, 'n'));
        // One line, naming the file, however many flushes fail.
        const std::string err = failsTwiceSaidOnce([&] { return c.flush(store, dir_); }, file_);
        EXPECT_EQ(readRaw(), before);
        // The failed attempt must also remove its own partly written file.
        EXPECT_EQ(folderEntries(), std::vector<std::string>{"settings"});
        EXPECT_NE(err.find("kept in memory"), std::string::npos) << err;
    }
}

TEST_F(SettingsFile, AFolderThatCannotBeMadeIsSaidOnceNamingTheFile) {
    // A file where the settings' folder should be.
    std::ofstream(dir_ / "taken") << "not a folder";
    // "taken" is a regular file, so no folder can be made beneath it. This fails for root as well,
    // so no change of user is needed.
    const fs::path inside = dir_ / "taken" / "mossgrove" / "settings";
    SettingsStore store(inside);
    store.setInt("level", 2);
    failsTwiceSaidOnce([&] { return store.flush(); }, inside);
    // A failed flush does not drop the values. They stay readable from the same store.
    EXPECT_EQ(store.getInt("level"), 2);
}

TEST_F(SettingsFile, AFlushKeepsTheFilesPermissionsThroughALinkToo) {
    const fs::path real = dir_ / "real";
    const struct {
        const char* what;
        mode_t mode;
        bool linked;
    } cases[] = {
        {"readable by all", 0644, false},
        {"by its group too", 0660, false},
        {"its user alone", 0600, false},
        {"read-only for its user", 0400, false},
        {"through a link, readable by all", 0644, true},
        {"through a link, its group's", 0640, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(dir_))
            fs::remove_all(e.path());
        // The path that holds the bytes: "real" when the settings path is a link, else the
        // settings path itself. Modes are set and checked here.
        const fs::path held = c.linked ? real : file_;
        {
            SettingsStore first(held);
            first.setInt("n", 1);
            ASSERT_TRUE(first.flush());
        }
        // An explicit chmod, because a mode given at creation would be reduced by the umask.
        ASSERT_EQ(::chmod(held.c_str(), c.mode), 0);
        // A relative link is resolved from the folder that holds it, so "real" means the file
        // beside the link.
        if (c.linked) fs::create_symlink("real", file_);
        SettingsStore store(file_);
        EXPECT_EQ(store.getInt("n"), 1);
        store.setInt("n", 2);
        // For mode 0400 this has to succeed although the file itself has no write permission.
        ASSERT_TRUE(store.flush());
        struct stat st {};
        ASSERT_EQ(::stat(held.c_str(), &st), 0);
        // st_mode also carries the file type, and the mask 07777 leaves only the permission bits
        // to compare.
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        EXPECT_EQ(SettingsStore(held).getInt("n"), 2);
        EXPECT_EQ(fs::is_symlink(file_), c.linked);
    }
    // A new file is for its user alone.
    fs::remove(file_);
    SettingsStore fresh(file_);
    // Nothing was set on this store, yet the flush still creates a file, which the stat below
    // depends on.
    ASSERT_TRUE(fresh.flush());
    struct stat st {};
    ASSERT_EQ(::stat(file_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

namespace {

// The settings of one generation: every value says which, and a long string makes each write
// take long enough to be caught part way.
void fillGeneration(SettingsStore& s, int gen) {
    // Generation 3, for example, gives odd = true, volume = 0.75 and 204800 letters 'd'. Letters
    // repeat after 26 generations, but the number stored here still tells them apart.
    s.setInt("generation", gen);
    s.setBool("odd", gen % 2 != 0);
    // Small multiples of a quarter are exact in binary, so isGeneration can use plain equality.
    s.setFloat("volume", static_cast<float>(gen) / 4.0f);
    s.setString("payload", std::string(200 * 1024, static_cast<char>('a' + gen % 26)));
}

bool isGeneration(const SettingsStore& s, int gen) {
    // A store without a path, used only to build the expected values in memory.
    SettingsStore expected;
    fillGeneration(expected, gen);
    // Compares the whole map, so a missing, extra or mixed-in value makes it false, as does an
    // empty store.
    return s.values() == expected.values();
}

} // namespace

// A file its user may not read is kept aside like any unreadable one, and what replaces it
// can be read at the next launch.
TEST_F(SettingsFile, AFileItsUserMayNotReadIsKeptAsideAndItsReplacementIsReadable) {
    {
        SettingsStore old(file_);
        old.setInt("level", 3);
        ASSERT_TRUE(old.flush());
    }
    ASSERT_EQ(::chmod(file_.c_str(), 0), 0);
    // When root runs the test it owns this folder, and the ordinary user it becomes needs write
    // access to rename and create files in it.
    fs::permissions(dir_, fs::perms::all);
    // The results are gathered inside the block that runs as the ordinary user and checked after
    // it.
    bool flushed = false;
    int readBack = -1;
    std::string err;
    {
        const WithoutRootOverride user;
        ASSERT_TRUE(user.ok());
        SettingsStore store(file_);
        EXPECT_FALSE(store.has("level"));
        store.setInt("level", 4);
        err = stderrOf([&] { flushed = store.flush(); });
        // Read while still that user, since root could open the replacement whatever its
        // permissions were.
        readBack = SettingsStore(file_).getInt("level", -1);
    }
    EXPECT_TRUE(flushed);
    EXPECT_EQ(readBack, 4);
    EXPECT_NE(err.find(".bad\""), std::string::npos) << err;
    EXPECT_EQ(SettingsStore(dir_ / "settings.bad").getInt("level"), 3);
}

// A writer killed at any moment leaves either the settings it had or the ones it was writing,
// never a mix, a cut file or nothing.
TEST_F(SettingsFile, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewSettings) {
    {
        SettingsStore first(file_);
        fillGeneration(first, 0);
        ASSERT_TRUE(first.flush());
    }
    // A fixed seed repeats the same random choices on each run, though the moment of a kill still
    // depends on timing.
    std::srand(25);
    // The generation the file is known to hold. It moves on only when a round ends with the new
    // settings in place.
    int old = 0;
    int caughtPartWay = 0;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int next = old + 1;
        int told[2];
        ASSERT_EQ(::pipe(told), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Flush after flush, the new settings and the old in turn, until killed; each
            // begins with a word to the parent.
            ::close(told[0]);
            SettingsStore writer(file_);
            for (int k = 0;; ++k) {
                // Sent before the values are filled in, so a byte tells the parent that a new fill
                // and flush are starting, not that one has finished.
                static_cast<void>(::write(told[1], "f", 1));
                fillGeneration(writer, k % 2 == 0 ? next : old);
                writer.flush();
            }
        }
        ::close(told[1]);
        // However this round ends, the writer ends with it.
        struct Writer {
            pid_t pid;
            int fd;
            // An ASSERT returns from the test at once, and without this the child would loop
            // forever. The kill comes before waitpid, which would otherwise never return.
            ~Writer() {
                ::close(fd);
                if (pid > 0) {
                    ::kill(pid, SIGKILL);
                    ::waitpid(pid, nullptr, 0);
                }
            }
        } writer{child, told[0]};
        // The kill comes at a random point of a flush as long as this writer's flushes take,
        // however fast this build and machine are.
        char c = 0;
        // The first byte marks the start of flush 0 and the second the start of flush 1. Timing
        // begins at the second, so the child's first cycle, with its start-up costs, is not
        // measured.
        ASSERT_EQ(::read(told[0], &c, 1), 1);
        ASSERT_EQ(::read(told[0], &c, 1), 1);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(::read(told[0], &c, 1), 1);
        // Can come out as 0 if two bytes were already waiting. The delay below therefore uses at
        // least 1 as its divisor, as a remainder by zero is undefined.
        const auto cycle = std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::steady_clock::now() - start)
                               .count();
        // Three starts have been read, so with 0 more the kill aims at a flush of `next`, and with
        // 1 more at a flush of `old`. Both directions of replacement get interrupted.
        const int flushes = std::rand() % 2;
        for (int k = 0; k < flushes; ++k)
            ASSERT_EQ(::read(told[0], &c, 1), 1);
        ::usleep(static_cast<useconds_t>(std::rand() % std::max<long long>(cycle, 1)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Once this returns the writer is gone, so the file cannot change while it is checked.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child has been reaped and its id may be used again, so the destructor must not
        // signal it. It still closes the pipe.
        writer.pid = -1;
        // The child's loop has no exit, so any end other than by a signal means something went
        // wrong in it.
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        const SettingsStore after(file_);
        const bool wasOld = isGeneration(after, old);
        const bool wasNew = isGeneration(after, next);
        ASSERT_TRUE(wasOld || wasNew) << "read back " << after.values().size() << " values";
        // The next round starts from what the file holds.
        if (wasNew) old = next;
        // A second entry in the folder is a temporary file whose writer died before finishing. The
        // comparison adds 1 or 0.
        caughtPartWay += folderEntries().size() > 1;
    }
    // Else the kills proved nothing: some came part way through a write, some after one.
    EXPECT_GT(caughtPartWay, 0);
    // Above 0 only if at least one killed writer had already put its new settings in place.
    EXPECT_GT(old, 0);
    // Whatever the killed writers left part way goes at the next flush.
    SettingsStore last(file_);
    ASSERT_TRUE(last.flush());
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"settings"});
}

namespace {

// A socket's file at `p`, left behind when the socket closes.
bool makeSocketFile(const fs::path& p) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string name = p.string();
    // A name as long as the array would leave no room for the terminating NUL. For shorter ones
    // the zeroed `addr` already supplies it.
    if (name.size() >= sizeof addr.sun_path) return false;
    std::copy(name.begin(), name.end(), addr.sun_path);
    // Binding is what creates the file. Closing the socket does not remove it, so a socket file
    // with nobody behind it remains.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return bound;
}

} // namespace

TEST_F(SettingsFile, WhatIsNotARegularFileIsLeftAloneAndSaidOnce) {
    const struct {
        const char* what;
        // Gets the folder as well, for the case that needs a pipe beside the link.
        std::function<void(const fs::path& dir, const fs::path& file)> make;
    } cases[] = {
        {"a named pipe", [](const fs::path&, const fs::path& f) { ::mkfifo(f.c_str(), 0600); }},
        {"a folder",
         [](const fs::path&, const fs::path& f) {
             fs::create_directory(f);
             std::ofstream(f / "inside") << "kept";
         }},
        {"a socket", [](const fs::path&, const fs::path& f) { EXPECT_TRUE(makeSocketFile(f)); }},
        {"a link to a named pipe",
         [](const fs::path& d, const fs::path& f) {
             ::mkfifo((d / "pipe").c_str(), 0600);
             fs::create_symlink("pipe", f);
         }},
        {"a link to itself",
         [](const fs::path&, const fs::path& f) { fs::create_symlink("settings", f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(dir_))
            fs::remove_all(e.path());
        c.make(dir_, file_);
        // Looks at the entry itself and not at what a link leads to. A link swapped for a pipe
        // would show up, and the link to itself can be examined without an error.
        const auto typeOf = [](const fs::path& p) { return fs::symlink_status(p).type(); };
        const std::vector<std::string> before = folderEntries();
        std::map<std::string, fs::file_type> types;
        for (const std::string& name : before)
            types[name] = typeOf(dir_ / name);

        // Nobody writes to the named pipes, so an ordinary blocking open for reading would hang
        // the test here.
        SettingsStore store(file_);
        store.setInt("level", 3);
        // One line, naming the place, however many flushes.
        const std::string err = failsTwiceSaidOnce([&] { return store.flush(); }, file_);
        EXPECT_NE(err.find("kept in memory"), std::string::npos) << err;
        EXPECT_EQ(store.getInt("level"), 3);
        // Nothing replaced, nothing left beside it.
        EXPECT_EQ(folderEntries(), before);
        // The names alone could match even if an entry had been replaced by a regular file, so the
        // types are compared too.
        for (const auto& [name, type] : types)
            EXPECT_EQ(typeOf(dir_ / name), type) << name;
        // True only in the folder case, where the file inside must have survived along with the
        // folder.
        if (fs::is_directory(fs::symlink_status(file_))) {
            std::ifstream in(file_ / "inside");
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
        }
    }
}

TEST_F(SettingsFile, ALinkIsFollowedToItsFileAndKept) {
    const fs::path real = dir_ / "real";
    const struct {
        const char* what;
        fs::path link;   // what the settings path links to
        fs::path target; // the file that holds the settings
        bool existing;
    } cases[] = {
        {"an absolute link", real / "settings", real / "settings", true},
        {"a relative link", "real/settings", real / "settings", true},
        {"a link to a link", "real/link", real / "settings", true},
        {"a link to a file not made yet", "real/new", real / "new", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(dir_))
            fs::remove_all(e.path());
        fs::create_directory(real);
        // Resolved from inside "real", so real/link leads to real/settings. In the link-to-a-link
        // case the settings path passes through both links.
        fs::create_symlink("settings", real / "link");
        // Skipped for "real/new", which makes the settings path a dangling link: the load finds
        // nothing and the flush has to create the target.
        if (c.existing) {
            SettingsStore old(c.target);
            old.setString("old", "kept");
            ASSERT_TRUE(old.flush());
        }
        fs::create_symlink(c.link, file_);

        SettingsStore store(file_);
        EXPECT_EQ(store.getString("old"), c.existing ? "kept" : "");
        store.setInt("level", 4);
        bool flushed = false;
        EXPECT_EQ(stderrOf([&] { flushed = store.flush(); }), "");
        EXPECT_TRUE(flushed);
        ASSERT_TRUE(fs::is_symlink(file_));
        // The link's own text is unchanged: a relative link stays relative and a chain keeps its
        // first step.
        EXPECT_EQ(fs::read_symlink(file_), c.link);
        // The target is checked without following links, so it must be a regular file itself.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.target)));
        EXPECT_EQ(SettingsStore(c.target).getInt("level"), 4);
        EXPECT_EQ(SettingsStore(file_).getInt("level"), 4);
        // No temporary file left in either folder.
        EXPECT_EQ(folderEntries(), (std::vector<std::string>{"real", "settings"}));
        std::vector<std::string> inReal;
        for (const auto& e : fs::directory_iterator(real))
            inReal.push_back(e.path().filename());
        std::sort(inReal.begin(), inReal.end());
        // Both names are already in sorted order, since "link" comes before "new" and "settings".
        // "link" is listed even when it leads nowhere.
        EXPECT_EQ(inReal, (std::vector<std::string>{"link", c.target.filename()}));
    }
}

namespace {

// Told by a writer stuck part way through its temporary file.
int stuckSignal = -1;

} // namespace

TEST_F(SettingsFile, AWritersTemporaryFileIsLeftWhileItLivesAndGoesOnceItIsKilled) {
    SettingsStore store(file_);
    store.setString("kept", "old");
    ASSERT_TRUE(store.flush());
    // A writer in another process that stops part way through its temporary file: past the
    // size limit a write raises a signal, and it waits in the handler until it is killed.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipe[0]);
        stuckSignal = pipe[1];
        // The handler never returns, so the interrupted flush can neither finish nor clean up. It
        // uses only write and pause, which are allowed inside a signal handler.
        std::signal(SIGXFSZ, [](int) {
            static_cast<void>(::write(stuckSignal, "x", 1));
            for (;;)
                ::pause();
        });
        rlimit lim{};
        ::getrlimit(RLIMIT_FSIZE, &lim);
        // Set after the handler is installed, since the default action of the signal would end the
        // child at its first write past 1024 bytes.
        lim.rlim_cur = 1024;
        ::setrlimit(RLIMIT_FSIZE, &lim);
        SettingsStore writer(file_);
        writer.setString("big", std::string(64 * 1024, 'n'));
        // Not expected to return. If it does, the child exits without the byte, and the parent's
        // read gets end of file instead of 1.
        writer.flush();
        ::_exit(0);
    }
    ::close(pipe[1]);
    char told = 0;
    // Blocks until the handler has run, so by now the temporary file has reached the limit.
    ASSERT_EQ(::read(pipe[0], &told, 1), 1);
    ::close(pipe[0]);
    std::vector<std::string> left = folderEntries();
    ASSERT_EQ(left.size(), 2u);
    // "settings" sorts before any longer name that begins with it, so the second entry is the
    // temporary file.
    const fs::path temporary = dir_ / left[1];
    EXPECT_TRUE(left[1].starts_with("settings.")) << left[1];
    EXPECT_EQ(fs::file_size(temporary), 1024u);

    // While its writer lives, the file is its own.
    store.setString("kept", "new");
    // This flush succeeds beside the unfinished one, and must not take that writer's file for an
    // abandoned one.
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(fs::exists(temporary));
    EXPECT_EQ(SettingsStore(file_).getString("kept"), "new");

    ::kill(child, SIGKILL);
    int status = 0;
    // The next flush must meet a writer that is really gone, so the test waits for its end before
    // going on.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    // What only looks like one of ours stays.
    for (const char* name : {"settings.tmp", "settings.tmp.abc", "settings.tmp.abcdefg",
                             "settings.tmp.ab-c_d", "other.tmp.abcdef", "kept"})
        std::ofstream(dir_ / name) << "not the store's";
    // "Folder" and "Linked" are six letters long, so these two names have the right shape and only
    // their type shows that they are not temporary files. The files above differ in the name
    // instead.
    fs::create_directory(dir_ / "settings.tmp.Folder");
    fs::create_symlink("kept", dir_ / "settings.tmp.Linked");
    std::vector<std::string> others = folderEntries();
    // What remains is the list expected after the next flush: all that is there now except the
    // dead writer's file.
    std::erase(others, temporary.filename().string());

    store.setString("kept", "newer");
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_EQ(folderEntries(), others);
    // Checked separately, as the listing compares names only and would not notice a link replaced
    // by a file.
    EXPECT_TRUE(fs::is_symlink(dir_ / "settings.tmp.Linked"));
    EXPECT_EQ(SettingsStore(file_).getString("kept"), "newer");
}

// Needs no folder, as only the path's text is checked. The checks are all EXPECT, which do not end
// the test, so the variables are restored at the end.
TEST(SettingsPath, DefaultPathFollowsXdgDataHomeThenHome) {
    // Copies the text, because the pointer from getenv may not survive the setenv calls below.
    // Nullopt stands for a variable that was not set.
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto xdg = saved("XDG_DATA_HOME");
    const auto home = saved("HOME");

    ::setenv("XDG_DATA_HOME", "/data/here", 1);
    ::setenv("HOME", "/home/kid", 1);
    EXPECT_EQ(SettingsStore::defaultPath("mossgrove"), fs::path("/data/here/mossgrove/settings"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(SettingsStore::defaultPath("mossgrove"),
              fs::path("/home/kid/.local/share/mossgrove/settings"));
    // Empty or relative, it is ignored; only a relative one is worth a word.
    for (const char* ignored : {"", "data/here", "./data", "~/data"}) {
        // "~/data" counts as relative, because expanding the tilde is the shell's work and here it
        // is an ordinary character.
        SCOPED_TRACE(ignored);
        ::setenv("XDG_DATA_HOME", ignored, 1);
        std::string note;
        EXPECT_EQ(SettingsStore::defaultPath("mossgrove", &note),
                  fs::path("/home/kid/.local/share/mossgrove/settings"));
        // False only for the empty string, whose first character is the terminating NUL. That case
        // is passed over without a note.
        if (*ignored) {
            EXPECT_NE(note.find(std::string("\"") + ignored + '"'), std::string::npos) << note;
            EXPECT_NE(note.find("/home/kid/.local/share/mossgrove/settings"), std::string::npos)
                << note;
            // The note comes without a line break, also at its end.
            EXPECT_EQ(note.find('\n'), std::string::npos) << note;
        } else {
            EXPECT_EQ(note, "");
        }
    }

    const auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v)
            ::setenv(name, v->c_str(), 1);
        else
            ::unsetenv(name);
    };
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}
