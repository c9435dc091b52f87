#include "platform/Routine.h"

#include "platform/Log.h"
#include "platform/Time.h"

namespace Platform {

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error("Routine failed: {0}", e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown error");
    }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitFrame{};
    frameWaitFresh = true;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    wait = WaitTime{Time::Now() + w.seconds, false};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSecondsRealtime w) {
    wait = WaitTime{Time::UnscaledNow() + w.seconds, true};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle h) {
    wait = WaitRoutine{h.id};
    return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (mHandle) mHandle.destroy();
        mHandle = std::exchange(o.mHandle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (mHandle) mHandle.destroy();
}

}  // namespace Platform
