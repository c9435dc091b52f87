#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/KeyValueStore.h"

namespace Tandem {

class BackupMgr;

// The save as one JSON document, for moving it to another machine:
//
//   {"format": 1, "game": "Pylon", "version": "0.1.0", "exported": "2027-01-01 04:24:00",
//    "checksum": "fnv1a64:0123456789abcdef",
//    "entries": {"Global_Coin": {"kind": "string", "value": "120"}, ...}}
//
// The checksum covers the "entries" object as written (compact, keys sorted). An import checks
// the format version, the game version (not newer than this build), the checksum and every
// value (its kind, and the stored-value rules of its key) before anything is replaced.
class SaveTransfer {
public:
    static constexpr int kFormatVersion = 1;

    static std::string Export(const std::vector<Platform::StoreItem>& items,
                              std::string_view gameVersion, std::string_view date);

    struct Parsed {
        bool mOk = false;  // every check passed; mItems may replace the save
        std::vector<Platform::StoreItem> mItems;
        std::vector<std::string> mRefused;  // one line per problem found
    };
    static Parsed Parse(std::string_view text, std::string_view gameVersion);

    // What an export or an import to or from a file did: the lines to show the player.
    struct Outcome {
        bool mOk = false;
        bool mReplaced = false;  // the store's values were replaced (even when saving failed:
                                 // the store retries it)
        std::vector<std::string> mLines;  // the result, or what was refused and why
    };
    // Writes the store's values to `file` (atomically: a temporary file, then a rename).
    static Outcome ExportToFile(const Platform::KeyValueStore& store, const std::string& file);
    // Reads `file`, checks it whole, keeps a backup of the current save, replaces the store's
    // values and saves. Nothing is replaced unless every check passed.
    static Outcome ImportFromFile(Platform::KeyValueStore& store, BackupMgr& backups,
                                  const std::string& file);

    // Why a value cannot be taken for `key`, or empty when it can (the import's value check).
    static std::string CheckItem(const Platform::StoreItem& item);
    // -1, 0, 1 comparing dotted version numbers ("0.10.0" > "0.9.1").
    static int CompareVersions(std::string_view a, std::string_view b);
    static std::string Checksum(std::string_view entriesText);
};

}  // namespace Tandem
