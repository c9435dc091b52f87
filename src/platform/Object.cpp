#include "platform/Object.h"

namespace Platform {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};

struct Registry {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 is never used
    std::vector<uint32_t> free;
};

// Never destroyed: objects still alive at process exit (static scene) unregister after the
// other statics are gone.
Registry& R() {
    static Registry* registry = new Registry();
    return *registry;
}

}  // namespace

Object::Object() {
    Registry& r = R();
    if (!r.free.empty()) {
        mSlot = r.free.back();
        r.free.pop_back();
    } else {
        mSlot = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    Slot& s = r.slots[mSlot];
    s.object = this;
    mGeneration = ++s.generation;
}

Object::~Object() {
    Registry& r = R();
    Slot& s = r.slots[mSlot];
    s.object = nullptr;
    ++s.generation;
    r.free.push_back(mSlot);
}

void Object::Destroy(Object* object) {
    if (!object || object->mPendingDestroy) return;
    object->mPendingDestroy = true;
    object->OnDestroyRequested();
}

Object* Object::Lookup(uint32_t slot, uint32_t generation) {
    Registry& r = R();
    if (slot == 0 || slot >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

}  // namespace Platform
