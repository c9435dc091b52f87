#pragma once

namespace Tandem {

// Something that recomputes a derived value when its Subject notifies.
class Observer {
public:
    virtual ~Observer() = default;
    virtual void ReCompute() = 0;
};

}  // namespace Tandem
