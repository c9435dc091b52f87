/*
 * Sets the object's world rotation to zero, whatever its parents' turn.
 */
#include "ui/spin/UprightLabel.h"

#include "platform/Transform.h"

namespace Tandem {

void UprightLabel::Straighten() {
    transform().SetEulerAngles({0, 0, 0});
}

}  // namespace Tandem
