#include "content/battle/ArenaTemplates.h"

#include <string>

#include "battle/units/AnimationPlayer.h"
#include "battle/BattleRes.h"
#include "battle/floor/Floor.h"
#include "battle/units/ItemCollider.h"
#include "content/battle/EffectTemplates.h"
#include "content/battle/ModelLook.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "content/battle/UnitTemplates.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Projector.h"
#include "platform/scene3d/Shader.h"
#include "presentation/ProjectorShadow.h"
#include "ui/base/ModelShowView.h"

#include <fmt/format.h>

namespace Pylon {

using Platform::Color;
using Platform::GameObject;
using Platform::Transform;
using Platform::Vector3;

namespace {

constexpr float kSlotThickness = 0.2f;  // below the units' height range: no contacts with them

GameObject* Child(const std::string& name, GameObject& parent, Vector3 localPosition) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    go->transform().SetLocalPosition(localPosition);
    return go;
}

void AddSlots(GameObject& root) {
    GameObject* slots = Child("Slots", root, Vector3::Zero());
    for (int i = 0; i < ArenaTemplates::kSlotColumns * ArenaTemplates::kSlotRows; ++i) {
        GameObject* slot = Child(fmt::format("Slot_{0:02}", i), *slots, ArenaTemplates::SlotPosition(i));
        slot->SetLayer(ItemCollider::kPickLayer);
        auto* box = slot->AddComponent<Platform::BoxCollider>();
        box->SetSize(Vector3(ArenaTemplates::kSlotSize, kSlotThickness, ArenaTemplates::kSlotSize));
        box->SetCenter(Vector3(0, -kSlotThickness * 0.5f - 0.05f, 0));
        auto* item = slot->AddComponent<ItemCollider>();
        ModelLook pad{Platform::MeshShape::Box, {ArenaTemplates::kSlotSize, 0.05f, ArenaTemplates::kSlotSize},
                      Color::Rgb(235, 225, 200), {0, -0.05f, 0}};
        GameObject* model = pad.Attach(*slot);
        auto* wobble = model->AddComponent<AnimationPlayer>();
        wobble->mLength = 0.5f;
        wobble->mAmplitude = 0.06f;
        item->mAnimation = wobble;
    }
}

Transform* AddSpawnPoints(GameObject& root) {
    GameObject* poses = Child("EnemyPoses", root, Vector3::Zero());
    for (int i = 0; i < ArenaTemplates::kSpawnColumns * ArenaTemplates::kSpawnRows; ++i)
        Child(fmt::format("Pos_{0:02}", i), *poses, ArenaTemplates::SpawnPosition(i));
    return &poses->transform();
}

constexpr float kShadowDistance = 30.f;   // the projector stands this far up the light
constexpr Vector3 kShadowCentre{0, 0, 2};  // the middle of the ground, where it looks
constexpr float kShadowStrength = 0.45f;  // how much of the ground's colour a shadow takes

// The ground shadow of the units: one projector for the scene, looking along the scene's light
// at the middle of the arena, casting every marked unit under `casters`. Arenas are pooled and
// several exist at once, so the one rig stands beside them (under their common parent) and is
// made by the first arena built.
void EnsureShadowRig(Transform* parent, Transform& casters) {
    if (Tandem::ProjectorShadow::HasInstance()) return;
    GameObject* rig = GameObject::Create("ShadowProjector", parent);
    const Vector3 light = Platform::Light::Current().mDirection.Normalized();
    rig->transform().SetPosition(kShadowCentre - light * kShadowDistance);
    rig->transform().SetRotation(Platform::Quaternion::LookRotation(light));
    auto* projector = rig->AddComponent<Platform::Projector>();
    projector->SetClipPlanes(1.f, 2.f * kShadowDistance);
    auto material = std::make_shared<Platform::Material>(Platform::Shader::Find(Platform::Shader::kProjectorShadow));
    material->mName = "ShadowProjector";
    material->SetFloat(Platform::Projector::kStrength, kShadowStrength);
    projector->SetMaterial(std::move(material));
    auto* shadow = rig->AddComponent<Tandem::ProjectorShadow>();
    shadow->replaceshader = Platform::Shader::Find(Platform::Shader::kShadowCaster);
    shadow->mLayerCaster = 1u << UnitTemplates::kUnitLayer;
    // Units cast and the models windows show live on the interface layer: neither receives.
    shadow->mLayerIgnoreReceiver = (1u << UnitTemplates::kUnitLayer) | (1u << Tandem::ModelShowView::kUiLayer);
    shadow->mRenderTarget = &casters;
}

GameObject* BuildArena(const ArenaTemplates::Arena& arena, Transform* parent) {
    GameObject* root = GameObject::Create(std::string(arena.mName), parent);
    EnsureShadowRig(parent, parent ? *parent : root->transform());
    auto* floor = root->AddComponent<Floor>();
    floor->FlyTxtBaseScale = EffectTemplates::kEarnTxtScale;

    ModelLook ground{Platform::MeshShape::Plane, {14, 1, 26}, arena.mGround, {0, -0.1f, 2}};
    ground.Attach(*root);
    AddSlots(*root);
    floor->mEnemyPoses = AddSpawnPoints(*root);

    GameObject* box = Child("Box", *root, Vector3(0, 0, 1.5f));
    ModelLook{Platform::MeshShape::Box, {9, 0.6f, 0.6f}, Color::Rgb(140, 100, 60), {0, 0.3f, 0}}.Attach(*box);
    floor->mBox = box;

    GameObject* finger = Child("Finger", *root, ArenaTemplates::SlotPosition(2) + Vector3(0, 1.5f, 0));
    ModelLook{Platform::MeshShape::Capsule, {0.3f, 0.8f, 0.3f}, Color::White(), {}}.Attach(*finger);
    finger->SetActive(false);
    floor->mFinger = finger;

    GameObject* win = Child("WinEffect", *root, Vector3(0, 2, 3));
    ModelLook{Platform::MeshShape::Sphere, {2, 2, 2}, Color::Rgb(255, 220, 80), {}}.Attach(*win);
    auto* winFx = win->AddComponent<AnimationPlayer>();
    winFx->mLoop = false;
    winFx->mLength = 1.0f;
    winFx->mAmplitude = 0.5f;
    win->SetActive(false);
    floor->mWinEffect = winFx;
    return root;
}

}  // namespace

