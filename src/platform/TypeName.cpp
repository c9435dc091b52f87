#include "platform/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Platform {

std::string DemangledName(const std::type_info& info) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(info.name());
}

std::string ShortName(std::string_view fullName) {
    // Cut template arguments, then namespaces.
    std::string_view name = fullName.substr(0, fullName.find('<'));
    size_t colon = name.rfind("::");
    if (colon != std::string_view::npos) name = name.substr(colon + 2);
    return std::string(name);
}

}  // namespace Platform
