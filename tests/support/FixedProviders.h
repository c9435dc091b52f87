#pragma once

#include <cstdint>

#include "economy/IModeFacory.h"
#include "economy/IModeIncome.h"

namespace PylonTest {

// A factory provider whose current factory a test sets.
class FixedFactory : public Tandem::IModeFacory {
public:
    int32_t CurFacID() const override { return mId; }
    void UnlockCurWorld() override {}

    int32_t mId = 1;
};

// An income provider with a set income per second (the roster's at main level 1 by default).
class FixedIncome : public Tandem::IModeIncome {
public:
    explicit FixedIncome(double perSec = 1.1) : mPerSec(perSec) {}
    double IncomeBasePerSec() const override { return mPerSec; }

    double mPerSec;  // coins a second
};

}  // namespace PylonTest
