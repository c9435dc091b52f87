/*
 * Registers builders that assemble each combat unit from code when its template is asked for.
 * Heroes, enemies and bosses share one routine, which makes the physics body, figure, hit-point
 * bar and born effect and hands them to two components: the unit itself, and UnitLook, which poses
 * and colours them each drawn frame. Bar, badge and light column therefore start in a resting
 * state and change only later. Separate functions give a plain solid look for a hero level, enemy
 * kind or boss kind.
 */
#include "content/battle/UnitTemplates.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/BattleRes.h"
#include "battle/units/AnimationPlayer.h"
#include "battle/units/Enemy.h"
#include "battle/units/Hero.h"
#include "content/battle/CharacterModels.h"
#include "content/battle/UnitLook.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "presentation/RenderVis.h"

namespace Pylon {

using Platform::Color;
using Platform::GameObject;
using Platform::Transform;
using Platform::Vector3;

namespace {

constexpr float kUnitHeight = 1.2f;  // collider height; stands on y = 0

Color HeroLookColor(int level) {
    return CharacterModels::Hero(level).mTunic;
}

// Cycles through the four solids, so index 5 gives the same box as index 1. The index must not be
// negative, since % keeps the sign; the callers pass level - 1 or kind + 1 with numbers counted
// from 1.
Platform::MeshShape ShapeFor(int index) {
    static constexpr Platform::MeshShape kShapes[] = {
        Platform::MeshShape::Capsule, Platform::MeshShape::Box, Platform::MeshShape::Sphere,
        Platform::MeshShape::Cylinder};
    return kShapes[index % 4];
}

constexpr float kCanvasUnit = 0.024f;  // world units per canvas unit: about a pixel at 540 x 960

// A small world-space canvas of `size` canvas units under `parent`, turned to the camera by
// its users.
Platform::Canvas* WorldCanvas(const char* name, Transform* parent, Platform::Vector2 size) {
    Platform::Canvas* canvas = Platform::UiFactory::CreateCanvas(name, 0, parent);
    canvas->SetRenderMode(Platform::CanvasRenderMode::WorldSpace);
    canvas->transform().SetLocalScale(Vector3::One() * kCanvasUnit);
    canvas->GetComponent<Platform::RectTransform>()->SetSizeDelta(size);
    return canvas;
}

Platform::UiImage* Block(const char* name, Transform* parent, Platform::Vector2 size, Color color,
                         Platform::Vector2 at = {0, 0}) {
    Platform::UiImage* image = Platform::UiFactory::CreateImage(name, parent, color);
    image->GetRectTransform()->SetSizeDelta(size);
    image->GetRectTransform()->SetAnchoredPosition(at);
    return image;
}

// The hit-point bar: a dark frame and a fill from the left.
Platform::UiImage* AddBar(GameObject& holder, float width) {
    // The frame is 4 units larger than the fill both ways, which leaves an edge of 2 all round. A
    // 44-unit bar has a 48-unit frame, or 48 * 0.024 = 1.15 world units.
    Platform::Canvas* canvas = WorldCanvas("Canvas", &holder.transform(), {width + 4, 11});
    Block("Frame", &canvas->transform(), {width + 4, 11}, Color::Rgb(25, 20, 35));
    Block("Back", &canvas->transform(), {width, 7}, Color::Rgb(70, 25, 30));
    Platform::UiImage* fill =
        Block("Fill", &canvas->transform(), {width, 7}, Color::Rgb(80, 220, 90));
    // UnitLook sets the fill amount and colour on each drawn frame, so the green above is only the
    // starting colour.
    fill->SetFillMethod(Platform::FillMethod::Horizontal);
    return fill;
}

// The level badge over a hero: the level in a gold square with a dark edge.
GameObject* AddBadge(GameObject& unit, int level, float height) {
    GameObject* badge = GameObject::Create("Badge", &unit.transform());
    // Holds only until UnitLook first draws the hero: it then places the badge relative to the
    // bar, over it or at its left end.
    badge->transform().SetLocalPosition(Vector3(0, height, 0));
    Platform::Canvas* canvas = WorldCanvas("Canvas", &badge->transform(), {26, 22});
    // From level 10 on, edge and face grow by 6 units to make room for the second digit.
    Block("Edge", &canvas->transform(), {level >= 10 ? 30.f : 24.f, 22}, Color::Rgb(25, 20, 35));
    Block("Face", &canvas->transform(), {level >= 10 ? 26.f : 20.f, 18}, Color::Rgb(255, 205, 50));
    Platform::Text* txt =
        Platform::UiFactory::CreateText("Txt", &canvas->transform(), std::to_string(level), 17);
    txt->GetRectTransform()->Stretch();
    txt->SetAlignment(Platform::TextAlign::Center);
    txt->SetColor(Color::Rgb(25, 20, 35));
    return badge;
}

// The banner over a boss: "BOSS" in white on red with a gold edge.
GameObject* AddBossBanner(GameObject& unit, float height) {
    GameObject* banner = GameObject::Create("BossBanner", &unit.transform());
    // A boss gives UnitLook no mBar, so the banner keeps this height and is only turned to the
    // camera.
    banner->transform().SetLocalPosition(Vector3(0, height, 0));
    Platform::Canvas* canvas = WorldCanvas("Canvas", &banner->transform(), {74, 28});
    Block("Edge", &canvas->transform(), {74, 28}, Color::Rgb(255, 205, 50));
    Block("Face", &canvas->transform(), {68, 22}, Color::Rgb(200, 30, 40));
    Platform::Text* txt = Platform::UiFactory::CreateText("Txt", &canvas->transform(), "BOSS", 20);
    txt->GetRectTransform()->Stretch();
    txt->SetAlignment(Platform::TextAlign::Center);
    txt->SetColor(Color::White());
    return banner;
}

// The born effect: a column of light and a ring on the ground, drawn see-through and unlit.
GameObject* AddBornFx(GameObject& unit, Color tint) {
    GameObject* born = GameObject::Create("BornFx", &unit.transform());
    GameObject* column = GameObject::Create("Column", &born->transform());
    // Lifts the tint towards white: a channel of 0 becomes 0.6 and one of 0.5 becomes 0.8. Alpha
    // starts at 0 because UnitLook sets it while the effect plays, from 0.6 down to 0.
    Color light{std::min(1.f, 0.6f + tint.r * 0.4f), std::min(1.f, 0.6f + tint.g * 0.4f),
                std::min(1.f, 0.6f + tint.b * 0.4f), 0.f};
    auto piece = [&](Platform::MeshShape shape, Vector3 at, Vector3 size) {
        GameObject* go = GameObject::Create("Light", &column->transform());
        go->transform().SetLocalPosition(at);
        go->transform().SetLocalScale(size);
        auto* mesh = go->AddComponent<Platform::MeshRenderer>();
        mesh->SetShape(shape);
        mesh->SetColor(light);
        mesh->SetLit(false);
        mesh->SetVisible(false);
    };
    piece(Platform::MeshShape::Cylinder, {0, 1.6f, 0}, {0.9f, 1.6f, 0.9f});
    piece(Platform::MeshShape::Cylinder, {0, 1.6f, 0}, {0.45f, 1.7f, 0.45f});
    piece(Platform::MeshShape::Cylinder, {0, 0.02f, 0}, {1.6f, 0.01f, 1.6f});
    return born;
}

// Picks the figure, bar width, label and idle facing in BuildUnit. Bosses use the Enemy component
// too, so the component type alone does not tell them apart.
enum class Kind { Hero, Enemy, Boss };

// The common body of every unit; the unit component comes first so that the physics body
// is found on wake.
template <class TUnit>
GameObject* BuildUnit(const std::string& name, Kind kind, int number, float radius,
                      Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    // Every kind gets this tag and the same layer, so neither tells a hero from an enemy.
    go->SetTag("Hero");
    go->SetLayer(UnitTemplates::kUnitLayer);
    auto* body = go->AddComponent<Platform::Rigidbody>();
    body->SetIsKinematic(true);
    auto* collider = go->AddComponent<Platform::CylinderCollider>();
    collider->SetRadius(radius);
    collider->SetHeight(kUnitHeight);
    // Half the height up, so the cylinder spans y = 0 to 1.2. Bosses have the same height and
    // differ only in radius.
    collider->SetCenter(Vector3(0, kUnitHeight * 0.5f, 0));
    auto* unit = go->AddComponent<TUnit>();
    unit->mRigidBody = body;

    GameObject* model = GameObject::Create("Model", &go->transform());
    model->SetLayer(UnitTemplates::kUnitLayer);  // a shadow caster, not a receiver
    GameObject* rig = kind == Kind::Hero    ? CharacterModels::BuildHero(*model, number)
                      : kind == Kind::Enemy ? CharacterModels::BuildEnemy(*model, number)
                                            : CharacterModels::BuildBoss(*model, number);
    model->AddComponent<Tandem::RenderVis>();  // the figure casts; bars, badges and effects do not
    // The idle motion goes on the model and not on the rig, because UnitLook rewrites the rig's
    // local position, rotation and scale on each drawn frame and would undo it there.
    auto* idle = model->AddComponent<AnimationPlayer>();
    idle->mLength = 1.2f;
    idle->mAmplitude = 0.04f;

    // The top of the head comes from the unscaled height times the rig's own scale: a height of
    // 1.5 at scale 1.2 gives 1.8, so the bar and the damage numbers start at 2.0. A scale put on
    // the model would not be counted.
    const float size = rig->transform().LocalScale().y;
    const float height = kind == Kind::Hero ? CharacterModels::kHeroHeight
                         : kind == Kind::Enemy
                             ? CharacterModels::Height(CharacterModels::Enemy(number).mFamily)
                             : CharacterModels::Height(CharacterModels::Boss(number).mFamily);
    const float top = height * size;
    GameObject* bar = GameObject::Create("HPBar", &go->transform());
    bar->transform().SetLocalPosition(Vector3(0, top + 0.2f, 0));
    Platform::UiImage* fill = AddBar(*bar, kind == Kind::Boss ? 80.f : 44.f);
    // Starts hidden. UnitLook never shows the bar, it only reads whether it is active; the unit
    // gets the holder through mUIContainer.
    bar->SetActive(false);
    unit->mUIContainer = bar;

    // The look wakes before its fields are set. That works because CollectPieces gives up without
    // marking itself done while mRig is empty, and tries again later.
    auto* look = go->AddComponent<UnitLook>();
    look->mRig = rig;
    look->mBarFill = fill;
    look->mHeadHeight = top + 0.2f;
    look->mHero = kind == Kind::Hero;
    // UnitLook eases the figure to this angle in the None state and to 0 in the others, so a hero
    // makes a half turn when it leaves that state and an enemy does not turn.
    look->mIdleYaw = kind == Kind::Hero ? 180.f : 0.f;
    if (kind == Kind::Hero) {
        look->mBadge = AddBadge(*go, number, top + 0.45f);
        look->mBar = bar;
    }
    if (kind == Kind::Boss) look->mBadge = AddBossBanner(*go, top + 0.75f);

    // For enemies and bosses the number is a kind, not a hero level, so they take the light of
    // hero level 1.
    GameObject* born = AddBornFx(*go, HeroLookColor(kind == Kind::Hero ? number : 1));
    auto* bornFx = born->AddComponent<AnimationPlayer>();
    // Must play once: UnitLook starts the pop when it sees playing begin, and fades the column by
    // clip time over mLength. At 0.3 of 0.6 seconds the alpha is 0.6 * (1 - 0.25) = 0.45.
    bornFx->mLoop = false;
    bornFx->mLength = 0.6f;
    bornFx->mAmplitude = 0.15f;
    born->SetActive(false);
    unit->mBornEffect = bornFx;
    // Has to be set in the same build as mRig: UnitLook collects the column's meshes once,
    // together with the figure's, and ignores a column that arrives later.
    look->mBornColumn = born->transform().Find("Column")
                            ? &born->transform().Find("Column")->gameObject()
                            : nullptr;
    return go;
}

}  // namespace

// Pads to two digits, as in Hero_01; longer numbers keep all their digits. The result is part of
// the template's key, so lookups must use the same format.
std::string UnitTemplates::Name(const char* prefix, int number) {
    return fmt::format("{0}_{1:02}", prefix, number);
}

// Levels past kHeroLevels reuse the looks from level 1 on, 12% larger for each full round:
// kHeroLevels + 1 is level 1 at 1.12 times the size. The reduced level is within range, so the
// recursion goes one step deep. The offset grows with the size to keep the solid standing on the
// ground.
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
    // Level 1 gives 0.77 wide and 0.924 high, raised by half its height, 0.462.
    float grow = 0.75f + 0.02f * static_cast<float>(std::min(level, kHeroLevels));
    look.mSize = Vector3(grow, grow * 1.2f, grow);
    look.mOffset = Vector3(0, look.mSize.y * 0.5f, 0);
    look.mColor = CharacterModels::Hero(level).mTunic;
    return look;
}

