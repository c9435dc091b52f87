/*
 * Turns an icon name into a path under RefTextures, resolved by the launcher when there is one,
 * and loads it; an empty name gives an empty sprite.
 */
#include "meta/TipIcon.h"

#include "core/Launch.h"

namespace Tandem {

std::string TipIcon::Path(const std::string& iconStr) {
    const std::string path = "RefTextures/" + iconStr;
    return Launch::HasInstance() ? Launch::Instance()->ProjectResPath(path) : path;
}

Platform::Sprite TipIcon::Load(const std::string& iconStr) {
    if (iconStr.empty()) return {};
    return Platform::Sprite::FromPath(Path(iconStr));
}

}  // namespace Tandem
