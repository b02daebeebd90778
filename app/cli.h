// The command line: the options read, then the game in the mode they ask for.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// The whole command line: returns the process's exit status.
int runMain(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err);

} // namespace app
