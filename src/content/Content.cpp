/*
 * Hands over to the four template groups in turn, arenas first and interface last, and keeps no
 * state itself.
 */
#include "content/Content.h"

#include "content/battle/ArenaTemplates.h"
#include "content/battle/EffectTemplates.h"
#include "content/battle/UnitTemplates.h"
#include "content/ui/UiTemplates.h"

namespace Pylon {

void Content::RegisterAll() {
    ArenaTemplates::Register();
    UnitTemplates::Register();
    EffectTemplates::Register();
    RegisterUiTemplates();
}

}  // namespace Pylon
