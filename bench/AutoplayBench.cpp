// Game hours simulated per wall second: the real binary playing headless with the built-in
// player, as the balance tool runs it, one process per core. The "per core" figure is one
// process alone; the "all cores" run starts one process per hardware thread at once, so it
// shows what a balance run gets from the machine. On a machine shared with other work the
// wall figures drop with its load; the games' own CPU time does not, so the figure per CPU
// second (and the minute of a machine whose every core plays) is reported beside them.
// Arguments: game seconds per process, and the frame time in milliseconds (0 = the game's own
// 1/60 s).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// CPU seconds (user and system) of the ended child processes so far.
double ChildCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto secs = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return secs(usage.ru_utime) + secs(usage.ru_stime);
}

struct Spent {
    double wall = 0;  // seconds until the last game ended
    double cpu = 0;   // CPU seconds of all the games
};

// Runs `processes` games at once.
Spent RunGames(benchmark::State& state, int processes, double seconds, int dtMs) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("pylon-bench-" + std::to_string(getpid()));
    fs::remove_all(root);
    const double cpuBefore = ChildCpuSeconds();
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
    Spent spent;
    spent.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    spent.cpu = ChildCpuSeconds() - cpuBefore;
    fs::remove_all(root);
    return spent;
}

void Report(benchmark::State& state, int processes, double seconds, const Spent& spent) {
    const double gameHours = processes * seconds / 3600.0;
    const double cores = std::max(1u, std::thread::hardware_concurrency());
    state.counters["game_h_per_wall_s_per_core"] = gameHours / spent.wall / processes;
    state.counters["game_h_per_minute"] = gameHours / spent.wall * 60;
    state.counters["game_h_per_cpu_s"] = spent.cpu > 0 ? gameHours / spent.cpu : 0.0;
    // What a minute of this machine gives with every core playing and nothing else running.
    state.counters["game_h_per_minute_all_cores_free"] =
        spent.cpu > 0 ? gameHours / spent.cpu * 60 * cores : 0.0;
    state.counters["processes"] = processes;
}

void BM_AutoplayOneCore(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    const int dtMs = static_cast<int>(state.range(1));
    Spent spent;
    for (auto _ : state) spent = RunGames(state, 1, seconds, dtMs);
    Report(state, 1, seconds, spent);
}
// The first half hour, and a whole game as the balance tool plays it: ten hours, whose later
// levels (a full floor against the largest waves) cost several times a frame of the first.
BENCHMARK(BM_AutoplayOneCore)
    ->Args({1800, 0})
    ->Args({1800, 50})
    ->Args({36000, 0})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

void BM_AutoplayAllCores(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    const int dtMs = static_cast<int>(state.range(1));
    const int processes = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    Spent spent;
    for (auto _ : state) spent = RunGames(state, processes, seconds, dtMs);
    Report(state, processes, seconds, spent);
}
BENCHMARK(BM_AutoplayAllCores)
    ->Args({1800, 0})
    ->Args({1800, 50})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
