#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace Platform {
class Text;
class UiImage;
}  // namespace Platform

namespace Tandem {

// The time left of a buff as a text and as the fill of a bar.
class TopBuffView : public Platform::Component {
public:
    Platform::Handle<Platform::UiImage> imgProgress;  // filled by leftTime / maxTime
    Platform::Handle<Platform::Text> txtLeftTime;

    // A maxTime of 0 or less shows an empty bar.
    void RefreshView(float leftTime, float maxTime);
};

}  // namespace Tandem
