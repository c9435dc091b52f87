#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace Platform {
class Text;
}

namespace Tandem {

// The time left of a buff, as a text.
class LeftBuffView : public Platform::Component {
public:
    Platform::Handle<Platform::Text> txtLeftTime;

    void RefreshView(float leftTime);
};

}  // namespace Tandem
