#include "core/CountDown.h"

#include <utility>

#include "platform/Time.h"

namespace Tandem {

CountDown::CountDown(float target, std::function<void()> action, std::string name)
    : mTargetTime(target), mAction(std::move(action)), mName(std::move(name)) {}

void CountDown::Tick() {
    _mCurTime += Platform::Time::DeltaTime();
    if (!(_mCurTime >= mTargetTime)) return;
    _mCurTime = 0;  // reset first, so the action may Reset() or retarget the next period
    if (mAction) mAction();
}

}  // namespace Tandem
