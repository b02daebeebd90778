// The headless driver's script, line by line and whole. A line read is read the same again
// from the text it is kept as (a replay and the monkey's record use that text); a line refused
// says why in a message short enough for a terminal, however long the line.
#include "app/script.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// An excerpt of the line and of a word, a reason and the line's number.
constexpr std::size_t kLongestMessage = 512;

void expectReadAgain(const app::Command& c) {
    std::string why;
    const auto again = app::parseCommand(c.line, &why);
    if (!again || again->kind != c.kind || again->args != c.args || again->text != c.text ||
        again->line != c.line)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);

    std::string why;
    if (const auto c = app::parseCommand(input, &why))
        expectReadAgain(*c);
    else if (why.size() > kLongestMessage)
        std::abort();

    std::istringstream in(input);
    std::ostringstream err;
    std::vector<app::Command> commands;
    const bool ok = app::readScript(in, &commands, err);
    if (ok != err.str().empty() || err.str().size() > kLongestMessage) std::abort();
    for (const app::Command& c : commands)
        expectReadAgain(c);
    return 0;
}
