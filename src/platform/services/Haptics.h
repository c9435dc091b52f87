#pragma once

namespace Platform {

// The preset impacts of the haptics library.
enum class HapticImpact { Light, Medium, Heavy };

// Local stand-in for the haptics library: initialise once, then play preset impacts, each
// logged as "Haptics LightImpact" (MediumImpact, HeavyImpact). An impact before Init is
// dropped with a warning, as the library ignores calls before it is set up.
class Haptics {
public:
    static void Init();
    static bool IsInitialised();
    static void Play(HapticImpact impact);
    static const char* Name(HapticImpact impact);
    static int PlayedCount();  // impacts played since Init
    static void Reset();       // back to uninitialised (end of run, tests)
};

}  // namespace Platform
