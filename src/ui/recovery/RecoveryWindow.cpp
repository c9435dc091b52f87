/*
 * Lists the save's backups in pages and restores the one the player picks. Prepare stores the use
 * in a static state before the window opens; OnPreOpen reads it to choose the texts and buttons,
 * and the launcher can still ask StartAnswered after the window is gone. A pick goes through
 * PickRow, then usually the question and Confirm, and ends in Restore. At start a restore only
 * marks the screen answered and closes it, while from the settings it goes on to SaveSwap. mPage
 * and mAsking are positions in mBackups, so they must be brought back into range whenever that
 * list is read again.
 */
#include "ui/recovery/RecoveryWindow.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/base/ZrButton.h"
#include "ui/recovery/SaveSwap.h"

namespace Tandem {
namespace {

// Kept outside the window object, since Prepare runs before the window opens and the answer is
// asked for after it has closed.
struct StartState {
    RecoveryWindow::Use mUse = RecoveryWindow::Use::Settings;
    std::string mSetAside;  // the unreadable save's new name (Unreadable)
    bool mAnswered = false;
};

StartState& State() {
    static StartState state;
    return state;
}

// Compared with the string's size in bytes: 29 keeps font size 24, 30 drops to 20.
constexpr size_t kLongLine = 29;  // characters of a row's first line at the body size

constexpr Platform::Color kTroubleColour{1.f, 0.45f, 0.40f, 1.f};
constexpr Platform::Color kNoteColour{0.75f, 0.80f, 0.90f, 1.f};
// The go-on button's face: quiet beside the backups' RESTORE, the main action without them.
constexpr Platform::Color kQuietFace{0.36f, 0.39f, 0.50f, 1.f};
constexpr Platform::Color kActionFace{0.20f, 0.70f, 0.35f, 1.f};

// Why a copy was made, in a player's words, short enough to share a line with the date.
const char* ReasonWords(const std::string& reason) {
    if (reason == "start") return "at start";
    if (reason == "play") return "during play";
    if (reason == "version") return "before update";
    if (reason == "import") return "before import";
    if (reason == "restore") return "before restore";
    return "";
}

// "2027-01-01 04:24:00" without its seconds.
std::string ShortDate(const std::string& date) {
    // The first 16 characters of that example are "2027-01-01 04:24". A shorter string comes back
    // whole.
    return date.size() >= 16 ? date.substr(0, 16) : date;
}

// `any` tells whether there are backups to pick from. Settings leaves the switch and takes the
// final return, so each use gets a text.
std::string MessageOf(RecoveryWindow::Use use, const std::string& setAside, bool any) {
    switch (use) {
        case RecoveryWindow::Use::Unreadable: {
            std::string text = "Your save could not be read. It was kept as " +
                               std::filesystem::path(setAside).filename().string() + ". ";
            // Only the file name is shown, not the whole path where the unreadable save was kept.
            return text + (any ? "Pick a backup to go on from, or start fresh."
                               : "There are no backups to restore: START FRESH begins a new game.");
        }
        case RecoveryWindow::Use::Asked:
            return any ? "Pick a backup to restore, or keep playing your save as it is. A restore "
                         "keeps your current progress as a backup first."
                       : "There are no backups yet: one is made at every start and every 30 "
                         "minutes of play.";
        case RecoveryWindow::Use::Settings:
            break;
    }
    return any ? "Restoring a backup replaces your current progress; it is kept as a backup "
                 "first, so you can come back to it."
               : "There are no backups yet: one is made at every start and every 30 minutes of "
                 "play.";
}

}  // namespace

void RecoveryWindow::Prepare(Use use, std::string setAside) {
    State().mUse = use;
    State().mSetAside = std::move(setAside);
    // Each new use starts unanswered, so an answer given on an earlier showing does not count for
    // this one.
    State().mAnswered = false;
}

bool RecoveryWindow::Show(Use use, std::string setAside) {
    // Must come before OpenWindow, since OnPreOpen takes its texts and buttons from this state.
    Prepare(use, std::move(setAside));
    WindowMgr::Instance().OpenWindow<RecoveryWindow>();
    return WindowMgr::Instance().IsOpen(WindowMgr::WindowName<RecoveryWindow>());
}

bool RecoveryWindow::StartAnswered() {
    return State().mAnswered;
}

// Also used for the export file preview and the note after a restore, so a change of wording shows
// there too. One hero reads "1 hero"; 0 and 2 both take "heroes".
std::string RecoveryWindow::FirstLine(const BackupPreview& p) {
    return "Level " + std::to_string(p.mLevel) + ", " + Util::ShortStr(p.mCoins, false) +
           " coins, " + std::to_string(p.mHeroes) + (p.mHeroes == 1 ? " hero" : " heroes");
}

std::string RecoveryWindow::SecondLine(const BackupInfo& info) {
    const BackupPreview& p = info.mPreview;
    std::string when = p.mDate.empty() ? std::string("date unknown") : ShortDate(p.mDate);
    const std::string why = ReasonWords(p.mReason);
    // An unknown reason gives an empty string, and the comma is then left out together with it.
    if (!why.empty()) when += ", " + why;
    // Converting a NaN or an out-of-range double to int64_t is undefined, so the value is bounded
    // first. -5 becomes 0, 1e15 becomes 1e12, and NaN or infinity becomes 0.
    const double played = std::isfinite(p.mPlaySeconds) ? std::clamp(p.mPlaySeconds, 0.0, 1e12) : 0;
    return when + "\n" + Util::DurationWords(static_cast<int64_t>(played)) + " played";
}

void RecoveryWindow::OnPreOpen() {
    // Read once per opening: rows, pages and the question all index this list until it is read
    // again after a failed restore.
    mBackups = BackupMgr::OfCurrentSave().List();
    mPage = 0;
    mAsking = -1;
    const Use use = State().mUse;
    SetLabel("Root/Title", use == Use::Unreadable ? "SAVE RECOVERY" : "BACKUPS");
    SetLabel("Root/Message", MessageOf(use, State().mSetAside, !mBackups.empty()));
    SetLabel("Root/btnGoOn/Text", use == Use::Unreadable ? "START FRESH" : "KEEP MY SAVE");
    // The go-on and close buttons are shown by opposite conditions, so there is always exactly one
    // way out without restoring.
    ShowChild("Root/btnGoOn", use != Use::Settings);
    if (auto* face = Util::GetChildControl<Platform::UiImage>(gameObject(), "Root/btnGoOn")) {
        face->SetColor(mBackups.empty() ? kActionFace : kQuietFace);
    }
    ShowChild("Root/btnClose", use == Use::Settings);
    SetStatus("", false);
    Refresh();
}

void RecoveryWindow::InitMsg() {
    for (int i = 0; i < kPageRows; ++i) {
        // The button knows only its row on the page; PickRow adds the page at the time of the
        // press, so turning pages needs no new binding.
        Bind("Root/List/Row" + std::to_string(i) + "/btnRestore", [this, i] { PickRow(i); });
    }
    Bind("Root/Pager/btnPrev", [this] { TurnPage(-1); });
    Bind("Root/Pager/btnNext", [this] { TurnPage(1); });
    Bind("Root/btnGoOn", [this] { GoOn(); });
    Bind("Root/btnClose", [this] { CloseWindow(); });
    Bind("Ask/Card/btnYes", [this] { Confirm(); });
    Bind("Ask/Card/btnNo", [this] { Cancel(); });
}

void RecoveryWindow::OnBackKey() {
    if (mAsking >= 0) {
        Cancel();
    } else if (State().mUse == Use::Settings) {
        CloseWindow();
    }
    // At start the player answers with a button: the game does not start behind the screen.
}

int RecoveryWindow::PageCount() const {
    const int count = static_cast<int>(mBackups.size());
    // Rounds up: 5 backups give (5 + 4) / 5 = 1 page, 6 give 2. An empty list still counts as one
    // page, which keeps the "1 / 1" text and the upper bound in TurnPage valid.
    return std::max(1, (count + kPageRows - 1) / kPageRows);
}

void RecoveryWindow::Refresh() {
    for (int i = 0; i < kPageRows; ++i) {
        const std::string row = "Root/List/Row" + std::to_string(i);
        // With five rows a page, row 2 of page 1 is backup 7. Rows past the end of the list are
        // hidden and their labels left alone.
        const size_t index = static_cast<size_t>(mPage * kPageRows + i);
        ShowChild(row, index < mBackups.size());
        if (index >= mBackups.size()) continue;
        const BackupInfo& info = mBackups[index];
        const std::string first =
            info.mHasPreview ? FirstLine(info.mPreview) : std::string("No preview");
        SetLabel(row + "/Level", first);
        // A high level with many heroes runs longer than the row holds at the body size.
        if (auto* label = Util::GetChildControl<Platform::Text>(gameObject(), row + "/Level")) {
            label->SetFontSize(first.size() > kLongLine ? 20.f : 24.f);
        }
        SetLabel(row + "/Detail", info.mHasPreview ? SecondLine(info) : info.mName);
    }
    ShowChild("Root/List/Empty", mBackups.empty());
    ShowChild("Root/Pager", PageCount() > 1);
    SetLabel("Root/Pager/Text", std::to_string(mPage + 1) + " / " + std::to_string(PageCount()));
    if (auto* prev = Util::GetChildControl<ZrButton>(gameObject(), "Root/Pager/btnPrev")) {
        prev->SetInteractable(mPage > 0);
    }
    if (auto* next = Util::GetChildControl<ZrButton>(gameObject(), "Root/Pager/btnNext")) {
        next->SetInteractable(mPage + 1 < PageCount());
    }
    // mAsking counts from the start of the whole list, not of the page, so it is used as an index
    // without adding mPage.
    ShowChild("Ask", mAsking >= 0);
    if (mAsking >= 0) {
        const BackupInfo& info = mBackups[static_cast<size_t>(mAsking)];
        SetLabel("Ask/Card/Text", "Restore the backup of " + ShortDate(info.mPreview.mDate) +
                                      "?\n" + FirstLine(info.mPreview) +
                                      "\nYour current progress is replaced; it is kept as a "
                                      "backup first.");
    }
}

void RecoveryWindow::TurnPage(int delta) {
    // Clamped, so a turn past either end stays on the same page.
    mPage = std::clamp(mPage + delta, 0, PageCount() - 1);
    Refresh();
}

void RecoveryWindow::PickRow(int row) {
    const int index = mPage * kPageRows + row;
    // Checks the row as well as the index: on page 1, row -1 would give index 4, a valid backup of
    // the page before.
    if (row < 0 || row >= kPageRows || index >= static_cast<int>(mBackups.size())) return;
    // The fresh save of an unreadable start holds nothing to lose: no question.
    if (State().mUse == Use::Unreadable && Platform::Prefs::Current().Count() == 0) {
        Restore(mBackups[static_cast<size_t>(index)]);
        return;
    }
    mAsking = index;
    Refresh();
}

void RecoveryWindow::Confirm() {
    if (mAsking < 0 || mAsking >= static_cast<int>(mBackups.size())) return;
    // A copy, so the backup's details stay valid whatever happens to mBackups during the restore.
    const BackupInfo info = mBackups[static_cast<size_t>(mAsking)];
    // The question is taken down before the restore, so a failure leaves its status text uncovered
    // and a second press finds nothing to confirm.
    mAsking = -1;
    Refresh();
    Restore(info);
}

void RecoveryWindow::Cancel() {
    mAsking = -1;
    Refresh();
}

void RecoveryWindow::GoOn() {
    if (State().mUse == Use::Settings) return;
    Platform::Log::Info(State().mUse == Use::Unreadable
                            ? "Recovery: the player starts fresh"
                            : "Recovery: the player keeps the current save");
    // Set before closing, so code that reacts to the close already finds the start answered.
    State().mAnswered = true;
    CloseWindow();
}

void RecoveryWindow::Restore(const BackupInfo& info) {
    const Use use = State().mUse;
    Platform::Log::Info("Recovery: the player picked backup {0}", info.mName);
    // During play some values reach the store only on a save request: the backup made before
    // the restore must hold the latest progress.
    if (use == Use::Settings) EventManager::Broadcast(LGEventGameSave());
    BackupMgr backups = BackupMgr::OfCurrentSave();
    std::string error;
    bool replaced = false;
    // A restore that reports an error but did replace the values goes on as a success below: the
    // store no longer matches the running game, so the swap must still happen. Only "failed and
    // nothing replaced" stops here.
    if (!backups.Restore(Platform::Prefs::Current(), info.mName, error, &replaced) && !replaced) {
        Platform::Log::Error("Recovery: backup {0} not restored: {1}", info.mName, error);
        SetStatus("Not restored: " + error, true);
        // The failed attempt may have changed the list, so it is read again. `info` can refer to
        // an element of mBackups when PickRow calls directly, so it must not be used after this
        // line.
        mBackups = backups.List();
        // Comes after the new list, which PageCount measures: if 6 backups have become 5, page 1
        // no longer exists and page 0 is shown.
        mPage = std::min(mPage, PageCount() - 1);
        Refresh();
        return;
    }
    // The start uses need no SaveSwap: the launcher is still waiting for this window, so the game
    // goes on to start with the restored values.
    if (use != Use::Settings) {
        State().mAnswered = true;
        CloseWindow();
        return;
    }
    const std::string note = "Backup restored: " + FirstLine(info.mPreview);
    // True means the handler has taken over; only without one is the player told to start again.
    if (!SaveSwap::Replaced("backup " + info.mName, note)) {
        SetStatus("Restored. Start Pylon again to play the restored save.", false);
    }
}

void RecoveryWindow::SetStatus(const std::string& text, bool trouble) {
    SetLabel("Root/Status", text);
    if (auto* label = Util::GetChildControl<Platform::Text>(gameObject(), "Root/Status")) {
        label->SetColor(trouble ? kTroubleColour : kNoteColour);
    }
}

}  // namespace Tandem
