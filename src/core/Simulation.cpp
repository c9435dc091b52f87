/*
 * Runs events at their due times from one process-wide queue ordered by tick. Enqueue stamps an
 * event with its due time and pushes it; Tick pops the due ones, executes and cleans them up, and
 * hands cacheable ones to the pool of their class. Queue and pools share one state object that is
 * never destroyed.
 */
#include "core/Simulation.h"

#include <cmath>
#include <unordered_map>

#include "core/HeapQueue.h"
#include "core/Immortal.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/TypeName.h"

namespace Tandem {
namespace {

struct SimulationState {
    HeapQueue<Simulation::EventPtr> eventQueue;                                         // by tick
    std::unordered_map<std::type_index, std::vector<Simulation::EventPtr>> eventPools;  // spares
};

SimulationState& State() {
    static Immortal<SimulationState> state;
    return *state;
}

}  // namespace

void Simulation::Call::Execute() {
    if (Action) Action();
    IsTriggered = true;
}

void Simulation::Call::Cleanup() {
    // IsTriggered stays set so that a holder of the call can still see it ran; ScheduleCall resets
    // it.
    Action = nullptr;
    IsCanceled = false;
}

Simulation::CallPtr Simulation::ScheduleCall(float delay) {
    CallPtr call = New<Call>();
    call->IsTriggered = false;
    Enqueue(call, delay);
    return call;
}

Simulation::CallPtr Simulation::ScheduleCall(float delay, std::function<void()> action) {
    CallPtr call = ScheduleCall(delay);
    // Setting the action after queueing is fine: the order depends on tick alone, and nothing runs
    // before Tick.
    call->Action = std::move(action);
    return call;
}

float Simulation::DueTime(float delay) {
    if (std::isnan(delay)) {
        // A NaN tick would sort first and never come due, stalling every event behind it.
        Platform::Log::Error("Simulation delay is NaN, scheduled without delay");
        delay = 0;
    }
    return Platform::Time::Now() + delay;
}

void Simulation::Enqueue(const EventPtr& ev, float delay) {
    auto& queue = State().eventQueue;
    // Changing the tick of a queued event would break the heap: take it out first.
    if (ev->mQueued) queue.Remove(ev);
    ev->tick = DueTime(delay);
    ev->mQueued = true;
    ++ev->mPushes;
    queue.Push(ev);
}

int Simulation::Tick() {
    auto& queue = State().eventQueue;
    const float now = Platform::Time::Now();
    // With now at 10, events at 9.5 and 10 run and one at 10.2 stays. Events queued during the
    // loop also run here if their tick is not past now.
    while (!queue.IsEmpty() && queue.Peek()->tick <= now) {
        EventPtr ev = queue.Pop();
        // Cleared before executing, so that an event rescheduling itself is not removed from a
        // queue it has already left.
        ev->mQueued = false;
        const uint32_t pushes = ev->mPushes;
        ev->ExecuteEvent();
        if (ev->mPushes != pushes) continue;  // it rescheduled itself: already queued again
        ev->Cleanup();
        if (ev->ShouldCache) Recycle(std::move(ev));
    }
    return queue.Count();
}

void Simulation::Recycle(EventPtr ev) {
    const Event<>& object = *ev;
    std::vector<EventPtr>* pool = FindPool(typeid(object));
    if (!pool) {
        Platform::Log::Error("No Pool for: {0}", Platform::TypeName::Of(typeid(object)));
        return;
    }
    if (ev.use_count() == 1) pool->push_back(std::move(ev));  // a kept object is never reused
}

void Simulation::Clear() {
    auto& queue = State().eventQueue;
    // Without this, a later Enqueue would try to remove an event the queue no longer holds.
    for (const EventPtr& ev : queue.Items()) ev->mQueued = false;
    queue.Clear();
}

int Simulation::Count() {
    return State().eventQueue.Count();
}

bool Simulation::HasPool(const std::type_info& eventClass) {
    return FindPool(eventClass) != nullptr;
}

size_t Simulation::PoolSize(const std::type_info& eventClass) {
    std::vector<EventPtr>* pool = FindPool(eventClass);
    // A class without a pool also gives 0; HasPool tells the two cases apart.
    return pool ? pool->size() : 0;
}

std::vector<Simulation::EventPtr>* Simulation::FindPool(const std::type_info& eventClass) {
    auto& pools = State().eventPools;
    auto found = pools.find(std::type_index(eventClass));
    return found == pools.end() ? nullptr : &found->second;
}

std::vector<Simulation::EventPtr>& Simulation::CreatePool(const std::type_info& eventClass,
                                                          EventPtr first) {
    // The reference stays valid when other pools are added, since unordered_map does not move its
    // elements on rehash.
    std::vector<EventPtr>& pool = State().eventPools[std::type_index(eventClass)];
    pool.reserve(4);
    pool.push_back(std::move(first));
    return pool;
}

}  // namespace Tandem
