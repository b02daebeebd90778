/*
 * Passes the arguments, program name included, and the standard streams to runMain.
 */
#include "app/cli.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    return app::runMain(args, std::cin, std::cout, std::cerr);
}
