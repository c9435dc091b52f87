#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "persistence/BackupMgr.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Tandem {

// The backups of the save, newest first, a page of kPageRows at a time, each with its preview
// (level, coins, heroes, play time, date) and a RESTORE button. Shown full screen on the system
// layer in one of three uses:
//   Unreadable  at start, the save could not be read (it was set aside): a restore is made at
//               once, START FRESH plays on with the fresh save;
//   Asked       at start, on --recover: KEEP MY SAVE plays on with the save as it is;
//   Settings    from the settings' "Backups" row: the X or the back key closes it.
// A restore replaces progress the player has, so it asks first, unless the save is the fresh
// one of an unreadable start. Every restore goes through BackupMgr, which keeps a backup of the
// current values first. The launcher waits at start until the window has closed; from the
// settings a restore restarts the game on the restored save (SaveSwap).
class RecoveryWindow : public BaseWindowWrapper<RecoveryWindow> {
public:
    enum class Use { Unreadable, Asked, Settings };
    static constexpr int kPageRows = 5;

    // Sets the use before the window opens; `setAside` is where an unreadable save was kept.
    static void Prepare(Use use, std::string setAside = {});
    // Opens the window in its use, and whether it opened (its template is registered).
    static bool Show(Use use, std::string setAside = {});
    // Whether the start screen has been answered (a restore, or the player's choice to go on).
    static bool StartAnswered();

    void OnPreOpen() override;
    void InitMsg() override;
    void OnBackKey() override;

    // What the rows show now, for the views and tests.
    const std::vector<BackupInfo>& Backups() const { return mBackups; }
    int Page() const { return mPage; }
    int PageCount() const;
    // The preview lines of one backup: its level, coins and heroes; its play time and date.
    static std::string FirstLine(const BackupPreview& preview);
    static std::string SecondLine(const BackupInfo& info);

    // The player's actions (the buttons call them; tests may too).
    void PickRow(int row);     // RESTORE on a row of the page: asks first, or restores
    void Confirm();            // RESTORE on the question
    void Cancel();             // CANCEL on the question
    void GoOn();               // START FRESH or KEEP MY SAVE
    void TurnPage(int delta);  // the arrows

private:
    void Refresh();
    void Restore(const BackupInfo& info);
    void SetStatus(const std::string& text, bool trouble);

    std::vector<BackupInfo> mBackups;
    int mPage = 0;
    int mAsking = -1;  // the backup the question is about, or -1
};

}  // namespace Tandem
