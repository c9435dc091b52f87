#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "ui/base/ZrButton.h"

namespace Platform {
class Text;
}

namespace Tandem {

// A button with the time left of something timed; hidden when nothing is left.
class LeftTimeBtn : public Platform::Component {
public:
    Platform::Handle<ZrButton> btnMain;
    Platform::Handle<Platform::Text> txtLeftTime;

    // Hidden at exactly 0 seconds; otherwise shown with the time ("05:09").
    void SetLeftTime(float secs);
};

}  // namespace Tandem
