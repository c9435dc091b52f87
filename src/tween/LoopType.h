#pragma once

namespace Tandem {

// What a table-driven tween does when it reaches its end.
enum class LoopType {
    none = 0,      // dispose
    loop = 1,      // jump back to the start and run again
    pingPong = 2,  // run back to the start, then forward again
};

}  // namespace Tandem
