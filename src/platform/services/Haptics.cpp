/*
 * Stands in for vibration by logging each impact and counting it. Init has to come first, since
 * Play drops impacts until the flag is set; Reset clears the flag and the count together.
 */
#include "platform/services/Haptics.h"

#include "platform/Log.h"

namespace Platform {
namespace {

struct State {
    bool initialised = false;
    int played = 0;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void Haptics::Init() {
    // A repeated Init neither logs again nor touches the count.
    if (S().initialised) return;
    S().initialised = true;
    Log::Info("Haptics Init");
}

bool Haptics::IsInitialised() {
    return S().initialised;
}

const char* Haptics::Name(HapticImpact impact) {
    switch (impact) {
        case HapticImpact::Light:
            return "LightImpact";
        case HapticImpact::Medium:
            return "MediumImpact";
        case HapticImpact::Heavy:
            return "HeavyImpact";
    }
    // Reached only by a value cast from outside the enumeration.
    return "UnknownImpact";
}

void Haptics::Play(HapticImpact impact) {
    if (!S().initialised) {
        Log::Warning("Haptics {0} dropped: not initialised", Name(impact));
        return;
    }
    ++S().played;
    Log::Info("Haptics {0}", Name(impact));
}

int Haptics::PlayedCount() {
    return S().played;
}
void Haptics::Reset() {
    S() = State{};
}

}  // namespace Platform
