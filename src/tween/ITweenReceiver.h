#pragma once

#include <string_view>

#include "tween/TweenValue.h"

namespace Tandem {

// A component that answers a table tween's named callbacks ("onstart", "onupdate",
// "oncomplete" name a method of the receiver). Every receiver on the object is asked; one that
// has no such method simply returns.
class ITweenReceiver {
public:
    virtual ~ITweenReceiver() = default;
    virtual void OnTweenCallback(std::string_view method, const TweenValue& param) = 0;
};

}  // namespace Tandem
