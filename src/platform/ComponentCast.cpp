/*
 * Hands out class numbers from 1, leaving 0 for unknown.
 */
#include "platform/ComponentCast.h"

namespace Platform {

uint32_t ComponentCast::NextIndex() {
    static uint32_t next = 0;
    return ++next;
}

}  // namespace Platform
