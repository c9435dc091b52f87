#pragma once

namespace Platform {

// Local stand-in for the store's in-app rating prompt, which a phone build reaches through the
// static method "ShowRate" (no arguments, no result) of its native rating plug-in.
//
//   RatePrompt::ShowRate();   // logs "RatePrompt ShowRate" and confirms on screen
//
// The confirmation is an overlay of its own above every interface layer (a dimmed screen and
// a panel with kConfirmText); it takes the pointer while shown, as a native dialog does, and
// goes away on a tap or by itself after kShowSeconds of unscaled time. A call while it shows
// restarts its time. Headless runs build the same objects, so scripts and tests can see it.
// Main thread only.
class RatePrompt {
public:
    static constexpr const char* kObjectName = "RatePrompt";  // the overlay's root
    static constexpr const char* kConfirmText = "Thanks for rating Pylon!";
    static constexpr float kShowSeconds = 2.5f;  // unscaled seconds on screen
    static constexpr int kSortingOrder = 100;    // above the interface's layer canvases

    static void ShowRate();

    // Whether the confirmation is on screen.
    static bool IsShowing();
    // Takes the confirmation off the screen (a tap on it does the same).
    static void Dismiss();
    // Calls of ShowRate since the last Reset.
    static int ShownCount();
    // Forgets the count and the overlay (end of run, tests).
    static void Reset();
};

}  // namespace Platform
