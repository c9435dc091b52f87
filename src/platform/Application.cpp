/*
 * Advances the program one frame at a time: the clock moves first, then input, simulation, drawing
 * and cleanup run against the active scene. Hooks of one kind run in the order they were added.
 */
#include "platform/Application.h"

#include "platform/Scene.h"
#include "platform/Time.h"

namespace Platform {

Application& Application::Make() {
    static Application app;
    sInstance = &app;
    return app;
}

void Application::RunHooks(const std::vector<Hook>& hooks) {
    for (const Hook& h : hooks) h();
}

void Application::Frame(std::optional<float> unscaledDelta) {
    Time::BeginFrame(unscaledDelta.value_or(mFrameTime));
    RunHooks(mInput);
    if (mScript) {
        for (const Script::Line& line : mScript->TakeDue(Time::UnscaledNow())) {
            ScriptCommands::Run(line);
        }
    }
    RunFixedSteps();
    Scene::Active().Update();
    RunHooks(mAfterUpdate);
    RunHooks(mRender);
    Scene::Active().FlushDestroyed();
    RunHooks(mEndOfFrame);
}

void Application::RunFixedSteps() {
    // Time short of a step carries over: a scaled delta of 0.05 s on an empty accumulator runs two
    // steps and leaves about 0.01 s for the next frame.
    mFixedAccumulator += Time::DeltaTime();
    // A small epsilon so that 0.02 s of frames gives exactly one step despite float error.
    while (mFixedAccumulator + 1e-6f >= Time::kFixedStep) {
        mFixedAccumulator -= Time::kFixedStep;
        Time::SetInFixedStep(true);
        Time::AdvanceFixed();
        Scene::Active().FixedUpdate();
        RunHooks(mPhysics);
        Time::SetInFixedStep(false);
    }
    // The epsilon can let a step run slightly early and leave a tiny negative remainder, which is
    // dropped here.
    if (mFixedAccumulator < 0) mFixedAccumulator = 0;
}

void Application::SetFocus(bool focus) {
    if (focus == mFocus) return;
    mFocus = focus;
    Scene::Active().BroadcastFocus(focus);
}

void Application::Quit() {
    if (mQuitDelivered) return;
    mQuitDelivered = true;
    Scene::Active().BroadcastQuit();
}

void Application::Reset() {
    *this = Application();
}

}  // namespace Platform
