#pragma once

#include "core/Subscription.h"

namespace Tandem {

// Base of the logic managers. Init() runs once, right after the manager was created.
class ILogicSingleton {
public:
    virtual ~ILogicSingleton() = default;
    virtual void Init() {}

    // Stops everything the manager listens to (done when it is replaced or forgotten: a
    // forgotten manager is kept alive but must not hear events meant for its successor).
    void StopListening() { mSubscriptions.Clear(); }

protected:
    Subscriptions mSubscriptions;  // what the manager listens to, subscribed in Init
};

}  // namespace Tandem
