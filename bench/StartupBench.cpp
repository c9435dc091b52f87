// Time from process start to the first ready frame (the ready screen up, headless) against a
// program linked with the same libraries that only opens the store: what the game's own start-up
// costs. Both run as whole processes on an existing save, as a returning player starts.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs `args` to its end; false when it could not start or failed.
bool Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const std::string& DataDir() {
    static const std::string dir = [] {
        std::string d = (std::filesystem::temp_directory_path() /
                         ("pylon-startup-bench-" + std::to_string(::getpid())))
                            .string();
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// Four frames bring the launcher to the ready sub-status with the ready window open.
void BM_StartupToReadyFrame(benchmark::State& state) {
    const std::vector<std::string> args = {PYLON_BINARY, "--headless", "--frames",    "5",
                                           "--data-dir", DataDir(),    "--log-level", "error"};
    if (!Run(args)) state.SkipWithError("the game did not start");
    for (auto _ : state) {
        if (!Run(args)) state.SkipWithError("the game did not start");
    }
}
BENCHMARK(BM_StartupToReadyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartupLibrariesAndStore(benchmark::State& state) {
    const std::vector<std::string> args = {PYLON_STORE_ONLY, DataDir()};
    for (auto _ : state) {
        if (!Run(args)) state.SkipWithError("the store did not open");
    }
}
BENCHMARK(BM_StartupLibrariesAndStore)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
