/*
 * Keeps two tables in step: callbacks by message type, and the type by registration number, so
 * that a subscription holding only its number can find its list.
 */
#include "core/BaseSend.h"

#include <algorithm>
#include <utility>

namespace Tandem {

void BaseSend::BaseSendMsg(SendType type, MsgArgs args) {
    auto list = broadcastTable.find(type);
    if (list == broadcastTable.end()) return;
    // Copied because a callback that subscribes or unsubscribes changes the stored vector, which
    // would invalidate this loop's iterators.
    const std::vector<Entry> entries = list->second;
    for (const Entry& entry : entries) entry.mCallback(args);
}

uint64_t BaseSend::Append(SendType type, BroadcastCallBack callback) {
    // Numbers start at 1 and are not reused after removal.
    const uint64_t id = ++mLastId;
    broadcastTable[type].push_back(Entry{std::move(callback), id});
    mTypeById.emplace(id, type);
    return id;
}

Subscription BaseSend::BaseSubscribe(SendType type, BroadcastCallBack::Action action) {
    const uint64_t id = Append(type, BroadcastCallBack(std::move(action)));
    return Subscription(mAnchor.Token(), &BaseSend::Unsubscribe, this, id);
}

void BaseSend::Unsubscribe(void* source, uint64_t id) {
    BaseSend& self = *static_cast<BaseSend*>(source);
    auto type = self.mTypeById.find(id);
    // A number already removed ends here, so a repeated call does nothing.
    if (type == self.mTypeById.end()) return;
    auto& entries = self.broadcastTable[type->second];
    std::erase_if(entries, [id](const Entry& entry) { return entry.mId == id; });
    self.mTypeById.erase(type);
}

size_t BaseSend::CallbackCount(SendType type) const {
    auto list = broadcastTable.find(type);
    return list == broadcastTable.end() ? 0 : list->second.size();
}

}  // namespace Tandem