ModelLook UnitTemplates::EnemyLook(int kind) {
    ModelLook look;
    look.mShape = ShapeFor(kind + 1);
    // Kind 1 gives 0.61; growth stops at kEnemyKinds.
    float grow = 0.6f + 0.01f * static_cast<float>(std::min(kind, kEnemyKinds));
    look.mSize = Vector3(grow, grow, grow);
    look.mOffset = Vector3(0, grow * 0.5f, 0);
    look.mColor = CharacterModels::Enemy(kind).mSkin;
    return look;
}

// Sets all four fields itself, so a change to EnemyLook does not alter bosses. Odd kinds are
// boxes, even ones spheres, all of one size.
ModelLook UnitTemplates::BossLook(int kind) {
    ModelLook look = EnemyLook(kind);
    look.mShape = kind % 2 ? Platform::MeshShape::Box : Platform::MeshShape::Sphere;
    look.mSize = Vector3(1.8f, 1.8f, 1.8f);
    look.mOffset = Vector3(0, 0.9f, 0);
    look.mColor = CharacterModels::Boss(kind).mSkin;
    return look;
}

void UnitTemplates::Register() {
    const std::string& heroes = BattleRes::HeroFolder();
    const std::string& enemies = BattleRes::EnemyFolder();
    for (int level = 1; level <= kHeroRows; ++level) {
        std::string name = Name("Hero", level);
        // The builders run after this loop has ended, so they capture name and number by value.
        Platform::Templates::Register(heroes + "/" + name, [name, level](Transform* parent) {
            return BuildUnit<Hero>(name, Kind::Hero, level, 0.45f, parent);
        });
        std::string show = Name("HeroShow", level);
        // The figure alone, without unit, physics, bar or UnitLook, on its root's layer instead of
        // the unit layer.
        Platform::Templates::Register(heroes + "/" + show, [show, level](Transform* parent) {
            GameObject* go = GameObject::Create(show, parent);
            GameObject* model = GameObject::Create("Model", &go->transform());
            model->SetLayer(go->Layer());
            CharacterModels::BuildHero(*model, level);
            return go;
        });
    }
    for (int kind = 1; kind <= kEnemyKinds; ++kind) {
        std::string name = Name("Enemy", kind);
        Platform::Templates::Register(enemies + "/" + name, [name, kind](Transform* parent) {
            return BuildUnit<Enemy>(name, Kind::Enemy, kind, 0.4f, parent);
        });
    }
    // Bosses are registered in the enemy folder, so only the name prefix keeps their keys apart
    // from those of enemies.
    for (int kind = 1; kind <= kBossKinds; ++kind) {
        std::string name = Name("Boss", kind);
        Platform::Templates::Register(enemies + "/" + name, [name, kind](Transform* parent) {
            return BuildUnit<Enemy>(name, Kind::Boss, kind, 0.9f, parent);
        });
    }
}

}  // namespace Pylon
