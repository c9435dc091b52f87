#pragma once

#include <cstdint>
#include <vector>

#include "core/Observer.h"

namespace Tandem {

// A list of observers told to recompute. An observer may be registered several times and is
// then notified once per registration. Observers must not register or unregister on the
// subject while it notifies: such a change is kept, but the walk stops with std::logic_error.
// Observers are not owned; one must unregister before it dies.
class Subject {
public:
    void Register(Observer& observer);
    void UnRegister(Observer& observer);  // removes the first occurrence, if any
    void Notify();

    const std::vector<Observer*>& Observers() const { return mObservers; }

private:
    std::vector<Observer*> mObservers;
    uint64_t mVersion = 0;  // bumped on every change; a notify walk checks it
};

}  // namespace Tandem
