/*
 * Turns the key-value store into a checksummed JSON document and back. Exporting takes the store's
 * items, builds the text with Export and puts it in place by a rename. Importing runs the other
 * way: Parse checks the document's header fields and checksum, then sends each entry through
 * ReadEntry for its JSON type and CheckItem for its key's rule, and one bad entry refuses the
 * whole file. Only after that does ImportFromFile back up the current save, replace the store's
 * values and save them, and that order is what keeps a refused import from changing anything.
 */
#include "persistence/SaveTransfer.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "persistence/BackupMgr.h"
#include "persistence/StoredValueRules.h"
#include "persistence/ValueText.h"
#include "platform/Version.h"
#include "platform/WallClock.h"

namespace Tandem {
using nlohmann::json;
using Platform::StoreItem;

namespace {

constexpr size_t kMaxKeyBytes = 256;
// 64 MiB, or 67,108,864 bytes; a file of exactly this size is still read.
constexpr std::uintmax_t kMaxImportBytes = 64u << 20;
constexpr size_t kMaxRefusalsShown = 20;

// These names are the ones ReadEntry compares against, so a change here must be made there too,
// and it would make files already exported unreadable.
const char* KindName(StoreItem::Kind kind) {
    switch (kind) {
        case StoreItem::Kind::Int:
            return "int";
        case StoreItem::Kind::Float:
            return "float";
        case StoreItem::Kind::String:
            return "string";
    }
    return "?";
}

// A json object keeps its keys sorted, so the same values give the same text, and the same
// checksum, in whatever order the store lists them.
json EntriesOf(const std::vector<StoreItem>& items) {
    json entries = json::object();
    for (const StoreItem& item : items) {
        json value;
        switch (item.mKind) {
            case StoreItem::Kind::Int:
                value = item.mInt;
                break;
            case StoreItem::Kind::Float:
                value = item.mFloat;  // a NaN is written as null and refused on import
                break;
            case StoreItem::Kind::String:
                value = item.mString;
                break;
        }
        entries[item.mKey] = {{"kind", KindName(item.mKind)}, {"value", value}};
    }
    return entries;
}

// Reads one entry; empty on success, else why not.
std::string ReadEntry(const std::string& key, const json& entry, StoreItem& item) {
    if (!entry.is_object()) return "not an object";
    auto kind = entry.find("kind");
    auto value = entry.find("value");
    if (kind == entry.end() || !kind->is_string() || value == entry.end()) {
        return "needs a \"kind\" and a \"value\"";
    }
    item.mKey = key;
    const std::string k = kind->get<std::string>();
    if (k == "int") {
        if (!value->is_number_integer()) return "an int that is not a whole number";
        // The range is tested in double before any narrowing. The parser holds
        // 18446744073709551615 as unsigned, and reading it straight as int64 would give -1, which
        // would pass for a valid int32. Both int32 limits are exact in a double.
        const auto v = value->is_number_unsigned() ? static_cast<double>(value->get<uint64_t>())
                                                   : static_cast<double>(value->get<int64_t>());
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
            return "an int past the int32 range";
        }
        item.mKind = StoreItem::Kind::Int;
        item.mInt = static_cast<int32_t>(value->get<int64_t>());
    } else if (k == "float") {
        if (!value->is_number()) return "a float that is not a finite number";
        const double v = value->get<double>();
        // A number such as 1e39 is finite as a double but past the largest float, so it has to be
        // refused before the cast below.
        if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
            return "a float that is not a finite number";
        }
        item.mKind = StoreItem::Kind::Float;
        item.mFloat = static_cast<float>(v);
    } else if (k == "string") {
        if (!value->is_string()) return "a string that is not text";
        item.mKind = StoreItem::Kind::String;
        item.mString = value->get<std::string>();
    } else {
        return "unknown kind \"" + k.substr(0, 20) + "\"";
    }
    return {};
}

std::string Shown(std::string_view text) {
    std::string out;
    for (char c : text.substr(0, 60)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
    if (text.size() > 60) out += "...";
    return out;
}

std::string Now() {
    return Platform::WallClock::FormatNow("{0:04}-{1:02}-{2:02} {3:02}:{4:02}:{5:02}");
}

// Leaves mOk and mReplaced false; a caller that has already changed the store must set mReplaced
// itself.
SaveTransfer::Outcome Failed(std::string line) {
    SaveTransfer::Outcome out;
    out.mLines.push_back(std::move(line));
    return out;
}

}  // namespace

