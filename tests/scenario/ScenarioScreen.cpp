#include "ScenarioScreen.h"

#include <array>

#include "battle/floor/CameraMgr.h"
#include "content/GameScene.h"
#include "content/battle/ArenaTemplates.h"
#include "core/CoDelegator.h"
#include "platform/InputScript.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/scene3d/Camera.h"

namespace PylonTest {

namespace {

constexpr int kSlots = Pylon::ArenaTemplates::kSlotColumns * Pylon::ArenaTemplates::kSlotRows;
const Platform::Vector3 kOpenGround(0.f, 0.f, 0.5f);  // the front row ends at z = -1.1

struct Points {
    std::array<Platform::Vector2, kSlots> mSlots{};  // script pixels of each slot's centre
    Platform::Vector2 mOpenGround;                   // script pixels of kOpenGround
};

// The binary's camera after its first frame: set up by the camera manager's start-up, the
// screen ratio applied, and the follow update run once.
Points Project() {
    Platform::Screen::Reset();
    Pylon::GameScene::Build();
    Pylon::CameraMgr* mgr = Pylon::CameraMgr::Instance();
    mgr->Init();
    mgr->RefreshRatio(false);
    mgr->LogicUpdate();
    auto toScript = [mgr](Platform::Vector3 world) {
        Platform::Vector3 p = mgr->Camera()->WorldToScreenPoint(world);
        return Platform::InputScript::ToTopLeft({p.x, p.y});
    };
    Points points;
    // The arena stands at the origin (under the launcher's object), so a slot's local position
    // in the template is its world position.
    for (int slot = 0; slot < kSlots; ++slot)
        points.mSlots[static_cast<size_t>(slot)] =
            toScript(Pylon::ArenaTemplates::SlotPosition(slot));
    points.mOpenGround = toScript(kOpenGround);
    Tandem::CoDelegator::Host().StopAll();
    Platform::Scene::Active().Clear();
    return points;
}

const Points& ProjectedOnce() {
    static const Points points = Project();
    return points;
}

}  // namespace

Platform::Vector2 SlotInScript(int slot) {
    return ProjectedOnce().mSlots.at(static_cast<size_t>(slot));
}

Platform::Vector2 OpenGroundInScript() {
    return ProjectedOnce().mOpenGround;
}

}  // namespace PylonTest
