/*
 * Turns a runtime type into readable text with the C++ ABI demangler, falling back to the raw
 * type.name().
 */
#include "platform/TypeName.h"

#include <cstdlib>
#include <memory>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define PLATFORM_HAS_CXXABI 1
#endif

namespace Platform {

std::string TypeName::Of(const std::type_info& type) {
#ifdef PLATFORM_HAS_CXXABI
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status == 0 && demangled) return demangled.get();
#endif
    return type.name();
}

}  // namespace Platform
