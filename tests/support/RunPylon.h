#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PylonTest {

// The outcome of one run of the real binary.
struct RunResult {
    int exitCode = -1;  // the process exit code, or 128 + signal
    std::string out;    // stdout and stderr together, in order
    bool Has(const std::string& part) const { return out.find(part) != std::string::npos; }
    // Index of `part` in the output at or after `from`, or npos.
    size_t Find(const std::string& part, size_t from = 0) const { return out.find(part, from); }
};

// A fresh temporary folder, removed when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return mPath; }
    std::string File(const std::string& name) const { return mPath + "/" + name; }
    // Writes `text` to the file `name` in the folder and returns its path.
    std::string Write(const std::string& name, const std::string& text) const;

private:
    std::string mPath;
};

// Runs the pylon binary with `args` (the assets of the source tree unless args say otherwise).
RunResult RunPylon(const std::vector<std::string>& args);

// Runs it and sends `signal` after `afterMs` milliseconds.
RunResult RunPylonAndSignal(const std::vector<std::string>& args, int signal, int afterMs);

// Runs it with every file it writes limited to `bytes` (as on a full disk).
RunResult RunPylonWithFileLimit(const std::vector<std::string>& args, uint64_t bytes);

std::string ReadFile(const std::string& path);

// The cells of comma-separated `text`, a row per line (no quoting: the game writes none).
std::vector<std::vector<std::string>> CsvRows(const std::string& text);

}  // namespace PylonTest
