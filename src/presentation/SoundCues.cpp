/*
 * Ties four game events to sounds: each event has a stateless function that passes its clip name
 * to SoundMgr, and Install and Uninstall add and remove the same four functions at EventManager.
 */
#include "presentation/SoundCues.h"

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "presentation/SoundMgr.h"

namespace Tandem {
namespace {

void Play(const char* clip) {
    SoundMgr::Instance()->PlaySound(clip);
}

void OnMerge(const LGEventMergeHero&) {
    Play(SoundCues::kMerge);
}
void OnAddHero(const LGEventAddHero&) {
    Play(SoundCues::kSummon);
}
void OnCoinFly(const LGCoinFly&) {
    Play(SoundCues::kCoin);
}
void OnKillBoss(const LGEventKillBoss&) {
    Play(SoundCues::kBoss);
}

}  // namespace

void SoundCues::Install() {
    // Removing first leaves one registration per event after repeated calls; a doubled listener
    // would request its clip twice.
    Uninstall();
    EventManager::AddListener<LGEventMergeHero>(&OnMerge);
    EventManager::AddListener<LGEventAddHero>(&OnAddHero);
    EventManager::AddListener<LGCoinFly>(&OnCoinFly);
    EventManager::AddListener<LGEventKillBoss>(&OnKillBoss);
}

void SoundCues::Uninstall() {
    EventManager::RemoveListener<LGEventMergeHero>(&OnMerge);
    EventManager::RemoveListener<LGEventAddHero>(&OnAddHero);
    EventManager::RemoveListener<LGCoinFly>(&OnCoinFly);
    EventManager::RemoveListener<LGEventKillBoss>(&OnKillBoss);
}

}  // namespace Tandem
