#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/GameEvents.h"
#include "core/Subscription.h"

namespace Tandem {

// A callable that can handle events of class E.
template <class F, class E>
concept ListenerFor = (std::is_invocable_v<std::decay_t<F>&, const E&>);

// The event bus: typed events, delivered synchronously to the listeners of their exact class.
//
//   mSubscriptions += EventManager::Subscribe<LGEventMergeHero>(this, &ReadyWindow::OnMerge);
//   EventManager::Broadcast(LGEventMergeHero(factoryID, heroID, {a, b}));
//
// Subscribe registers a handler and returns the Subscription that unregisters it when reset or
// destroyed; it is the one way to listen.
// Handlers take the event as `const E&`. Forms of handler:
//   - a member function with its target object; identity = target + function + class, where
//     the target is the pointer as passed (for an object with several bases, pass the same
//     pointer type, normally `this` of the same class);
//   - a free function; identity = function + class;
//   - any callable: each one has an identity of its own.
// Subscribing a handler that is already registered does nothing and returns an empty
// subscription. Contracts:
//   - dispatch is by the event's exact runtime class: a listener for GameEvent, or for a base
//     class, hears nothing of derived events;
//   - listeners run in registration order; the set called is the one registered when the
//     broadcast began (added ones first hear the next broadcast, removed ones are still called
//     in this one);
//   - a throwing listener propagates to the broadcaster and the later listeners are skipped;
//     the bus stays consistent;
//   - a target must stay alive while it is registered (keep its subscription in a member of
//     the target). Callables removed during a broadcast are freed after it.
// A broadcast allocates nothing once the snapshot buffer has grown to the deepest nesting
// seen. Main thread only.
class EventManager {
public:
    EventManager() = delete;

    template <class E, class C, class B>
    static Subscription Subscribe(C* target, void (B::*handler)(const E&)) {
        B* object = target;  // the class that declares the handler may be a base of C
        return Subscribed(Add(MemberKey<E, B>(target, handler), object, nullptr));
    }
    template <class E, class C, class B>
    static Subscription Subscribe(const C* target, void (B::*handler)(const E&) const) {
        const B* object = target;
        return Subscribed(
            Add(MemberKey<E, const B>(target, handler), const_cast<B*>(object), nullptr));
    }
    template <class E>
    static Subscription Subscribe(void (*handler)(const E&)) {
        return Subscribed(Add(FreeKey<E>(handler), nullptr, nullptr));
    }
    template <class E, ListenerFor<E> F>
    static Subscription Subscribe(F&& handler) {
        auto callable = std::make_unique<CallableOf<E, std::decay_t<F>>>(std::forward<F>(handler));
        void* object = callable.get();
        return Subscribed(Add(CallableKey<E>(object), object, std::move(callable)));
    }

    // Delivers `evt` to the listeners of its exact class.
    static void Broadcast(const GameEvent& evt);

    // Forgets every listener of every class.
    static void Clear();

    template <class E>
    static size_t ListenerCount() {
        return ListenerCount(typeid(E));
    }
    static size_t ListenerCount(const std::type_info& eventClass);

private:
    static constexpr size_t kFnSize = 2 * sizeof(void*);  // a member function pointer
    using Invoker = void (*)(const unsigned char* fn, void* object, const GameEvent& evt);

    // A type-erased callable handler, owned by its registration.
    struct Callable {
        virtual ~Callable() = default;
        virtual void Call(const GameEvent& evt) = 0;
    };
    template <class E, class F>
    struct CallableOf final : Callable {
        template <class G>           // never copied: held by a unique_ptr
        explicit CallableOf(G&& fn)  // NOLINT(bugprone-forwarding-reference-overload)
            : mFn(std::forward<G>(fn)) {}
        void Call(const GameEvent& evt) override { mFn(static_cast<const E&>(evt)); }
        F mFn;
    };

    // The handler as registered: event class, calling form, target or owner, function bytes.
    struct Handler {
        std::type_index mClass;                     // exact event class
        Invoker mInvoke;                            // calling form (encodes E and the target type)
        const void* mOwner;                         // target as passed, or owner key; null for free
        alignas(void*) unsigned char mFn[kFnSize];  // function pointer bytes; zero for callables
        bool operator==(const Handler& other) const;
    };
    struct HandlerHash {
        size_t operator()(const Handler& handler) const;
    };

    template <class E, class B, class M>
    static Handler MemberKey(const void* target, M handler) {
        static_assert(sizeof(M) <= kFnSize, "member function pointer does not fit");
        Handler key{typeid(E), &InvokeMember<E, B, M>, target, {}};
        std::memcpy(key.mFn, &handler, sizeof(M));
        return key;
    }
    template <class E>
    static Handler FreeKey(void (*handler)(const E&)) {
        static_assert(sizeof(handler) <= kFnSize, "function pointer does not fit");
        Handler key{typeid(E), &InvokeFree<E>, nullptr, {}};
        std::memcpy(key.mFn, &handler, sizeof(handler));
        return key;
    }
    template <class E>
    static Handler CallableKey(const void* owner) {
        return Handler{typeid(E), &InvokeCallable, owner, {}};
    }

    template <class E, class B, class M>
    static void InvokeMember(const unsigned char* fn, void* object, const GameEvent& evt) {
        M handler;
        std::memcpy(&handler, fn, sizeof(M));
        (static_cast<B*>(object)->*handler)(static_cast<const E&>(evt));
    }
    template <class E>
    static void InvokeFree(const unsigned char* fn, void*, const GameEvent& evt) {
        void (*handler)(const E&);
        std::memcpy(&handler, fn, sizeof(handler));
        handler(static_cast<const E&>(evt));
    }
    static void InvokeCallable(const unsigned char* fn, void* object, const GameEvent& evt);

    // Registers the handler; returns its registration number, 0 when it was registered.
    static uint64_t Add(const Handler& key, void* object, std::unique_ptr<Callable> callable);
    static void Remove(const Handler& key);
    static Subscription Subscribed(uint64_t id);
    static void Unsubscribe(void* source, uint64_t id);

    struct Wrapper;
    struct State;
    static State& GetState();
};

}  // namespace Tandem
