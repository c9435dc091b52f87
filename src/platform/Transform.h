#pragma once

#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Platform {

// Position, rotation and scale relative to a parent, and the ordered list of children.
// World values are computed through the parent chain on demand.
class Transform : public Component {
public:
    Transform* Parent() const { return mParent; }
    // Re-parents; with `worldPositionStays` the world pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return mChildren; }
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    Transform* GetChild(int index) const;
    // Child by path of names separated by "/", e.g. "Panel/BtnFight"; null if absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // "Root/Child/Leaf" from the scene root.
    std::string Path() const;

    Vector3 LocalPosition() const { return mLocalPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return mLocalRotation; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalScale() const { return mLocalScale; }
    void SetLocalScale(Vector3 s);
    Vector3 LocalEulerAngles() const { return mLocalRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 deg) { SetLocalRotation(Quaternion::Euler(deg)); }

    // Differs from every value read before a change of this transform's world pose or scale: of
    // its own local values or parent, or of any ancestor's. While it stays, so do Position(),
    // Rotation() and LossyScale(), which are kept from their last computation until then.
    uint64_t Version() const {
        Observe();
        return mVersion;
    }
    // Moves on every change of parent anywhere in the scene.
    static uint64_t HierarchyEpoch() { return sHierarchyEpoch; }
    // Moves whenever something below this transform (or on it) changed in a way that lists of
    // its descendants' components must be found again: a child attached or detached anywhere
    // below, or TouchSubtree() called on a descendant.
    uint64_t SubtreeEpoch() const { return mSubtreeEpoch; }
    // Moves the subtree epoch of this transform and of every ancestor.
    void TouchSubtree();

    Vector3 Position() const {
        Observe();
        return mPositionVersion == mVersion ? mPosition : ComputePosition();
    }
    void SetPosition(Vector3 world);
    Quaternion Rotation() const {
        Observe();
        return mRotationVersion == mVersion ? mRotation : ComputeRotation();
    }
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
    Vector3 LossyScale() const {
        Observe();
        return mScaleVersion == mVersion ? mLossyScale : ComputeScale();
    }

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    void LookAt(Vector3 worldTarget, Vector3 up = Vector3::Up());

    Matrix4 LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend class GameObject;
    friend class Scene;
    void DetachFromParent();
    // This transform's world values changed, and with them its descendants'. The change goes
    // down only as far as world values were read since the last one: a subtree that nobody
    // looked at since holds no kept value and no version anyone saw, so one more change needs
    // no walk through it (a unit's figure under its moving body, when nothing draws it).
    void Changed();
    // Marks this transform and its ancestors as read since their last change (see Changed()).
    void Observe() const {
        if (!mObserved) MarkObserved();
    }
    void MarkObserved() const;
    // The world values through the parent chain, kept until the next change.
    Vector3 ComputePosition() const;
    Quaternion ComputeRotation() const;
    Vector3 ComputeScale() const;

    static inline uint64_t sHierarchyEpoch = 1;
    static inline uint64_t sSubtreeClock = 1;
    uint64_t mSubtreeEpoch = 1;  // see SubtreeEpoch()

    Transform* mParent = nullptr;
    std::vector<Transform*> mChildren;
    Vector3 mLocalPosition;
    Quaternion mLocalRotation;
    Vector3 mLocalScale = Vector3::One();
    // What the point and rotation steps through this transform must do, kept with the local
    // values so that the walks up the chain test one flag per step.
    bool mTurned = false;   // mLocalRotation is not the identity
    bool mScaled = false;   // mLocalScale is not one
    bool mFlat = false;     // a component of mLocalScale is zero (no inverse step)
    uint64_t mVersion = 1;  // see Version()
    // A world value or the version of this transform or of a descendant was read since this
    // transform's last change. Held by every ancestor of a transform that holds it.
    mutable bool mObserved = false;
    mutable uint64_t mPositionVersion = 0;  // the version mPosition was computed at
    mutable uint64_t mRotationVersion = 0;  // the same for mRotation
    mutable uint64_t mScaleVersion = 0;     // the same for mLossyScale
    mutable Vector3 mPosition;              // Position() as last computed
    mutable Quaternion mRotation;           // Rotation() as last computed
    mutable Vector3 mLossyScale;            // LossyScale() as last computed
};

}  // namespace Platform
