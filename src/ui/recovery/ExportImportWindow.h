#pragma once

#include <string>
#include <vector>

#include "ui/base/BaseWindowWrapper.h"

namespace Tandem {

// Moving the save between machines, from the settings' "Export / Import" row. EXPORT writes
// the save as one JSON document "export-YYYYMMDD-HHMMSS.json" into the data folder and says
// where. IMPORT offers the newest "export*.json" in the data folder (a desktop player copies
// the file there; the window names the folder), with its preview; after a question it is
// checked exactly as --import checks it, the current save is kept as a backup, and the game
// starts again on the imported save (SaveSwap). A refused file changes nothing, and the
// window lists what was refused and why.
class ExportImportWindow : public BaseWindowWrapper<ExportImportWindow> {
public:
    static constexpr int kShownRefusals = 4;  // refusal lines on screen; the log has them all

    void OnPreOpen() override;
    void InitMsg() override;
    void OnBackKey() override;

    // The data folder the files go to and come from.
    static std::string DataFolder();
    // The newest export*.json of the data folder (by the time it was written), or empty.
    static std::string NewestExport();
    // The name an export made now gets: "export-20270101-042400.json" (a "-2" when taken).
    static std::string NewExportName();

    const std::string& Offered() const { return mOffered; }

    // The player's actions (the buttons call them; tests may too).
    void Export();
    void AskImport();  // IMPORT: the question, when a file is offered
    void Confirm();    // IMPORT on the question
    void Cancel();     // CANCEL on the question

private:
    void Refresh();
    void ShowResult(const std::vector<std::string>& lines, bool ok);

    std::string mOffered;         // the file IMPORT reads, or empty
    std::string mOfferedPreview;  // what it holds, or why it cannot be imported
    bool mOfferedOk = false;
    bool mAsking = false;
};

}  // namespace Tandem
