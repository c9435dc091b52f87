/*
 * Hands out scene objects by asset name and takes them back for reuse. A request becomes a key,
 * the last path segment plus "(Clone)"; the idle list in poolDic under that key is tried first,
 * then GODic supplies the template to instantiate. Recycle files an object under the name it
 * carries at that moment, so the two ends meet through the name alone. Idle lists hold handles,
 * which read as empty once their object is gone.
 */
#include "presentation/ObjectPool.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/Transform.h"

namespace Tandem {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

// The result is a view into `path` and lives no longer than it: "fx/Hit" gives "Hit", and a path
// without a slash comes back whole.
std::string_view LastSegment(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

void ObjectPool::Init() {
    Platform::GameObject* go = Platform::GameObject::Create("Pool");
    poolTrans = &go->transform();
}

Platform::Transform* ObjectPool::PoolTrans() {
    if (!poolTrans) Init();
    return poolTrans.Get();
}

Platform::GameObject* ObjectPool::Get(std::string_view name, Platform::Transform* parent,
                                      bool isResetPos) {
    return GetGO(name, parent ? parent : PoolTrans(), isResetPos);
}

Platform::GameObject* ObjectPool::Get(std::string_view path, std::string_view name,
                                      Platform::Transform* parent, bool isResetPos) {
    mPathBuf.assign(path);
    mPathBuf.append("/");
    mPathBuf.append(name);
    // GetGO reads the path before anything can call back into the pool.
    return GetGO(mPathBuf, parent ? parent : PoolTrans(), isResetPos);
}

Platform::GameObject* ObjectPool::GetGO(std::string_view path, Platform::Transform* parent,
                                        bool isResetPos) {
    mKeyBuf.assign(LastSegment(path));
    mKeyBuf.append(kCloneSuffix);

    Platform::GameObject* go = TakeIdle(mKeyBuf);
    if (go) {
        // The world pose is kept here, so with `isResetPos` false a reused object appears where it
        // last stood.
        go->transform().SetParent(parent, true);
    } else {
        const Prefab* prefab = LoadPrefab(path);
        if (!prefab) return nullptr;
        // The builder may use the pool itself, so the key is copied first.
        std::string key = mKeyBuf;
        go = Platform::Templates::Instantiate(prefab->mPath, parent);
        if (!go) return nullptr;
        go->SetName(std::move(key));
    }
    if (isResetPos) {
        go->transform().SetLocalPosition(Platform::Vector3::Zero());
        go->transform().SetLocalRotation(Platform::Quaternion::Identity());
    }
    // Done last, so a reused object, hidden since Recycle, wakes with its parent and pose already
    // set.
    go->SetActive(true);
    return go;
}

Platform::GameObject* ObjectPool::TakeIdle(const std::string& key) {
    auto it = poolDic.find(key);
    if (it == poolDic.end()) return nullptr;
    IdleSet& idle = it->second;
    // Takes the most recently recycled object first. Handles whose object is gone or about to go
    // are dropped for good on the way.
    while (!idle.empty()) {
        Platform::GameObject* go = idle.back().Get();
        idle.pop_back();
        if (go && !go->IsPendingDestroy()) return go;
    }
    return nullptr;
}

// The returned pointer aims into a map node, which later insertions do not move, so it stays valid
// until Clear even when a builder loads further assets through the pool.
const ObjectPool::Prefab* ObjectPool::LoadPrefab(std::string_view path) {
    auto it = GODic.find(path);
    if (it == GODic.end()) {
        std::optional<Prefab> loaded;
        if (Platform::Templates::Has(path)) {
            loaded = Prefab{std::string(LastSegment(path)), std::string(path)};
        } else {
            Platform::Log::Error("Failed Load Prefab from " + std::string(path));
        }
        it = GODic.emplace(std::string(path), std::move(loaded)).first;
    }
    return it->second ? &*it->second : nullptr;
}

Platform::GameObject* ObjectPool::Recycle(Platform::GameObject* o, bool isResetParent) {
    if (!o) return nullptr;
    o->SetActive(false);
    IdleSet& idle = poolDic[o->Name()];
    Platform::Handle<Platform::GameObject> handle(o);
    // A second entry for the same object would let two callers be handed it at once.
    if (std::find(idle.begin(), idle.end(), handle) == idle.end()) idle.push_back(handle);
    if (isResetParent) o->transform().SetParent(PoolTrans(), true);
    return o;
}

void ObjectPool::ReserveIdle(std::string_view key, size_t count) {
    auto it = poolDic.find(key);
    if (it == poolDic.end()) it = poolDic.emplace(std::string(key), IdleSet{}).first;
    it->second.reserve(count);
}

void ObjectPool::RegPrefab(const Prefab* prefab) {
    if (!prefab) {
        Platform::Log::Info("ObjectPool RegPrefab null prefab");
        return;
    }
    Platform::Log::Info("ObjectPool RegPrefab {0} {1}", prefab->mName, prefab->ToString());
    if (GODic.count(prefab->mName) != 0) return;  // the first registration stays
    GODic.emplace(prefab->mName, *prefab);
}

void ObjectPool::Clear() {
    poolDic.clear();
    GODic.clear();
}

// Only counts: empty handles stay in the list until TakeIdle pops them. Three handles of which one
// has lost its object give 2.
int ObjectPool::IdleCount(std::string_view key) const {
    auto it = poolDic.find(key);
    if (it == poolDic.end()) return 0;
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                          [](const auto& h) { return static_cast<bool>(h); }));
}

}  // namespace Tandem
