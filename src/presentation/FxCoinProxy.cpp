/*
 * Moves a pooled coin through two chained tweens: Spawn starts the burst, whose completion calls
 * Collect, and the end of that flight calls ClearData. The canCollect flag separates the phases
 * and is true only between the end of the burst and the start of the flight. Callbacks hold a
 * handle, since the coin may be gone when they fire.
 */
#include "presentation/FxCoinProxy.h"

#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "presentation/IconImage.h"
#include "presentation/ObjectPool.h"
#include "presentation/SoundMgr.h"

namespace Tandem {

using Platform::Vector3;

float FxCoinProxy::UnitScale() const {
    Platform::Canvas* canvas = Platform::Canvas::RootCanvasOf(gameObject());
    return kPixelsPerUnit * (canvas ? canvas->ScaleFactor() : 1.f);
}

void FxCoinProxy::SetData(const Platform::Sprite& sprite) {
    imgCoin = Util::GetChildControl<Platform::UiImage>(gameObject(), "imgIcon");
    IconImage::Show(imgCoin.Get(), sprite);
    canCollect = false;
    gameObject().SetActive(true);
}

void FxCoinProxy::Spawn(Vector3 spawn, Vector3 target, float radius, float size) {
    Platform::Transform& t = transform();
    t.SetPosition(spawn);
    spawnPos = spawn;
    targetPos = target;
    t.SetLocalScale({size, size, size});
    const float unit = UnitScale();
    const float angle = static_cast<float>(Util::RangeWithMax(0, 360));
    flyPos = Util::GetRotPos(spawn + Vector3(0, radius * unit, 0), spawn, angle, false);
    // Dividing by the unit cancels the canvas scale: a burst of 2 units lasts 1 second on any
    // screen.
    const float seconds = Vector3::Distance(spawnPos, flyPos) / unit * kBurstSecondsPerUnit;
    tweener.Kill();
    Platform::Handle<FxCoinProxy> self(this);
    tweener = Platform::Tween::Move(&t, flyPos, seconds).OnComplete([self] {
        FxCoinProxy* coin = self.Get();
        if (!coin) return;
        coin->canCollect = true;
        coin->Collect();
    });
}

void FxCoinProxy::Collect() {
    if (!canCollect) return;
    // Cleared at once so that touching the coin again in flight does not restart the move.
    canCollect = false;
    tweener.Kill();
    Platform::Transform& t = transform();
    const float units = Vector3::Distance(t.Position(), targetPos) / UnitScale();
    // 10 units at speed 5 take 2 seconds; a speed of zero or less gives a zero-length move instead
    // of a division by zero.
    const float seconds = speed > 0 ? units / speed : 0.f;
    Platform::Handle<FxCoinProxy> self(this);
    tweener = Platform::Tween::Move(&t, targetPos, seconds).OnComplete([self] {
        SoundMgr::Play(SoundMgr::kCoins);  // the coin reached the counter
        if (FxCoinProxy* coin = self.Get()) coin->ClearData();
    });
}

void FxCoinProxy::ClearData() {
    tweener.Kill();
    tweener = Platform::Tween();
    ObjectPool::Instance().Recycle(&gameObject(), true);
}

void FxCoinProxy::OnPointerEnter(Platform::PointerEventData&) {
    Collect();
}

}  // namespace Tandem
