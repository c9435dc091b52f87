#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Time.h"

namespace Tandem {

// A component that behaves differently per state. For a state named S the concrete class may
// provide handlers "S_EnterState", "S_SuperUpdate" and "S_ExitState", which it exposes through
// FindHandler (a small table from name to member function). Each name is looked up at most once
// per state and root for the life of the object.
template <class TState>
class ZrStateMachine : public Platform::Component {
public:
    using Handler = std::function<void()>;

    // The state record: the current state and its bound handlers.
    struct State {
        Handler DoSuperUpdate = DoNothing;   // the current state's update handler
        Handler enterState = DoNothing;      // the current state's enter handler
        Handler exitState = DoNothing;       // the current state's exit handler
        std::optional<TState> currentState;  // none until the first change
    };

    std::optional<TState> currentState() const { return state.currentState; }

    // A state change; runs on every write, also when `v` equals the current state.
    void SetCurrentState(TState v) {
        lastState = state.currentState;
        timeEnteredState = Platform::Time::Now();
        state.currentState = v;
        Handler exit = state.exitState;  // still bound to the old state
        exit();
        state.DoSuperUpdate = Lookup(v, kSuperUpdate);
        state.enterState = Lookup(v, kEnterState);
        state.exitState = Lookup(v, kExitState);
        Handler enter = state.enterState;
        enter();
    }

    void StateUpdate() {
        EarlyGlobalSuperUpdate();
        Handler update = state.DoSuperUpdate;
        update();
        LateGlobalSuperUpdate();
    }

    float timeEnteredState = 0;       // game-clock time of the last state change
    State state;                      // current state and bound handlers
    std::optional<TState> lastState;  // the state before the last change

    // Number of by-name lookups made so far (each state and root at most once).
    int NameLookupCount() const { return mNameLookups; }

protected:
    virtual void EarlyGlobalSuperUpdate() {}
    virtual void LateGlobalSuperUpdate() {}

    // The enumeration value's name, e.g. "Fight".
    virtual std::string StateName(TState v) const = 0;
    // The object's handler with the given full name, or an empty function if it has none.
    virtual Handler FindHandler(std::string_view name) = 0;

    static void DoNothing() {}

private:
    enum Root { kEnterState = 0, kSuperUpdate = 1, kExitState = 2 };
    static constexpr std::array<std::string_view, 3> kRootNames = {"EnterState", "SuperUpdate",
                                                                   "ExitState"};
    struct Entry {
        bool looked = false;
        Handler handler;
    };

    Handler Lookup(TState v, Root root) {
        Entry& e = _cache[v][root];
        if (!e.looked) {
            e.looked = true;
            ++mNameLookups;
            std::string name = StateName(v) + "_" + std::string(kRootNames[root]);
            Handler found = FindHandler(name);
            e.handler = found ? std::move(found) : Handler(DoNothing);
        }
        return e.handler;
    }

    std::map<TState, std::array<Entry, 3>> _cache;  // handlers looked up, including absent ones
    int mNameLookups = 0;
};

}  // namespace Tandem
