#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Tandem {

// The time-ordered scheduler of small event objects, ticked once per frame by the launcher.
//
//   Simulation::ScheduleCall(1.0f, [this] { EndFight(); });  // runs at the first Tick() at
//                                                           // or after now + 1 s
//   auto call = Simulation::ScheduleCall(3.0f);
//   call->Action = [] { ... };                                // set before the next Tick()
//   call->Cancel();                                           // it will not run
//   auto ev = Simulation::Schedule<MyEvent>(0.5f);            // any event class
//
// Time is the scaled game clock (Platform::Time::Now()). Every event due at a tick runs in
// time order within it, including events scheduled by those with a due time not after now.
//
// Ownership: events are shared objects. The queue holds one reference while an event is
// queued, a class's pool while it is spare; callers may keep the pointer they were given (for
// Cancel(), or to read IsTriggered) as long as they like. An event that ran is recycled into
// its class's pool only when ShouldCache is set and nobody else holds it, so a kept pointer
// never sees its object reused. A self-rescheduling event must use a positive delay, or one
// Tick() never ends. Main thread only.
class Simulation {
public:
    // Event<> is the abstract base of all events; Event<T> the middle class of event class T.
    template <class T = void>
    class Event;
    class Call;
    using EventPtr = std::shared_ptr<Event<>>;
    using CallPtr = std::shared_ptr<Call>;

    Simulation() = delete;

    // A call from the pool, due at now + delay, not triggered yet, queued.
    static CallPtr ScheduleCall(float delay);
    static CallPtr ScheduleCall(float delay, std::function<void()> action);

    // An event of class T from the pool, due at now + delay, queued.
    template <class T>
    static std::shared_ptr<T> Schedule(float delay);

    // Queues `ev` again for now + delay; an event still queued is moved, not queued twice.
    template <class T>
    static std::shared_ptr<T> Reschedule(std::shared_ptr<T> ev, float delay);

    // A spare T: from T's pool (made with one object on first use), else a new one.
    template <class T>
    static std::shared_ptr<T> New();

    // Makes room in T's pool for `count` spare objects, so that taking events back allocates
    // nothing up to that many (steady fights).
    template <class T>
    static void ReservePool(size_t count);

    // Runs every due event; returns the number still queued.
    static int Tick();

    // Empties the queue; the pools stay.
    static void Clear();

    static int Count();  // queued events
    static bool HasPool(const std::type_info& eventClass);
    static size_t PoolSize(const std::type_info& eventClass);  // spare objects; 0 if no pool

private:
    static std::vector<EventPtr>* FindPool(const std::type_info& eventClass);
    static std::vector<EventPtr>& CreatePool(const std::type_info& eventClass, EventPtr first);
    static float DueTime(float delay);
    static void Enqueue(const EventPtr& ev, float delay);
    static void Recycle(EventPtr ev);
};

template <>
class Simulation::Event<void> {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    virtual ~Event() = default;

    // Orders by tick: -1, 0 or 1.
    virtual int CompareTo(const Event& other) const {
        return tick < other.tick ? -1 : (other.tick < tick ? 1 : 0);
    }
    virtual void Execute() = 0;  // the event's work
    virtual bool Precondition() { return true; }
    virtual void ExecuteEvent() {  // Execute() unless the precondition fails
        if (Precondition()) Execute();
    }
    virtual void Cleanup() {}  // resets the object for reuse

    float tick = 0;            // game-clock time at which the event is due, seconds
    bool ShouldCache = false;  // whether the object goes back to its class's pool after it ran

private:
    friend class Simulation;
    bool mQueued = false;  // in the queue now
    uint32_t mPushes = 0;  // times queued; changes while it runs if it rescheduled itself
};

template <class T>
class Simulation::Event : public Simulation::Event<void> {
public:
    void ExecuteEvent() override {
        if (this->Precondition()) this->Execute();
    }
};

// A scheduled action.
class Simulation::Call : public Simulation::Event<Simulation::Call> {
public:
    bool Precondition() override { return !IsCanceled; }
    void Execute() override;
    void Cleanup() override;
    void Cancel() { IsCanceled = true; }

    std::function<void()> Action;  // what to run; may be empty
    bool IsCanceled = false;       // set by Cancel(); a cancelled call does not run
    bool IsTriggered = false;      // false when scheduled, true after the action ran
};

template <class T>
std::shared_ptr<T> Simulation::New() {
    static_assert(std::is_base_of_v<Event<>, T>, "T must be a Simulation event");
    static std::vector<EventPtr>* pool = nullptr;  // T's pool; pools are never removed
    if (!pool) pool = FindPool(typeid(T));
    if (!pool) pool = &CreatePool(typeid(T), std::make_shared<T>());
    if (pool->empty()) return std::make_shared<T>();
    EventPtr spare = std::move(pool->back());
    pool->pop_back();
    return std::static_pointer_cast<T>(std::move(spare));
}

template <class T>
void Simulation::ReservePool(size_t count) {
    std::vector<EventPtr>* pool = FindPool(typeid(T));
    if (!pool) pool = &CreatePool(typeid(T), std::make_shared<T>());
    pool->reserve(count);
}

template <class T>
std::shared_ptr<T> Simulation::Schedule(float delay) {
    std::shared_ptr<T> ev = New<T>();
    Enqueue(ev, delay);
    return ev;
}

template <class T>
std::shared_ptr<T> Simulation::Reschedule(std::shared_ptr<T> ev, float delay) {
    if (ev) Enqueue(ev, delay);
    return ev;
}

}  // namespace Tandem
