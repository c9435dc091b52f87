#pragma once

#include <string>

namespace Tandem {

// The head-up display's income line: the base income per second that offline earnings,
// auto-collect, gifts and time warps pay by, with the share the income upgrades add to it.
//   IncomeLine::Text(IncomeLine::Now(), false)  // "Income 1.65/s +50%"
class IncomeLine {
public:
    IncomeLine() = delete;

    struct Figures {
        double mPerSec = 0;  // coins per second, upgrades included
        double mBonus = 0;   // the income upgrades' share: 0.4 for +40 %
    };

    // The figures now: FactoryMgr's income (0 without an income provider, not logged) and the
    // income upgrades' profit (0 while upgrades are off or no factory is registered yet).
    static Figures Now();
    // "Income <rate>/s", followed by " +<bonus>%" when upgrades add to it; `collecting` (the
    // auto-collect reward pays it into the coins now) reads "AUTO +<rate>/s" instead.
    static std::string Text(const Figures& figures, bool collecting);
    // A rate with three significant digits (1.65, 36.2, 362; the short form from 1000 on), so
    // that 1.1 coins a second never reads as 2.
    static std::string RateStr(double perSec);
};

}  // namespace Tandem
