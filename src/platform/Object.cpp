#include "platform/Object.h"

namespace Platform {

struct Object::InstanceTable {
    std::vector<InstanceSlot> slots = std::vector<InstanceSlot>(1);  // slot 0 is never used
    std::vector<uint32_t> free;
};

// Never destroyed: objects still alive at process exit (static scene) unregister after the
// other statics are gone.
Object::InstanceTable& Object::TheInstanceTable() {
    static InstanceTable* registry = new InstanceTable();
    return *registry;
}

Object::Object() {
    InstanceTable& r = TheInstanceTable();
    if (!r.free.empty()) {
        mSlot = r.free.back();
        r.free.pop_back();
    } else {
        mSlot = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
        sInstanceSlots = r.slots.data();
        sInstanceSlotCount = static_cast<uint32_t>(r.slots.size());
    }
    InstanceSlot& s = r.slots[mSlot];
    s.object = this;
    mGeneration = ++s.generation;
}

Object::~Object() {
    InstanceTable& r = TheInstanceTable();
    InstanceSlot& s = r.slots[mSlot];
    s.object = nullptr;
    ++s.generation;
    r.free.push_back(mSlot);
}

void Object::Destroy(Object* object) {
    if (!object || object->mPendingDestroy) return;
    object->mPendingDestroy = true;
    object->OnDestroyRequested();
}

}  // namespace Platform
