#include "platform/services/Services.h"

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Script.h"
#include "platform/services/AdService.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "platform/services/RatePrompt.h"

namespace Platform {
namespace {

// "ad complete" / "ad abandon": the viewer of the ad on screen watches it to the end and
// closes it, or leaves early.
std::string RunAdCommand(const std::vector<std::string>& args) {
    if (args.size() != 1 || (args[0] != "complete" && args[0] != "abandon")) {
        return "usage: ad complete|abandon";
    }
    if (!AdService::EndAd(args[0] == "complete")) return "no ad is on screen";
    return {};
}

}  // namespace

void Services::Start(const std::string& dataDir, bool adsReady) {
    AdService::Start(adsReady);
    Analytics::Start(dataDir);
    ScriptCommands::Register("ad", RunAdCommand);
    Application::Get().AddAfterUpdateHook(AdService::Poll);
}

void Services::Stop() {
    AdService::Stop();
    Analytics::Stop();
    Haptics::Reset();
    RatePrompt::Reset();
}

}  // namespace Platform
