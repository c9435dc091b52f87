#pragma once

#include <any>
#include <array>
#include <type_traits>
#include <utility>

#include "core/BaseSend.h"

namespace Tandem {

// A single argument value, as opposed to a ready argument array.
template <class T>
concept MsgArgValue = !std::is_convertible_v<T, MsgArgs>;

// The message sender: numbered messages with untyped arguments, delivered synchronously.
//   Send::SendMsg(SendType::SpeedBoostOpen, true);
//   Send::SendMsg(SendType::ShowFlyBtn, FlyRewardType::Boost, false);
//   Send::SendMsg(SendType::ShowFlyReward);
// Receivers read arguments with BroadcastCallBack::Arg<T>(args, index). Main thread only.
class Send {
public:
    Send() = delete;

    static void SendMsg(SendType type, MsgArgs args) {
        BaseSend::Instance().BaseSendMsg(type, args);
    }
    static void SendMsg(SendType type) { SendMsg(type, MsgArgs{}); }

    // Packs the values into an argument array (small values stay off the heap).
    template <MsgArgValue First, class... Rest>
    static void SendMsg(SendType type, First&& first, Rest&&... rest) {
        const std::array<std::any, 1 + sizeof...(Rest)> args{std::any(std::forward<First>(first)),
                                                             std::any(std::forward<Rest>(rest))...};
        SendMsg(type, MsgArgs(args));
    }

    // Receives the type's messages until the subscription is reset or destroyed:
    //   mSubscriptions += Send::Subscribe(SendType::ShowFlyReward, [self](MsgArgs) { ... });
    static Subscription Subscribe(SendType type, BroadcastCallBack::Action action) {
        return BaseSend::Instance().BaseSubscribe(type, std::move(action));
    }
};

}  // namespace Tandem
