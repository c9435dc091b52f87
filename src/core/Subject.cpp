/*
 * Keeps observer pointers and registration ids in two parallel vectors that grow and shrink
 * together, so an index found in one is valid in the other. Each append or erase also raises the
 * version that a notify walk compares after every call.
 */
#include "core/Subject.h"

#include <algorithm>
#include <stdexcept>

namespace Tandem {

uint64_t Subject::Append(Observer& observer) {
    mObservers.push_back(&observer);
    mIds.push_back(++mLastId);
    ++mVersion;
    return mLastId;
}

Subscription Subject::Subscribe(Observer& observer) {
    const uint64_t id = Append(observer);
    return Subscription(mAnchor.Token(), &Subject::Unsubscribe, this, id);
}

void Subject::Register(Observer& observer) {
    Append(observer);
}

void Subject::UnRegister(Observer& observer) {
    auto at = std::find(mObservers.begin(), mObservers.end(), &observer);
    if (at != mObservers.end()) EraseAt(static_cast<size_t>(at - mObservers.begin()));
}

// Looks up by id, not by observer: when one observer is registered twice, each handle removes its
// own entry. An id that is already gone is ignored.
void Subject::Unsubscribe(void* source, uint64_t id) {
    Subject& self = *static_cast<Subject*>(source);
    auto at = std::find(self.mIds.begin(), self.mIds.end(), id);
    if (at != self.mIds.end()) self.EraseAt(static_cast<size_t>(at - self.mIds.begin()));
}

void Subject::EraseAt(size_t index) {
    mObservers.erase(mObservers.begin() + static_cast<std::ptrdiff_t>(index));
    mIds.erase(mIds.begin() + static_cast<std::ptrdiff_t>(index));
    ++mVersion;
}

void Subject::Notify() {
    const uint64_t version = mVersion;
    for (size_t i = 0; i < mObservers.size(); ++i) {
        mObservers[i]->ReCompute();
        // Must come before the next element is read, because a change may have shifted the
        // entries. Observers further on are then not told.
        if (mVersion != version) {
            throw std::logic_error("Subject: observers changed while notifying");
        }
    }
}

}  // namespace Tandem
