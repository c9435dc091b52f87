#pragma once

#include <functional>
#include <string>

namespace Platform {

// What puts an advertisement on screen for the ad service: the framework's mock ad panel.
// The service stays in charge of readiness and of the notifications; a presenter only shows.
class AdPresenter {
public:
    // Ends the ad; true when it was watched to its end and closed, false when it was left
    // early or could not be shown. Must be called exactly once per show.
    using Finished = std::function<void(bool completed)>;

    virtual ~AdPresenter() = default;

    virtual void PresentRewarded(const std::string& placement, Finished finished) = 0;
    virtual void PresentInterstitial(Finished finished) = 0;
    // Ends the ad on screen as its viewer would: watched to the end and closed (`completed`), or
    // closed early. False when nothing is on screen.
    virtual bool EndPresented(bool completed) = 0;
};

}  // namespace Platform
