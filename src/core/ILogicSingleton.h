#pragma once

namespace Tandem {

// Base of the logic managers. Init() runs once, right after the manager was created.
class ILogicSingleton {
public:
    virtual ~ILogicSingleton() = default;
    virtual void Init() {}
};

}  // namespace Tandem
