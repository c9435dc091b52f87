#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GlobalState.h"
#include "core/ILogicSingleton.h"
#include "core/Immortal.h"
#include "platform/Log.h"
#include "platform/TypeName.h"

namespace Tandem {

// A logic manager, made only by Create() and initialised at once:
//   class OfflineMgr : public LogicSingleton<OfflineMgr> { void Init() override; ... };
//   OfflineMgr::Create();                        // the launcher, in its fixed order
//   if (OfflineMgr* mgr = OfflineMgr::Instance()) mgr->...;
// Looking up a manager that was never created logs "<type> has not InitInstance!" and gives
// null; callers test the manager's feature flag first. A replaced or destroyed instance stops
// listening (its mSubscriptions are reset) and is kept, untold, until the process ends, so
// pointers callers still hold stay valid. A created instance registers in GlobalState;
// GlobalState::ForgetAll forgets it as DestroyInstance does. Main thread only.
template <class T>
class LogicSingleton : public ILogicSingleton {
public:
    // Makes a new T (replacing any earlier instance without notice), stores it, runs Init().
    static T& Create() {
        std::unique_ptr<T> created(new T());
        Slot& slot = GetSlot();
        Retire(slot);
        slot.instance = std::move(created);
        GlobalState::Register(&slot, std::string(Platform::TypeName::ShortOf<T>()), &Forget);
        T& result = *slot.instance;
        result.Init();
        return result;
    }

    // The instance, or null with an error line when none was created.
    static T* Instance() {
        T* instance = GetSlot().instance.get();
        if (!instance)
            Platform::Log::Error("{0} has not InitInstance!", Platform::TypeName::Of<T>());
        return instance;
    }

    // The instance or null, without a word: for optional readers that carry on without one.
    static T* Find() { return GetSlot().instance.get(); }
    // Whether an instance exists (for managers that exist only under a feature flag).
    static bool HasInstance() { return GetSlot().instance != nullptr; }

    // Forgets the instance; lookups fail until the next Create().
    static void DestroyInstance() {
        Slot& slot = GetSlot();
        GlobalState::Unregister(&slot);
        Retire(slot);
    }

protected:
    LogicSingleton() = default;

private:
    struct Slot {
        std::unique_ptr<T> instance;              // the current instance, or none
        std::vector<std::unique_ptr<T>> retired;  // replaced instances, kept alive
    };

    static void Forget(void*) { DestroyInstance(); }

    static void Retire(Slot& slot) {
        if (!slot.instance) return;
        slot.instance->StopListening();
        slot.retired.push_back(std::move(slot.instance));
    }

    static Slot& GetSlot() {
        static Immortal<Slot> slot;
        return *slot;
    }
};

}  // namespace Tandem
