#include "platform/RoutineHost.h"

#include <algorithm>

#include "platform/Time.h"

namespace Platform {

RoutineHost::~RoutineHost() {
    StopAll();
}

RoutineHandle RoutineHost::Start(Routine routine, std::string name) {
    if (!routine.IsValid()) return {};
    Routine::Handle h = routine.Release();
    uint32_t id = mNextId++;
    h.promise().host = this;
    h.promise().id = id;
    mRoutines.push_back({h, id, std::move(name)});
    // The entry must be listed before this, because Resume finds it by id. The routine may finish
    // within the call, so the returned handle can already read as not running.
    Resume(id);
    return {id};
}

void RoutineHost::Stop(RoutineHandle handle) {
    if (Entry* e = Find(handle.id)) Finish(e->id);
}

void RoutineHost::Stop(std::string_view name) {
    std::vector<uint32_t> ids;
    for (const Entry& e : mRoutines) {
        if (!e.done && e.name == name) ids.push_back(e.id);
    }
    for (uint32_t id : ids) Finish(id);
}

void RoutineHost::StopAll() {
    std::vector<uint32_t> ids;
    for (const Entry& e : mRoutines) {
        if (!e.done) ids.push_back(e.id);
    }
    for (uint32_t id : ids) Finish(id);
    Compact();
}

bool RoutineHost::IsRunning(RoutineHandle handle) const {
    for (const Entry& e : mRoutines) {
        if (e.id == handle.id) return !e.done;
    }
    return false;
}

void RoutineHost::Update() {
    ++mDepth;
    // Routines started during this pass wait for the next frame, as they already ran once.
    // The outermost pass reuses one list, so a steady frame does not allocate.
    std::vector<uint32_t> nested;
    // By index: entries are erased only outside every pass (see Compact), so each stays where
    // it is while the pass runs, though the list may grow.
    std::vector<uint32_t>& due = mDepth == 1 ? mDue : nested;
    due.clear();
    for (size_t i = 0; i < mRoutines.size(); ++i) {
        Entry& e = mRoutines[i];
        if (e.done) continue;
        e.handle.promise().frameWaitFresh = false;
        due.push_back(static_cast<uint32_t>(i));
    }
    for (uint32_t i : due) {
        const Entry& e = mRoutines[i];
        if (!e.done && IsDue(e)) Resume(e.id);
    }
    --mDepth;
    Compact();
}

bool RoutineHost::IsDue(const Entry& e) const {
    const auto& p = e.handle.promise();
    if (std::holds_alternative<Routine::WaitFrame>(p.wait)) return !p.frameWaitFresh;
    if (auto* t = std::get_if<Routine::WaitTime>(&p.wait)) {
        return (t->unscaled ? Time::UnscaledNow() : Time::Now()) >= t->until;
    }
    auto* r = std::get_if<Routine::WaitRoutine>(&p.wait);
    // This also ends a wait for a routine that had finished before it was awaited, which no later
    // Finish would wake.
    return !IsRunning({r->id});
}

void RoutineHost::Resume(uint32_t id) {
    Entry* e = Find(id);
    if (!e) return;
    ++mDepth;
    Routine::Handle h = e->handle;
    mExecuting.push_back(id);
    h.resume();
    mExecuting.pop_back();
    // The vector may have grown during resume; look the entry up again.
    Entry* after = Find(id);
    if (after && (h.done() || after->stopRequested)) Finish(id);
    --mDepth;
    Compact();
}

RoutineHost::Entry* RoutineHost::Find(uint32_t id) {
    if (id == 0) return nullptr;
    for (Entry& e : mRoutines) {
        if (e.id == id && !e.done) return &e;
    }
    return nullptr;
}

void RoutineHost::Finish(uint32_t id) {
    Entry* e = Find(id);
    if (!e) return;
    if (IsExecuting(id)) {
        e->stopRequested = true;  // a frame cannot be destroyed while it runs
        return;
    }
    // Marked done and emptied first, since destroying the frame runs the destructors of its
    // locals, which may call back into the host. The entry may have moved after that, so only the
    // id is used.
    e->done = true;
    Routine::Handle h = e->handle;
    e->handle = {};
    h.destroy();
    WakeWaitersOf(id);
}

void RoutineHost::WakeWaitersOf(uint32_t id) {
    std::vector<uint32_t> waiters;
    for (Entry& e : mRoutines) {
        // A running routine still holds the wait it last resumed from, so it must not count as a
        // waiter.
        if (e.done || IsExecuting(e.id)) continue;
        auto* r = std::get_if<Routine::WaitRoutine>(&e.handle.promise().wait);
        if (r && r->id == id) waiters.push_back(e.id);
    }
    for (uint32_t w : waiters) Resume(w);
}

bool RoutineHost::IsExecuting(uint32_t id) const {
    return std::find(mExecuting.begin(), mExecuting.end(), id) != mExecuting.end();
}

void RoutineHost::Compact() {
    if (mDepth > 0) return;
    mRoutines.erase(
        std::remove_if(mRoutines.begin(), mRoutines.end(), [](const Entry& e) { return e.done; }),
        mRoutines.end());
}

}  // namespace Platform
