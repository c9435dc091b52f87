#include "platform/TypeName.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define PLATFORM_HAS_CXXABI 1
#endif

namespace Platform {
namespace {

std::string Demangled(const std::type_info& type) {
#ifdef PLATFORM_HAS_CXXABI
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status == 0 && demangled) return demangled.get();
#endif
    return type.name();
}

}  // namespace

// Demangling allocates and walks the whole name: each type is demangled once (a table's error
// lines name their row class for every bad cell).
std::string TypeName::Of(const std::type_info& type) {
    static std::mutex guard;
    static std::unordered_map<std::type_index, std::string> names;
    const std::lock_guard<std::mutex> lock(guard);
    auto it = names.find(std::type_index(type));
    if (it == names.end()) it = names.emplace(std::type_index(type), Demangled(type)).first;
    return it->second;
}

}  // namespace Platform
