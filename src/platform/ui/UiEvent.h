#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Platform {

// A UI event (a button's click, a list's value change) with any number of listeners.
// Invoke calls the listeners present when it starts, in the order they were added, so a
// listener may add or remove listeners (including itself) while it runs.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    // Returns an id for RemoveListener. Empty functions are not added (id 0).
    ListenerId AddListener(Listener listener) {
        if (!listener) return 0;
        mListeners.push_back({++mLastId, std::move(listener)});
        return mLastId;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(mListeners, [id](const Entry& e) { return e.mId == id; });
    }
    void RemoveAllListeners() { mListeners.clear(); }
    int ListenerCount() const { return static_cast<int>(mListeners.size()); }

    void Invoke(Args... args) const {
        std::vector<Entry> snapshot = mListeners;
        for (const Entry& e : snapshot) e.mListener(args...);
    }

private:
    struct Entry {
        ListenerId mId;
        Listener mListener;
    };
    std::vector<Entry> mListeners;
    ListenerId mLastId = 0;
};

}  // namespace Platform
