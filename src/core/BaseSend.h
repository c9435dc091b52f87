#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/BroadcastCallBack.h"
#include "core/Subscription.h"
#include "core/ZrSingleton.h"

namespace Tandem {

// The numbered messages of the message sender (Send).
enum class SendType : int32_t {
    LoadingProgress = 1,           // no sender; the loading window listens while open
    UnlockAllView = 2,             // unused
    SpeedBoostOpen = 3,            // bool: the speed boost is now open
    BuffChange = 4,                // bool: a buff opened or expired
    AutoCollectOpen = 5,           // bool: the flying-reward auto-collect runs
    ShowTip = 6,                   // the tip record shown
    ShowFlyReward = 7,             // no arguments
    ShowFlyBtn = 8,                // FlyRewardType, bool (open)
    AchievementCanComplete = 9,    // int32
    AchievementProfitChange = 10,  // no arguments
    ResearchRefresh = 11,          // no arguments
    FactoryChange = 12,            // no sender
};

// The table behind Send: callbacks per message number, in registration order.
class BaseSend : public ZrSingleton<BaseSend> {
public:
    // Calls a copy of the type's callbacks, in registration order, with `args`; registering or
    // unregistering meanwhile affects later messages only. A type without callbacks: nothing.
    void BaseSendMsg(SendType type, MsgArgs args);

    // Appends the action as a callback of its own; the subscription removes it again.
    Subscription BaseSubscribe(SendType type, BroadcastCallBack::Action action);

    // Number of callbacks registered for the type.
    size_t CallbackCount(SendType type) const;

private:
    struct Entry {
        BroadcastCallBack mCallback;
        uint64_t mId;  // registration number, for its subscription
    };

    // Appends the callback under a new registration number.
    uint64_t Append(SendType type, BroadcastCallBack callback);
    static void Unsubscribe(void* source, uint64_t id);

    std::unordered_map<SendType, std::vector<Entry>> broadcastTable;
    std::unordered_map<uint64_t, SendType> mTypeById;  // registration number -> its type
    uint64_t mLastId = 0;
    Platform::SubscriptionAnchor mAnchor;
};

}  // namespace Tandem
