#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GlobalState.h"
#include "core/IZrSingleton.h"
#include "core/Immortal.h"
#include "platform/TypeName.h"

namespace Tandem {

// A plain object made by its default constructor on the first lookup:
//   class WindowMgr : public ZrSingleton<WindowMgr> { ... };
//   WindowMgr::Instance().Open(...);
// T's default constructor must be reachable from here (public, or befriend ZrSingleton<T>).
// An instance is never deleted during the run: DestroyInstance() only forgets it (the object
// is kept, untold, until the process ends), so pointers that listeners and callers still hold
// stay valid. A new instance registers in GlobalState; GlobalState::ForgetAll forgets it as
// DestroyInstance does. Main thread only.
template <class T>
class ZrSingleton : public IZrSingleton {
public:
    static T& Instance() {
        Slot& slot = GetSlot();
        if (!slot.instance) {
            slot.instance.reset(new T());
            GlobalState::Register(&slot, std::string(Platform::TypeName::ShortOf<T>()), &Forget);
        }
        return *slot.instance;
    }

    // Forgets the instance; the next lookup makes a new one.
    static void DestroyInstance() {
        Slot& slot = GetSlot();
        GlobalState::Unregister(&slot);
        if (slot.instance) slot.retired.push_back(std::move(slot.instance));
    }

    // Whether an instance exists, without making one.
    static bool HasInstance() { return GetSlot().instance != nullptr; }

protected:
    ZrSingleton() = default;

private:
    struct Slot {
        std::unique_ptr<T> instance;              // the current instance, or none
        std::vector<std::unique_ptr<T>> retired;  // forgotten instances, kept alive
    };

    static void Forget(void*) { DestroyInstance(); }

    static Slot& GetSlot() {
        static Immortal<Slot> slot;
        return *slot;
    }
};

}  // namespace Tandem
