#pragma once

#include <string>
#include <utility>

#include "core/GameEvent.h"

namespace Tandem {

// The window manager closed a window.
class LGEventCloseWindow : public GameEvent {
public:
    explicit LGEventCloseWindow(std::string name) : mName(std::move(name)) {}

    std::string mName;  // window name
};

}  // namespace Tandem
