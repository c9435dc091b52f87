/*
 * Plays a short burst by moving the mesh pieces under its object. The first Restart collects them
 * with their rest poses; every Restart then puts them back, recolours them and draws new
 * velocities. Update runs the clock and lets MovePieces derive each pose from the elapsed time,
 * then recycles the object or hides the pieces.
 */
#include "content/battle/FxBurst.h"

#include <algorithm>
#include <cmath>

#include "content/battle/FxRandom.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/scene3d/MeshRenderer.h"
#include "presentation/ObjectPool.h"

namespace Pylon {

using Platform::Vector3;

// Runs once per object, before anything has moved. Collecting again on reuse would take shrunken,
// displaced pieces for the rest pose.
void FxBurst::Collect() {
    if (mCollected) return;
    mCollected = true;
    for (Platform::MeshRenderer* mesh :
         gameObject().GetComponentsInChildren<Platform::MeshRenderer>(true)) {
        Piece piece;
        piece.mMesh = mesh;
        piece.mStart = mesh->transform().LocalPosition();
        piece.mScale = mesh->transform().LocalScale();
        piece.mRing = mesh->gameObject().Name() == "Ring";
        piece.mPuff = mesh->gameObject().Name() == "Puff";
        mPieces.push_back(piece);
    }
}

void FxBurst::OnEnable() {
    if (mPlayOnEnable) Restart(mTint);
}

void FxBurst::Restart(Platform::Color color) {
    Collect();
    mTime = 0.f;
    mPlaying = true;
    for (Piece& piece : mPieces) {
        // Each piece its own way out, mostly sideways and up.
        const float a = FxRandom::Range(0.f, 6.2831853f);
        const float up = FxRandom::Range(0.3f, 1.f);
        const float speed = mSpeed * FxRandom::Range(0.6f, 1.2f);
        // The sideways speed is the full speed whatever the angle, and up is at least 0.3, so
        // every piece starts upwards. Rings and puffs get a velocity too, but MovePieces ignores
        // it.
        piece.mVelocity = Vector3(std::cos(a) * speed, up * speed, std::sin(a) * speed);
        Platform::Color c = piece.mRing || piece.mPuff ? Platform::Color::White() : color;
        c.a = 0.95f;
        piece.mMesh->SetColor(c);
        // Undoes the hiding at the end of a burst that is not recycled.
        piece.mMesh->SetVisible(true);
        piece.mMesh->transform().SetLocalPosition(piece.mStart);
        piece.mMesh->transform().SetLocalScale(piece.mScale);
    }
}

void FxBurst::Update() {
    if (!mPlaying) return;
    mTime += Platform::Time::DeltaTime();
    // mLife must be above zero. The cap keeps a long last frame from overshooting the fades.
    const float k = std::min(mTime / mLife, 1.f);
    // The pieces only show the burst; its life runs on either way.
    if (Platform::Application::Get().DrawsFrames()) MovePieces(k);
    if (k >= 1.f) {
        // Cleared before recycling, so a later Update cannot return the object twice.
        mPlaying = false;
        if (mRecycle) {
            Tandem::ObjectPool::Instance().Recycle(&gameObject(), true);
        } else {
            for (Piece& piece : mPieces) piece.mMesh->SetVisible(false);
        }
    }
}

void FxBurst::MovePieces(float k) {
    for (Piece& piece : mPieces) {
        Platform::Transform& t = piece.mMesh->transform();
        Platform::Color c = piece.mMesh->GetColor();
        if (piece.mPuff) {
            t.SetLocalScale(piece.mScale * (1.f + mRingGrowth * 0.5f * mTime));
            c.a = 0.7f * (1.f - k) * (1.f - k);
        } else if (piece.mRing) {
            t.SetLocalScale(Vector3(piece.mScale.x * (1.f + mRingGrowth * mTime), piece.mScale.y,
                                    piece.mScale.z * (1.f + mRingGrowth * mTime)));
            c.a = 0.8f * (1.f - k);
        } else {
            const Vector3 v = piece.mVelocity;
            // Computed from the start each time, not added up, so the path does not depend on the
            // frame rate.
            t.SetLocalPosition(piece.mStart + v * mTime +
                               Vector3(0, 0.5f * mGravity * mTime * mTime, 0));
            t.SetLocalScale(piece.mScale * (1.f - 0.8f * k));
            c.a = 0.95f * (1.f - k * k);
        }
        piece.mMesh->SetColor(c);
    }
}

}  // namespace Pylon
