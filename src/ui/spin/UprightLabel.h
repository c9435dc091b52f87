#pragma once

#include "platform/Component.h"

namespace Tandem {

// Keeps its object upright on screen while its parents turn (a wheel's segment labels):
// every frame its rotation in the world is set back to none; its position still turns with
// them. A frame behind a turning parent at most, and exact once it stops.
class UprightLabel : public Platform::Component {
public:
    void OnEnable() override { Straighten(); }
    void Update() override { Straighten(); }

    // Puts the object upright now.
    void Straighten();
};

}  // namespace Tandem
