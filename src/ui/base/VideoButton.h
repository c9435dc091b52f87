#pragma once

#include "platform/Component.h"

namespace Tandem {

// A button whose action is a rewarded video: it looks disabled while no video is ready (or
// the ad-free mode pays at once) and a press then says why ("Please wait, AD not ready").
// It follows the readiness every frame and leaves the button to its window otherwise: it
// only switches the button back on that it switched off itself.
class VideoButton : public Platform::Component {
public:
    static constexpr const char* kNotReady = "Please wait, AD not ready";

    void Start() override;
    void Update() override;

    // Whether a rewarded video can pay now (no data manager: tests and tools, ready).
    static bool VideoReady();

private:
    bool mDisabledByUs = false;  // this component switched the button off
};

}  // namespace Tandem
