#pragma once

#include "economy/IModeIncome.h"

namespace PylonTest {

// An income provider whose answer the test sets.
class FixedIncome : public Tandem::IModeIncome {
public:
    double IncomeBasePerSec() const override { return mPerSec; }
    double mPerSec = 2.5;  // coins per second
};

}  // namespace PylonTest
