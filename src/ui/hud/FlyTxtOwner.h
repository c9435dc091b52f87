#pragma once

#include "platform/Object.h"
#include "ui/hud/IFlyTxtParent.h"

namespace Tandem {

// The owner a floating earn text tells when it is done. When the owner is a scene object (the
// battle floor) it may go away while the text flies; it is then not told.
class FlyTxtOwner {
public:
    void Set(IFlyTxtParent* owner) {
        mOwner = owner;
        mObject = dynamic_cast<Platform::Object*>(owner);
        mIsObject = static_cast<bool>(mObject);
    }
    // The owner, if it is still there.
    IFlyTxtParent* Get() const {
        if (mIsObject && !mObject) return nullptr;
        return mOwner;
    }
    // The owner, if still there, and forgets it.
    IFlyTxtParent* Take() {
        IFlyTxtParent* owner = Get();
        *this = FlyTxtOwner();
        return owner;
    }

private:
    IFlyTxtParent* mOwner = nullptr;             // as given; only used while alive
    Platform::Handle<Platform::Object> mObject;  // the owner as a scene object, if it is one
    bool mIsObject = false;                      // the owner was a scene object when set
};

}  // namespace Tandem
