#include "core/EventManager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

#include "core/Immortal.h"
#include "platform/Assert.h"

namespace Tandem {

// What a class's list and the broadcast snapshot hold: plain bytes, cheap to copy.
struct EventManager::Wrapper {
    Invoker mInvoke;                            // calls mObject with the event
    void* mObject;                              // target object, or the Callable
    alignas(void*) unsigned char mFn[kFnSize];  // function pointer bytes

    bool operator==(const Wrapper& other) const {
        return mInvoke == other.mInvoke && mObject == other.mObject &&
               std::memcmp(mFn, other.mFn, kFnSize) == 0;
    }
};

struct EventManager::State {
    // One registered handler: its wrapper, and the callable it owns (callable form only).
    struct Entry {
        Wrapper mWrapper;
        std::unique_ptr<Callable> mCallable;
        uint64_t mId;  // registration number, for its subscription
    };

    std::unordered_map<std::type_index, std::vector<Wrapper>> s_Events;  // class -> listeners
    std::unordered_map<Handler, Entry, HandlerHash> s_EventLookups;      // handler -> wrapper
    std::unordered_map<uint64_t, Handler> mById;  // registration number -> handler
    uint64_t mLastId = 0;                         // numbers are never reused
    Platform::SubscriptionAnchor mAnchor;         // the bus never dies: the token never expires
    std::vector<Wrapper> mSnapshot;  // stacked listener lists of the broadcasts in progress
    std::vector<std::unique_ptr<Callable>> mReleased;  // removed while a broadcast runs
    int mDepth = 0;                                    // broadcasts in progress (nesting)

    // Broadcasts find their class's list through this cache keyed by the type_info's address,
    // which saves hashing the type's name. It is emptied whenever a class enters or leaves
    // s_Events (lists of other classes never move: the map's nodes are stable).
    struct CacheSlot {
        const std::type_info* mType = nullptr;  // class of this slot, or none
        std::vector<Wrapper>* mList = nullptr;  // its listeners; none when nobody listens
    };
    std::array<CacheSlot, 64> mCache{};

    State() { mSnapshot.reserve(64); }

    std::vector<Wrapper>* FindList(const std::type_info& type) {
        auto address = reinterpret_cast<std::uintptr_t>(&type);
        CacheSlot& slot = mCache[(address >> 4) % mCache.size()];
        if (slot.mType == &type) return slot.mList;
        auto found = s_Events.find(std::type_index(type));
        slot = {&type, found == s_Events.end() ? nullptr : &found->second};
        return slot.mList;
    }

    void ForgetCache() { mCache.fill(CacheSlot{}); }

