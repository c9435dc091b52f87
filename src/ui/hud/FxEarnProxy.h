#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "ui/hud/FlyTxtOwner.h"
#include "ui/hud/IFlyTxtChild.h"

namespace Platform {
class Text;
}

namespace Tandem {

// The flat floating earn text: "+" and the short form of the amount on a text widget, shown
// for kLifeSecs of game time, then back to the object pool with its owner told (once). Any
// rise or fade on the way is the pooled object's own motion.
//   text->SetData(gain, floor);   // the floor, on a hero's hit
class FxEarnProxy : public Platform::Component, public IFlyTxtChild {
public:
    static constexpr const char* kTxtPath = "Canvas/Txt";  // the text widget under the object
    static constexpr float kLifeSecs = 2.f;                // seconds shown (scaled time)

    std::string mPreStr = "+";                 // before the amount
    Platform::Handle<Platform::Text> txtEarn;  // the text widget, looked up at creation
    FlyTxtOwner OnClear;                       // told when the text is done; none when idle

    void Awake() override;
    void SetData(double gain, IFlyTxtParent* clearAction) override;
    // Stops the lifetime, returns the object to the pool and tells the owner. Does nothing
    // when the text is not showing, so that an object is never returned twice.
    void ClearData() override;
    void OnDestroy() override;

    bool IsShowing() const { return mShowing; }
    bool IsLifeRunning() const;

private:
    static Platform::Routine LifeRoutine(Platform::Handle<FxEarnProxy> self, float seconds);
    void StopLife();

    Platform::RoutineHandle mLifeRoutine;  // the running lifetime, if any
    bool mShowing = false;                 // between SetData and ClearData
};

}  // namespace Tandem
