/*
 * Builds a floating number out of pooled character models and takes it apart again. SetData ends
 * any earlier showing, composes the text, starts the lifetime routine and places a model for each
 * slot of Layout that names one. The routine's end or an outside call leads to ClearData, which
 * gives everything back and notifies the owner; mShowing lets that happen once per SetData.
 */
#include "ui/hud/Txt3DModule.h"

#include "core/CoDelegator.h"
#include "economy/DataMgr.h"
#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "presentation/ObjectPool.h"

namespace Tandem {

std::vector<Txt3DModule::CharSlot> Txt3DModule::Layout(std::string_view text) {
    const DataMgr* data = DataMgr::Instance();
    // The shift depends on the character count, not on the real widths. Two characters of width 1
    // have centres 0.5 and 1.5, are shifted by 3 and end at -2.5 and -1.5.
    const float shift = kCharPitch * static_cast<float>(text.size());
    std::vector<CharSlot> slots;
    slots.reserve(text.size());
    float x = 0;
    float prevWidth = 0;
    for (char c : text) {
        const bool space = c == ' ';
        const float width = space ? 1.f : data->GetSpace(c);
        x += prevWidth * 0.5f + width * 0.5f;
        CharSlot slot;
        if (!space) slot.mModel = c == '.' ? std::string("dot") : std::string(1, c);
        slot.mLocalPos = Platform::Vector3(x - shift, kCharY, 0);
        slots.push_back(std::move(slot));
        prevWidth = width;
    }
    return slots;
}

void Txt3DModule::SetData(double gain, IFlyTxtParent* clearAction) {
    // The old countdown must end first, or it would clear the new text too early.
    StopLife();
    RecycleChars();  // a text taken again while showing starts clean
    OnClear.Set(clearAction);
    mText = mPreStr + Util::ShortStr(gain, DataMgr::Instance()->mShowDecimal);
    mShowing = true;
    gameObject().SetActive(true);
    mLifeRoutine = CoDelegator::Start(LifeRoutine(this, kLifeSecs));
    BuildChars();
}

void Txt3DModule::BuildChars() {
    ObjectPool& pool = ObjectPool::Instance();
    for (const CharSlot& slot : Layout(mText)) {
        if (slot.mModel.empty()) continue;
        // A character without a model is reported once by the pool and left out.
        Platform::GameObject* go = pool.Get(kNumPool, slot.mModel, &transform(), false);
        if (!go) continue;
        Platform::Transform& t = go->transform();
        t.SetLocalEulerAngles({0, 180, 0});
        t.SetLocalPosition(slot.mLocalPos);
        t.SetLocalScale({kCharScale, kCharScale, 1});
        mDynamicTxtGOs.emplace_back(go);
    }
}

Platform::Routine Txt3DModule::LifeRoutine(Platform::Handle<Txt3DModule> self, float seconds) {
    co_await Platform::WaitSeconds{seconds};
    if (Txt3DModule* text = self.Get()) {
        // ClearData calls StopLife; with the handle emptied first, the routine doesn't stop itself
        // while it is still running.
        text->mLifeRoutine = {};  // ending now: nothing to stop
        text->ClearData();
    }
}

void Txt3DModule::ClearData() {
    if (!mShowing) return;
    // Cleared before anything is handed back, so a call that comes in again during the steps below
    // returns at once.
    mShowing = false;
    RecycleChars();
    ObjectPool::Instance().Recycle(&gameObject(), true);
    StopLife();
    if (IFlyTxtParent* owner = OnClear.Take()) owner->HideEarn(this);
}

void Txt3DModule::RecycleChars() {
    ObjectPool& pool = ObjectPool::Instance();
    for (const auto& handle : mDynamicTxtGOs) {
        if (Platform::GameObject* go = handle.Get()) pool.Recycle(go, true);
    }
    mDynamicTxtGOs.clear();
}

void Txt3DModule::OnDestroy() {
    StopLife();
}

bool Txt3DModule::IsLifeRunning() const {
    return CoDelegator::IsRunning(mLifeRoutine);
}

void Txt3DModule::StopLife() {
    if (mLifeRoutine.IsValid()) CoDelegator::Stop(mLifeRoutine);
    mLifeRoutine = {};
}

}  // namespace Tandem
