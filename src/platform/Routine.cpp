#include "platform/Routine.h"

#include <array>
#include <cstddef>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "platform/Log.h"
#include "platform/Time.h"

namespace Platform {
namespace {

// Freed routine frames by size class (multiples of kFrameStep bytes up to kMaxCachedFrame).
// Frames beyond that, or beyond kMaxPerClass idle ones, go back to the heap. Main thread only.
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kMaxCachedFrame = 2048;
constexpr std::size_t kMaxPerClass = 256;

// Never destroyed: routines may end during static destruction, and the leak checker must
// still see the idle frames as held.
std::vector<void*>& FreeFrames(std::size_t sizeClass) {
    static auto* lists = new std::array<std::vector<void*>, kMaxCachedFrame / kFrameStep + 1>();
    return (*lists)[sizeClass];
}

std::size_t SizeClass(std::size_t size) {
    return (size + kFrameStep - 1) / kFrameStep;
}

// Under the address sanitizer a cached frame stays poisoned, so a use after the routine's end
// is still caught.
void Poison(void* frame, std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(frame, bytes);
#else
    (void)frame;
    (void)bytes;
#endif
}

void Unpoison(void* frame, std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(frame, bytes);
#else
    (void)frame;
    (void)bytes;
#endif
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    if (size > kMaxCachedFrame) return ::operator new(size);
    std::vector<void*>& free = FreeFrames(SizeClass(size));
    if (free.empty()) return ::operator new(SizeClass(size) * kFrameStep);
    void* frame = free.back();
    free.pop_back();
    Unpoison(frame, SizeClass(size) * kFrameStep);
    return frame;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (size > kMaxCachedFrame) {
        ::operator delete(frame);
        return;
    }
    std::vector<void*>& free = FreeFrames(SizeClass(size));
    if (free.size() >= kMaxPerClass) {
        ::operator delete(frame);
        return;
    }
    if (free.capacity() == 0) free.reserve(kMaxPerClass);  // one allocation per class, ever
    Poison(frame, SizeClass(size) * kFrameStep);
    free.push_back(frame);
}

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
