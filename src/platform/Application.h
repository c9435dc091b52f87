#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Script.h"

namespace Platform {

// The frame loop. One frame, in this order: poll input (window events or the script's due
// lines); fixed steps of 0.02 s of scaled time (components' FixedUpdate, then the physics step
// and its contacts); per-frame updates in creation order; after-update hooks (routines, tweens);
// render; deferred destruction; end-of-frame hooks (the store's periodic write).
class Application {
public:
    using Hook = std::function<void()>;

    // Inline: read many times a frame.
    static Application& Get() { return sInstance ? *sInstance : Make(); }

    void SetFrameTime(float seconds) { mFrameTime = seconds; }
    float FrameTime() const { return mFrameTime; }
    void SetScript(Script script) { mScript = std::move(script); }
    bool HasScript() const { return mScript.has_value(); }
    // Whether any frame of this run is drawn (true by default). A run that draws none (headless,
    // no screenshot) says so before its scene is built, and work that only changes the picture
    // (posing figures, turning bars to the camera) is skipped; what the game decides must never
    // depend on it.
    void SetDrawsFrames(bool draws) { mDrawsFrames = draws; }
    bool DrawsFrames() const { return mDrawsFrames; }

    void AddInputHook(Hook hook) { mInput.push_back(std::move(hook)); }
    void AddPhysicsHook(Hook hook) { mPhysics.push_back(std::move(hook)); }
    void AddAfterUpdateHook(Hook hook) { mAfterUpdate.push_back(std::move(hook)); }
    void AddRenderHook(Hook hook) { mRender.push_back(std::move(hook)); }
    void AddEndOfFrameHook(Hook hook) { mEndOfFrame.push_back(std::move(hook)); }

    // Runs one frame of `unscaledDelta` seconds (the fixed frame time when none is given).
    void Frame(std::optional<float> unscaledDelta = std::nullopt);

    // Focus change, delivered to every component (once per actual change).
    void SetFocus(bool focus);
    bool HasFocus() const { return mFocus; }
    // Asks the loop to end after the current frame, in order.
    void RequestQuit() { mQuitRequested = true; }
    bool QuitRequested() const { return mQuitRequested; }
    // Asks the loop to end with a failure: the process exits with `code` (the highest asked).
    void RequestExit(int code) {
        mQuitRequested = true;
        mExitCode = std::max(mExitCode, code);
    }
    int ExitCode() const { return mExitCode; }
    // Delivers quit to every component, once.
    void Quit();

    void Reset();  // tests

private:
    static Application& Make();
    void RunFixedSteps();
    static void RunHooks(const std::vector<Hook>& hooks);

    float mFrameTime = 1.f / 60.f;
    float mFixedAccumulator = 0;
    bool mFocus = true;
    bool mDrawsFrames = true;
    bool mQuitRequested = false;
    bool mQuitDelivered = false;
    int mExitCode = 0;  // the process's exit code once the loop ends
    std::optional<Script> mScript;
    std::vector<Hook> mInput, mPhysics, mAfterUpdate, mRender, mEndOfFrame;
    static inline Application* sInstance = nullptr;  // set by the first Get()
};

}  // namespace Platform
