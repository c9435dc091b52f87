#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>

namespace Tandem {

// The untyped argument array of a message; valid only during the call that receives it.
using MsgArgs = std::span<const std::any>;

// A receiver of numbered messages. Two callbacks are equal when they have the same owner
// and id (the action is not compared), which is how a receiver is found again to unregister:
//   Send::RegisterMsg(SendType::ShowFlyReward, BroadcastCallBack(this, 0, [this](MsgArgs) { Show();
//   })); Send::UnregisterMsg(SendType::ShowFlyReward, BroadcastCallBack(this, 0));
class BroadcastCallBack {
public:
    using Action = std::function<void(MsgArgs)>;

    BroadcastCallBack(const void* owner, int32_t id, Action action = {})
        : mOwner(owner), mId(id), mAction(std::move(action)) {}

    // Runs the action, if any.
    void operator()(MsgArgs args) const {
        if (mAction) mAction(args);
    }

    bool operator==(const BroadcastCallBack& other) const {
        return mOwner == other.mOwner && mId == other.mId;
    }

    // The argument at `index` viewed as T, or null when it is missing or of another type.
    template <class T>
    static const T* Arg(MsgArgs args, size_t index) {
        return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
    }

    const void* mOwner;  // the receiving object, or any key the receiver chooses
    int32_t mId;         // tells apart several callbacks of one owner
    Action mAction;      // what to run; may be empty
};

}  // namespace Tandem
