#pragma once

#include <optional>
#include <vector>

#include "tween/TweenArgs.h"

namespace Tandem {

// A chain of table tweens and callbacks run one after the other: the first step starts at
// Build(), each further step when the one before it has ended (a looping step never ends).
class CoreTweenBuilder {
public:
    // Appends a tween table; a missing table is ignored.
    CoreTweenBuilder& Link(const std::optional<TweenArgs>& table);
    // Appends a callback step; ignored while the builder holds no table yet.
    CoreTweenBuilder& LinkAction(TweenAction action);
    // Starts the chain. An empty builder does nothing.
    void Build();

    std::vector<TweenArgs> _builderArgs;  // the steps, in order
};

}  // namespace Tandem
