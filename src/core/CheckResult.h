#pragma once

#include <any>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Tandem {

// Why an action check (summon, merge, move, a cost button) refused, or Success.
enum class CheckStatus : int32_t {
    Success = 0,
    Fail = 1,
    Fail_CoinNotEnough = 2,
    Fail_MAX = 3,
    Fail_InvalidCondition = 4,
    Fail_NotLocked = 5,
    Fail_Locked = 6,
    Fail_Unlocked = 7,
    Fail_Wait = 8,
    Fail_NotExisted = 9,
    Fail_Existed = 10,
    Fail_DoNothing = 11,
};

// The value name, as logs and tools print it; "Unknown" for a value outside the list.
constexpr std::string_view CheckStatusName(CheckStatus status) {
    switch (status) {
        case CheckStatus::Success:
            return "Success";
        case CheckStatus::Fail:
            return "Fail";
        case CheckStatus::Fail_CoinNotEnough:
            return "Fail_CoinNotEnough";
        case CheckStatus::Fail_MAX:
            return "Fail_MAX";
        case CheckStatus::Fail_InvalidCondition:
            return "Fail_InvalidCondition";
        case CheckStatus::Fail_NotLocked:
            return "Fail_NotLocked";
        case CheckStatus::Fail_Locked:
            return "Fail_Locked";
        case CheckStatus::Fail_Unlocked:
            return "Fail_Unlocked";
        case CheckStatus::Fail_Wait:
            return "Fail_Wait";
        case CheckStatus::Fail_NotExisted:
            return "Fail_NotExisted";
        case CheckStatus::Fail_Existed:
            return "Fail_Existed";
        case CheckStatus::Fail_DoNothing:
            return "Fail_DoNothing";
    }
    return "Unknown";
}

// The answer of every action check. Refused actions return one of these and never throw;
// a cost button shows it. `mData` carries an optional payload for the caller.
struct CheckResult {
    bool mSuccess = false;                         // the action may go ahead
    CheckStatus mCheckStatus = CheckStatus::Fail;  // why not, or Success
    std::any mData;                                // optional payload; empty for the shared values

    static const CheckResult DefaultSuccess;  // (true, Success, none)
    static const CheckResult DefaultFail;     // (false, Fail, none)

    static CheckResult BuildFail(CheckStatus status) { return CheckResult{false, status, {}}; }
    static CheckResult BuildSuccess(std::any data) {
        return CheckResult{true, CheckStatus::Success, std::move(data)};
    }

    // Same outcome (success flag and status); the payload is not compared.
    bool SameOutcome(const CheckResult& other) const {
        return mSuccess == other.mSuccess && mCheckStatus == other.mCheckStatus;
    }
};

inline const CheckResult CheckResult::DefaultSuccess{true, CheckStatus::Success, {}};
inline const CheckResult CheckResult::DefaultFail{false, CheckStatus::Fail, {}};

}  // namespace Tandem
