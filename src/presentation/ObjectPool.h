#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ZrSingleton.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace Tandem {

// The one object pool of the game. Short-lived or repeatedly shown scene objects (effects,
// floating texts, unit models) are taken from it by the name of their asset and handed back
// instead of being destroyed. Assets are the registered templates, looked up by resource path on
// first use and remembered (a failed lookup too, so a missing asset is reported once).
//
// Idle objects are keyed by their name only (asset name + "(Clone)"): an object must keep the
// name the pool gave it. The pool destroys nothing; an object destroyed with its parent reads as
// absent and is skipped. Main thread only.
class ObjectPool : public ZrSingleton<ObjectPool> {
public:
    // An asset as the pool knows it: a template registered under a resource path.
    struct Prefab {
        std::string mName;  // the bare name, the last segment of the path
        std::string mPath;  // the template's resource path
        std::string ToString() const { return mName + " (GameObject)"; }
    };

    // Creates the scene object "Pool" whose transform parents the idle objects.
    void Init();

    // The parent of idle objects ("Pool"); made again if the scene lost it.
    Platform::Transform* PoolTrans();
    Platform::Transform* GetTrans() { return PoolTrans(); }

    // An object of the asset at `name` (a resource path) under `parent` (the pool when null).
    Platform::GameObject* Get(std::string_view name, Platform::Transform* parent = nullptr,
                              bool isResetPos = true);
    // The same for `path` + "/" + `name`.
    Platform::GameObject* Get(std::string_view path, std::string_view name,
                              Platform::Transform* parent, bool isResetPos);
    // An idle object named after the path's last segment, else a new instance; null when the
    // asset cannot be loaded. The object is shown and named "<asset>(Clone)".
    Platform::GameObject* GetGO(std::string_view path, Platform::Transform* parent,
                                bool isResetPos);

    // Hides `o` and keeps it idle under its name (once, however often it is recycled); with
    // `isResetParent` it moves under the pool, keeping its world pose. Returns `o`.
    Platform::GameObject* Recycle(Platform::GameObject* o, bool isResetParent = true);

    // Makes room for `count` idle objects under `key` ("<asset>(Clone)"), so that recycling up
    // to that many allocates nothing (steady fights).
    void ReserveIdle(std::string_view key, size_t count);

    // Makes an asset known under its bare name; the first registration of a name stays.
    void RegPrefab(const Prefab* prefab);

    // Forgets the idle objects and the loaded assets; destroys nothing.
    void Clear();

    // Idle objects kept under `key` (the object name, "<asset>(Clone)"), live ones only.
    int IdleCount(std::string_view key) const;

private:
    friend class ZrSingleton<ObjectPool>;
    ObjectPool() = default;

    using IdleSet = std::vector<Platform::Handle<Platform::GameObject>>;  // no duplicates
    const Prefab* LoadPrefab(std::string_view path);
    Platform::GameObject* TakeIdle(const std::string& key);

    std::map<std::string, IdleSet, std::less<>> poolDic;  // idle objects by name
    std::map<std::string, std::optional<Prefab>, std::less<>>
        GODic;                                        // assets by path; none: failed
    Platform::Handle<Platform::Transform> poolTrans;  // "Pool"
    std::string mKeyBuf;                              // reused for keys, so a hit allocates nothing
    std::string mPathBuf;                             // reused for path + "/" + name
};

}  // namespace Tandem
