#pragma once

namespace Tandem {

class IFlyTxtParent;

// A floating earn text: shows "+" and the amount for its lifetime, then returns itself to the
// pool and tells its owner.
class IFlyTxtChild {
public:
    virtual ~IFlyTxtChild() = default;
    virtual void SetData(double gain, IFlyTxtParent* clearAction) = 0;
    virtual void ClearData() = 0;
};

}  // namespace Tandem
