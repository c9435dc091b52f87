/*
 * Turns the arguments into a CommandLine and either answers at once or hands it to GameApp::Run,
 * whose result becomes the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "platform/Version.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = Pylon::CommandLine::Parse(args, error);
    if (!cl) {
        std::fprintf(stderr, "pylon: %s\n(see pylon --help)\n", error.c_str());
        return 2;
    }
    // Help wins when both help and version are given.
    if (cl->help) {
        std::fputs(Pylon::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (cl->version) {
        std::printf("pylon %s\n", Platform::kAppVersion);
        return 0;
    }
    return Pylon::GameApp::Run(*cl);
}
