// Game hours simulated per wall second: the real binary playing headless with the built-in
// player, as the balance tool runs it, one process per core. The "per core" figure is one
// process alone; the "all cores" run starts one process per hardware thread at once, so it
// shows what a balance run gets from the machine. Arguments: game seconds per process, and
// the frame time in milliseconds (0 = the game's own 1/60 s).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

pid_t StartGame(int seed, double seconds, int dtMs, const std::string& dataDir) {
    std::vector<std::string> args = {PYLON_BINARY,
                                     "--headless",
                                     "--autoplay",
                                     "--features",
                                     "all",
                                     "--seed",
                                     std::to_string(seed),
                                     "--seconds",
                                     std::to_string(seconds),
                                     "--data-dir",
                                     dataDir,
                                     "--log-level",
                                     "warning",
                                     "--clock-start",
                                     "2027-01-01T00:00:00"};
    if (dtMs > 0) args.insert(args.end(), {"--dt", std::to_string(dtMs / 1000.0)});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Runs `processes` games at once and returns the wall seconds until the last one ended.
double RunGames(benchmark::State& state, int processes, double seconds, int dtMs) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("pylon-bench-" + std::to_string(getpid()));
    fs::remove_all(root);
    auto start = std::chrono::steady_clock::now();
    std::vector<pid_t> pids;
    for (int i = 0; i < processes; ++i) {
        pid_t pid = StartGame(i + 1, seconds, dtMs, (root / std::to_string(i)).string());
        if (pid < 0) state.SkipWithError("cannot start " PYLON_BINARY);
        pids.push_back(pid);
    }
    for (pid_t pid : pids) {
        int status = 0;
        if (pid > 0 &&
            (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
            state.SkipWithError("a game run failed");
        }
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fs::remove_all(root);
    return wall;
}

void Report(benchmark::State& state, int processes, double seconds, double wall) {
    const double gameHours = processes * seconds / 3600.0;
    state.counters["game_h_per_wall_s_per_core"] = gameHours / wall / processes;
    state.counters["game_h_per_minute"] = gameHours / wall * 60;
    state.counters["processes"] = processes;
}

void BM_AutoplayOneCore(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    const int dtMs = static_cast<int>(state.range(1));
    double wall = 0;
    for (auto _ : state) wall = RunGames(state, 1, seconds, dtMs);
    Report(state, 1, seconds, wall);
}
BENCHMARK(BM_AutoplayOneCore)
    ->Args({1800, 0})
    ->Args({1800, 50})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

void BM_AutoplayAllCores(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    const int dtMs = static_cast<int>(state.range(1));
    const int processes = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    double wall = 0;
    for (auto _ : state) wall = RunGames(state, processes, seconds, dtMs);
    Report(state, processes, seconds, wall);
}
BENCHMARK(BM_AutoplayAllCores)
    ->Args({1800, 0})
    ->Args({1800, 50})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
