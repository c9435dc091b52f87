#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"

namespace Tandem {

// Moves a panel down on tall screens of old Android versions (API level 27 and below), whose
// status bar would otherwise cover it. Works once, when the panel awakes:
//   panel->AddComponent<SafeAdapt>();   // e.g. the top HUD
// The API level comes from the operating-system description, the 3 characters after its first
// "-" (as in "Android OS 8.1.0 / API-27 (OPM1.171019.011)"). A description without such a
// level (a desktop's, or garbage) leaves the level unknown: a warning, once, and no shift.
class SafeAdapt : public Platform::Component {
public:
    enum class Device { Phone = 0, PhoneX = 1, Ipad = 2 };
    using OsDescription = std::function<std::string()>;

    static constexpr int kNotRead = -1;       // _sdkVersion before the description is read
    static constexpr int kUnknown = -2;       // the description holds no level
    static constexpr int kLastOldLevel = 27;  // levels above this need no shift

    int _sdkVersion = kNotRead;  // the API level, read once
    Device device = Device::Phone;
    float AdaptMoveY = -88.f;  // added to the anchored y on tall screens (setting)

    void Awake() override;

    // The level in `description`, or kUnknown: the 3 characters after the first "-" must be
    // an integer (white space around it allowed), in a description that names Android.
    static int ParseSdkVersion(const std::string& description);
    // Width / height ratio r: above 0.7 a tablet, above 0.5 a phone, else a tall phone.
    static Device DeviceOfRatio(float widthOverHeight);

    // Where the description comes from: by default "<system> <release>" from uname. Tests
    // pass their own; an empty function restores the default. Also re-arms the warning.
    static void SetOsDescription(OsDescription source);
    static std::string SystemDescription();

private:
    int SdkVersion();
};

}  // namespace Tandem
