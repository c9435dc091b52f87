#pragma once

#include <cstdint>

#include "economy/IModeFacory.h"
#include "economy/IModeIncome.h"

namespace PylonTest {

// A factory provider whose current factory a test sets.
class FixedFactory : public Tandem::IModeFacory {
public:
    int32_t CurFacID() const override { return mId; }
    void UnlockCurWorld() override { ++mUnlockCalls; }

    int32_t mId = 1;
    int mUnlockCalls = 0;
};

// An income provider with a set income per second (the roster's at main level 1 by default).
class FixedIncome : public Tandem::IModeIncome {
public:
    double IncomeBasePerSec() const override { return mPerSec; }

    double mPerSec = 1.1;
};

}  // namespace PylonTest
