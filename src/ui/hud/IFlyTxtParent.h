#pragma once

namespace Tandem {

class IFlyTxtChild;

// The owner of floating earn texts (the battle floor): told when a text has finished and has
// returned itself to the pool.
class IFlyTxtParent {
public:
    virtual ~IFlyTxtParent() = default;
    virtual void HideEarn(IFlyTxtChild* child) = 0;
};

}  // namespace Tandem
