#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Platform {

// Demangled name of a type as the compiler knows it, e.g. "Tandem::OfflineMgr".
std::string DemangledName(const std::type_info& info);

// Full name with namespaces ("Tandem::OfflineMgr").
template <class T>
std::string FullTypeName() {
    return DemangledName(typeid(T));
}

// The name without namespaces or template arguments ("OfflineMgr").
std::string ShortName(std::string_view fullName);

template <class T>
std::string ShortTypeName() {
    return ShortName(FullTypeName<T>());
}

}  // namespace Platform
