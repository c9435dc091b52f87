#pragma once

#include <array>
#include <memory>

#include "platform/Component.h"
#include "platform/Object.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform

namespace Tandem {
class BoolCfgKey;
}

namespace Pylon {

// The first minute's lines on the ready screen: what to do for the first summon, the first
// merge and the first fight, one at a time while the tutorial is at that step. A step's line
// is remembered as done in the save once the tutorial has passed it, and never shows again.
//
// On a container of the ready window that stays active; it shows and hides mLine, whose text
// mTxt it writes.
class OnboardingLine : public Platform::Component {
public:
    static constexpr const char* kSummonLine = "Tap SUMMON to get a second hero";
    static constexpr const char* kMergeLine = "Drag a hero onto an equal one to merge them";
    static constexpr const char* kFightLine = "Tap FIGHT to send your heroes in";
    // Save keys, one per step: true once the step is done.
    static constexpr const char* kKeySummon = "Onboarding_SummonDone";
    static constexpr const char* kKeyMerge = "Onboarding_MergeDone";
    static constexpr const char* kKeyFight = "Onboarding_FightDone";

    Platform::Handle<Platform::GameObject> mLine;  // the line's backing, shown with it
    Platform::Handle<Platform::Text> mTxt;         // the line

    OnboardingLine();
    ~OnboardingLine() override;

    void Awake() override;
    void Update() override { Refresh(); }

    // Marks the steps the tutorial has passed as done and shows the line of the current
    // step if it is not done yet.
    void Refresh();
    // The text shown now, or empty.
    const char* Shown() const { return mShown; }

private:
    std::array<std::unique_ptr<Tandem::BoolCfgKey>, 3> mDone;  // summon, merge, fight
    const char* mShown = nullptr;
};

}  // namespace Pylon