    // Frees a removed callable now, or after the outermost broadcast if one is running
    // (its snapshot may still call it).
    void Release(std::unique_ptr<Callable> callable) {
        if (mDepth > 0 && callable) mReleased.push_back(std::move(callable));
        callable.reset();
    }
};

bool EventManager::Handler::operator==(const Handler& other) const {
    return mClass == other.mClass && mInvoke == other.mInvoke && mOwner == other.mOwner &&
           std::memcmp(mFn, other.mFn, kFnSize) == 0;
}

size_t EventManager::HandlerHash::operator()(const Handler& handler) const {
    size_t hash = std::hash<std::type_index>()(handler.mClass);
    auto mix = [&hash](size_t value) {
        hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    };
    mix(std::hash<const void*>()(reinterpret_cast<const void*>(handler.mInvoke)));
    mix(std::hash<const void*>()(handler.mOwner));
    for (size_t i = 0; i < kFnSize; i += sizeof(size_t)) {
        size_t word;
        std::memcpy(&word, handler.mFn + i, sizeof(word));
        mix(word);
    }
    return hash;
}

EventManager::State& EventManager::GetState() {
    static Immortal<State> state;
    return *state;
}

void EventManager::InvokeCallable(const unsigned char*, void* object, const GameEvent& evt) {
    static_cast<Callable*>(object)->Call(evt);
}

uint64_t EventManager::Add(const Handler& key, void* object, std::unique_ptr<Callable> callable) {
    State& state = GetState();
    if (state.s_EventLookups.contains(key)) return 0;  // already registered: no effect
    Wrapper wrapper{key.mInvoke, object, {}};
    std::memcpy(wrapper.mFn, key.mFn, kFnSize);
    auto [list, isNewClass] = state.s_Events.try_emplace(key.mClass);
    if (isNewClass) state.ForgetCache();
    list->second.push_back(wrapper);
    const uint64_t id = ++state.mLastId;
    state.s_EventLookups.emplace(key, State::Entry{wrapper, std::move(callable), id});
    state.mById.emplace(id, key);
    return id;
}

Subscription EventManager::Subscribed(uint64_t id) {
    if (id == 0) return {};
    return Subscription(GetState().mAnchor.Token(), &EventManager::Unsubscribe, nullptr, id);
}

void EventManager::Unsubscribe(void*, uint64_t id) {
    State& state = GetState();
    auto found = state.mById.find(id);
    if (found == state.mById.end()) return;  // forgotten by Clear meanwhile
    const Handler key = found->second;
    Remove(key);
}

void EventManager::Remove(const Handler& key) {
    State& state = GetState();
    auto found = state.s_EventLookups.find(key);
    if (found == state.s_EventLookups.end()) return;
    auto list = state.s_Events.find(key.mClass);
    if (list != state.s_Events.end()) {
        auto& wrappers = list->second;
        auto at = std::find(wrappers.begin(), wrappers.end(), found->second.mWrapper);
        if (at != wrappers.end()) wrappers.erase(at);
        if (wrappers.empty()) {
            state.s_Events.erase(list);
            state.ForgetCache();
        }
    }
    std::unique_ptr<Callable> callable = std::move(found->second.mCallable);
    state.mById.erase(found->second.mId);
    state.s_EventLookups.erase(found);
    state.Release(std::move(callable));
}

void EventManager::Clear() {
    State& state = GetState();
    std::vector<std::unique_ptr<Callable>> callables;
    for (auto& [key, entry] : state.s_EventLookups) {
        if (entry.mCallable) callables.push_back(std::move(entry.mCallable));
    }
    state.s_EventLookups.clear();
    state.mById.clear();
    state.s_Events.clear();
    state.ForgetCache();
    for (auto& callable : callables) state.Release(std::move(callable));
}

size_t EventManager::ListenerCount(const std::type_info& eventClass) {
    State& state = GetState();
    auto list = state.s_Events.find(std::type_index(eventClass));
    return list == state.s_Events.end() ? 0 : list->second.size();
}

namespace {

// Pops a broadcast's part of the snapshot when it ends, also by an exception, and frees the
// callables removed meanwhile once the outermost broadcast is over.
template <class State>
class BroadcastScope {
public:
    BroadcastScope(State& state, size_t base) : mState(state), mBase(base) {
        PYLON_ASSERT(mState.mDepth < kMaxDepth, "event broadcasts nested without end");
        ++mState.mDepth;
    }
    ~BroadcastScope() {
        PYLON_ASSERT(mState.mDepth > 0 && mState.mSnapshot.size() >= mBase,
                     "event broadcast unwound out of order");
        mState.mSnapshot.resize(mBase);
        if (--mState.mDepth > 0) return;
        while (!mState.mReleased.empty()) {
            auto released = std::move(mState.mReleased);  // a destructor may remove more
            mState.mReleased.clear();
        }
    }
    BroadcastScope(const BroadcastScope&) = delete;
    BroadcastScope& operator=(const BroadcastScope&) = delete;

private:
    // Far deeper than any chain of listeners that broadcast in turn; only a listener that
    // re-broadcasts its own event for ever gets there.
    static constexpr int kMaxDepth = 256;

    State& mState;
    size_t mBase;
};

}  // namespace

void EventManager::Broadcast(const GameEvent& evt) {
    State& state = GetState();
    const std::vector<Wrapper>* list = state.FindList(typeid(evt));
    if (!list) return;
    const size_t base = state.mSnapshot.size();
    const size_t count = list->size();
    state.mSnapshot.insert(state.mSnapshot.end(), list->begin(), list->end());
    BroadcastScope<State> scope(state, base);
    for (size_t i = 0; i < count; ++i) {
        // A copy: a nested broadcast may grow, and so move, the buffer during the call.
        const Wrapper wrapper = state.mSnapshot[base + i];
        wrapper.mInvoke(wrapper.mFn, wrapper.mObject, evt);
    }
}

}  // namespace Tandem
