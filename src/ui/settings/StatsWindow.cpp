/*
 * Fills a fixed set of rows with the player's statistics. Figures reads the manager and formats
 * each value as text, and Refresh puts those pairs into the rows by index, so their order in the
 * list is their order on the page. The values are read before each opening and on further calls of
 * Refresh, not continuously.
 */
#include "ui/settings/StatsWindow.h"

#include "economy/Util.h"
#include "meta/stats/StatsMgr.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "ui/base/ZrButton.h"

namespace Tandem {

std::vector<std::pair<std::string, std::string>> StatsWindow::Figures() {
    const StatsMgr* s = StatsMgr::Find();
    // Without a manager the list is empty, and Refresh then blanks the rows.
    if (!s) return {};
    auto count = [](int32_t n) { return std::to_string(n); };
    auto coins = [](double c) { return Util::ShortStr(c, false); };
    // Keep the list within kRowCount: Refresh stops there, so an eleventh entry would not appear
    // until the constant and the window's rows grow too.
    return {
        {"Play time", Util::DurationWords(static_cast<int64_t>(s->PlaySeconds()))},
        {"Fights won", count(s->FightsWon())},
        {"Fights lost", count(s->FightsLost())},
        {"Bosses beaten", count(s->BossesBeaten())},
        {"Best hero level", count(s->BestHeroLevel())},
        {"Merges", count(s->Merges())},
        {"Summons", count(s->Summons())},
        {"Coins earned", coins(s->CoinsEarned())},
        {"Coins spent", coins(s->CoinsSpent())},
        {"Videos watched", count(s->VideosWatched())},
    };
}

void StatsWindow::OnPreOpen() {
    Refresh();
}

void StatsWindow::InitMsg() {
    mClose = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnClose");
    if (ZrButton* close = mClose.Get()) {
        Platform::Handle<StatsWindow> self(this);
        mWhileOpen += close->onClick().AddListener([self] {
            if (StatsWindow* w = self.Get()) w->CloseWindow();
        });
    }
}

void StatsWindow::Refresh() {
    const auto figures = Figures();
    for (int i = 0; i < kRowCount; ++i) {
        const std::string row = "Root/BG/Row" + std::to_string(i);
        // Rows past the end of the list get empty texts, so nothing from the asset or an earlier
        // refresh stays in them.
        const bool has = i < static_cast<int>(figures.size());
        if (auto* name = Util::GetChildControl<Platform::Text>(gameObject(), row + "/Name")) {
            name->SetText(has ? figures[static_cast<size_t>(i)].first : "");
        }
        if (auto* value = Util::GetChildControl<Platform::Text>(gameObject(), row + "/Value")) {
            value->SetText(has ? figures[static_cast<size_t>(i)].second : "");
        }
    }
}

}  // namespace Tandem
