#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

// What a listening source (a bus, an event, a list) keeps so that its subscriptions can tell
// whether it still lives. A copy or move of the source is another source: it gets a token of
// its own on its first subscription.
class SubscriptionAnchor {
public:
    SubscriptionAnchor() = default;
    SubscriptionAnchor(const SubscriptionAnchor&) {}
    SubscriptionAnchor& operator=(const SubscriptionAnchor&) { return *this; }

    // The token subscriptions hold weakly; it expires with the source.
    std::weak_ptr<const void> Token() {
        if (!mAlive) mAlive = std::make_shared<char>(0);
        return mAlive;
    }

private:
    std::shared_ptr<char> mAlive;  // made on the first subscription
};

// A move-only handle on one registration with a source: destroying or resetting it
// unregisters. It does nothing when the source died first. Resetting is allowed while the
// source delivers (also from inside the registration's own handler); whether a registration
// removed during a delivery is still called by that delivery is the source's rule.
//   mSubscriptions += EventManager::Subscribe<LGCoinFly>(this, &CoinWindow::OnCoinFly);
//   mSubscriptions += button->onClick().AddListener([self] { ... });
class [[nodiscard]] Subscription {
public:
    using Cancel = void (*)(void* source, uint64_t id);

    Subscription() = default;
    Subscription(std::weak_ptr<const void> alive, Cancel cancel, void* source, uint64_t id)
        : mAlive(std::move(alive)), mCancel(cancel), mSource(source), mId(id) {}
    Subscription(Subscription&& other) noexcept { Take(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Unregisters now (nothing when empty or when the source is gone); leaves this empty.
    void Reset();

    // Holds a registration whose source is still alive.
    bool Active() const { return mCancel && !mAlive.expired(); }
    explicit operator bool() const { return Active(); }

private:
    void Take(Subscription& other) noexcept;

    std::weak_ptr<const void> mAlive;  // the source's liveness token
    Cancel mCancel = nullptr;          // unregisters id from source; null when empty
    void* mSource = nullptr;
    uint64_t mId = 0;  // the registration, as the source numbers it
};

// The subscriptions of one owner (a window, a view, a manager), reset together: by Clear, at
// a window's close, and when the owner is destroyed.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(Subscriptions&&) = default;
    Subscriptions& operator=(Subscriptions&& other) noexcept {
        if (this != &other) {
            Clear();
            mList = std::move(other.mList);
            other.mList.clear();
        }
        return *this;
    }
    ~Subscriptions() { Clear(); }

    // Keeps a subscription (an empty one is dropped).
    void Add(Subscription subscription);
    Subscriptions& operator+=(Subscription subscription) {
        Add(std::move(subscription));
        return *this;
    }

    // Resets every subscription held, the last added first. A reset that subscribes again
    // adds to the emptied list.
    void Clear();

    // Subscriptions held (whether or not their source still lives).
    size_t Count() const { return mList.size(); }
    bool Empty() const { return mList.empty(); }

private:
    std::vector<Subscription> mList;
};

}  // namespace Platform
