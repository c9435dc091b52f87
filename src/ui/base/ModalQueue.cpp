/*
 * Lets self-opening pop-ups through one at a time. Request opens at once when nothing is in the
 * way and otherwise queues by kind, and Update empties the queue from the front. Both respect
 * mOpening, so a request made inside an opener is queued, not nested.
 */
#include "ui/base/ModalQueue.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/base/BaseWindow.h"
#include "ui/base/WindowInfo.h"
#include "ui/base/WindowMgr.h"

namespace Tandem {

std::string_view ModalQueue::Name(AutoPopup kind) {
    switch (kind) {
        case AutoPopup::Offline:
            return "Offline";
        case AutoPopup::LevelUp:
            return "LevelUp";
        case AutoPopup::NewHero:
            return "NewHero";
        case AutoPopup::Rate:
            return "Rate";
        case AutoPopup::FlyReward:
            return "FlyReward";
        case AutoPopup::Tip:
            return "Tip";
    }
    return "?";
}

bool ModalQueue::ModalInFront() {
    WindowMgr& windows = WindowMgr::Instance();
    for (const std::string& name : windows.mCachedNames()) {
        BaseWindow* win = windows.CachedWindow(name);
        if (!win || win->windowInfo().windowType != WindowType::Modal) continue;
        // A closing window has already cleared hasOpen, but its object stays active until OnClose
        // hides it.
        if (win->hasOpen || win->gameObject().ActiveSelf()) return true;
    }
    return false;
}

void ModalQueue::Request(AutoPopup kind, Opener open) {
    if (!open) return;
    if (mWaiting.empty() && !mOpening && !ModalInFront()) {
        mOpening = true;
        open();
        mOpening = false;
        return;
    }
    // Finds the place after all entries of the same or an earlier kind: with LevelUp and Rate
    // waiting, NewHero goes between them and a second LevelUp follows the first.
    auto at = std::upper_bound(mWaiting.begin(), mWaiting.end(), kind,
                               [](AutoPopup k, const Entry& e) { return k < e.mKind; });
    mWaiting.insert(at, Entry{kind, std::move(open)});
    Platform::Log::Info("Pop-up {0} waits ({1} waiting)", Name(kind), Waiting());
}

void ModalQueue::Update() {
    if (mOpening) return;
    // One at a time: each opener may put a window in front, which holds the rest.
    while (!mWaiting.empty() && !ModalInFront()) {
        // Taken out before it runs, since the opener may call Request, which changes mWaiting.
        Entry next = std::move(mWaiting.front());
        mWaiting.erase(mWaiting.begin());
        Platform::Log::Info("Pop-up {0} opens after waiting", Name(next.mKind));
        mOpening = true;
        next.mOpen();
        mOpening = false;
    }
}

}  // namespace Tandem
