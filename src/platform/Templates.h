#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

class GameObject;
class Transform;

// What an engine calls an asset (a unit model, an arena, a window layout): a function registered
// under its resource path that builds the object tree. Content code registers them at start.
class Templates {
public:
    using Builder = std::function<GameObject*(Transform* parent)>;

    static void Register(const std::string& path, Builder builder);
    static bool Has(std::string_view path);
    // Builds a new tree under `parent`; logs an error and returns null for an unknown path.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    static void Clear();
};

}  // namespace Platform
