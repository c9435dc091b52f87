#pragma once

#include <string>
#include <vector>

namespace Platform {

// A plain ustar archive of a few files held in memory, readable by any tar.
class TarArchive {
public:
    struct Entry {
        std::string name;   // path inside the archive; at most 100 bytes
        std::string bytes;  // contents
    };

    // Writes `entries` to `path` (replaced); false with `error` set when it cannot.
    static bool Write(const std::string& path, const std::vector<Entry>& entries,
                      std::string& error);
};

}  // namespace Platform
