/*
 * Unregisters listeners through handles that hold the source weakly: Reset cancels once and only
 * while the source lives, Take hands the registration over, and Subscriptions resets a group.
 */
#include "platform/Subscription.h"

#include <utility>

namespace Platform {

void Subscription::Reset() {
    if (!mCancel) return;
    // Emptied first: the source's removal may run code that resets this again.
    std::weak_ptr<const void> alive = std::move(mAlive);
    Cancel cancel = mCancel;
    void* source = mSource;
    const uint64_t id = mId;
    mAlive.reset();
    mCancel = nullptr;
    mSource = nullptr;
    mId = 0;
    if (!alive.expired()) cancel(source, id);
}

void Subscription::Take(Subscription& other) noexcept {
    mAlive = std::move(other.mAlive);
    mCancel = other.mCancel;
    mSource = other.mSource;
    mId = other.mId;
    other.mAlive.reset();
    // Without this, the moved-from handle's destructor would cancel the registration just taken
    // over.
    other.mCancel = nullptr;
    other.mSource = nullptr;
    other.mId = 0;
}

void Subscriptions::Add(Subscription subscription) {
    if (subscription.Active()) mList.push_back(std::move(subscription));
}

void Subscriptions::Clear() {
    std::vector<Subscription> list = std::move(mList);
    mList.clear();
    // Popped from the back, because a vector's own destruction order is unspecified.
    while (!list.empty()) {
        list.back().Reset();
        list.pop_back();
    }
}

}  // namespace Platform
