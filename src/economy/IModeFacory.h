#pragma once

#include <cstdint>

namespace Tandem {

// The game mode's current factory (world) for factory-bound meta content such as upgrades.
class IModeFacory {
public:
    virtual ~IModeFacory() = default;
    virtual int32_t CurFacID() const = 0;
    virtual void UnlockCurWorld() = 0;
};

}  // namespace Tandem
