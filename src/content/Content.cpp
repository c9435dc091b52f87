/*
 * Registers the game's templates by calling each group's own function in turn; it keeps no state
 * itself.
 */
#include "content/Content.h"

#include "content/ArenaTemplates.h"
#include "content/EffectTemplates.h"
#include "content/UnitTemplates.h"
#include "content/ui/UiTemplates.h"

namespace Pylon {

void Content::RegisterAll() {
    ArenaTemplates::Register();
    UnitTemplates::Register();
    EffectTemplates::Register();
    RegisterUiTemplates();
}

}  // namespace Pylon
