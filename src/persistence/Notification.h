#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/Subscription.h"

namespace Tandem {

// A list of handlers raised together, in the order they were added. Handlers may add or
// remove handlers while it is raised: one added then first hears the next raise, one removed
// is not called any more. Add returns the subscription that removes the handler again.
template <class... Args>
class Notification {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Add(Handler handler) {
        const uint64_t id = mNextId++;
        mSlots.push_back({id, std::move(handler)});
        return Subscription(mAnchor.Token(), &Notification::Unsubscribe, this, id);
    }

    size_t Count() const {
        size_t count = 0;
        for (const Slot& slot : mSlots) count += slot.mHandler ? 1 : 0;
        return count;
    }

    void Raise(Args... args) {
        ++mRaising;
        const size_t count = mSlots.size();  // handlers added meanwhile wait for the next raise
        for (size_t i = 0; i < count; ++i) {
            if (!mSlots[i].mHandler) continue;
            Handler handler = mSlots[i].mHandler;  // the slot may move if a handler adds one
            handler(args...);
        }
        if (--mRaising == 0 && mHasGaps) Compact();
    }

    void Clear() {
        if (mRaising > 0) {
            for (Slot& slot : mSlots) slot.mHandler = nullptr;
            mHasGaps = true;
        } else {
            mSlots.clear();
        }
    }

private:
    struct Slot {
        uint64_t mId;      // handed out by Add
        Handler mHandler;  // empty once removed during a raise
    };

    static void Unsubscribe(void* source, uint64_t id) {
        static_cast<Notification*>(source)->Remove(id);
    }

    void Remove(uint64_t id) {
        for (size_t i = 0; i < mSlots.size(); ++i) {
            if (mSlots[i].mId != id) continue;
            if (mRaising > 0) {
                mSlots[i].mHandler = nullptr;  // compacted when the outermost raise ends
                mHasGaps = true;
            } else {
                mSlots.erase(mSlots.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return;
        }
    }

    void Compact() {
        std::erase_if(mSlots, [](const Slot& slot) { return !slot.mHandler; });
        mHasGaps = false;
    }

    std::vector<Slot> mSlots;
    uint64_t mNextId = 1;
    int mRaising = 0;       // nesting depth of Raise
    bool mHasGaps = false;  // some slots were emptied during a raise
    Platform::SubscriptionAnchor mAnchor;
};

}  // namespace Tandem
