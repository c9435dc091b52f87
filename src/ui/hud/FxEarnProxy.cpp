/*
 * Runs one floating text from its start to its return to the pool. SetData writes the amount and
 * starts a coroutine that waits kLifeSecs and then calls ClearData, which recycles the object and
 * tells the owner. mShowing lets ClearData act once for each SetData.
 */
#include "ui/hud/FxEarnProxy.h"

#include "core/CoDelegator.h"
#include "economy/DataMgr.h"
#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"
#include "presentation/ObjectPool.h"

namespace Tandem {

void FxEarnProxy::Awake() {
    txtEarn = Util::GetChildControl<Platform::Text>(gameObject(), kTxtPath);
    if (!txtEarn) Platform::Log::Error("FxEarnProxy {0} has no text at {1}", Name(), kTxtPath);
}

void FxEarnProxy::SetData(double gain, IFlyTxtParent* clearAction) {
    // A lifetime left from an earlier SetData would otherwise clear the new amount too early.
    StopLife();
    OnClear.Set(clearAction);
    if (Platform::Text* txt = txtEarn.Get())
        txt->SetText(mPreStr + Util::ShortStr(gain, DataMgr::Instance()->mShowDecimal));
    mShowing = true;
    gameObject().SetActive(true);
    mLifeRoutine = CoDelegator::Start(LifeRoutine(this, kLifeSecs));
}

Platform::Routine FxEarnProxy::LifeRoutine(Platform::Handle<FxEarnProxy> self, float seconds) {
    co_await Platform::WaitSeconds{seconds};
    if (FxEarnProxy* text = self.Get()) {
        text->mLifeRoutine = {};  // ending now: nothing to stop
        text->ClearData();
    }
}

void FxEarnProxy::ClearData() {
    if (!mShowing) return;
    // Dropped before Recycle and HideEarn, so that a nested ClearData from either returns at once.
    mShowing = false;
    StopLife();
    ObjectPool::Instance().Recycle(&gameObject(), true);
    if (IFlyTxtParent* owner = OnClear.Take()) owner->HideEarn(this);
}

void FxEarnProxy::OnDestroy() {
    StopLife();
}

bool FxEarnProxy::IsLifeRunning() const {
    return CoDelegator::IsRunning(mLifeRoutine);
}

void FxEarnProxy::StopLife() {
    if (mLifeRoutine.IsValid()) CoDelegator::Stop(mLifeRoutine);
    mLifeRoutine = {};
}

}  // namespace Tandem
