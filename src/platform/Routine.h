#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <variant>

namespace Platform {

class RoutineHost;

// Waits a routine can co_await.
struct NextFrame {};  // resume on the next frame
struct WaitSeconds {
    float seconds;
};  // scaled game time
struct WaitSecondsRealtime {
    float seconds;
};  // unscaled time

// Identifies a routine started on a host. Stale handles (routine finished or stopped) are safe:
// they simply read as not running. A routine may `co_await` a handle to wait until that routine
// has finished.
struct RoutineHandle {
    uint32_t id = 0;  // 0: none
    bool IsValid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// A step-wise task that suspends and resumes across frames (a C++20 coroutine).
// `Routine Foo() { ...; co_await NextFrame{}; co_await WaitSeconds{1}; }`
// A Routine owns its coroutine until it is started on a host, which then owns it.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What the routine waits for while suspended.
    struct WaitFrame {};
    struct WaitTime {
        float until;
        bool unscaled;
    };
    struct WaitRoutine {
        uint32_t id;
    };
    using Wait = std::variant<WaitFrame, WaitTime, WaitRoutine>;

    struct promise_type {
        Wait wait = WaitFrame{};
        bool frameWaitFresh = false;  // a NextFrame taken this frame resumes next frame only
        RoutineHost* host = nullptr;
        uint32_t id = 0;

        // Routine frames come from a cache of freed frames of the same size class, so that
        // starting routines in a steady game (earn texts, delays) does not touch the heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitSecondsRealtime w);
        std::suspend_always await_transform(RoutineHandle h);
    };

    Routine() = default;
    explicit Routine(Handle h) : mHandle(h) {}
    Routine(Routine&& o) noexcept : mHandle(std::exchange(o.mHandle, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(mHandle); }
    Handle Release() { return std::exchange(mHandle, {}); }

private:
    Handle mHandle;
};

}  // namespace Platform
