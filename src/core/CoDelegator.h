#pragma once

#include <string>
#include <string_view>

#include "core/ZrSceneSingleton.h"
#include "platform/RoutineHost.h"

namespace Tandem {

// The host of routines for code that is not itself a scene component. Routines resume once per
// frame after the per-frame updates; they live until they finish or are stopped.
class CoDelegator : public ZrSceneSingleton<CoDelegator> {
public:
    static Platform::RoutineHandle Start(Platform::Routine routine, std::string name = {});
    static void Stop(Platform::RoutineHandle handle);
    static void Stop(std::string_view name);
    static bool IsRunning(Platform::RoutineHandle handle);

    // The process-wide host the application loop resumes every frame.
    static Platform::RoutineHost& Host();
};

}  // namespace Tandem
