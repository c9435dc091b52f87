/*
 * Packs files held in memory into one ustar archive. Write builds the whole archive in a string,
 * and opens the target only after every name has passed, so a refused name leaves an existing file
 * as it was.
 */
#include "platform/replay/TarArchive.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>

namespace Platform {
namespace {

constexpr size_t kBlock = 512;

// A ustar header: name, mode, ids, size and time as octal text, the checksum over it all.
std::string Header(const std::string& name, size_t size, long mtime) {
    std::string h(kBlock, '\0');
    std::memcpy(&h[0], name.data(), name.size());
    std::snprintf(&h[100], 8, "%07o", 0644);
    std::snprintf(&h[108], 8, "%07o", 0);
    std::snprintf(&h[116], 8, "%07o", 0);
    std::snprintf(&h[124], 12, "%011lo", static_cast<unsigned long>(size));
    std::snprintf(&h[136], 12, "%011lo", static_cast<unsigned long>(mtime));
    // The checksum is taken with its own field read as eight spaces, so they must be in place
    // before the sum.
    std::memset(&h[148], ' ', 8);
    h[156] = '0';
    std::memcpy(&h[257], "ustar", 6);
    std::memcpy(&h[263], "00", 2);
    unsigned sum = 0;
    for (unsigned char c : h) sum += c;
    std::snprintf(&h[148], 8, "%06o", sum);
    h[155] = ' ';
    return h;
}

}  // namespace

bool TarArchive::Write(const std::string& path, const std::vector<Entry>& entries,
                       std::string& error) {
    std::string out;
    const long now = static_cast<long>(std::time(nullptr));
    for (const Entry& e : entries) {
        // Header copies the name without a limit of its own; a longer one would run into the mode
        // field at offset 100.
        if (e.name.empty() || e.name.size() > 100) {
            error = "cannot archive \"" + e.name + "\": the name must have 1 to 100 bytes";
            return false;
        }
        out += Header(e.name, e.bytes.size(), now);
        out += e.bytes;
        // Pads to a full block: 1000 bytes leave 488 over, so 24 zeros follow. The outer remainder
        // turns 512 into 0 when the contents already end on a block.
        out.append((kBlock - e.bytes.size() % kBlock) % kBlock, '\0');
    }
    out.append(2 * kBlock, '\0');  // the end: two empty blocks
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace Platform
