#pragma once

namespace Platform {

// The process-wide state of the platform, put back as a fresh process has it: the scene
// emptied, the frame loop without hooks, the clocks at zero, the random generator at its
// start state, the screen at its default size and text at its own, no input, pointer, tweens,
// physics bodies, registered templates, script commands or assets root, the outside services'
// stand-ins stopped and the built-in empty store in use. One call, so that tests cannot forget a
// part:
//   Platform::PlatformState::Reset();
class PlatformState {
public:
    PlatformState() = delete;

    static void Reset();
};

}  // namespace Platform
