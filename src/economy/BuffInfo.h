#pragma once

#include <cstdint>
#include <memory>

#include "core/CountDown.h"
#include "core/Subject.h"
#include "economy/BuffType.h"
#include "persistence/LongCfgKey.h"

namespace Tandem {

// One timed buff whose end time ("Buff_<type>_EndTime", in Util::CurrentSeconds) is stored, so
// that it runs on while the game is closed. Opening sends BuffChange true; the expiry check,
// once a second while an end time is set, clears a passed end and sends BuffChange false.
// Both notify `subject`.
class BuffInfo {
public:
    BuffInfo(BuffType type, Subject& subject);
    BuffInfo(const BuffInfo&) = delete;
    BuffInfo& operator=(const BuffInfo&) = delete;

    bool InEffect() const;
    // End time minus now, with the fraction; negative once passed.
    double LeftSeconds() const;
    // Per frame: ticks the one-second expiry check while an end time is set.
    void Update();
    // Extends a running buff by `secs`, or starts one from now.
    void Open(int secs);

    BuffType mBuffType;                    // the buff kind
    CountDown mCountDown;                  // one second, runs the expiry check
    std::unique_ptr<LongCfgKey> mEndTime;  // end, whole seconds; 0: none

private:
    void OnProcessBuff();

    Subject& mSubject;  // told on every open and expiry
};

}  // namespace Tandem
