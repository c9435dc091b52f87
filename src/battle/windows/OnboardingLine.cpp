/*
 * Picks the tutorial line to show by comparing the guide level with a table of steps, once per
 * frame. Awake creates one saved flag per step, and Refresh sets the flags of passed steps and
 * derives mShown from scratch.
 */
#include "battle/windows/OnboardingLine.h"

#include "battle/windows/ReadyWindow.h"
#include "economy/DataMgr.h"
#include "persistence/BoolCfgKey.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace Pylon {
namespace {

// The tutorial's steps in order, with their lines and keys.
struct Step {
    int mGuideLevel;
    const char* mText;
    const char* mKey;
};
// Entry i belongs to mDone[i], so the order and the number of entries must match that array.
constexpr Step kSteps[] = {
    {ReadyWindow::kGuideSummon, OnboardingLine::kSummonLine, OnboardingLine::kKeySummon},
    {ReadyWindow::kGuideMerge, OnboardingLine::kMergeLine, OnboardingLine::kKeyMerge},
    {ReadyWindow::kGuideFight, OnboardingLine::kFightLine, OnboardingLine::kKeyFight},
};

}  // namespace

OnboardingLine::OnboardingLine() = default;
// Defined here because deleting a BoolCfgKey needs its full type, which the header only
// forward-declares.
OnboardingLine::~OnboardingLine() = default;

void OnboardingLine::Awake() {
    for (size_t i = 0; i < mDone.size(); ++i)
        mDone[i] = std::make_unique<Tandem::BoolCfgKey>(kSteps[i].mKey, false);
}

void OnboardingLine::Refresh() {
    const Tandem::DataMgr* data =
        Tandem::DataMgr::HasInstance() ? Tandem::DataMgr::Instance() : nullptr;
    const int level = data && data->mKeyGuideLevel ? data->mGuideLevel() : 0;
    mShown = nullptr;
    for (size_t i = 0; i < mDone.size(); ++i) {
        Tandem::BoolCfgKey* done = mDone[i].get();
        if (!done) continue;
        // At level 3 the summon and merge steps become done and the fight line shows.
        if (level > kSteps[i].mGuideLevel && !done->Val()) done->Val(true);
        if (level == kSteps[i].mGuideLevel && !done->Val()) mShown = kSteps[i].mText;
    }
    // Text and visibility are written only when they differ, as this runs every frame.
    if (Platform::Text* txt = mTxt.Get(); txt && mShown && txt->GetText() != mShown)
        txt->SetText(mShown);
    if (Platform::GameObject* line = mLine.Get(); line && line->ActiveSelf() != (mShown != nullptr))
        line->SetActive(mShown != nullptr);
}

}  // namespace Pylon
