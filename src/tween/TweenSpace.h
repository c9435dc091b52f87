#pragma once

namespace Tandem {

// Space of relative moves and rotations: the world's axes or the object's own.
enum class TweenSpace {
    world = 0,
    self = 1,
};

}  // namespace Tandem
