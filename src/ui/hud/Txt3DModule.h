#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "ui/hud/FlyTxtOwner.h"
#include "ui/hud/IFlyTxtChild.h"

namespace Platform {
class GameObject;
}

namespace Tandem {

// The 3D floating earn text: "+" and the short form of the amount, one character model from
// the pool "Num" per character ("." is the model "dot", a space has none), laid out left to
// right by the data manager's character widths. Shown for kLifeSecs of game time, then the
// characters and the object go back to the pool and the owner is told (once).
class Txt3DModule : public Platform::Component, public IFlyTxtChild {
public:
    static constexpr const char* kNumPool = "Num";  // pool folder of the character models
    static constexpr float kLifeSecs = 2.f;         // seconds shown (scaled time)
    static constexpr float kCharScale = 9.f;        // local x and y scale of a character
    static constexpr float kCharY = -1.5f;          // local y of every character
    static constexpr float kCharPitch = 1.5f;       // x shift per character, to centre the text

    std::string mPreStr = "+";                                           // before the amount
    FlyTxtOwner OnClear;                                                 // told when done
    std::vector<Platform::Handle<Platform::GameObject>> mDynamicTxtGOs;  // characters attached
    std::string mText;                                                   // the text shown

    // One character's model name ("" for a space) and local position.
    struct CharSlot {
        std::string mModel;           // name in the pool "Num"; empty: no model
        Platform::Vector3 mLocalPos;  // under this object
    };
    // The layout of `text`: centres side by side, each width from DataMgr::GetSpace (a space
    // is 1 wide), then shifted left by kCharPitch per character.
    static std::vector<CharSlot> Layout(std::string_view text);

    void SetData(double gain, IFlyTxtParent* clearAction) override;
    // Returns the characters and the object to the pool, stops the lifetime and tells the
    // owner. Does nothing when the text is not showing.
    void ClearData() override;
    void OnDestroy() override;

    bool IsShowing() const { return mShowing; }
    bool IsLifeRunning() const;

private:
    static Platform::Routine LifeRoutine(Platform::Handle<Txt3DModule> self, float seconds);
    void StopLife();
    void BuildChars();
    void RecycleChars();

    Platform::RoutineHandle mLifeRoutine;  // the running lifetime, if any
    bool mShowing = false;                 // between SetData and ClearData
};

}  // namespace Tandem
