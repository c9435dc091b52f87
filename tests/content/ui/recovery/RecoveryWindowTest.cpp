/*
 * Runs the backups screen and the export and import window against a real store file, from the
 * button press to the bytes on disk. A test writes some progress, makes a backup or an export of
 * it, then changes the progress so that old and new can be told apart by their level. Restores and
 * imports are checked in the store's memory, in the file and in the list of backups. SaveSwap's
 * handler is replaced by one that records its calls, so a test can tell whether a game restart was
 * asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "economy/Util.h"
#include "meta/settings/SettingsMgr.h"
#include "persistence/BackupMgr.h"
#include "persistence/SaveTransfer.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Prefs.h"
#include "platform/Transform.h"
#include "platform/Version.h"
#include "platform/ui/RectTransform.h"
#include "support/GameUiFixture.h"
#include "support/RunPylon.h"
#include "ui/base/ZrButton.h"
#include "ui/recovery/ExportImportWindow.h"
#include "ui/recovery/RecoveryWindow.h"
#include "ui/recovery/SaveSwap.h"
#include "ui/settings/SettingsWindow.h"

namespace PylonTest {
namespace {

namespace fs = std::filesystem;
using Tandem::BackupMgr;
using Tandem::ExportImportWindow;
using Tandem::RecoveryWindow;

// Progress writes these four keys and the previews are built from them, so they must match the
// keys BackupMgr::PreviewOf looks up. The level is stored as an integer, the other three as
// strings.
constexpr const char* kLevelKey = "FactoryDataMgr_MainLV";
constexpr const char* kCoinKey = "Global_Coin";
constexpr const char* kHeroesKey = "FactoryDataMgr_HeroIDs";
constexpr const char* kPlayKey = "Global_PlaySeconds";

// The backups screen and the export and import window over a real save file in a temporary
// data folder, their buttons pressed with the pointer; a swap of the save is recorded instead
// of restarting a game.
class SaveWindowsTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        // The store is opened and handed to Prefs after the base SetUp, so from here on Prefs and
        // mStore are the same save.
        ASSERT_TRUE(mStore.Open(mDir.Path()).Ok());
        Platform::Prefs::Use(&mStore);
        Tandem::SaveSwap::SetHandler([this](const std::string& what, const std::string& note) {
            mSwaps.push_back(what);
            mNotes.push_back(note);
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it must be gone before the fixture is. The base is
        // then torn down while the store is still open, and the store is closed last.
        Tandem::SaveSwap::SetHandler(nullptr);
        GameUiFixture::TearDown();
        mStore.Close();
    }

    // The progress the previews read.
    void Progress(int level, const std::string& coins, const std::string& heroes,
                  const std::string& playSeconds = "3720") {
        // The default play time of 3720 seconds is what the rows show as "1 hour 2 minutes
        // played". The heroes are a comma-separated list of which the preview shows the count, so
        // "1,2,3" reads as 3 heroes.
        mStore.SetInt(kLevelKey, level);
        mStore.SetString(kCoinKey, coins);
        mStore.SetString(kHeroesKey, heroes);
        mStore.SetString(kPlayKey, playSeconds);
        // Written out at once, so that the file holds the same progress as the memory. A failure
        // here ends only this helper, not the test that called it.
        ASSERT_TRUE(mStore.Save());
    }
    // A backup of the save at `level`; its name.
    std::string BackupAt(int level, const std::string& coins = "1234") {
        // The current save is overwritten on the way and stays at this level. A test that wants a
        // different current save calls Progress again afterwards.
        Progress(level, coins, "1,2,3");
        std::string error;
        // "start" is the reason kept with the backup; the row's detail line shows it as "at
        // start".
        std::optional<Tandem::BackupInfo> info =
            BackupMgr(mDir.Path()).Create(mStore, "start", error);
        EXPECT_TRUE(info) << error;
        return info ? info->mName : std::string();
    }
    // A new BackupMgr on each call, so the result does not depend on the list the window holds.
    std::vector<Tandem::BackupInfo> Listed() const { return BackupMgr(mDir.Path()).List(); }
    // The level in the file on disk (not the store's memory), through a copy of the file.
    int LevelOnDisk() {
        const std::string copy = mDir.File("on-disk.db");
        std::vector<Platform::StoreItem> items;
        std::string error;
        EXPECT_TRUE(mStore.CopyTo(copy, error)) << error;
        EXPECT_TRUE(Platform::KeyValueStore::ReadFileItems(copy, items, error)) << error;
        // The copy lies in the data folder itself, so it is removed before a window or a later
        // check looks there.
        fs::remove(copy);
        return BackupMgr::PreviewOf(items).mLevel;
    }

    // A tap on the centre of the button at `path` under `window` once its fade has ended.
    void Press(const Tandem::BaseWindow* window, const std::string& path) {
        // A failed ASSERT leaves only Press, and the calling test runs on; the first failure
        // reported is therefore the one to look at.
        ASSERT_NE(window, nullptr);
        RunFor(0.4f);
        auto* button = Tandem::Util::GetChildControl<Tandem::ZrButton>(window->gameObject(), path);
        ASSERT_NE(button, nullptr) << path;
        // A hidden button still has a centre to tap, so without this check the press would
        // silently miss and a later line would take the blame.
        ASSERT_TRUE(button->gameObject().ActiveInHierarchy()) << path << " is hidden";
        // The tap goes through the pointer instead of calling the click handler, so the button's
        // place on the screen is tested as well.
        const Platform::Vector3 c = button->GetComponent<Platform::RectTransform>()->WorldCenter();
        Tap({c.x, c.y});
        Frames(1);
    }
    static bool Shown(const Tandem::BaseWindow* window, const std::string& path) {
        // A window that is null or a path that is not found counts as not shown. An EXPECT_FALSE
        // on this therefore also passes for a misspelt path. Being active in the hierarchy means
        // that a hidden parent hides the part too.
        Platform::Transform* t = window ? window->transform().Find(path) : nullptr;
        return t && t->gameObject().ActiveInHierarchy();
    }
    template <class W>
    static bool IsOpen() {
        return Mgr().IsOpen(Tandem::WindowMgr::WindowName<W>());
    }
    static std::string Row(int i, const std::string& part) {
        // The index is the place on the current page, not in the whole list: Row(0, "Level") gives
        // "Root/List/Row0/Level" on every page.
        return "Root/List/Row" + std::to_string(i) + "/" + part;
    }

    // Declared before the store, so that the store is destroyed first and the folder it lives in
    // after it.
    TempDir mDir;
    Platform::KeyValueStore mStore;
    std::vector<std::string> mSwaps;  // what SaveSwap was told
    std::vector<std::string> mNotes;  // and what the player is to be told
};

TEST_F(SaveWindowsTest, BackupsAreListedNewestFirstWithTheirPreviewsAPageAtATime) {
    // Seven backups with levels 1 to 7 and coins 1000 to 7000, so each label tells which backup it
    // belongs to. They are made back to back, so the order must hold even for backups made very
    // close together.
    for (int level = 1; level <= 7; ++level) BackupAt(level, std::to_string(level * 1000));
    ASSERT_TRUE(RecoveryWindow::Show(RecoveryWindow::Use::Settings));
    RecoveryWindow* win = RecoveryWindow::Instance();
    ASSERT_EQ(win->Backups().size(), 7u);
    EXPECT_EQ(win->LabelOf(Row(0, "Level")), "Level 7, 7K coins, 3 heroes");
    EXPECT_NE(win->LabelOf(Row(0, "Detail")).find("at start"), std::string::npos);
    EXPECT_NE(win->LabelOf(Row(0, "Detail")).find("1 hour 2 minutes played"), std::string::npos)
        << win->LabelOf(Row(0, "Detail"));
    // The fifth and last row of the first page: levels 7 to 3 are here, and 2 and 1 are left for
    // the next.
    EXPECT_EQ(win->LabelOf(Row(4, "Level")), "Level 3, 3K coins, 3 heroes");
    EXPECT_TRUE(Shown(win, "Root/Pager"));
    EXPECT_EQ(win->LabelOf("Root/Pager/Text"), "1 / 2");

    Press(win, "Root/Pager/btnNext");
    // Page counts from 0, while the pager's text counts from 1.
    EXPECT_EQ(win->Page(), 1);
    EXPECT_EQ(win->LabelOf(Row(0, "Level")), "Level 2, 2K coins, 3 heroes");
    EXPECT_EQ(win->LabelOf(Row(1, "Level")), "Level 1, 1K coins, 3 heroes");
    EXPECT_FALSE(Shown(win, Row(2, "")));
    EXPECT_FALSE(Shown(win, "Root/List/Empty"));
    // From the settings the X closes it; there is nothing to go on with.
    EXPECT_TRUE(Shown(win, "Root/btnClose"));
    EXPECT_FALSE(Shown(win, "Root/btnGoOn"));
    Press(win, "Root/btnClose");
    RunFor(0.4f);
    EXPECT_FALSE(IsOpen<RecoveryWindow>());
}

// The save could not be read: the fresh save holds nothing to lose, so RESTORE restores at
// once and start-up goes on with the backup's values.
TEST_F(SaveWindowsTest, AnUnreadableStartRestoresAtOnceAndStartUpGoesOn) {
    BackupAt(4);
    const std::string second = BackupAt(6);
    // Emptying the store stands for the fresh save the game starts with when the old file could
    // not be read. The backups are separate files and stay.
    mStore.DeleteAll();
    ASSERT_TRUE(mStore.Save());
    const size_t before = Listed().size();
    ASSERT_TRUE(RecoveryWindow::Show(RecoveryWindow::Use::Unreadable,
                                     mDir.File("save.db.corrupt-20270101-042400")));
    RecoveryWindow* win = RecoveryWindow::Instance();
    EXPECT_EQ(win->LabelOf("Root/Title"), "SAVE RECOVERY");
    // The window is given a full path, but the message names only the file: the name follows "kept
    // as" directly.
    EXPECT_NE(win->LabelOf("Root/Message")
                  .find("Your save could not be read. It was kept as "
                        "save.db.corrupt-20270101-042400."),
              std::string::npos)
        << win->LabelOf("Root/Message");
    EXPECT_EQ(win->LabelOf("Root/btnGoOn/Text"), "START FRESH");
    EXPECT_FALSE(Shown(win, "Root/btnClose"));
    // Start-up waits on this answer, so it must be false until the player has chosen.
    EXPECT_FALSE(RecoveryWindow::StartAnswered());

    Press(win, Row(0, "btnRestore"));
    EXPECT_FALSE(Shown(win, "Ask")) << "no question over a fresh save";
    EXPECT_TRUE(RecoveryWindow::StartAnswered());
    // Row 0 is the newest backup, the one at level 6. Memory and file are checked separately, as a
    // restore that reached only one of them would be lost or overwritten later.
    EXPECT_EQ(mStore.GetInt(kLevelKey), 6);
    EXPECT_EQ(LevelOnDisk(), 6);
    EXPECT_EQ(Listed().size(), before) << "nothing to keep of an empty save";
    EXPECT_TRUE(log->Contains("Recovery: the player picked backup " + second));
    EXPECT_TRUE(mSwaps.empty()) << "at start nothing has read the save yet";
    RunFor(0.4f);
    EXPECT_FALSE(IsOpen<RecoveryWindow>());
}

TEST_F(SaveWindowsTest, WithoutBackupsTheScreenSaysSoAndOffersStartFreshOnly) {
    ASSERT_TRUE(RecoveryWindow::Show(RecoveryWindow::Use::Unreadable, mDir.File("save.db.bad")));
    RecoveryWindow* win = RecoveryWindow::Instance();
    EXPECT_NE(win->LabelOf("Root/Message").find("There are no backups to restore"),
              std::string::npos);
    EXPECT_TRUE(Shown(win, "Root/List/Empty"));
    // Goes over every row of a page, since a row left visible would offer a backup that does not
    // exist.
    for (int i = 0; i < RecoveryWindow::kPageRows; ++i) EXPECT_FALSE(Shown(win, Row(i, "")));
    EXPECT_FALSE(Shown(win, "Root/Pager"));
    Press(win, "Root/btnGoOn");
    EXPECT_TRUE(RecoveryWindow::StartAnswered());
    EXPECT_TRUE(log->Contains("Recovery: the player starts fresh"));
    // Starting fresh writes nothing by itself; the store stays empty.
    EXPECT_EQ(mStore.Count(), 0u);
}

// --recover in a window: the save is the player's, so a restore asks; KEEP MY SAVE goes on.
TEST_F(SaveWindowsTest, AskedAtStartKeepMySaveGoesOnWithTheSave) {
    BackupAt(2);
    // The save moves on to level 5 after the backup at 2, so a restore that ran by mistake would
    // show in the level.
    Progress(5, "50", "1");
    ASSERT_TRUE(RecoveryWindow::Show(RecoveryWindow::Use::Asked));
    RecoveryWindow* win = RecoveryWindow::Instance();
    EXPECT_EQ(win->LabelOf("Root/btnGoOn/Text"), "KEEP MY SAVE");
    Press(win, Row(0, "btnRestore"));
    EXPECT_TRUE(Shown(win, "Ask"));
    // Refusing closes only the question. The screen stays open, and its own button must still be
    // pressed to go on.
    Press(win, "Ask/Card/btnNo");
    EXPECT_FALSE(Shown(win, "Ask"));
    Press(win, "Root/btnGoOn");
    EXPECT_TRUE(RecoveryWindow::StartAnswered());
    EXPECT_TRUE(log->Contains("Recovery: the player keeps the current save"));
    EXPECT_EQ(mStore.GetInt(kLevelKey), 5);
    EXPECT_EQ(LevelOnDisk(), 5);
}

TEST_F(SaveWindowsTest, FromTheSettingsARestoreAsksKeepsTheProgressAndRestartsTheGame) {
    const std::string name = BackupAt(3, "300");
    Progress(9, "9000", "1,2,3,4,5");
    ASSERT_TRUE(RecoveryWindow::Show(RecoveryWindow::Use::Settings));
    RecoveryWindow* win = RecoveryWindow::Instance();

    Press(win, Row(0, "btnRestore"));
    ASSERT_TRUE(Shown(win, "Ask"));
    // The question shows what the backup holds, not the current progress at level 9.
    EXPECT_NE(win->LabelOf("Ask/Card/Text").find("Level 3, 300 coins, 3 heroes"), std::string::npos)
        << win->LabelOf("Ask/Card/Text");
    Press(win, "Ask/Card/btnNo");
    EXPECT_EQ(mStore.GetInt(kLevelKey), 9) << "CANCEL changes nothing";

    Press(win, Row(0, "btnRestore"));
    Press(win, "Ask/Card/btnYes");
    EXPECT_EQ(mStore.GetInt(kLevelKey), 3);
    EXPECT_EQ(mStore.GetString(kCoinKey), "300");
    EXPECT_EQ(LevelOnDisk(), 3);
    // Exactly one entry, so the cancelled attempt before it has not asked for a restart.
    ASSERT_EQ(mSwaps.size(), 1u);
    EXPECT_EQ(mSwaps[0], "backup " + name);
    EXPECT_EQ(mNotes[0], "Backup restored: Level 3, 300 coins, 3 heroes");
    // The progress it replaced is the newest backup.
    const std::vector<Tandem::BackupInfo> list = Listed();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0].mPreview.mReason, "restore");
    // Level 9 with 5 heroes shows that this backup was taken before the restore overwrote the
    // save. Taken afterwards, it would hold level 3 and the player's progress would be gone.
    EXPECT_EQ(list[0].mPreview.mLevel, 9);
    EXPECT_EQ(list[0].mPreview.mHeroes, 5);
}

TEST_F(SaveWindowsTest, ABackupThatCannotBeReadIsRefusedOnScreenAndChangesNothing) {
    const std::string name = BackupAt(3);
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // window finds the finished file.
    std::ofstream(mDir.File("backups/" + name), std::ios::trunc) << "not a database";
    Progress(9, "9000", "1");
    ASSERT_TRUE(RecoveryWindow::Show(RecoveryWindow::Use::Settings));
    RecoveryWindow* win = RecoveryWindow::Instance();
    // The damaged backup is still listed with a working button; the refusal comes only after the
    // question has been answered with yes.
    Press(win, Row(0, "btnRestore"));
    Press(win, "Ask/Card/btnYes");
    EXPECT_NE(win->LabelOf("Root/Status").find("Not restored"), std::string::npos)
        << win->LabelOf("Root/Status");
    EXPECT_EQ(mStore.GetInt(kLevelKey), 9);
    EXPECT_EQ(LevelOnDisk(), 9);
    EXPECT_TRUE(mSwaps.empty());
    EXPECT_TRUE(IsOpen<RecoveryWindow>());
}

// ---- export and import ----

std::vector<std::string> ExportsIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 matches only at the start of the name, so this is a prefix test.
        // The iterator does not enter subfolders and gives no fixed order, so callers rely on the
        // count, and on the first name only when there is just one.
        if (name.rfind("export-", 0) == 0 && entry.path().extension() == ".json")
            names.push_back(name);
    }
    return names;
}

TEST_F(SaveWindowsTest, ExportWritesTheSaveIntoTheDataFolderAndSaysWhere) {
    Progress(12, "3456", "1,2");
    Mgr().OpenWindow<ExportImportWindow>();
    ExportImportWindow* win = ExportImportWindow::Instance();
    ASSERT_NE(win, nullptr);
    EXPECT_NE(win->LabelOf("Root/BG/Folder").find(mDir.Path()), std::string::npos);
    EXPECT_TRUE(win->Offered().empty());
    auto* import =
        Tandem::Util::GetChildControl<Tandem::ZrButton>(win->gameObject(), "Root/BG/btnImport");
    ASSERT_NE(import, nullptr);
    EXPECT_FALSE(import->Interactable()) << "nothing to import yet";

    Press(win, "Root/BG/btnExport");
    const std::vector<std::string> files = ExportsIn(mDir.Path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(win->LabelOf("Root/BG/Result").find("Exported to " + files[0]), std::string::npos)
        << win->LabelOf("Root/BG/Result");
    // The file is read back and parsed instead of relying on the label. The number of items must
    // equal the store's, so that no key was left out of the export.
    Tandem::SaveTransfer::Parsed parsed =
        Tandem::SaveTransfer::Parse(ReadFile(mDir.File(files[0])), Platform::kAppVersion);
    ASSERT_TRUE(parsed.mOk);
    EXPECT_EQ(BackupMgr::PreviewOf(parsed.mItems).mLevel, 12);
    EXPECT_EQ(parsed.mItems.size(), mStore.Count());
    // The new file is offered for import, with what it holds.
    EXPECT_EQ(win->Offered(), mDir.File(files[0]));
    EXPECT_NE(win->LabelOf("Root/BG/Offer").find("Level 12, 3.46K coins, 2 heroes"),
              std::string::npos)
        << win->LabelOf("Root/BG/Offer");
    // The same button as before the export, now enabled in place without reopening the window.
    EXPECT_TRUE(import->Interactable());
    // A second export in the same second gets a name of its own.
    Press(win, "Root/BG/btnExport");
    EXPECT_EQ(ExportsIn(mDir.Path()).size(), 2u);
}

TEST_F(SaveWindowsTest, ImportRefusesADamagedFileSaysWhyAndChangesNothing) {
    Progress(4, "40", "1");
    std::string text = Tandem::SaveTransfer::Export(mStore.Items(), Platform::kAppVersion, "now");
    nlohmann::json doc = nlohmann::json::parse(text);
    doc["entries"][kCoinKey]["value"] = "1e300";  // the checksum no longer matches
    mDir.Write("export-from-elsewhere.json", doc.dump());
    // The current save differs from the damaged export, level 9 against 4, so that even a partial
    // import would be noticed.
    Progress(9, "9000", "1,2");
    Mgr().OpenWindow<ExportImportWindow>();
    ExportImportWindow* win = ExportImportWindow::Instance();
    // The fault is already shown with the offer, before any import is tried. The button stays
    // usable, and the import itself then refuses the file again with the same reason.
    EXPECT_NE(win->LabelOf("Root/BG/Offer").find("It cannot be imported: the checksum"),
              std::string::npos)
        << win->LabelOf("Root/BG/Offer");
    Press(win, "Root/BG/btnImport");
    Press(win, "Ask/Card/btnYes");
    const std::string result = win->LabelOf("Root/BG/Result");
    EXPECT_NE(result.find("refused"), std::string::npos) << result;
    EXPECT_NE(result.find("checksum"), std::string::npos) << result;
    EXPECT_EQ(mStore.GetInt(kLevelKey), 9);
    EXPECT_EQ(LevelOnDisk(), 9);
    EXPECT_TRUE(mSwaps.empty());
    EXPECT_TRUE(Listed().empty()) << "a refused import keeps no backup";
}

TEST_F(SaveWindowsTest, ImportReplacesTheSaveAfterABackupAndRestartsTheGame) {
    Progress(4, "40", "1");
    const std::string file =
        mDir.Write("export-20270101-000000.json",
                   Tandem::SaveTransfer::Export(mStore.Items(), Platform::kAppVersion, "now"));
    // The save moves on after the export was written, so the file at level 4 and the save at level
    // 11 cannot be confused.
    Progress(11, "11000", "1,2,3");
    Mgr().OpenWindow<ExportImportWindow>();
    ExportImportWindow* win = ExportImportWindow::Instance();
    ASSERT_EQ(win->Offered(), file);
    Press(win, "Root/BG/btnImport");
    ASSERT_TRUE(Shown(win, "Ask"));
    // One hero is written in the singular, unlike the counts in the other tests.
    EXPECT_NE(win->LabelOf("Ask/Card/Text").find("Level 4, 40 coins, 1 hero"), std::string::npos)
        << win->LabelOf("Ask/Card/Text");
    Press(win, "Ask/Card/btnNo");
    EXPECT_EQ(mStore.GetInt(kLevelKey), 11) << "CANCEL changes nothing";

    Press(win, "Root/BG/btnImport");
    Press(win, "Ask/Card/btnYes");
    EXPECT_EQ(mStore.GetInt(kLevelKey), 4);
    EXPECT_EQ(LevelOnDisk(), 4);
    ASSERT_EQ(mSwaps.size(), 1u);
    EXPECT_EQ(mSwaps[0], "import of " + file);
    EXPECT_EQ(mNotes[0], "Save imported: Level 4, 40 coins, 1 hero");
    const std::vector<Tandem::BackupInfo> list = Listed();
    // Just one backup, although the import was asked for twice: the cancelled attempt kept none.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].mPreview.mReason, "import");
    // Level 11 is the progress that was replaced, so the backup was made before the import wrote
    // anything.
    EXPECT_EQ(list[0].mPreview.mLevel, 11);
}

// ---- the settings' rows ----

TEST_F(SaveWindowsTest, TheSettingsRowsOpenTheBackupsAndTheExportAndImport) {
    Tandem::SettingsMgr::Create();
    Mgr().OpenWindow<Tandem::SettingsWindow>();
    Tandem::SettingsWindow* settings = Tandem::SettingsWindow::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->LabelOf("Root/BG/RowBackups/Name"), "Backups");
    EXPECT_EQ(settings->LabelOf("Root/BG/RowTransfer/Name"), "Export / Import");
    // The taller card still fits the screen below the HUD's band.
    auto* card =
        Tandem::Util::GetChildControl<Platform::RectTransform>(settings->gameObject(), "Root/BG");
    ASSERT_NE(card, nullptr);
    // Lets the window's opening animation end, as the card is measured at its final size and
    // place.
    RunFor(0.4f);
    const Platform::Rect r = card->WorldRect();
    EXPECT_GE(r.y, 0.f);
    // y grows upwards: the bottom edge must not go below 0, and the top edge must stay under the
    // band kept free at the top of the 960-high screen. One unit is allowed for rounding.
    EXPECT_LE(r.y + r.height, 960.f - Tandem::SettingsWindow::kHudBand + 1.f);

    Press(settings, "Root/BG/RowBackups/btnToggle");
    ASSERT_TRUE(IsOpen<RecoveryWindow>());
    EXPECT_TRUE(Shown(RecoveryWindow::Instance(), "Root/btnClose"));
    EXPECT_FALSE(Shown(RecoveryWindow::Instance(), "Root/btnGoOn"));
    Press(RecoveryWindow::Instance(), "Root/btnClose");
    RunFor(0.4f);
    EXPECT_FALSE(IsOpen<RecoveryWindow>());

    // The settings window has stayed open under the backups screen, so its next row can be pressed
    // without opening it again.
    Press(settings, "Root/BG/RowTransfer/btnToggle");
    EXPECT_TRUE(IsOpen<ExportImportWindow>());
}

}  // namespace
}  // namespace PylonTest
