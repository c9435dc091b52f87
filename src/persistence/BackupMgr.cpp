/*
 * Keeps dated copies of the save in one folder and puts one back on request. Create saves the
 * store, writes a JSON preview, copies the database beside it and prunes; Tick calls it on a timer
 * and Restore calls it before replacing the values. There is no index: List reads the folder anew,
 * and Find, Restore and Prune work from what it returns, so the time stamp in a file name decides
 * both order and age.
 */
#include "persistence/BackupMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>

#include "persistence/ValueText.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Version.h"
#include "platform/WallClock.h"

namespace Tandem {
namespace fs = std::filesystem;
using Platform::StoreItem;
using Platform::WallClock;

namespace {

constexpr const char* kLevelKey = "FactoryDataMgr_MainLV";
constexpr const char* kCoinKey = "Global_Coin";
constexpr const char* kHeroesKey = "FactoryDataMgr_HeroIDs";
constexpr const char* kPlayKey = "Global_PlaySeconds";

const StoreItem* FindItem(const std::vector<StoreItem>& items, std::string_view key) {
    for (const StoreItem& item : items) {
        if (item.mKey == key) return &item;
    }
    return nullptr;
}

// Gives a number whatever kind the value was stored as; an absent item or text that does not parse
// counts as 0.
double NumberOf(const StoreItem* item) {
    if (!item) return 0;
    double value = 0;
    switch (item->mKind) {
        case StoreItem::Kind::Int:
            return item->mInt;
        case StoreItem::Kind::Float:
            return item->mFloat;
        case StoreItem::Kind::String:
            return ValueText::TryParseDouble(item->mString, value) ? value : 0;
    }
    return 0;
}

std::string Stamp(const char* format) {
    return WallClock::FormatNow(format);
}

// "save-20270101-042400-start.db" -> the day number of 2027-01-01; 0 when it is no such name.
int64_t DayOfName(const std::string& name) {
    int y = 0, m = 0, d = 0;
    // Thirteen characters are "save-" plus eight date digits; the widths in the format split
    // 20270101 into 2027, 1 and 1.
    if (name.size() < 13 || std::sscanf(name.c_str(), "save-%4d%2d%2d", &y, &m, &d) != 3 || m < 1 ||
        m > 12 || d < 1 || d > 31 || y < 1) {
        return 0;
    }
    return WallClock::DaysFromCivil(y, m, d);
}

// Needs a path ending in ".db": the last three characters are cut, so "a.db" becomes "a.json".
std::string SidecarOf(const std::string& dbPath) {
    return dbPath.substr(0, dbPath.size() - 3) + ".json";
}

bool WritePreview(const std::string& path, const BackupPreview& p, std::string& error) {
    nlohmann::json j = {{"level", p.mLevel},   {"coins", p.mCoins},
                        {"heroes", p.mHeroes}, {"playSeconds", p.mPlaySeconds},
                        {"date", p.mDate},     {"version", p.mVersion},
                        {"reason", p.mReason}};
    // Writing under a side name and renaming keeps a half-written preview from appearing at
    // `path`; the inner scope closes the stream before the rename.
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << j.dump(2) << "\n";
        if (!out) {
            error = "cannot write " + temp;
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) error = ec.message();
    return !ec;
}

bool ReadPreview(const std::string& path, BackupPreview& p) {
    std::ifstream in(path);
    if (!in) return false;
    // With exceptions off, broken JSON gives a discarded value, which is not an object and so
    // counts as no preview. Missing or mistyped fields fall back to 0 or empty text.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) return false;
    auto number = [&j](const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_number() ? it->get<double>() : 0.0;
    };
    auto text = [&j](const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    p.mLevel = static_cast<int32_t>(std::clamp(number("level"), -2e9, 2e9));
    p.mCoins = number("coins");
    p.mHeroes = static_cast<int32_t>(std::clamp(number("heroes"), 0.0, 2e9));
    p.mPlaySeconds = number("playSeconds");
    p.mDate = text("date");
    p.mVersion = text("version");
    p.mReason = text("reason");
    return true;
}

std::string ShortNumber(double value) {
    if (!std::isfinite(value)) return "?";
    const char* units[] = {"", "K", "M", "B", "T"};
    int unit = 0;
    // 3400 becomes 3.4K after one division. Units end at T, so 5e15 prints as 5000.0T.
    while (std::fabs(value) >= 1000 && unit < 4) {
        value /= 1000;
        ++unit;
    }
    return unit == 0 ? fmt::format("{0:.0f}", value)
                     : fmt::format("{0:.1f}{1}", value, units[unit]);
}

}  // namespace

BackupMgr::BackupMgr(const std::string& dataDir)
    : mFolder((fs::path(dataDir) / kFolder).string()) {}

BackupMgr BackupMgr::OfCurrentSave() {
    return BackupMgr(fs::path(Platform::Prefs::Current().FilePath()).parent_path().string());
}

BackupPreview BackupMgr::PreviewOf(const std::vector<StoreItem>& items) {
    BackupPreview p;
    p.mLevel = static_cast<int32_t>(std::clamp(NumberOf(FindItem(items, kLevelKey)), -2e9, 2e9));
    p.mCoins = NumberOf(FindItem(items, kCoinKey));
    p.mPlaySeconds = NumberOf(FindItem(items, kPlayKey));
    if (const StoreItem* heroes = FindItem(items, kHeroesKey)) {
        std::vector<int32_t> ids;
        int skipped = 0;
        ValueText::TryParseIntList(heroes->mString, ids, skipped);
        p.mHeroes = static_cast<int32_t>(ids.size());
    }
    return p;
}

std::string BackupMgr::Describe(const BackupPreview& p) {
    // Negative, infinite or NaN times count as 0 and huge ones stop at 1e15, which keeps the int64
    // cast defined. 3720 seconds give 3720 / 3600 = 1 hour and 62 % 60 = 2 minutes, shown as 1h
    // 02m.
    const int64_t played = std::isfinite(p.mPlaySeconds) && p.mPlaySeconds > 0
                               ? static_cast<int64_t>(std::min(p.mPlaySeconds, 1e15))
                               : 0;
    return fmt::format("Level {0}, {1} coins, {2} heroes, {3}h {4:02}m played, {5}", p.mLevel,
                       ShortNumber(p.mCoins), p.mHeroes, played / 3600, (played / 60) % 60,
                       p.mDate.empty() ? "date unknown" : p.mDate);
}

std::string BackupMgr::NewName(const std::string& reason) const {
    const std::string stem = Stamp("save-{0:04}{1:02}{2:02}-{3:02}{4:02}{5:02}-") + reason;
    std::string name = stem + ".db";
    std::error_code ec;
    // Two backups with the same reason in the same second would share a name; the second gets
    // "-2", the third "-3". If the check itself fails, exists returns false and the loop ends.
    for (int n = 2; fs::exists(fs::path(mFolder) / name, ec); ++n) {
        name = stem + "-" + std::to_string(n) + ".db";
    }
    return name;
}

std::optional<BackupInfo> BackupMgr::Create(Platform::KeyValueStore& store,
                                            const std::string& reason, std::string& error) {
    std::error_code ec;
    fs::create_directories(mFolder, ec);
    if (ec) {
        error = "cannot create " + mFolder + ": " + ec.message();
        Platform::Log::Error("Backup failed: {0}", error);
        return std::nullopt;
    }
    store.Save();
    BackupInfo info;
    info.mName = NewName(reason);
    info.mPath = (fs::path(mFolder) / info.mName).string();
    info.mDayNumber = WallClock::DayNumber();
    info.mPreview = PreviewOf(store.Items());
    info.mPreview.mDate = Stamp("{0:04}-{1:02}-{2:02} {3:02}:{4:02}:{5:02}");
    info.mPreview.mVersion = Platform::kAppVersion;
    info.mPreview.mReason = reason;
    // The sidecar first: a copy without its preview is still listed, a preview alone is not.
    info.mHasPreview = WritePreview(SidecarOf(info.mPath), info.mPreview, error);
    // A failed preview does not stop the backup, yet it leaves its text in `error`, so success is
    // told by the returned value and not by `error`. When the copy fails, the sidecar is removed
    // again.
    if (!store.CopyTo(info.mPath, error)) {
        fs::remove(SidecarOf(info.mPath), ec);
        Platform::Log::Error("Backup {0} failed: {1}", info.mPath, error);
        return std::nullopt;
    }
    Platform::Log::Info("Backup {0} ({1}): {2}", info.mName, reason, Describe(info.mPreview));
    Prune();
    return info;
}

std::vector<BackupInfo> BackupMgr::List() const {
    std::vector<BackupInfo> list;
    std::error_code ec;
    for (fs::directory_iterator it(mFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() < 4 || name.rfind("save-", 0) != 0 || !name.ends_with(".db")) continue;
        BackupInfo info;
        info.mName = name;
        info.mPath = it->path().string();
        info.mDayNumber = DayOfName(name);
        info.mHasPreview = ReadPreview(SidecarOf(info.mPath), info.mPreview);
        list.push_back(std::move(info));
    }
    // Names carry the time stamp: newest first; a "-2" copy of the same second after its first.
    std::sort(list.begin(), list.end(), [](const BackupInfo& a, const BackupInfo& b) {
        // The first 20 characters are "save-" plus date and time, as in save-20270101-042400, so
        // the reason does not affect the order between different seconds.
        std::string ka = a.mName.substr(0, std::min<size_t>(20, a.mName.size()));
        std::string kb = b.mName.substr(0, std::min<size_t>(20, b.mName.size()));
        if (ka != kb) return ka > kb;
        // Within one second the longer name comes first, so a name ending in "-start-2.db"
        // precedes the one ending in "-start.db".
        return a.mName.size() != b.mName.size() ? a.mName.size() > b.mName.size()
                                                : a.mName > b.mName;
    });
    return list;
}

std::optional<BackupInfo> BackupMgr::Find(const std::string& name) const {
    for (BackupInfo& info : List()) {
        if (info.mName == name || info.mName == name + ".db") return info;
    }
    return std::nullopt;
}

bool BackupMgr::Restore(Platform::KeyValueStore& store, const std::string& name, std::string& error,
                        bool* replaced) {
    if (replaced) *replaced = false;
    std::optional<BackupInfo> info = Find(name);
    if (!info) {
        error = "no backup named \"" + name + "\" in " + mFolder;
        return false;
    }
    std::vector<StoreItem> items;
    // Read into memory before the Create below, because its pruning may delete this very backup.
    if (!Platform::KeyValueStore::ReadFileItems(info->mPath, items, error)) {
        error = "backup " + info->mName + " cannot be read: " + error;
        return false;
    }
    // An empty store has nothing to copy. If the copy fails, the restore stops here, before any
    // value is replaced.
    if (store.Count() > 0 && !Create(store, "restore", error)) return false;
    store.ReplaceAll(items);
    // Set before saving, so after a failed save the caller can still tell that the store's values
    // changed.
    if (replaced) *replaced = true;
    if (!store.Save()) {
        error = "the restored values could not be saved";
        return false;
    }
    // The copy's values tell what it holds; its sidecar tells when it was taken.
    BackupPreview restored = PreviewOf(items);
    if (info->mHasPreview) restored.mDate = info->mPreview.mDate;
    Platform::Log::Info("Restored backup {0}: {1}", info->mName, Describe(restored));
    return true;
}

void BackupMgr::Prune() {
    std::vector<BackupInfo> list = List();
    const int64_t today = WallClock::DayNumber();
    // Days that already have a copy. The recent copies enter their days too, so a day they cover
    // gets no extra one. With today = 100 and eight copies of today, the newest copy of day 99
    // stays, a second one of day 99 goes, and day 93 goes because 93 > 100 - 7 is false. A name
    // without a date has day 0 and lasts only while among the recent ones.
    std::set<int64_t> daysKept;
    for (size_t i = 0; i < list.size(); ++i) {
        const BackupInfo& info = list[i];
        bool keep = i < kKeepRecent;
        // The newest copy of each of the last kKeepDays days (the list is newest first).
        if (info.mDayNumber > today - kKeepDays && info.mDayNumber <= today &&
            daysKept.insert(info.mDayNumber).second) {
            keep = true;
        }
        if (keep) continue;
        std::error_code ec;
        fs::remove(info.mPath, ec);
        fs::remove(SidecarOf(info.mPath), ec);
    }
}

void BackupMgr::Tick(Platform::KeyValueStore& store, double unscaledNow) {
    // A clock that went backwards starts the interval anew; otherwise the next copy would wait
    // until the old time was passed by a full interval.
    if (unscaledNow < mLastPeriodic) mLastPeriodic = unscaledNow;
    if (unscaledNow - mLastPeriodic < kPlaySeconds) return;
    // Moved on before the attempt, so a failed copy waits another 1800 seconds instead of being
    // tried every frame. It is set to the current time, so a long gap gives one copy, not several.
    mLastPeriodic = unscaledNow;
    std::string error;
    Create(store, "play", error);
}

}  // namespace Tandem
