#include "platform/Transform.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace Platform {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == mParent || parent == this) return;
    for (Transform* p = parent; p; p = p->mParent) {
        if (p == this) return;  // would make a cycle
    }
    Vector3 pos = Position();
    Quaternion rot = Rotation();
    bool wasActive = gameObject().ActiveInHierarchy();
    DetachFromParent();
    mParent = parent;
    if (parent) parent->mChildren.push_back(this);
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
    }
    bool isActive = gameObject().ActiveInHierarchy();
    if (wasActive != isActive) gameObject().PropagateActivation(isActive);
}

void Transform::DetachFromParent() {
    if (!mParent) return;
    auto& siblings = mParent->mChildren;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    mParent = nullptr;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return mChildren[index];
}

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
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

std::string Transform::Path() const {
    std::string path = gameObject().Name();
    for (Transform* p = mParent; p; p = p->mParent) path = p->gameObject().Name() + "/" + path;
    return path;
}

Vector3 Transform::Position() const {
    return mParent ? mParent->TransformPoint(mLocalPosition) : mLocalPosition;
}

void Transform::SetPosition(Vector3 world) {
    mLocalPosition = mParent ? mParent->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
    return mParent ? mParent->Rotation() * mLocalRotation : mLocalRotation;
}

void Transform::SetRotation(Quaternion world) {
    mLocalRotation = mParent ? mParent->Rotation().Inverse() * world : world;
}

Vector3 Transform::LossyScale() const {
    return mParent ? Vector3::Scale(mParent->LossyScale(), mLocalScale) : mLocalScale;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
    Vector3 dir = worldTarget - Position();
    if (dir.SqrLength() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, up));
}

Matrix4 Transform::LocalToWorld() const {
    Matrix4 local = Matrix4::TRS(mLocalPosition, mLocalRotation, mLocalScale);
    return mParent ? mParent->LocalToWorld() * local : local;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return LocalToWorld().Inverse().MultiplyPoint(world);
}

}  // namespace Platform
