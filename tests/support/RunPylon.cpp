/*
 * Launches a binary as a child process and gathers its output and exit status, with helpers for
 * temporary folders, file reading and CSV splitting. The public launchers all go through Run,
 * differing only in an optional delayed signal and file-size limit. Run blocks until the pipe
 * reaches its end and the child has been reaped.
 */
#include "support/RunPylon.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace PylonTest {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pylon-test-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    // mkdtemp needs a terminated, writable buffer, because it replaces the X characters in place.
    buf.push_back('\0');
    char* made = mkdtemp(buf.data());
    mPath = made ? made : "";
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!mPath.empty()) std::filesystem::remove_all(mPath, ec);
}

std::string TempDir::Write(const std::string& name, const std::string& text) const {
    std::string path = File(name);
    // The temporary stream closes at the end of this statement, so the text is flushed before the
    // path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

namespace {

RunResult Run(const std::vector<std::string>& args, int signalNo, int afterMs,
              uint64_t fileLimit = 0) {
    RunResult result;
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return result;
    std::vector<std::string> full = {PYLON_BINARY};
    bool hasAssets = false;
    for (const auto& a : args) hasAssets = hasAssets || a == "--assets";
    if (!hasAssets) {
        full.push_back("--assets");
        full.push_back(PYLON_ASSETS);
    }
    full.insert(full.end(), args.begin(), args.end());
    pid_t pid = fork();
    if (pid == 0) {
        if (fileLimit > 0) {
            // A full disk: writes past the limit fail with EFBIG instead of killing the run.
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{static_cast<rlim_t>(fileLimit), static_cast<rlim_t>(fileLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        dup2(pipeFd[1], 1);
        dup2(pipeFd[1], 2);
        close(pipeFd[0]);
        close(pipeFd[1]);
        std::vector<char*> argv;
        for (auto& a : full) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied
        // from the test process.
        _exit(127);
    }
    // While the parent held this write end open, the read loop would never see end of file.
    close(pipeFd[1]);
    std::thread killer;
    if (signalNo != 0) {
        killer = std::thread([pid, signalNo, afterMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
            kill(pid, signalNo);
        });
    }
    char buf[4096];
    ssize_t n;
    // Draining before waitpid matters: a child blocked on a full pipe could not exit.
    while ((n = read(pipeFd[0], buf, sizeof buf)) > 0)
        result.out.append(buf, static_cast<size_t>(n));
    close(pipeFd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (killer.joinable()) killer.join();
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.exitCode = 128 + WTERMSIG(status);
    return result;
}

}  // namespace

RunResult RunPylon(const std::vector<std::string>& args) {
    return Run(args, 0, 0);
}

RunResult RunPylonAndSignal(const std::vector<std::string>& args, int signal, int afterMs) {
    return Run(args, signal, afterMs);
}

RunResult RunPylonWithFileLimit(const std::vector<std::string>& args, uint64_t bytes) {
    return Run(args, 0, 0, bytes);
}

std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::istringstream cellsIn(line);
        // Empty cells inside a line are kept but a trailing one is not: "a,,b" gives three cells,
        // "a,b," gives two, and a blank line gives an empty row.
        for (std::string cell; std::getline(cellsIn, cell, ',');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace PylonTest
