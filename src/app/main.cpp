// The desktop host: starts the game in a window or headless.
#include <cstdio>
#include <string>
#include <vector>

#include "src/app/Host.h"
#include "src/app/HostOptions.h"

namespace {

// Before any other code of the program, static initialisers included: from here on SIGINT and
// SIGTERM quit the game cleanly, also one that came earlier and waits blocked.
__attribute__((constructor(101))) void QuitSignalsFirst() { Code::App::Host::InstallQuitSignals(); }

}  // namespace

int main(int argc, char** argv) {
    const std::string program = "soulmarch";
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    Code::App::HostOptions options;
    try {
        options = Code::App::HostOptions::Parse(args);
    } catch (const Code::App::HostOptionsError& e) {
        std::fprintf(stderr, "%s: %s\nRun '%s --help' for the options.\n", program.c_str(), e.what(), program.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(Code::App::HostOptions::Usage(program).c_str(), stdout);
        return 0;
    }
    return Code::App::Host(std::move(options)).Run();
}