SaveTransfer::Outcome SaveTransfer::ExportToFile(const Platform::KeyValueStore& store,
                                                 const std::string& file) {
    // One snapshot feeds both the document and the summary line, so the count reported is the
    // count written.
    const std::vector<StoreItem> items = store.Items();
    const std::string text = Export(items, Platform::kAppVersion, Now());
    const std::string temp = file + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing before the test brings out write errors still held in the buffer. The stream
        // then closes at the end of this block, because some platforms refuse to rename an open
        // file.
        out.flush();
        if (!out) return Failed("Export failed: cannot write " + file);
    }
    std::error_code ec;
    // Until this rename succeeds, an earlier export under the same name is left as it was.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return Failed("Export failed: cannot write " + file);
    }
    Outcome out;
    out.mOk = true;
    out.mLines.push_back(fmt::format("Exported {0} values to {1} ({2})", items.size(), file,
                                     BackupMgr::Describe(BackupMgr::PreviewOf(items))));
    return out;
}

SaveTransfer::Outcome SaveTransfer::ImportFromFile(Platform::KeyValueStore& store,
                                                   BackupMgr& backups, const std::string& file) {
    std::error_code ec;
    // The size is tested first so that an oversized file is never loaded into memory.
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return Failed("Import refused: cannot read " + file + ": " + ec.message());
    if (size > kMaxImportBytes) return Failed("Import refused: " + file + " is too large");
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    Parsed parsed = Parse(buffer.str(), Platform::kAppVersion);
    if (!parsed.mOk) {
        Outcome out = Failed("Import of " + file + " refused; the save was not changed:");
        for (const std::string& line : parsed.mRefused) out.mLines.push_back("  " + line);
        return out;
    }
    std::string error;
    std::optional<BackupInfo> kept;
    // An empty store has nothing to keep, so no backup is made and the result line names none.
    if (store.Count() > 0) {
        // The backup must come before ReplaceAll, which overwrites the values it copies; if it
        // fails, the import stops with the store untouched.
        kept = backups.Create(store, "import", error);
        if (!kept) {
            return Failed("Import refused: the current save could not be backed up first (" +
                          error + ")");
        }
    }
    store.ReplaceAll(parsed.mItems);
    if (!store.Save()) {
        Outcome failed = Failed("Import failed: the imported values could not be saved yet");
        // The values in the store have already changed here, so the caller is told of the
        // replacement although the import did not succeed.
        failed.mReplaced = true;
        return failed;
    }
    Outcome out;
    out.mReplaced = true;
    out.mOk = true;
    out.mLines.push_back(
        fmt::format("Imported {0} values from {1} ({2}){3}", parsed.mItems.size(), file,
                    BackupMgr::Describe(BackupMgr::PreviewOf(parsed.mItems)),
                    kept ? "; the previous save is kept as backup " + kept->mName : std::string()));
    return out;
}

// FNV-1a over the bytes: XOR first, then multiply, with the product wrapping at 64 bits. The hex
// is padded to 16 digits, so the result has a fixed length.
std::string SaveTransfer::Checksum(std::string_view entriesText) {
    uint64_t hash = 14695981039346656037ull;
    // The bytes must be unsigned: where char is signed, a byte of 0x80 or more would extend its
    // sign into the upper bits and give another checksum.
    for (unsigned char c : entriesText) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return fmt::format("fnv1a64:{0:016x}", hash);
}

