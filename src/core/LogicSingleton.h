#pragma once

#include <memory>
#include <vector>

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
// null; callers test the manager's feature flag first. A replaced or destroyed instance is not
// deleted but kept, untold, until the process ends (its bus listeners may still point at it).
// Main thread only.
template <class T>
class LogicSingleton : public ILogicSingleton {
public:
    // Makes a new T (replacing any earlier instance without notice), stores it, runs Init().
    static T& Create() {
        std::unique_ptr<T> created(new T());
        Slot& slot = GetSlot();
        if (slot.instance) slot.retired.push_back(std::move(slot.instance));
        slot.instance = std::move(created);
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
        if (slot.instance) slot.retired.push_back(std::move(slot.instance));
    }

protected:
    LogicSingleton() = default;

private:
    struct Slot {
        std::unique_ptr<T> instance;              // the current instance, or none
        std::vector<std::unique_ptr<T>> retired;  // replaced instances, kept alive
    };

    static Slot& GetSlot() {
        static Immortal<Slot> slot;
        return *slot;
    }
};

}  // namespace Tandem
