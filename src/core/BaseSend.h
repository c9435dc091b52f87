#pragma once

#include <unordered_map>
#include <vector>

#include "core/BroadcastCallBack.h"
#include "core/SendType.h"
#include "core/ZrSingleton.h"

namespace Tandem {

// The table behind Send: callbacks per message number, in registration order.
class BaseSend : public ZrSingleton<BaseSend> {
public:
    // Calls a copy of the type's callbacks, in registration order, with `args`; registering or
    // unregistering meanwhile affects later messages only. A type without callbacks: nothing.
    void BaseSendMsg(SendType type, MsgArgs args);

    // Appends the callback unless an equal one is registered for the type.
    void BaseRegisterMsg(SendType type, BroadcastCallBack callback);

    // Removes the equal callback, if any; the (possibly empty) list stays.
    void BaseUnregisterMsg(SendType type, const BroadcastCallBack& callback);

    // Number of callbacks registered for the type.
    size_t CallbackCount(SendType type) const;

private:
    std::unordered_map<SendType, std::vector<BroadcastCallBack>> broadcastTable;
};

}  // namespace Tandem