// Compares part by part until both texts are used up. A missing part counts as 0, so "1.2" equals
// "1.2.0", and "1.2b3" also equals "1.2" because a part's number ends at its first non-digit.
int SaveTransfer::CompareVersions(std::string_view a, std::string_view b) {
    while (!a.empty() || !b.empty()) {
        auto next = [](std::string_view& s) {
            uint64_t n = 0;
            size_t i = 0;
            // The bound stops reading after ten digits at most beyond leading zeros, so n cannot
            // overflow: 12345678901 counts as 1234567890.
            while (i < s.size() && s[i] >= '0' && s[i] <= '9' && n < 1'000'000'000) {
                n = n * 10 + static_cast<uint64_t>(s[i] - '0');
                ++i;
            }
            while (i < s.size() && s[i] != '.') ++i;  // anything else in a part is ignored
            // Takes the dot along with the part, so each call shortens a non-empty text and the
            // outer loop ends.
            s.remove_prefix(i < s.size() ? i + 1 : i);
            return n;
        };
        const uint64_t x = next(a);
        const uint64_t y = next(b);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

std::string SaveTransfer::Export(const std::vector<StoreItem>& items, std::string_view gameVersion,
                                 std::string_view date) {
    // The checksum is taken over the compact dump, while the document is written with indentation.
    // Parse dumps the entries compactly again before comparing, so layout does not affect the
    // match.
    const json entries = EntriesOf(items);
    json doc = {{"format", kFormatVersion},
                {"game", "Pylon"},
                {"version", gameVersion},
                {"exported", date},
                {"checksum", Checksum(entries.dump())},
                {"entries", entries}};
    return doc.dump(1) + "\n";
}

std::string SaveTransfer::CheckItem(const StoreItem& item) {
    if (item.mKey.empty() || item.mKey.size() > kMaxKeyBytes) return "a key of bad length";
    const StoredValueRule* rule = StoredValueRules::Find(item.mKey);
    // Refuses NaN and infinity even for a key that has no rule.
    auto check = [&](double v) { return StoredValueRules::Check(item.mKey, v).value_or(""); };
    switch (item.mKind) {
        case StoreItem::Kind::Int:
            return check(item.mInt);
        case StoreItem::Kind::Float:
            return check(item.mFloat);
        case StoreItem::Kind::String:
            break;
    }
    // A string under a key without a rule is free text and is taken as it is.
    if (!rule) return {};
    // With a limit of 15 and a floor of 1, "4,7,9" passes, sixteen ids are refused for their
    // number, and "4,0" is refused because 0 is below 1.
    if (rule->mMaxItems > 0) {  // an id list
        std::vector<int32_t> ids;
        int skipped = 0;
        if (ValueText::TryParseIntList(item.mString, ids, skipped) && skipped > 0) {
            return "a list with pieces that are not int32 numbers";
        }
        if (ids.size() > rule->mMaxItems) {
            return fmt::format("a list of {0} ids, more than {1}", ids.size(), rule->mMaxItems);
        }
        for (int32_t id : ids) {
            std::string why = check(id);
            if (!why.empty()) return "a list with an id " + why;
        }
        return {};
    }
    // Numbers kept as text (doubles and int64 values).
    double value = 0;
    // A string whose key has a rule but no item limit must hold a number: for Global_Coin "120"
    // passes, "-5" is below 0 and "abc" is refused.
    if (!ValueText::TryParseDouble(item.mString, value)) return "text that is not a number";
    return check(value);
}

SaveTransfer::Parsed SaveTransfer::Parse(std::string_view text, std::string_view gameVersion) {
    Parsed out;
    // Returns a copy of the result with mOk still false, so a failed header check can report and
    // leave in one statement.
    auto refuse = [&out](std::string line) {
        out.mRefused.push_back(std::move(line));
        return out;
    };
    // The last argument turns exceptions off; malformed text comes back as a discarded value,
    // tested next.
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return refuse("the file is not a JSON document");
    auto format = doc.find("format");
    if (format == doc.end() || !format->is_number_integer()) {
        return refuse("no format version: not a saved game export");
    }
    if (format->get<int64_t>() != kFormatVersion) {
        return refuse(fmt::format("format version {0}; this build reads version {1}",
                                  format->get<int64_t>(), kFormatVersion));
    }
    auto version = doc.find("version");
    if (version == doc.end() || !version->is_string()) return refuse("no game version");
    if (CompareVersions(version->get<std::string>(), gameVersion) > 0) {
        return refuse(fmt::format("written by game version {0}, newer than this build's {1}",
                                  Shown(version->get<std::string>()), gameVersion));
    }
    auto entries = doc.find("entries");
    auto checksum = doc.find("checksum");
    if (entries == doc.end() || !entries->is_object()) return refuse("no entries");
    if (checksum == doc.end() || !checksum->is_string()) return refuse("no checksum");
    // Comparing before the entries are read means a damaged file gives one clear line instead of a
    // list of odd values.
    if (checksum->get<std::string>() != Checksum(entries->dump())) {
        return refuse("the checksum does not match: the file was changed or damaged");
    }
    size_t problems = 0;
    for (auto it = entries->begin(); it != entries->end(); ++it) {
        StoreItem item;
        std::string why = ReadEntry(it.key(), it.value(), item);
        if (why.empty()) why = CheckItem(item);
        if (why.empty()) {
            out.mItems.push_back(std::move(item));
            continue;
        }
        // Counting goes on past the display limit: 25 bad entries give 20 lines and then "and 5
        // more values".
        if (++problems <= kMaxRefusalsShown) {
            out.mRefused.push_back("key " + Shown(it.key()) + ": " + why);
        }
    }
    if (problems > kMaxRefusalsShown) {
        out.mRefused.push_back(fmt::format("and {0} more values", problems - kMaxRefusalsShown));
    }
    out.mOk = problems == 0;
    // Drops the entries that passed, so a refused document never yields part of a save. An empty
    // entries object has no problems and is accepted with no items.
    if (!out.mOk) out.mItems.clear();
    return out;
}

}  // namespace Tandem
