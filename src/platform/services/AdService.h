#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Platform {

class AdPresenter;

// Local stand-in for the publisher's advertising service, with the real one's contract:
// - whether a rewarded video is ready (the `--ads ready|unavailable` setting; while one plays
//   the next is not ready yet);
// - show a rewarded video under a placement name with a done action, which runs once, after
//   the reward was earned, and never when the video is abandoned or refused;
// - show an interstitial, fire and forget (declined without notice when nothing is loaded or
//   an ad is already on screen);
// - three notifications: a rewarded video loaded, a reward earned, an interstitial shown.
// Ads play through the installed presenter (the framework's mock panel); without one an ad
// stays "on screen" until EndAd. Main thread only.
class AdService {
public:
    using DoneAction = std::function<void()>;
    using Notice = std::function<void()>;

    // Starts a run's service with its readiness; a ready service reports a loaded video at the
    // next Poll once somebody listens.
    static void Start(bool ready);
    // Back to the initial state: not ready, no listeners, no presenter, nothing on screen.
    static void Stop();

    static void SetReady(bool ready);
    static bool IsRewardedVideoReady();
    static void ShowRewardedVideo(const std::string& placement, DoneAction done);
    static void ShowInterstitial();
    // Whether ShowInterstitial would put one on screen now (loaded, no ad on screen).
    static bool IsInterstitialReady();

    // True while a rewarded video or an interstitial is on screen.
    static bool IsShowing();
    static bool IsShowingRewarded();
    // The placement of the rewarded video on screen ("" when none).
    static const std::string& ShowingPlacement();
    // Ends the ad on screen: watched to the end (`completed`) or abandoned. The script's
    // `ad complete|abandon`. False when no ad is on screen.
    static bool EndAd(bool completed);

    // Rewarded videos watched to the end and interstitials shown since Start.
    static int64_t VideosCompleted();
    static int64_t InterstitialsShown();

    // One listener per notification, as the service's callbacks; a new one replaces the old.
    // Listeners must not capture objects that may go away before the service stops.
    static void SetOnRewardedVideoLoaded(Notice notice);
    static void SetOnRewardEarned(Notice notice);
    static void SetOnInterstitialShown(Notice notice);

    // The presenter that puts ads on screen; null removes it. Not owned.
    static void SetPresenter(AdPresenter* presenter);
    static AdPresenter* Presenter();

    // Delivers the pending "video loaded" notice, once a listener exists. Run once per frame.
    static void Poll();

private:
    static void FinishRewarded(unsigned showId, bool completed);
    static void FinishInterstitial(unsigned showId);
    static void Reload();
};

}  // namespace Platform
