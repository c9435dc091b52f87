#pragma once

#include <cstdint>
#include <vector>

#include "core/Observer.h"
#include "core/Subscription.h"

namespace Tandem {

// A list of observers told to recompute. An observer may be registered several times and is
// then notified once per registration. Observers must not register or unregister on the
// subject while it notifies: such a change is kept, but the walk stops with std::logic_error.
// Observers are not owned; one keeps its subscription (or unregisters) for as long as it lives.
class Subject {
public:
    // Registers the observer; the subscription removes this registration again.
    Subscription Subscribe(Observer& observer);
    void Register(Observer& observer);
    void UnRegister(Observer& observer);  // removes the first occurrence, if any
    void Notify();

    const std::vector<Observer*>& Observers() const { return mObservers; }

private:
    uint64_t Append(Observer& observer);
    static void Unsubscribe(void* source, uint64_t id);
    void EraseAt(size_t index);

    std::vector<Observer*> mObservers;
    std::vector<uint64_t> mIds;  // registration number of each entry of mObservers
    uint64_t mLastId = 0;
    uint64_t mVersion = 0;  // bumped on every change; a notify walk checks it
    Platform::SubscriptionAnchor mAnchor;
};

}  // namespace Tandem
