#include "content/battle/UnitTemplates.h"

#include <cmath>

#include <fmt/format.h>

#include "battle/units/AnimationPlayer.h"
#include "battle/BattleRes.h"
#include "battle/units/Enemy.h"
#include "battle/units/Hero.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/RenderVis.h"

namespace Pylon {

using Platform::Color;
using Platform::GameObject;
using Platform::Transform;
using Platform::Vector3;

namespace {

constexpr float kUnitHeight = 1.2f;  // collider height; stands on y = 0

// A colour around the wheel for `index` of `count`, bright enough to read on the ground.
Color Wheel(int index, int count, float saturation, float offset) {
    float h = std::fmod(offset + static_cast<float>(index) / static_cast<float>(count), 1.f) * 6.f;
    float x = 1.f - std::fabs(std::fmod(h, 2.f) - 1.f);
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0: r = 1, g = x; break;
        case 1: r = x, g = 1; break;
        case 2: g = 1, b = x; break;
        case 3: g = x, b = 1; break;
        case 4: r = x, b = 1; break;
        default: r = 1, b = x; break;
    }
    float grey = 1.f - saturation;
    return {grey + r * saturation, grey + g * saturation, grey + b * saturation, 1.f};
}

Platform::MeshShape ShapeFor(int index) {
    static constexpr Platform::MeshShape kShapes[] = {Platform::MeshShape::Capsule, Platform::MeshShape::Box,
                                             Platform::MeshShape::Sphere, Platform::MeshShape::Cylinder};
    return kShapes[index % 4];
}

// The common body of every unit; the unit component comes first so that the physics body
// is found on wake.
template <class TUnit>
GameObject* BuildUnit(const std::string& name, const ModelLook& look, float radius,
                      Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetTag("Hero");
    go->SetLayer(UnitTemplates::kUnitLayer);
    auto* body = go->AddComponent<Platform::Rigidbody>();
    body->SetIsKinematic(true);
    auto* collider = go->AddComponent<Platform::CylinderCollider>();
    collider->SetRadius(radius);
    collider->SetHeight(kUnitHeight);
    collider->SetCenter(Vector3(0, kUnitHeight * 0.5f, 0));
    auto* unit = go->AddComponent<TUnit>();
    unit->mRigidBody = body;

    GameObject* model = look.Attach(*go);
    model->SetLayer(UnitTemplates::kUnitLayer);  // a shadow caster, not a receiver
    go->AddComponent<Tandem::RenderVis>();
    auto* idle = model->AddComponent<AnimationPlayer>();
    idle->mLength = 1.2f;
    idle->mAmplitude = 0.04f;

    GameObject* bar = GameObject::Create("HPBar", &go->transform());
    bar->transform().SetLocalPosition(Vector3(0, kUnitHeight + 0.4f + look.mSize.y * 0.5f, 0));
    bar->SetActive(false);
    unit->mUIContainer = bar;

    GameObject* born = GameObject::Create("BornFx", &go->transform());
    auto* bornFx = born->AddComponent<AnimationPlayer>();
    bornFx->mLoop = false;
    bornFx->mLength = 0.5f;
    bornFx->mAmplitude = 0.5f;
    born->SetActive(false);
    unit->mBornEffect = bornFx;
    return go;
}

}  // namespace

std::string UnitTemplates::Name(const char* prefix, int number) {
    return fmt::format("{0}_{1:02}", prefix, number);
}

ModelLook UnitTemplates::HeroLook(int level) {
    if (level > kHeroLevels) {
        const int round = (level - 1) / kHeroLevels;
        ModelLook look = HeroLook((level - 1) % kHeroLevels + 1);
        const float grow = 1.f + 0.12f * static_cast<float>(round);
        look.mSize = look.mSize * grow;
        look.mOffset = look.mOffset * grow;
        return look;
    }
    ModelLook look;
    look.mShape = ShapeFor(level - 1);
    float grow = 0.75f + 0.02f * static_cast<float>(std::min(level, kHeroLevels));
    look.mSize = Vector3(grow, grow * 1.2f, grow);
    look.mOffset = Vector3(0, look.mSize.y * 0.5f, 0);
    look.mColor = Wheel(level - 1, kHeroLevels, 0.7f, 0.55f);
    return look;
}

ModelLook UnitTemplates::EnemyLook(int kind) {
    ModelLook look;
    look.mShape = ShapeFor(kind + 1);
    float grow = 0.6f + 0.01f * static_cast<float>(std::min(kind, kEnemyKinds));
    look.mSize = Vector3(grow, grow, grow);
    look.mOffset = Vector3(0, grow * 0.5f, 0);
    look.mColor = Wheel(kind - 1, kEnemyKinds * 3, 0.8f, 0.95f);  // reds to oranges
    return look;
}

ModelLook UnitTemplates::BossLook(int kind) {
    ModelLook look = EnemyLook(kind);
    look.mShape = kind % 2 ? Platform::MeshShape::Box : Platform::MeshShape::Sphere;
    look.mSize = Vector3(1.8f, 1.8f, 1.8f);
    look.mOffset = Vector3(0, 0.9f, 0);
    look.mColor = Wheel(kind - 1, kBossKinds, 0.9f, 0.75f);
    return look;
}

void UnitTemplates::Register() {
    const std::string& heroes = BattleRes::HeroFolder();
    const std::string& enemies = BattleRes::EnemyFolder();
    for (int level = 1; level <= kHeroRows; ++level) {
        std::string name = Name("Hero", level);
        ModelLook look = HeroLook(level);
        Platform::Templates::Register(heroes + "/" + name, [name, look](Transform* parent) {
            return BuildUnit<Hero>(name, look, 0.45f, parent);
        });
        std::string show = Name("HeroShow", level);
        Platform::Templates::Register(heroes + "/" + show, [show, look](Transform* parent) {
            GameObject* go = GameObject::Create(show, parent);
            look.Attach(*go);
            return go;
        });
    }
    for (int kind = 1; kind <= kEnemyKinds; ++kind) {
        std::string name = Name("Enemy", kind);
        ModelLook look = EnemyLook(kind);
        Platform::Templates::Register(enemies + "/" + name, [name, look](Transform* parent) {
            return BuildUnit<Enemy>(name, look, 0.4f, parent);
        });
    }
    for (int kind = 1; kind <= kBossKinds; ++kind) {
        std::string name = Name("Boss", kind);
        ModelLook look = BossLook(kind);
        Platform::Templates::Register(enemies + "/" + name, [name, look](Transform* parent) {
            return BuildUnit<Enemy>(name, look, 0.9f, parent);
        });
    }
}

}  // namespace Pylon
