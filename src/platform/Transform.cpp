#include "platform/Transform.h"

#include <algorithm>
#include <cstring>

#include "platform/GameObject.h"

namespace Platform {

namespace {

// Most nodes of a scene are not turned: their rotation step is skipped.
bool IsIdentity(const Quaternion& q) {
    return q.x == 0.f && q.y == 0.f && q.z == 0.f && q.w == 1.f;
}

// Bit for bit: writing back the value a transform already holds is no change (and a zero of
// the other sign is one).
template <class T>
bool SameBits(const T& a, const T& b) {
    // Unlike ==, this treats a NaN as equal to the same NaN, so writing one repeatedly does not
    // invalidate the subtree each time.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

void Transform::Changed() {
    ++mVersion;
    // Nothing at or below was read since the last change (ancestors of a read transform are
    // marked too): every kept value below is already out of date and every version below
    // already differs from what anyone saw.
    if (!mObserved) return;
    mObserved = false;
    for (Transform* child : mChildren) child->Changed();
}

void Transform::MarkObserved() const {
    for (const Transform* t = this; t && !t->mObserved; t = t->mParent) t->mObserved = true;
}

// A transform's world rotation and scale come from the chain's rotations and scales alone, and
// its world position from its parent and own local position alone: a move of its own keeps the
// rotation and scale kept, a turn of its own the position (a unit moved by the physics step, or
// turned to its target, every frame).
void Transform::SetLocalPosition(Vector3 p) {
    if (SameBits(p, mLocalPosition)) return;
    const bool rotationKept = mRotationVersion == mVersion;
    const bool scaleKept = mScaleVersion == mVersion;
    mLocalPosition = p;
    Changed();
    if (rotationKept) mRotationVersion = mVersion;
    if (scaleKept) mScaleVersion = mVersion;
}

void Transform::SetLocalRotation(Quaternion q) {
    if (SameBits(q, mLocalRotation)) return;
    const bool positionKept = mPositionVersion == mVersion;
    mLocalRotation = q;
    mTurned = !IsIdentity(q);
    Changed();
    if (positionKept) mPositionVersion = mVersion;
}

void Transform::SetLocalScale(Vector3 s) {
    if (SameBits(s, mLocalScale)) return;
    mLocalScale = s;
    mScaled = s != Vector3::One();
    mFlat = s.x == 0.f || s.y == 0.f || s.z == 0.f;
    Changed();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == mParent || parent == this) return;
    for (Transform* p = parent; p; p = p->mParent) {
        if (p == this) return;  // would make a cycle
    }
    // Pose and activity are read before the detach, while the old parent chain still defines them.
    Vector3 pos = Position();
    Quaternion rot = Rotation();
    bool wasActive = gameObject().ActiveInHierarchy();
    DetachFromParent();
    mParent = parent;
    // DetachFromParent moves the epoch only if there was a parent; this covers a root that gains
    // one.
    ++sHierarchyEpoch;
    if (parent) parent->mChildren.push_back(this);
    // Needs the new mParent in place, so that the new ancestors are marked. The old ones were
    // marked during the detach.
    TouchSubtree();
    gameObject().UpdateActivity();
    // The local values may be the same as before while the world values are not. The setters below
    // return early in that case, so the caches have to be invalidated here.
    Changed();
    if (worldPositionStays) {
        // Only position and rotation are restored; LossyScale follows the new parent.
        SetPosition(pos);
        SetRotation(rot);
    }
    bool isActive = gameObject().ActiveInHierarchy();
    // Runs last, so that whatever it triggers meets the finished tree and pose.
    if (wasActive != isActive) gameObject().PropagateActivation(isActive);
}

void Transform::DetachFromParent() {
    if (!mParent) return;
    auto& siblings = mParent->mChildren;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Has to run before mParent is cleared, as the old ancestors are reached through it.
    mParent->TouchSubtree();
    mParent = nullptr;
    ++sHierarchyEpoch;
    gameObject().UpdateActivity();
    Changed();
}

void Transform::TouchSubtree() {
    // The clock is shared by all transforms, so a transform does not get the same epoch twice.
    const uint64_t epoch = ++sSubtreeClock;
    for (Transform* t = this; t; t = t->mParent) t->mSubtreeEpoch = epoch;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return mChildren[index];
}

// Takes one name per round: "Panel/BtnFight" looks for "Panel" here, then "BtnFight" below it. The
// first match in sibling order wins without backtracking, so a second "Panel" is not searched. An
// empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : cur->mChildren) {
            if (child->gameObject().Name() == part && !child->gameObject().IsPendingDestroy()) {
                next = child;
                break;
            }
        }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (!mParent) return 0;
    auto& s = mParent->mChildren;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!mParent) return;
    auto& s = mParent->mChildren;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal: with four siblings three remain, so index 3 or more means last
    // place.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

