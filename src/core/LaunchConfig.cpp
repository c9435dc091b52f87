/*
 * Joins resource paths to the project folder and keeps the one process-wide lookup for the live
 * configuration.
 */
#include "core/LaunchConfig.h"

#include <utility>

namespace Tandem {
namespace {

LaunchConfig::Lookup& CurrentLookup() {
    static LaunchConfig::Lookup lookup;
    return lookup;
}

}  // namespace

std::string LaunchConfig::ProjectResPath(const std::string& path) const {
    return mProjectShortName + "/" + path;
}

const LaunchConfig* LaunchConfig::Active() {
    const Lookup& lookup = CurrentLookup();
    // Calling an empty std::function throws, so an uninstalled lookup gives null.
    return lookup ? lookup() : nullptr;
}

void LaunchConfig::SetActiveLookup(Lookup lookup) {
    CurrentLookup() = std::move(lookup);
}

}  // namespace Tandem
