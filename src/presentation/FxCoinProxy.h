#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Sprite.h"

namespace Platform {
class UiImage;
}

namespace Tandem {

// One flying coin of the coin counter: a short burst to a random point around its start, then
// a flight to the counter, then back to the object pool. Touching it with the pointer sends it
// on at once, but never before its burst has ended. Both moves run on scaled game time.
//
// Distances are world units of the interface; the interface is laid out in canvas pixels, so a
// unit is kPixelsPerUnit reference pixels (the 960-pixel reference height seen by a UI camera
// of orthographic size 5), times the canvas scale.
class FxCoinProxy : public Platform::Component, public Platform::IPointerEnterHandler {
public:
    static constexpr float kPixelsPerUnit = 96.f;
    static constexpr float kBurstSecondsPerUnit = 0.5f;

    Platform::Handle<Platform::UiImage> imgCoin;  // the picture, "imgIcon" under the object
    Platform::Vector3 spawnPos;                   // world start of the burst
    Platform::Vector3 flyPos;                     // world end of the burst
    Platform::Vector3 targetPos;                  // world end of the flight
    Platform::Tween tweener;                      // the running move
    bool canCollect = false;                      // the burst has ended
    float speed = 5;                              // flight speed, units per second

    // Shows the coin with `sprite`.
    void SetData(const Platform::Sprite& sprite);
    // Starts the burst at `spawn` (world) to a random point `radius` units around it, then the
    // flight to `target`; `size` is the uniform scale.
    void Spawn(Platform::Vector3 spawn, Platform::Vector3 target, float radius, float size);
    // Flies to the target now; ignored until the burst has ended.
    void Collect();
    // Back to the pool.
    void ClearData();

    void OnPointerEnter(Platform::PointerEventData& data) override;

    // World units to world (canvas) distance for this coin.
    float UnitScale() const;
};

}  // namespace Tandem
