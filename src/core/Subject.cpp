/*
 * Walks a list of raw observer pointers in registration order, with a version counter that reveals
 * changes made during the walk.
 */
#include "core/Subject.h"

#include <algorithm>
#include <stdexcept>

namespace Tandem {

void Subject::Register(Observer& observer) {
    mObservers.push_back(&observer);
    ++mVersion;
}

void Subject::UnRegister(Observer& observer) {
    auto at = std::find(mObservers.begin(), mObservers.end(), &observer);
    if (at == mObservers.end()) return;
    mObservers.erase(at);
    ++mVersion;
}

void Subject::Notify() {
    const uint64_t version = mVersion;
    for (size_t i = 0; i < mObservers.size(); ++i) {
        mObservers[i]->ReCompute();
        // Checked after each callback, so a change by the last observer throws too.
        if (mVersion != version) {
            throw std::logic_error("Subject: observers changed while notifying");
        }
    }
}

}  // namespace Tandem
