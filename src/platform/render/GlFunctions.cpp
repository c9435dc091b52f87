/*
 * Fills the function table from the current context, stopping at the first missing symbol, then
 * uses the freshly loaded GetString to tell OpenGL ES from desktop OpenGL.
 */
#include "platform/render/GlFunctions.h"

#include <SDL.h>

#include <cstring>

namespace Platform {

bool GlFunctions::Load(std::string& error) {
// A type cannot be parenthesised inside reinterpret_cast<>.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define PYLON_GL_LOAD(type, name, symbol)                          \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#symbol)); \
    if (name == nullptr) {                                         \
        error = "OpenGL function " #symbol " is missing";          \
        return false;                                              \
    }
    // NOLINTEND(bugprone-macro-parentheses)
    PYLON_GL_FUNCTIONS(PYLON_GL_LOAD)
#undef PYLON_GL_LOAD
    const char* version = reinterpret_cast<const char*>(GetString(GL_VERSION));
    // glGetString returns null without a current context, even if the lookups succeeded.
    if (version == nullptr) {
        error = "no current OpenGL context";
        return false;
    }
    // ES version strings begin with this nine-character prefix; desktop ones begin with the
    // number.
    mIsEs = std::strncmp(version, "OpenGL ES", 9) == 0;
    return true;
}

}  // namespace Platform
