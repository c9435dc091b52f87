/*
 * Runs headless games as child processes, a limited number at a time, and records how each ended.
 * RunAll repeats one cycle: check for a stop request, fill free slots through Spawn, collect one
 * finished child without blocking, and now and then redraw the progress. Progress for a running
 * game comes from the last row of its stats file. The signal handler and the loop share only the
 * flag gStop.
 */
#include "tools/balance/RunPool.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <thread>

extern char** environ;

namespace PylonBalance {
namespace {

using Clock = std::chrono::steady_clock;

// A volatile sig_atomic_t is a type that a signal handler may portably write, so the handler just
// sets it and the loop does the work.
volatile std::sig_atomic_t gStop = 0;

void OnStop(int) {
    gStop = 1;
}

// Returns the child's pid, or -1 when it cannot be started. The first argument must be present and
// be a path, as posix_spawn does not search PATH.
pid_t Spawn(const RunSpec& spec) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, spec.consolePath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The file actions run in the order added. Stdout has to be open on the console file before
    // stderr is made a copy of it, or stderr would keep the parent's stdout.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The pointers borrow the strings in `spec`, and the list must end with a null pointer.
    std::vector<char*> argv;
    for (const std::string& a : spec.argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Rounds to the nearest second: 3725 gives "1:02:05" and 59.6 gives "1:00".
std::string Duration(double seconds) {
    long s = static_cast<long>(seconds + 0.5);
    return s >= 3600 ? fmt::format("{}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60)
                     : fmt::format("{}:{:02}", s / 60, s % 60);
}

void DrawProgress(int fd, bool terminal, size_t done, size_t total, double hours, double totalHours,
                  double elapsed, bool last) {
    const int width = 30;
    // The cap at 1 keeps `filled` within the width; a negative count for the dots would turn into
    // a huge string length.
    double share = totalHours > 0 ? std::min(hours / totalHours, 1.0) : 1.0;
    int filled = static_cast<int>(share * width + 0.5);
    // Assumes a steady pace: 60 s for a share of 0.25 means 240 s in all, so 180 s are left. Tiny
    // shares show "?" because the division would give zero or wild figures.
    std::string eta = share > 0.001 ? Duration(elapsed / share - elapsed) : "?";
    std::string line = fmt::format("[{}{}] {}/{} runs, {:.1f}/{:.1f} game hours, {} left",
                                   std::string(filled, '#'), std::string(width - filled, '.'), done,
                                   total, hours, totalHours, last ? "0:00" : eta);
    line = terminal ? "\r" + line + (last ? "\n" : "") : line + "\n";
    if (!terminal && !last) return;  // a log gets the final line only
    ssize_t written = write(fd, line.data(), line.size());
    (void)written;
}

}  // namespace

double StatsProgress(const std::string& statsPath) {
    std::FILE* f = std::fopen(statsPath.c_str(), "rb");
    if (!f) return 0;
    char buf[512];
    std::fseek(f, 0, SEEK_END);
    long size = std::ftell(f);
    // Reads at most the last 511 bytes, leaving room for the terminator, so the cost stays the
    // same as the file grows. A file of 2000 bytes is read from offset 1489.
    long from = std::max(0L, size - static_cast<long>(sizeof buf) + 1);
    std::fseek(f, from, SEEK_SET);
    size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = '\0';
    std::string tail(buf, n);
    while (!tail.empty() && tail.back() == '\n') tail.pop_back();
    size_t start = tail.rfind('\n');
    std::string last = start == std::string::npos ? tail : tail.substr(start + 1);
    double t = 0;
    // Relies on the game time being the first column. When only a header of names is there,
    // nothing converts and the result is 0.
    return std::sscanf(last.c_str(), "%lf,", &t) == 1 ? t : 0;
}

double RunAll(std::vector<RunSpec>& specs, int jobs, int progressFd) {
    const bool terminal = isatty(progressFd) == 1;
    const auto start = Clock::now();
    double totalSeconds = 0;
    for (const RunSpec& s : specs) totalSeconds += s.gameSeconds;
    std::map<pid_t, size_t> running;
    size_t next = 0, done = 0;
    double finishedSeconds = 0;
    // Dated one second back so that the first progress line need not wait for the redraw interval.
    auto lastDraw = Clock::now() - std::chrono::seconds(1);
    // Cleared before the handlers are set, so that a stop from an earlier call does not end this
    // one.
    gStop = 0;
    std::signal(SIGINT, OnStop);
    std::signal(SIGTERM, OnStop);
    while (done < specs.size()) {
        if (gStop) {
            // Told to stop: the games under way end in order (saving) and nothing new starts.
            for (const auto& [p, index] : running) kill(p, SIGTERM);
            // All games are signalled before the first wait, so they shut down side by side rather
            // than one after another.
            for (const auto& [p, index] : running) {
                int status = 0;
                waitpid(p, &status, 0);
                specs[index].exitCode = 128 + SIGTERM;
            }
            for (size_t i = next; i < specs.size(); ++i) specs[i].exitCode = 128 + SIGTERM;
            break;
        }
        // At least one slot is needed, or no run would start and the loop would never end.
        while (next < specs.size() && running.size() < static_cast<size_t>(std::max(jobs, 1))) {
            pid_t pid = Spawn(specs[next]);
            if (pid < 0) {
                // A run that cannot start takes no slot, and its game time counts as finished so
                // that the total can still be reached.
                specs[next].exitCode = 127;
                finishedSeconds += specs[next].gameSeconds;
                ++done;
            } else {
                running[pid] = next;
            }
            ++next;
        }
        int status = 0;
        // Collects any child of this process, so a caller must not have other children whose exit
        // status it needs while this runs.
        pid_t pid = waitpid(-1, &status, WNOHANG);
        if (pid > 0 && running.count(pid)) {
            RunSpec& spec = specs[running[pid]];
            // A game killed by signal 9 reads as 137.
            spec.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            finishedSeconds += spec.gameSeconds;
            running.erase(pid);
            ++done;
            // Goes straight back to fill the free slot, without drawing or sleeping.
            continue;
        }
        auto now = Clock::now();
        if (now - lastDraw >= std::chrono::milliseconds(250)) {
            lastDraw = now;
            double seconds = finishedSeconds;
            // Running games add what their stats files show, capped at their own length so that
            // none counts for more than its share.
            for (const auto& [p, index] : running)
                seconds +=
                    std::min(StatsProgress(specs[index].statsPath), specs[index].gameSeconds);
            double elapsed = std::chrono::duration<double>(now - start).count();
            DrawProgress(progressFd, terminal, done, specs.size(), seconds / 3600,
                         totalSeconds / 3600, elapsed, false);
        }
        // Pauses between polls so that waiting does not keep a processor busy.
        if (pid <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    DrawProgress(progressFd, terminal, done, specs.size(), totalSeconds / 3600, totalSeconds / 3600,
                 elapsed, true);
    return elapsed;
}

}  // namespace PylonBalance
