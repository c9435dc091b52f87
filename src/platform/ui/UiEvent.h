#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Subscription.h"

namespace Platform {

// A UI event (a button's click, a list's value change) with any number of listeners.
// Invoke calls the listeners present when it starts, in the order they were added, so a
// listener may add or remove listeners (including itself) while it runs.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Adds a listener until the subscription is reset or destroyed (or the event dies).
    // An empty function is not added (empty subscription).
    Subscription AddListener(Listener listener) {
        if (!listener) return {};
        mListeners.push_back({++mLastId, std::move(listener)});
        return Subscription(mAnchor.Token(), &UiEvent::Remove, this, mLastId);
    }
    void RemoveAllListeners() { mListeners.clear(); }
    int ListenerCount() const { return static_cast<int>(mListeners.size()); }

    void Invoke(Args... args) const {
        std::vector<Entry> snapshot = mListeners;
        for (const Entry& e : snapshot) e.mListener(args...);
    }

private:
    struct Entry {
        uint64_t mId;
        Listener mListener;
    };

    static void Remove(void* source, uint64_t id) {
        std::erase_if(static_cast<UiEvent*>(source)->mListeners,
                      [id](const Entry& e) { return e.mId == id; });
    }

    std::vector<Entry> mListeners;
    uint64_t mLastId = 0;
    SubscriptionAnchor mAnchor;
};

}  // namespace Platform
