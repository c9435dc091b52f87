#pragma once

#include <string>

#include "platform/ui/Sprite.h"

namespace Tandem {

// The icon pictures of the tip tables: "RefTextures/<name>" inside the project's resources.
class TipIcon {
public:
    TipIcon() = delete;

    // The sprite of picture `iconStr` ("<Path>.png" among the resources), made afresh on every
    // call; none for an empty name or a missing picture (with a warning, once per picture).
    static Platform::Sprite Load(const std::string& iconStr);
    // Its resource path: the launcher's project folder + "/RefTextures/" + iconStr (without a
    // launcher or project folder, as in tools and tests, just "RefTextures/" + iconStr).
    static std::string Path(const std::string& iconStr);
};

}  // namespace Tandem
