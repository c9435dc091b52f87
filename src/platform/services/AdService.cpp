/*
 * Runs ads as a small state machine over one shared record: a rewarded video loads, takes the
 * screen, finishes, and the next one loads at once. The show calls claim the screen and hand the
 * presenter a callback carrying a show number, which the finish methods compare with the current
 * number before freeing the screen. A loaded video is announced later, from Poll, while the reward
 * and interstitial notices are raised straight from the call that causes them. Listeners and the
 * presenter must be set after Start, which wipes the record first.
 */
#include "platform/services/AdService.h"

#include <utility>

#include "platform/Log.h"
#include "platform/services/AdPresenter.h"

namespace Platform {
namespace {

enum class OnScreen { None, Rewarded, Interstitial };

struct State {
    bool ready = false;   // the run's setting: videos can load at all
    bool loaded = false;  // a rewarded video is loaded and not yet shown
    bool loadNoticePending = false;
    OnScreen onScreen = OnScreen::None;
    unsigned showId = 0;         // identifies the ad on screen; stale finish calls are ignored
    std::string placement;       // of the rewarded video on screen
    AdService::DoneAction done;  // of the rewarded video on screen
    AdService::Notice onLoaded, onRewardEarned, onInterstitialShown;
    AdPresenter* presenter = nullptr;
    int64_t videosCompleted = 0;
    int64_t interstitialsShown = 0;
};

State& S() {
    static State state;
    return state;
}

// Called on a copy: a listener may replace itself while it runs.
void Raise(const AdService::Notice& notice) {
    if (notice) notice();
}

}  // namespace

void AdService::Start(bool ready) {
    Stop();
    Log::Info("AdService Start {0}", ready ? "ready" : "unavailable");
    SetReady(ready);
}

void AdService::Stop() {
    S() = State{};
}

void AdService::SetReady(bool ready) {
    State& s = S();
    s.ready = ready;
    if (!ready) {
        // A rewarded video already on screen plays on and can still earn its reward; the Reload
        // that follows it then does nothing.
        s.loaded = false;
        s.loadNoticePending = false;
    } else if (s.onScreen != OnScreen::Rewarded) {
        // While a rewarded video plays, loading waits for FinishRewarded, so the next one is not
        // ready early.
        Reload();
    }
}

void AdService::Reload() {
    State& s = S();
    // With a video already loaded no second notice is queued, so SetReady(true) twice in a row
    // announces one video.
    if (!s.ready || s.loaded) return;
    s.loaded = true;
    s.loadNoticePending = true;
}

bool AdService::IsRewardedVideoReady() {
    const State& s = S();
    return s.ready && s.loaded && s.onScreen == OnScreen::None;
}

void AdService::ShowRewardedVideo(const std::string& placement, DoneAction done) {
    State& s = S();
    if (!IsRewardedVideoReady()) {
        Log::Warning("AdService ShowRewardedVideo {0} refused: no video ready", placement);
        return;
    }
    // The record is filled in before the presenter is called, so a presenter that reports back at
    // once passes the checks in FinishRewarded.
    s.loaded = false;
    s.onScreen = OnScreen::Rewarded;
    s.placement = placement;
    s.done = std::move(done);
    unsigned id = ++s.showId;
    Log::Info("AdService ShowRewardedVideo {0}", placement);
    if (s.presenter) {
        s.presenter->PresentRewarded(placement,
                                     [id](bool completed) { FinishRewarded(id, completed); });
    }
}

bool AdService::IsInterstitialReady() {
    const State& s = S();
    return s.ready && s.onScreen == OnScreen::None;
}

void AdService::ShowInterstitial() {
    State& s = S();
    // An interstitial needs the readiness setting alone; `loaded` concerns rewarded videos and
    // stays as it is.
    if (!s.ready) {
        Log::Info("AdService ShowInterstitial declined: nothing loaded");
        return;
    }
    if (s.onScreen != OnScreen::None) {
        Log::Info("AdService ShowInterstitial declined: an ad is on screen");
        return;
    }
    s.onScreen = OnScreen::Interstitial;
    unsigned id = ++s.showId;
    Log::Info("AdService ShowInterstitial");
    // Counted and announced before presenting, so an interstitial counts even with no presenter
    // installed.
    ++s.interstitialsShown;
    Raise(s.onInterstitialShown);
    // The listener may have stopped the service; only present what is still on screen.
    if (s.presenter && s.onScreen == OnScreen::Interstitial && s.showId == id) {
        s.presenter->PresentInterstitial([id](bool) { FinishInterstitial(id); });
    }
}

void AdService::FinishRewarded(unsigned showId, bool completed) {
    State& s = S();
    if (s.onScreen != OnScreen::Rewarded || s.showId != showId) return;
    // Moved into locals because the callbacks below may show another video, which refills these
    // fields, or stop the service; this video's done action still runs.
    DoneAction done = std::move(s.done);
    std::string placement = std::move(s.placement);
    s.done = nullptr;
    s.placement.clear();
    s.onScreen = OnScreen::None;
    // Loading comes before the callbacks, so with the service ready a listener or the done action
    // can show the next video straight away.
    Reload();
    if (!completed) {
        Log::Info("AdService RewardedVideo {0} abandoned", placement);
        return;
    }
    Log::Info("AdService RewardedVideo {0} completed", placement);
    ++s.videosCompleted;
    Raise(s.onRewardEarned);
    if (done) done();
}

void AdService::FinishInterstitial(unsigned showId) {
    State& s = S();
    if (s.onScreen != OnScreen::Interstitial || s.showId != showId) return;
    s.onScreen = OnScreen::None;
    Log::Info("AdService Interstitial closed");
}

bool AdService::IsShowing() {
    return S().onScreen != OnScreen::None;
}
bool AdService::IsShowingRewarded() {
    return S().onScreen == OnScreen::Rewarded;
}
// The reference points into the shared record, so its text changes when the video finishes; copy
// it to keep it.
const std::string& AdService::ShowingPlacement() {
    return S().placement;
}

bool AdService::EndAd(bool completed) {
    State& s = S();
    if (s.onScreen == OnScreen::None) return false;
    // Remembered because finishing runs callbacks that may show a new ad. If ad 4 ends and its
    // done action shows ad 5, the number no longer matches and ad 5 is left alone.
    unsigned id = s.showId;
    // The presenter ends its panel and reports back through the finish call it was given.
    if (s.presenter && s.presenter->EndPresented(completed)) {
        if (s.onScreen == OnScreen::None || s.showId != id) return true;
    }
    // No presenter, or one that did not report back: end it here.
    if (s.showId != id) return true;
    if (s.onScreen == OnScreen::Rewarded) {
        FinishRewarded(id, completed);
    } else {
        FinishInterstitial(id);
    }
    return true;
}

void AdService::SetOnRewardedVideoLoaded(Notice notice) {
    S().onLoaded = std::move(notice);
}
int64_t AdService::VideosCompleted() {
    return S().videosCompleted;
}
int64_t AdService::InterstitialsShown() {
    return S().interstitialsShown;
}

void AdService::SetOnRewardEarned(Notice notice) {
    S().onRewardEarned = std::move(notice);
}
void AdService::SetOnInterstitialShown(Notice notice) {
    S().onInterstitialShown = std::move(notice);
}

void AdService::SetPresenter(AdPresenter* presenter) {
    S().presenter = presenter;
}
AdPresenter* AdService::Presenter() {
    return S().presenter;
}

void AdService::Poll() {
    State& s = S();
    if (!s.loadNoticePending || !s.onLoaded) return;
    // Cleared before the listener runs, so a video loaded from inside it gets its own notice at
    // the next Poll.
    s.loadNoticePending = false;
    Log::Info("AdService RewardedVideo loaded");
    Raise(s.onLoaded);
}

}  // namespace Platform
