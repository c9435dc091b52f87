#pragma once

#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Platform {
class MeshRenderer;
}

namespace Pylon {

// A pooled burst: the pieces under the object fly out from its centre and fall, shrinking and
// fading; pieces named "Ring" stay and widen flat instead, pieces named "Puff" swell. Each
// Restart plays it anew in a colour; at the end of its life the object goes back to the pool,
// or, for an effect whose owner returns it (mRecycle false), only hides its pieces.
class FxBurst : public Platform::Component {
public:
    static constexpr std::string_view kDeathTemplate = "DeathFx";  // in the pool "Particle"
    static constexpr std::string_view kMergeTemplate = "MergeFx";

    float mLife = 0.7f;          // seconds
    float mSpeed = 3.5f;         // outward speed of a piece, units per second
    float mGravity = -9.f;       // units per second squared
    float mRingGrowth = 4.f;     // ring widening, scale per second
    bool mRecycle = true;        // back to the pool at the end, else only hidden
    bool mPlayOnEnable = false;  // restarts in mTint whenever the object is shown
    Platform::Color mTint = Platform::Color::White();

    void OnEnable() override;

    void Restart(Platform::Color color);
    void Update() override;

private:
    struct Piece {
        Platform::MeshRenderer* mMesh = nullptr;
        Platform::Vector3 mStart;
        Platform::Vector3 mScale;
        Platform::Vector3 mVelocity;
        bool mRing = false;
        bool mPuff = false;
    };
    void Collect();
    // Poses and fades the pieces at `k` (0 .. 1) through the life.
    void MovePieces(float k);

    std::vector<Piece> mPieces;
    bool mCollected = false;
    bool mPlaying = false;
    float mTime = 0.f;
};

}  // namespace Pylon