std::string Transform::Path() const {
    std::string path = gameObject().Name();
    for (Transform* p = mParent; p; p = p->mParent) path = p->gameObject().Name() + "/" + path;
    return path;
}

Vector3 Transform::ComputePosition() const {
    // Only the parent chain matters here; a transform's own rotation and scale do not move its
    // origin.
    mPosition = mParent ? mParent->TransformPoint(mLocalPosition) : mLocalPosition;
    mPositionVersion = mVersion;
    return mPosition;
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(mParent ? mParent->InverseTransformPoint(world) : world);
}

Quaternion Transform::ComputeRotation() const {
    // Through the chain from here up, the same product whatever is kept above.
    Quaternion q = mLocalRotation;
    for (const Transform* t = mParent; t; t = t->mParent) {
        if (t->mTurned) q = t->mLocalRotation * q;
    }
    mRotation = q;
    mRotationVersion = mVersion;
    return mRotation;
}

void Transform::SetRotation(Quaternion world) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(mParent ? mParent->Rotation().Inverse() * world : world);
}

Vector3 Transform::ComputeScale() const {
    // A product per axis, which ignores rotations between the levels. LossyScale() on the parent
    // fills the ancestors' caches on the way.
    mLossyScale = mParent ? Vector3::Scale(mParent->LossyScale(), mLocalScale) : mLocalScale;
    mScaleVersion = mVersion;
    return mLossyScale;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
    Vector3 dir = worldTarget - Position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays.
    if (dir.SqrLength() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, up));
}

Matrix4 Transform::LocalToWorld() const {
    Matrix4 local = Matrix4::TRS(mLocalPosition, mLocalRotation, mLocalScale);
    return mParent ? mParent->LocalToWorld() * local : local;
}

// Points go through the chain one transform at a time (scale, rotate, translate, then the
// parent's): the same point the matrix product gives, without building or inverting matrices,
// which the fight does for every unit in every step.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = local;
    for (const Transform* t = this; t; t = t->mParent) {
        if (t->mScaled) p = Vector3::Scale(t->mLocalScale, p);
        if (t->mTurned) p = t->mLocalRotation * p;
        p += t->mLocalPosition;
    }
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    constexpr int kMaxDepth = 64;
    const Transform* chain[kMaxDepth];
    int depth = 0;
    for (const Transform* t = this; t; t = t->mParent) {
        // A flat scale has no inverse step; the matrix inverse decides what it gives.
        if (depth == kMaxDepth || t->mFlat) return LocalToWorld().Inverse().MultiplyPoint(world);
        chain[depth++] = t;
    }
    Vector3 p = world;
    while (depth > 0) {
        const Transform* t = chain[--depth];
        p -= t->mLocalPosition;
        if (t->mTurned) p = t->mLocalRotation.Inverse() * p;
        if (t->mScaled) {
            const Vector3 s = t->mLocalScale;
            p = Vector3(p.x / s.x, p.y / s.y, p.z / s.z);
        }
    }
    return p;
}

}  // namespace Platform
