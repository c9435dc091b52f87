/*
 * Names main statuses and maps a sub-status to its main status by shared bits.
 */
#include "economy/GameMainStatus.h"

namespace Tandem {

std::string ToString(GameMainStatus status) {
    switch (status) {
        case GameMainStatus::Idle:
            return "Idle";
        case GameMainStatus::Ready:
            return "Ready";
        case GameMainStatus::Running:
            return "Running";
        case GameMainStatus::Pause:
            return "Pause";
        case GameMainStatus::End:
            return "End";
    }
    return std::to_string(static_cast<int>(status));
}

GameMainStatus ToGameStatus(GameSubStatus sub) {
    static constexpr GameMainStatus kAscending[] = {GameMainStatus::Idle, GameMainStatus::Ready,
                                                    GameMainStatus::Running, GameMainStatus::Pause,
                                                    GameMainStatus::End};
    for (GameMainStatus main : kAscending) {
        // Continue (16) shares a bit with Running (20 = 4 + 16), and EndFail (128) with End (192 =
        // 64 + 128). A combined value such as 34 gives Ready, since 2 is tested before 32.
        if ((static_cast<int>(main) & static_cast<int>(sub)) != 0) return main;
    }
    return GameMainStatus::Idle;
}

}  // namespace Tandem
