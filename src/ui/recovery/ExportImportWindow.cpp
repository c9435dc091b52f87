/*
 * Writes the save to a JSON file in the data folder and reads the newest such file back in.
 * Refresh is the one place that rescans the folder, previews the file found and sets the offer
 * text, the IMPORT button and the question, so each action changes its state first and then calls
 * it. An import goes through AskImport, which raises mAsking, and Confirm, which does nothing
 * without it. Confirm asks for a game save, lets SaveTransfer replace the store, and hands over to
 * SaveSwap only if values were replaced. ShowResult writes the outcome separately from Refresh, so
 * a refresh leaves the last result on screen.
 */
#include "ui/recovery/ExportImportWindow.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/Util.h"
#include "persistence/BackupMgr.h"
#include "persistence/SaveTransfer.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Transform.h"
#include "platform/Version.h"
#include "platform/WallClock.h"
#include "platform/ui/Text.h"
#include "ui/base/ZrButton.h"
#include "ui/recovery/RecoveryWindow.h"
#include "ui/recovery/SaveSwap.h"

namespace Tandem {
namespace fs = std::filesystem;
namespace {

constexpr Platform::Color kTroubleColour{1.f, 0.45f, 0.40f, 1.f};
constexpr Platform::Color kDoneColour{0.55f, 0.90f, 0.55f, 1.f};
// 64 << 20 is 67,108,864 bytes; a file of exactly that size is still parsed.
constexpr std::uintmax_t kMaxPreviewBytes = 64u << 20;  // as much as an import reads

bool IsExportName(const std::string& name) {
    // rfind with start position 0 can match only at the beginning, so this is a prefix test. The
    // size check comes before the subtraction, which would wrap around on a shorter name.
    // "export.json" and "export-20270101-042400-2.json" both pass; "my-export.json" does not.
    return name.rfind("export", 0) == 0 && name.size() > 5 &&
           name.compare(name.size() - 5, 5, ".json") == 0;
}

// What the offered file holds, or why it cannot be imported.
std::string PreviewOfFile(const std::string& path, bool& ok) {
    // Stays false on each early return, so the returned text is then a reason and not a preview.
    // The caller needs the flag to tell the two apart.
    ok = false;
    std::error_code ec;
    // The size is checked before anything is read, so an oversized file is never loaded into
    // memory. The error_code overload reports a file that has vanished since the scan as a message
    // instead of an exception.
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return "It cannot be read.";
    if (size > kMaxPreviewBytes) return "It is too large to be a save.";
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    SaveTransfer::Parsed parsed = SaveTransfer::Parse(text.str(), Platform::kAppVersion);
    // Only the first refusal is shown here, to keep the offer short; an import that is refused
    // lists more of them through ShowResult.
    if (!parsed.mOk) {
        return "It cannot be imported: " +
               (parsed.mRefused.empty() ? std::string("not a save") : parsed.mRefused.front());
    }
    ok = true;
    return RecoveryWindow::FirstLine(BackupMgr::PreviewOf(parsed.mItems));
}

}  // namespace

std::string ExportImportWindow::DataFolder() {
    // The data folder is wherever the current preferences file lives, so exports sit beside the
    // save itself.
    return fs::path(Platform::Prefs::Current().FilePath()).parent_path().string();
}

std::string ExportImportWindow::NewestExport() {
    std::string best;
    fs::file_time_type bestTime{};
    std::error_code ec;
    // A folder that cannot be opened gives an end iterator, so the result is empty. An error while
    // stepping ends the scan with the best file found so far.
    for (fs::directory_iterator it(DataFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // A separate error code for each entry: one unreadable file is skipped, while an error in
        // ec would end the whole loop.
        std::error_code fileEc;
        if (!IsExportName(name) || !it->is_regular_file(fileEc)) continue;
        const fs::file_time_type time = it->last_write_time(fileEc);
        if (fileEc) continue;
        // Newest first; of two written at once, the later name.
        if (best.empty() || time > bestTime || (time == bestTime && it->path().string() > best)) {
            best = it->path().string();
            bestTime = time;
        }
    }
    return best;
}

std::string ExportImportWindow::NewExportName() {
    const std::string stem =
        Platform::WallClock::FormatNow("export-{0:04}{1:02}{2:02}-{3:02}{4:02}{5:02}");
    std::string name = stem + ".json";
    std::error_code ec;
    // Counts up until a name is free, so an export does not overwrite an earlier one made in the
    // same second: with the plain name and "-2" both present, the result ends in "-3.json". If the
    // existence check itself fails, it returns false and the current name is used.
    for (int n = 2; fs::exists(fs::path(DataFolder()) / name, ec); ++n) {
        name = stem + "-" + std::to_string(n) + ".json";
    }
    return name;
}

void ExportImportWindow::OnPreOpen() {
    // Cleared before Refresh, which shows or hides the question by this flag.
    mAsking = false;
    SetLabel("Root/BG/Folder", "Exports are written to the data folder:\n" + DataFolder());
    // An empty list clears the result text left by an earlier export or import.
    ShowResult({}, true);
    Refresh();
}

void ExportImportWindow::InitMsg() {
    Bind("Root/BG/btnExport", [this] { Export(); });
    Bind("Root/BG/btnImport", [this] { AskImport(); });
    Bind("Root/BG/btnClose", [this] { CloseWindow(); });
    Bind("Ask/Card/btnYes", [this] { Confirm(); });
    Bind("Ask/Card/btnNo", [this] { Cancel(); });
}

void ExportImportWindow::OnBackKey() {
    if (mAsking) {
        Cancel();
    } else {
        CloseWindow();
    }
}

void ExportImportWindow::Refresh() {
    // Scans again on each call, so a file copied into the folder while the window is open is
    // picked up by the next action.
    mOffered = NewestExport();
    std::string offer;
    mOfferedPreview.clear();
    if (mOffered.empty()) {
        mOfferedOk = false;
        offer =
            "To import a save, put its export file (export....json) into the data folder; "
            "the newest one is offered here.";
    } else {
        mOfferedPreview = PreviewOfFile(mOffered, mOfferedOk);
        offer = "Newest export file: " + fs::path(mOffered).filename().string() + "\n" +
                mOfferedPreview;
    }
    SetLabel("Root/BG/Offer", offer);
    // Enabled for any offered file, even one whose preview failed: pressing IMPORT and confirming
    // then lists the refusals.
    if (auto* import = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnImport")) {
        import->SetInteractable(!mOffered.empty());
    }
    ShowChild("Ask", mAsking);
    if (mAsking) {
        SetLabel("Ask/Card/Text", "Import " + fs::path(mOffered).filename().string() + "?\n" +
                                      (mOfferedOk ? mOfferedPreview + "\n" : std::string()) +
                                      "Your current progress is replaced; it is kept as a "
                                      "backup first.");
    }
}

void ExportImportWindow::Export() {
    // Some values reach the store only on a save request: the export holds the latest ones.
    EventManager::Broadcast(LGEventGameSave());
    const std::string file = (fs::path(DataFolder()) / NewExportName()).string();
    SaveTransfer::Outcome outcome = SaveTransfer::ExportToFile(Platform::Prefs::Current(), file);
    for (const std::string& line : outcome.mLines) {
        if (outcome.mOk) {
            Platform::Log::Info("{0}", line);
        } else {
            Platform::Log::Error("{0}", line);
        }
    }
    if (outcome.mOk) {
        ShowResult({"Exported to " + fs::path(file).filename().string() + " in the data folder."},
                   true);
    } else {
        ShowResult(outcome.mLines, false);
    }
    // Last, so the file just written becomes the one on offer.
    Refresh();
}

void ExportImportWindow::AskImport() {
    // Looks again at the moment of the press: if the file has been removed since the last refresh,
    // no question is raised and Refresh disables the button.
    mOffered = NewestExport();
    if (mOffered.empty()) {
        Refresh();
        return;
    }
    mAsking = true;
    Refresh();
}

void ExportImportWindow::Confirm() {
    // Clearing the flag right after this check makes a second confirmation of the same question do
    // nothing.
    if (!mAsking) return;
    mAsking = false;
    // Copied before Refresh, which assigns mOffered anew; the import must read the file chosen up
    // to this point.
    const std::string file = mOffered;
    Refresh();
    if (file.empty()) return;
    Platform::Log::Info("Import: the player imports {0}", file);
    // The backup made before the import must hold the latest progress.
    EventManager::Broadcast(LGEventGameSave());
    BackupMgr backups = BackupMgr::OfCurrentSave();
    SaveTransfer::Outcome outcome =
        SaveTransfer::ImportFromFile(Platform::Prefs::Current(), backups, file);
    for (const std::string& line : outcome.mLines) {
        if (outcome.mOk) {
            Platform::Log::Info("{0}", line);
        } else {
            Platform::Log::Error("{0}", line);
        }
    }
    // mOk only picks the log level above; mReplaced decides whether the running game has to give
    // way to new values.
    if (!outcome.mReplaced) {
        ShowResult(outcome.mLines, false);
        return;
    }
    ShowResult({"Imported " + fs::path(file).filename().string() +
                "; your previous progress is kept as a backup."},
               true);
    const std::string note =
        "Save imported" + (mOfferedOk ? ": " + mOfferedPreview : std::string());
    // The success text is already set, because the installed handler runs inside this call.
    // Without a handler the game goes on running, so the text is replaced by a request to start it
    // again.
    if (!SaveSwap::Replaced("import of " + file, note)) {
        ShowResult({"Imported. Start Pylon again to play the imported save."}, true);
    }
}

void ExportImportWindow::Cancel() {
    mAsking = false;
    Refresh();
}

void ExportImportWindow::ShowResult(const std::vector<std::string>& lines, bool ok) {
    std::string text;
    // With 7 lines, 4 are shown, followed by "... and 3 more"; with 4 or fewer there is no closing
    // line.
    const size_t shown = std::min(lines.size(), static_cast<size_t>(kShownRefusals));
    for (size_t i = 0; i < shown; ++i) {
        if (!text.empty()) text += "\n";
        // The folder is named above: a line names the file alone.
        std::string line = lines[i];
        // For a line of spaces alone find_first_not_of gives npos, and the erase then empties the
        // line.
        line.erase(0, line.find_first_not_of(' '));
        const std::string folder = DataFolder() + "/";
        // Removes each occurrence of the folder. The search text ends in "/" and so is never
        // empty, and every erase shortens the line, so the loop ends.
        for (size_t at = line.find(folder); at != std::string::npos; at = line.find(folder)) {
            line.erase(at, folder.size());
        }
        text += line;
    }
    if (lines.size() > shown) {
        text += fmt::format("\n... and {0} more (see pylon.log)", lines.size() - shown);
    }
    SetLabel("Root/BG/Result", text);
    if (auto* label = Util::GetChildControl<Platform::Text>(gameObject(), "Root/BG/Result")) {
        label->SetColor(ok ? kDoneColour : kTroubleColour);
    }
}

}  // namespace Tandem
