/*
 * Turns a picture name from the tip tables into a sprite, giving an empty sprite instead of
 * failing when the name is empty or the picture is missing.
 */
#include "meta/tips/TipIcon.h"

#include <set>

#include "core/LaunchConfig.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace Tandem {

std::string TipIcon::Path(const std::string& iconStr) {
    const std::string path = "RefTextures/" + iconStr;
    const LaunchConfig* launch = LaunchConfig::Active();
    return launch && !launch->mProjectShortName.empty() ? launch->ProjectResPath(path) : path;
}

Platform::Sprite TipIcon::Load(const std::string& iconStr) {
    if (iconStr.empty()) return {};
    const std::string path = Path(iconStr);
    // The path itself carries no extension; ".png" is passed along only for this check.
    if (!Platform::Resources::Resolve(path, ".png")) {
        // Reported once per picture: tips are shown again and again.
        static std::set<std::string> reported;
        if (reported.insert(path).second) {
            Platform::Log::Warning("Tip icon {0} is missing; shown as plain colour", path);
        }
        return {};
    }
    return Platform::Sprite::FromPath(path);
}

}  // namespace Tandem
