/*
 * Adds AdaptMoveY to a panel's anchored y once, in Awake, when the API level is known and old and
 * the screen's ratio makes it a PhoneX. SdkVersion gets the level by running the system
 * description through ParseSdkVersion and keeps it in the component. The source of the description
 * and the flag of the one-time warning are shared by all instances.
 */
#include "ui/base/SafeAdapt.h"

#include <sys/utsname.h>

#include <cctype>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/ui/RectTransform.h"

namespace Tandem {
namespace {

struct Source {
    SafeAdapt::OsDescription mDescribe;  // empty: SystemDescription
    bool mWarned = false;                // the unknown level has been reported
};

Source& TheSource() {
    static Source source;
    return source;
}

}  // namespace

void SafeAdapt::SetOsDescription(OsDescription source) {
    TheSource().mDescribe = std::move(source);
    // A component that has already read its level keeps it; the new source serves those that have
    // not.
    TheSource().mWarned = false;
}

std::string SafeAdapt::SystemDescription() {
    utsname name{};
    if (uname(&name) != 0) return "";
    return std::string(name.sysname) + " " + name.release;
}

int SafeAdapt::ParseSdkVersion(const std::string& description) {
    if (description.find("Android") == std::string::npos) return kUnknown;
    const size_t dash = description.find('-');
    if (dash == std::string::npos || description.size() - dash - 1 < 3) return kUnknown;
    // In "Android OS 8.1.0 / API-27 (OPM1" the three characters are "27 ", which trim to "27".
    // Three must be there even for a two-digit level, so a description that ends sooner gives
    // kUnknown.
    std::string digits = description.substr(dash + 1, 3);
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.back())))
        digits.pop_back();
    size_t first = 0;
    while (first < digits.size() && std::isspace(static_cast<unsigned char>(digits[first])))
        ++first;
    digits.erase(0, first);
    if (digits.empty()) return kUnknown;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return kUnknown;
    }
    // Cannot throw: one to three digits are left, so the value lies between 0 and 999.
    return std::stoi(digits);
}

SafeAdapt::Device SafeAdapt::DeviceOfRatio(float widthOverHeight) {
    // Both limits are strict: 1536 x 2048 gives 0.75, an Ipad; 1080 x 1920 gives 0.5625, a Phone;
    // 1080 x 2160 gives exactly 0.5 and is already a PhoneX.
    if (widthOverHeight > 0.7f) return Device::Ipad;
    if (widthOverHeight > 0.5f) return Device::Phone;
    return Device::PhoneX;
}

int SafeAdapt::SdkVersion() {
    // kUnknown differs from kNotRead, so a failed read is kept as well and not tried again.
    if (_sdkVersion != kNotRead) return _sdkVersion;
    Source& source = TheSource();
    const std::string description = source.mDescribe ? source.mDescribe() : SystemDescription();
    _sdkVersion = ParseSdkVersion(description);
    // Only an Android description that cannot be read is worth a word; elsewhere there is
    // no status bar to clear and the panel simply stays put.
    if (_sdkVersion == kUnknown && !source.mWarned &&
        description.find("Android") != std::string::npos) {
        source.mWarned = true;
        Platform::Log::Warning("SafeAdapt: no Android API level in \"{0}\"; the panel stays put",
                               description);
    }
    return _sdkVersion;
}

void SafeAdapt::Awake() {
    const int level = SdkVersion();
    if (level == kUnknown || level > kLastOldLevel) return;
    const int height = Platform::Screen::Height();
    // A screen without height gets ratio 1, which counts as an Ipad and so is not shifted.
    const float ratio = height > 0 ? static_cast<float>(Platform::Screen::Width()) / height : 1.f;
    device = DeviceOfRatio(ratio);
    auto* rect = gameObject().GetComponent<Platform::RectTransform>();
    if (!rect) {
        Platform::Log::Error("RectTransfrom is null!");
        return;
    }
    if (device != Device::PhoneX) return;
    Platform::Vector2 at = rect->AnchoredPosition();
    at.y += AdaptMoveY;
    rect->SetAnchoredPosition(at);
}

}  // namespace Tandem
