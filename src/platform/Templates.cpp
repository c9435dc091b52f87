/*
 * Maps resource paths to builder functions in one process-wide table; Instantiate looks a path up
 * and runs its builder, so registration must come first.
 */
#include "platform/Templates.h"

#include <map>

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace Platform {
namespace {

std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    // std::less<> lets find take a string_view without building a std::string.
    static std::map<std::string, Templates::Builder, std::less<>> registry;
    return registry;
}

}  // namespace

void Templates::Register(const std::string& path, Builder builder) {
    // A second registration of a path replaces the first.
    Registry()[path] = std::move(builder);
}

bool Templates::Has(std::string_view path) {
    return Registry().find(path) != Registry().end();
}

GameObject* Templates::Instantiate(std::string_view path, Transform* parent) {
    auto it = Registry().find(path);
    if (it == Registry().end()) {
        Log::Error("Resource not found: {0}", path);
        return nullptr;
    }
    return it->second(parent);
}

void Templates::Clear() {
    Registry().clear();
}

}  // namespace Platform
