#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Routine.h"

namespace Platform {

// Runs routines on the frame loop. A started routine runs at once up to its first wait, then
// resumes from `Update()` when its wait is over. Routines run on the main thread only.
// A routine that waits for another (co_await handle) resumes as soon as that one finishes.
class RoutineHost {
public:
    RoutineHost() = default;
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;
    ~RoutineHost();

    RoutineHandle Start(Routine routine, std::string name = {});
    void Stop(RoutineHandle handle);   // stopping one that is not running does nothing
    void Stop(std::string_view name);  // stops every running routine of that name
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    int Count() const { return static_cast<int>(mRoutines.size()); }

    // Resumes every routine whose wait is over (once per frame, after the per-frame updates).
    void Update();

private:
    struct Entry {
        Routine::Handle handle;
        uint32_t id;
        std::string name;
        bool done = false;
        bool stopRequested = false;  // stopped while running: destroyed once it suspends
    };

    void Resume(uint32_t id);
    bool IsDue(const Entry& e) const;
    Entry* Find(uint32_t id);
    void Finish(uint32_t id);
    void WakeWaitersOf(uint32_t id);
    void Compact();

    bool IsExecuting(uint32_t id) const;

    std::vector<Entry> mRoutines;
    std::vector<uint32_t> mExecuting;  // routines currently inside resume(), innermost last
    uint32_t mNextId = 1;
    int mDepth = 0;              // nested Update/Resume depth; entries are only erased at depth 0
    std::vector<uint32_t> mDue;  // the outermost Update's list of routines to look at (reused)
};

}  // namespace Platform
