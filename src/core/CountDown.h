#pragma once

#include <functional>
#include <string>

namespace Tandem {

// A repeating timer on scaled frame time, ticked by its owner once per frame. Each time the
// accumulated time reaches the target it restarts from zero (the overshoot is dropped) and
// runs its action; a target of 0 or less fires on every tick.
class CountDown {
public:
    CountDown(float target, std::function<void()> action, std::string name);

    // Adds this frame's scaled duration; fires when the period is reached.
    void Tick();
    // Restarts the period.
    void Reset() { _mCurTime = 0; }

    float CurTime() const { return _mCurTime; }

    float mTargetTime;              // period, seconds; owners may change it at any time
    std::function<void()> mAction;  // what to run when the period is reached; may be empty
    std::string mName;              // label for diagnostics

private:
    float _mCurTime = 0;  // frame time since the last firing or reset, seconds
};

}  // namespace Tandem
