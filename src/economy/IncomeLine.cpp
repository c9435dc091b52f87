/*
 * Builds the income line's text from a snapshot: Now gathers the figures, Text lays them out and
 * RateStr formats the rate. Nothing is kept between calls, so a caller needs a fresh Now for each
 * update.
 */
#include "economy/IncomeLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "economy/FactoryMgr.h"
#include "economy/UpgradeMgr.h"
#include "economy/Util.h"

namespace Tandem {

IncomeLine::Figures IncomeLine::Now() {
    Figures figures;
    const FactoryMgr& factory = FactoryMgr::Instance();
    if (factory.mIModeIncome) figures.mPerSec = factory.IncomeBasePerSec();
    // The upgrades belong to the current factory, which start-up registers after the HUD opens.
    if (factory.mIModeFacory)
        figures.mBonus = std::max(0.0, UpgradeMgr::ProfitOf(ProfitType::Revenue));
    return figures;
}

std::string IncomeLine::Text(const Figures& figures, bool collecting) {
    const std::string rate = RateStr(figures.mPerSec);
    std::string text = collecting ? "AUTO +" + rate + "/s" : "Income " + rate + "/s";
    // Whole percent, as the upgrade items show their profit.
    const long percent = std::lround(figures.mBonus * 100.0);
    // Tested after rounding: a bonus of 0.004 gives 0 and adds no suffix.
    if (percent > 0) text += fmt::format(" +{0}%", percent);
    return text;
}

std::string IncomeLine::RateStr(double perSec) {
    if (!std::isfinite(perSec) || perSec >= 1000) return Util::ShortStr(perSec, true);
    const double value = std::max(perSec, 0.0);
    // Decimals are chosen before rounding, so 9.996 becomes "10.00" and is trimmed to "10".
    const int decimals = value < 10 ? 2 : value < 100 ? 1 : 0;
    std::string text = fmt::format("{0:.{1}f}", value, decimals);
    // 1.10 reads 1.1, 2.00 reads 2.
    if (text.find('.') != std::string::npos) {
        // Only reached with a decimal point; without that check 120 would lose its zero and read
        // 12.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

}  // namespace Tandem
