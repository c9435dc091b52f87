#pragma once

#include <string>

#include "platform/Object.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Platform {
class CanvasGroup;
class GameObject;
class Text;
class UiImage;
}  // namespace Platform

namespace Tandem {

// Tells the player about saving: a small disk icon in the corner blinks for a moment after
// every write of the save, and a failed write puts up a message that stays until a write
// succeeds again. Always open, over the pop-ups, and never in the way of input.
class SaveIndicatorWindow : public BaseWindowWrapper<SaveIndicatorWindow> {
public:
    static constexpr float kBlinkSeconds = 0.8f;  // the icon shows this long after a write
    static constexpr float kBlinkPeriod = 0.4f;   // one bright and one dim phase
    static constexpr const char* kFailText =
        "Saving failed: your progress is not being saved.\nFree some disk space or check the "
        "data folder.";

    void InitCtrl() override;
    void InitMsg() override;
    void LogicUpdate() override;

    // What a write told: the icon blinks on success (and the message goes); a failure shows
    // the message.
    void OnWrite(bool ok);

    bool IconShown() const;
    bool FailureShown() const;
    std::string FailureText() const;

private:
    Platform::Handle<Platform::UiImage> mIcon;           // "SaveIcon"
    Platform::Handle<Platform::GameObject> mFail;        // "SaveError"
    Platform::Handle<Platform::Text> mFailText;          // "SaveError/Text"
    float mBlinkLeft = 0;                                // unscaled seconds the icon still shows
    Platform::Handle<Platform::CanvasGroup> mIconGroup;  // the blink's group on the icon
};

}  // namespace Tandem