const std::array<ArenaTemplates::Arena, 6>& ArenaTemplates::Arenas() {
    static const std::array<Arena, 6> arenas = {{
        {"Arena_Meadow", Color::Rgb(110, 170, 90)},
        {"Arena_Canyon", Color::Rgb(190, 120, 70)},
        {"Arena_Glacier", Color::Rgb(200, 225, 240)},
        {"Arena_Volcano", Color::Rgb(90, 60, 60)},
        {"Arena_Ruins", Color::Rgb(150, 150, 135)},
        {"Arena_BossPit", Color::Rgb(70, 50, 90)},
    }};
    return arenas;
}

Vector3 ArenaTemplates::SlotPosition(int index) {
    int column = index % kSlotColumns;
    int row = index / kSlotColumns;
    return Vector3((static_cast<float>(column) - 2.f) * kSlotSpacing, 0.f,
                   -2.f - static_cast<float>(row) * kSlotSpacing);
}

Vector3 ArenaTemplates::SpawnPosition(int index) {
    int column = index % kSpawnColumns;
    int row = index / kSpawnColumns;
    return Vector3((static_cast<float>(column) - 2.f) * 1.8f, 0.f,
                   5.f + static_cast<float>(row) * 1.6f);
}

void ArenaTemplates::Register() {
    const std::string& folder = BattleRes::FloorFolder();
    for (const Arena& arena : Arenas()) {
        Platform::Templates::Register(folder + "/" + std::string(arena.mName),
                                      [&arena](Transform* parent) { return BuildArena(arena, parent); });
    }
}

}  // namespace Pylon
