#pragma once

#include <string>
#include <utility>

#include "core/GameEvent.h"

namespace Tandem {

// The window manager opened a window.
class LGEventOpenWindow : public GameEvent {
public:
    explicit LGEventOpenWindow(std::string name) : mName(std::move(name)) {}

    std::string mName;  // window name
};

}  // namespace Tandem
