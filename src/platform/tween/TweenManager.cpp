/*
 * Keeps the tween records in a pool and steps the live ones once per frame. Create() puts a slot
 * on the active list, Update() advances it, and Retire() only marks it dead; Recycle() later
 * resets dead records and frees their slots. That split lets callbacks kill or start tweens while
 * the list is being walked. Update, KillWhere and Invoke share the mUpdating flag and callback
 * depth that hold recycling back.
 */
#include "platform/tween/TweenManager.h"

#include "platform/Application.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "platform/tween/Tweener.h"

namespace Platform {

TweenManager& TweenManager::Get() {
    static TweenManager manager;
    return manager;
}

void TweenManager::Install() {
    Application::Get().AddAfterUpdateHook([] { TweenManager::Get().Update(); });
}

void TweenManager::Update() {
    if (mUpdating) return;  // a callback that runs the loop again does nothing
    mUpdating = true;
    double scaled = Time::DeltaTime();
    double unscaled = Time::UnscaledDeltaTime();
    int64_t frame = Time::FrameCount();
    // Tweens created by callbacks during this loop are appended and wait for the next frame.
    size_t count = mActive.size();
    for (size_t i = 0; i < count; ++i) {
        // Looked up afresh each pass: a callback that creates a tween may reallocate mActive,
        // while the record itself stays put.
        Tweener& t = *mPool[mActive[i]];
        if (!t.mAlive) continue;
        if (!t.TargetAlive()) {
            Retire(t, false);  // the object is gone: end quietly, its callbacks may point at it
            continue;
        }
        // The frame test also holds back tweens created earlier in this frame, before the update
        // began.
        if (t.mPaused || t.mComplete || t.mCreatedFrame == frame) continue;
        t.Advance(t.mUnscaled ? unscaled : scaled);
    }
    // Must be cleared first, or Recycle() would return at once.
    mUpdating = false;
    Recycle();
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (uint32_t slot : mActive) n += mPool[slot]->mAlive ? 1 : 0;
    return n;
}

void TweenManager::Reset() {
    for (uint32_t slot : mActive) Retire(*mPool[slot], false);
    mUpdating = false;
    mCallbackDepth = 0;
    Recycle();
    mDefaultEase = Ease::OutQuad;
}

Tweener& TweenManager::Create(TweenKind kind) {
    uint32_t slot;
    if (!mFree.empty()) {
        slot = mFree.back();
        mFree.pop_back();
    } else {
        slot = static_cast<uint32_t>(mPool.size());
        mPool.push_back(std::make_unique<Tweener>());
        mPool.back()->mSlot = slot;
    }
    // Only these fields are set here; the others hold what a new Tweener or the Reset() in
    // Recycle() left.
    Tweener& t = *mPool[slot];
    t.mAlive = true;
    t.mKind = kind;
    t.mEase = mDefaultEase;
    t.mCreatedFrame = Time::FrameCount();
    mActive.push_back(slot);
    return t;
}

Tweener* TweenManager::Find(uint32_t slot, uint32_t generation) const {
    if (slot >= mPool.size()) return nullptr;
    Tweener* t = mPool[slot].get();
    // Retire() raises the generation, so an old handle does not match the slot's next tween.
    return t->mAlive && t->mGeneration == generation ? t : nullptr;
}

void TweenManager::Kill(Tweener& tween, bool complete) {
    if (!tween.mAlive) return;
    if (complete) tween.CompleteNow();  // may already retire it (auto-kill, or a gone target)
    Retire(tween, true);
}

void TweenManager::Retire(Tweener& tween, bool notify) {
    if (!tween.mAlive) return;
    // Marked dead before OnKill runs, so inside that callback the handle is already inactive and a
    // second kill does nothing.
    tween.mAlive = false;
    ++tween.mGeneration;
    ++tween.mEpoch;
    if (notify) Invoke(tween.mOnKill);
}

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
    int killed = 0;
    // Index loop over a fixed count: callbacks may append new tweens (which are spared).
    size_t count = mActive.size();
    for (size_t i = 0; i < count; ++i) {
        Tweener& t = *mPool[mActive[i]];
        // An earlier callback in this loop may have killed this one already; it is then not
        // counted.
        if (!t.mAlive || !match(t)) continue;
        Kill(t, complete);
        ++killed;
    }
    Recycle();
    return killed;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    Handle<Object> h(const_cast<Object*>(target));
    return KillWhere(
        [&](const Tweener& t) { return t.mHasTarget && (t.mTarget == h || t.mTargetOwner == h); },
        complete);
}

int TweenManager::KillId(int id, bool complete) {
    if (id == 0) return 0;
    return KillWhere([id](const Tweener& t) { return t.mId == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const Tweener&) { return true; }, complete);
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    Handle<Object> h(const_cast<Object*>(target));
    for (uint32_t slot : mActive) {
        const Tweener& t = *mPool[slot];
        if (t.mAlive && t.mHasTarget && (t.mTarget == h || t.mTargetOwner == h)) return true;
    }
    return false;
}

void TweenManager::Invoke(const TweenCallback& callback) {
    if (!callback) return;
    // The destructor lowers the depth even if the callback throws, and nested callbacks add up.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } guard(mCallbackDepth);
    callback();
}

void TweenManager::Recycle() {
    // Resetting a record now could destroy the callback being run, and shrinking mActive would
    // upset the loops that index it.
    if (mUpdating || mCallbackDepth > 0) return;
    size_t kept = 0;
    for (uint32_t slot : mActive) {
        Tweener& t = *mPool[slot];
        if (t.mAlive) {
            // Compacts in place, keeping creation order: slots 4, 7, 2 with 7 dead become 4, 2.
            // `kept` never passes the slot being read.
            mActive[kept++] = slot;
        } else {
            t.Reset();
            mFree.push_back(slot);
        }
    }
    mActive.resize(kept);
}

}  // namespace Platform
