#pragma once

#include <string>

namespace Platform {

// Start-up of the outside services' stand-ins for one run. Call once, before the script is
// loaded (it registers the "ad" script command) and before the launcher starts:
//   Services::Start(dataDir, adsReady);   // adsReady: --ads ready (default) or unavailable
// It starts the ad service with that readiness, opens the analytics file in `dataDir`,
// registers "ad complete|abandon" (ends the ad on screen: watched to the end and closed, or
// left early) and delivers the ad service's pending notices after every frame's updates.
// Haptics are initialised by the data manager, as the library is.
class Services {
public:
    static void Start(const std::string& dataDir, bool adsReady);
    // Closes the analytics file and resets the stand-ins (end of run, tests).
    static void Stop();
};

}  // namespace Platform
