// Where the game looks for its asset pack: beside the executable as built, under its prefix as
// installed, whatever the working directory.
#include "engine/assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layout {
    const char* what;
    std::vector<const char*> files; // made empty, relative to the folder
    const char* exe;                // the executable's path in the folder
    const char* pack;               // where its pack must be found
};

TEST(PackLocation, BuiltBesideTheGameInstalledUnderItsPrefix) {
    const Layout layouts[] = {
        {"a build tree", {"build/assets/pack.index"}, "build/mossgrove", "build/assets"},
        {"an install",
         {"usr/share/mossgrove/pack.index"},
         "usr/bin/mossgrove",
         "usr/share/mossgrove"},
        {"an install under another prefix",
         {"opt/mg/share/mossgrove/pack.index"},
         "opt/mg/bin/mossgrove",
         "opt/mg/share/mossgrove"},
        {"a build tree whose prefix also holds a pack",
         {"x/bin/assets/pack.index", "x/share/mossgrove/pack.index"},
         "x/bin/mossgrove",
         "x/bin/assets"},
        {"an empty share folder", {"y/share/mossgrove/readme"}, "y/bin/mossgrove", "y/bin/assets"},
        {"no pack anywhere", {}, "z/bin/mossgrove", "z/bin/assets"},
    };
    std::string tmpl = (fs::temp_directory_path() / "mossgrove-where-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    const fs::path root = tmpl;
    for (const Layout& l : layouts) {
        for (const char* f : l.files) {
            fs::create_directories((root / f).parent_path());
            std::ofstream(root / f).put('\n');
        }
        EXPECT_EQ(engine::packFor(root / l.exe), root / l.pack) << l.what;
    }
    fs::remove_all(root);
}

} // namespace
