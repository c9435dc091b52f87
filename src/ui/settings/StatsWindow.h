#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Object.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Tandem {

class ZrButton;

// The statistics page, opened from the settings window: one row per figure of StatsMgr plus
// the play time, each a name on the left and its value on the right ("Root/BG/Row<i>/Value").
class StatsWindow : public BaseWindowWrapper<StatsWindow> {
public:
    // The rows' names and values now, in the order shown.
    static std::vector<std::pair<std::string, std::string>> Figures();
    static constexpr int kRowCount = 10;

    void OnPreOpen() override;
    void InitMsg() override;
    void Refresh();

private:
    Platform::Handle<ZrButton> mClose;
};

}  // namespace Tandem
