#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Assert.h"

namespace Platform {

// Base of scene objects and components. Each object owns a slot in a registry whose
// generation changes when the object goes away, so handles never dangle.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t InstanceId() const { return mSlot; }
    uint32_t Generation() const { return mGeneration; }

    // Marks the object for destruction at the end of the frame (idempotent).
    static void Destroy(Object* object);
    bool IsPendingDestroy() const { return mPendingDestroy; }

    // The engine text form, "name (Type)".
    virtual std::string ToString() const = 0;

    // Registry lookup used by handles: the object in `slot` if it still has `generation`.
    // Inline, as handles are read everywhere in a frame.
    static Object* Lookup(uint32_t slot, uint32_t generation) {
        if (slot == 0 || slot >= sInstanceSlotCount) return nullptr;
        const InstanceSlot& s = sInstanceSlots[slot];
        return s.generation == generation ? s.object : nullptr;
    }

protected:
    virtual void OnDestroyRequested() = 0;
    bool mPendingDestroy = false;

private:
    struct InstanceSlot {
        Object* object = nullptr;  // the object in the slot; null while free
        uint32_t generation = 0;   // moves when the object goes
    };
    struct InstanceTable;
    static InstanceTable& TheInstanceTable();
    // The registry's slots as the lookup reads them; set whenever the registry grows.
    static inline const InstanceSlot* sInstanceSlots = nullptr;
    static inline uint32_t sInstanceSlotCount = 0;

    uint32_t mSlot = 0;
    uint32_t mGeneration = 0;
};

// A generation-checked reference to an object: reads as null once the object is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) {  // NOLINT(google-explicit-constructor): handles stand in for pointers
        if (object) {
            mSlot = object->InstanceId();
            mGeneration = object->Generation();
        }
    }
    T* Get() const {
        if (mGeneration == 0) return nullptr;
        return static_cast<T*>(Object::Lookup(mSlot, mGeneration));
    }
    // Only on a live object (test with Get() or bool first).
    T* operator->() const {
        T* object = Get();
        PYLON_ASSERT(object != nullptr, "dereferencing a dead handle");
        return object;
    }
    T& operator*() const {
        T* object = Get();
        PYLON_ASSERT(object != nullptr, "dereferencing a dead handle");
        return *object;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const {
        return mSlot == o.mSlot && mGeneration == o.mGeneration;
    }
    void Reset() { mSlot = mGeneration = 0; }

private:
    uint32_t mSlot = 0;
    uint32_t mGeneration = 0;
};

}  // namespace Platform
