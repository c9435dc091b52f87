/*
 * Keeps callbacks per message type and runs them synchronously inside the send call, matching them
 * by owner and id when adding or removing.
 */
#include "core/BaseSend.h"

#include <algorithm>

namespace Tandem {

void BaseSend::BaseSendMsg(SendType type, MsgArgs args) {
    auto list = broadcastTable.find(type);
    if (list == broadcastTable.end()) return;
    // Iterating the live vector would break if a callback registered or unregistered for this type
    // during the loop.
    const std::vector<BroadcastCallBack> callbacks = list->second;
    for (const BroadcastCallBack& callback : callbacks) callback(args);
}

void BaseSend::BaseRegisterMsg(SendType type, BroadcastCallBack callback) {
    std::vector<BroadcastCallBack>& callbacks = broadcastTable[type];
    // Equality ignores the action, so registering the same owner and id again keeps the first
    // action.
    if (std::find(callbacks.begin(), callbacks.end(), callback) != callbacks.end()) return;
    callbacks.push_back(std::move(callback));
}

void BaseSend::BaseUnregisterMsg(SendType type, const BroadcastCallBack& callback) {
    auto list = broadcastTable.find(type);
    if (list == broadcastTable.end()) return;
    auto& callbacks = list->second;
    auto at = std::find(callbacks.begin(), callbacks.end(), callback);
    if (at != callbacks.end()) callbacks.erase(at);
}

size_t BaseSend::CallbackCount(SendType type) const {
    auto list = broadcastTable.find(type);
    return list == broadcastTable.end() ? 0 : list->second.size();
}

}  // namespace Tandem
