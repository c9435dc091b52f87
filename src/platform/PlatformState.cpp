/*
 * Puts the platform's process-wide parts back to their starting state, one call per part. The
 * order matters at both ends: the scene is emptied while the managers its components use still
 * hold their state, and the settings store is switched before it is wiped.
 */
#include "platform/PlatformState.h"

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Script.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/services/Services.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace Platform {

void PlatformState::Reset() {
    // The scene first: components going away may still stop tweens, bodies and services.
    Scene::Active().Clear();
    Application::Get().Reset();
    RenderSystem::Get().Reset();
    TweenManager::Get().Reset();
    PhysicsSystem::Get().Reset();
    EventSystem::Get().Reset();
    Input::Reset();
    Services::Stop();
    Templates::Clear();
    ScriptCommands::Clear();
    Screen::Reset();
    Text::SetGlobalScale(1.f);
    Resources::SetRoot({});
    // Must come before DeleteAll(), which acts on the current store: the other way round it would
    // wipe the store the app installed instead of the built-in one.
    Prefs::Use(nullptr);
    Prefs::DeleteAll();
    WallClock::ClearFixed();
    Random::Reset();
    Time::Reset();
}

}  // namespace Platform
