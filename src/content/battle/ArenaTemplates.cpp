/*
 * Builds the battle arenas from code, one template for each row of the Arenas table. Register
 * stores a builder per row; when a template is used, BuildArena creates the root with its Floor
 * and then adds ground, slots, spawn points, fence, tutorial finger, merge copies and win effect,
 * handing the parts that the fight drives to Floor or MergeFx. Slots run from z -2 towards
 * negative z and spawn points from z 5 towards positive z, so the scenery's measures have to
 * enclose both. The ground shadow rig is shared by the arenas and made only once.
 */
#include "content/battle/ArenaTemplates.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BattleRes.h"
#include "battle/floor/Floor.h"
#include "battle/units/AnimationPlayer.h"
#include "battle/units/ItemCollider.h"
#include "content/battle/DragHint.h"
#include "content/battle/EffectTemplates.h"
#include "content/battle/MergeFx.h"
#include "content/battle/ModelLook.h"
#include "content/battle/UnitTemplates.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/Projector.h"
#include "platform/scene3d/Shader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "presentation/ProjectorShadow.h"
#include "ui/base/ModelShowView.h"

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

// Scales brightness and leaves alpha alone; a factor above 1 lightens. The cap matters for pale
// colours: the Glacier wall's red of 240/255 times 1.12 would be about 1.05 and is held at 1.
Color Shade(Color c, float k) {
    return {std::min(c.r * k, 1.f), std::min(c.g * k, 1.f), std::min(c.b * k, 1.f), c.a};
}

void AddSlots(GameObject& root, Color ground) {
    GameObject* slots = Child("Slots", root, Vector3::Zero());
    // The child order and the number in the name both follow the index that SlotPosition takes,
    // row by row.
    for (int i = 0; i < ArenaTemplates::kSlotColumns * ArenaTemplates::kSlotRows; ++i) {
        GameObject* slot =
            Child(fmt::format("Slot_{0:02}", i), *slots, ArenaTemplates::SlotPosition(i));
        slot->SetLayer(ItemCollider::kPickLayer);
        auto* box = slot->AddComponent<Platform::BoxCollider>();
        box->SetSize(Vector3(ArenaTemplates::kSlotSize, kSlotThickness, ArenaTemplates::kSlotSize));
        // Half the thickness plus 0.05 puts the box's centre at y -0.15, so it spans -0.25 to
        // -0.05 and its top stays just under the slot's origin.
        box->SetCenter(Vector3(0, -kSlotThickness * 0.5f - 0.05f, 0));
        auto* item = slot->AddComponent<ItemCollider>();
        // A stone tile in a lighter shade of the ground.
        const Color stone = Color::Rgb(235, 225, 200);
        // The plain average of ground and stone. For the Meadow ground (110, 170, 90) it gives
        // about (172, 197, 145).
        const Color tile{(ground.r + stone.r) * 0.5f, (ground.g + stone.g) * 0.5f,
                         (ground.b + stone.b) * 0.5f, 1.f};
        ModelLook rim{Platform::MeshShape::Box,
                      {ArenaTemplates::kSlotSize, 0.04f, ArenaTemplates::kSlotSize},
                      Shade(ground, 0.7f),
                      {0, -0.06f, 0}};
        rim.Attach(*slot)->SetName("Rim");
        // The pad is 0.1 narrower than the rim on each side and its top lies at -0.025 against the
        // rim's -0.04, so the darker rim shows as a border around it.
        ModelLook pad{Platform::MeshShape::Box,
                      {ArenaTemplates::kSlotSize - 0.2f, 0.05f, ArenaTemplates::kSlotSize - 0.2f},
                      tile,
                      {0, -0.05f, 0}};
        GameObject* model = pad.Attach(*slot);
        // Only the pad gets the player, so the rim stays still while the tile wobbles. The slot's
        // ItemCollider keeps the pointer to start it.
        auto* wobble = model->AddComponent<AnimationPlayer>();
        wobble->mLength = 0.5f;
        wobble->mAmplitude = 0.06f;
        item->mAnimation = wobble;
    }
}

// Returns the parent of the points, not the points themselves; BuildArena stores it as the floor's
// mEnemyPoses. The children stand in the order of the SpawnPosition index.
Transform* AddSpawnPoints(GameObject& root) {
    GameObject* poses = Child("EnemyPoses", root, Vector3::Zero());
    for (int i = 0; i < ArenaTemplates::kSpawnColumns * ArenaTemplates::kSpawnRows; ++i)
        Child(fmt::format("Pos_{0:02}", i), *poses, ArenaTemplates::SpawnPosition(i));
    return &poses->transform();
}

constexpr float kShadowDistance = 30.f;    // the projector stands this far up the light
constexpr Vector3 kShadowCentre{0, 0, 2};  // the middle of the ground, where it looks
constexpr float kShadowStrength = 0.45f;   // how much of the ground's colour a shadow takes

// The ground shadow of the units: one projector for the scene, looking along the scene's light
// at the middle of the arena, casting every marked unit under `casters`. Arenas are pooled and
// several exist at once, so the one rig stands beside them (under their common parent) and is
// made by the first arena built.
void EnsureShadowRig(Transform* parent, Transform& casters) {
    // Later arenas leave here, so the rig keeps the light direction and the caster root of the
    // first one. An arena built under a different parent would not be under that root.
    if (Tandem::ProjectorShadow::HasInstance()) return;
    GameObject* rig = GameObject::Create("ShadowProjector", parent);
    const Vector3 light = Platform::Light::Current().mDirection.Normalized();
    // Steps back against the light from the point it looks at. With a light straight down, (0, -1,
    // 0), the projector would stand at (0, 30, 2). The direction is normalized first, so that the
    // distance really is kShadowDistance.
    rig->transform().SetPosition(kShadowCentre - light * kShadowDistance);
    rig->transform().SetRotation(Platform::Quaternion::LookRotation(light));
    auto* projector = rig->AddComponent<Platform::Projector>();
    // The far plane is twice the distance, which puts the centre of the ground, 30 away, about
    // midway between the planes at 1 and 60.
    projector->SetClipPlanes(1.f, 2.f * kShadowDistance);
    auto material = std::make_shared<Platform::Material>(
        Platform::Shader::Find(Platform::Shader::kProjectorShadow));
    material->mName = "ShadowProjector";
    material->SetFloat(Platform::Projector::kStrength, kShadowStrength);
    projector->SetMaterial(std::move(material));
    auto* shadow = rig->AddComponent<Tandem::ProjectorShadow>();
    shadow->replaceshader = Platform::Shader::Find(Platform::Shader::kShadowCaster);
    // The layer constants are indices while these fields take bit masks, hence the shifts.
    shadow->mLayerCaster = 1u << UnitTemplates::kUnitLayer;
    // Units cast and the models windows show live on the interface layer: neither receives.
    shadow->mLayerIgnoreReceiver =
        (1u << UnitTemplates::kUnitLayer) | (1u << Tandem::ModelShowView::kUiLayer);
    shadow->mRenderTarget = &casters;
}

// The shared step behind the walls, props, fence, hand and confetti. Position and size are local,
// so a scaled parent scales the piece too. The renderer is returned so that callers can turn the
// piece or change its layer, which is not set here.
Platform::MeshRenderer* Piece(GameObject& parent, Platform::MeshShape shape, Vector3 at,
                              Vector3 size, Color color,
                              Platform::SurfacePattern pattern = Platform::SurfacePattern::Plain,
                              bool lit = true) {
    GameObject* go = GameObject::Create("Piece", &parent.transform());
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale(size);
    auto* mesh = go->AddComponent<Platform::MeshRenderer>();
    mesh->SetShape(shape);
    mesh->SetColor(color);
    mesh->SetPattern(pattern);
    mesh->SetLit(lit);
    return mesh;
}

constexpr float kFieldHalfWidth = 5.4f;  // the walls' inner faces
constexpr float kFieldNear = -8.2f;      // behind the last slot row
constexpr float kFieldFar = 13.5f;       // beyond the last spawn row

// Something that stands outside the walls, by the arena's kind, at `at` with a size factor.
void AddProp(GameObject& parent, ArenaTemplates::Props props, Vector3 at, float size, Color wall) {
    using M = Platform::MeshShape;
    using P = ArenaTemplates::Props;
    GameObject* prop = Child("Prop", parent, at);
    // One factor scales the whole prop, so the offsets and sizes of the pieces below are written
    // for a prop of size 1.
    prop->transform().SetLocalScale(Vector3::One() * size);
    switch (props) {
        case P::Trees:
            Piece(*prop, M::Cylinder, {0, 0.5f, 0}, {0.3f, 0.5f, 0.3f}, Color::Rgb(120, 80, 50));
            Piece(*prop, M::Cone, {0, 1.7f, 0}, {1.4f, 0.8f, 1.4f}, Color::Rgb(60, 130, 70));
            Piece(*prop, M::Cone, {0, 2.4f, 0}, {1.0f, 0.6f, 1.0f}, Color::Rgb(75, 150, 80));
            break;
        case P::Rocks:
            // The yaw depends on the size, so that neighbouring rocks don't all face the same way:
            // sizes 0.8, 1.05 and 1.3 turn it by 24, 31.5 and 39 degrees.
            Piece(*prop, M::Box, {0, 0.4f, 0}, {1.2f, 0.9f, 1.0f}, wall)
                ->transform()
                .SetLocalRotation(Platform::Quaternion::Euler(8, 30 * size, 5));
            Piece(*prop, M::Box, {0.4f, 1.1f, 0.1f}, {0.7f, 0.6f, 0.6f}, Shade(wall, 1.15f))
                ->transform()
                .SetLocalRotation(Platform::Quaternion::Euler(0, 50, 10));
            break;
        case P::Ice:
            Piece(*prop, M::Cone, {0, 1.0f, 0}, {0.7f, 1.0f, 0.7f}, Color::Rgb(170, 220, 255));
            Piece(*prop, M::Cone, {0.5f, 0.6f, 0.2f}, {0.4f, 0.6f, 0.4f},
                  Color::Rgb(210, 240, 255));
            break;
        case P::Spires:
            Piece(*prop, M::Cone, {0, 1.2f, 0}, {0.9f, 1.2f, 0.9f}, Color::Rgb(45, 35, 35));
            // The last argument turns lighting off, so the glowing part keeps its full colour
            // whatever the light does. The torch flames do the same.
            Piece(*prop, M::Ball, {0, 0.1f, 0.6f}, {0.6f, 0.15f, 0.5f}, Color::Rgb(255, 120, 30),
                  Platform::SurfacePattern::Plain, false);
            break;
        case P::Columns:
            // Height takes the size here and again from the prop's own scale, so larger columns
            // are also slimmer in proportion. The shaft reaches 2 * size in local units and the
            // cap, 0.2 thick and centred 0.1 higher, rests on it. At size 1.3 the shaft stands
            // 3.38 tall, at 0.8 only 1.28.
            Piece(*prop, M::Cylinder, {0, 1.0f * size, 0}, {0.6f, 1.0f * size, 0.6f},
                  Color::Rgb(215, 205, 180));
            Piece(*prop, M::Box, {0, 2.0f * size + 0.1f, 0}, {0.8f, 0.2f, 0.8f},
                  Color::Rgb(190, 180, 155));
            break;
        case P::Torches:
            Piece(*prop, M::Cylinder, {0, 0.8f, 0}, {0.2f, 0.8f, 0.2f}, Color::Rgb(70, 50, 40));
            Piece(*prop, M::Ball, {0, 1.75f, 0}, {0.45f, 0.6f, 0.45f}, Color::Rgb(255, 150, 40),
                  Platform::SurfacePattern::Plain, false);
            Piece(*prop, M::Ball, {0, 1.7f, 0}, {0.25f, 0.35f, 0.25f}, Color::Rgb(255, 240, 160),
                  Platform::SurfacePattern::Plain, false);
            Piece(*prop, M::Cone, {0.9f, 0.5f, 0}, {0.3f, 0.5f, 0.3f}, Color::Rgb(150, 140, 160));
            break;
    }
}

// The ground: the field inside low walls, a darker land outside them with the arena's props
// along both sides and across the far end.
void AddGround(GameObject& root, const ArenaTemplates::Arena& arena) {
    // The table holds the pattern as a plain int, written there from a SurfacePattern, so the cast
    // back gives the same value.
    const auto pattern = static_cast<Platform::SurfacePattern>(arena.mPattern);
    GameObject* ground = Child("Ground", root, Vector3::Zero());
    // With the current limits the field is 21.7 deep and its middle lies at z 2.65; the walls
    // below use the same two values.
    const float depth = kFieldFar - kFieldNear, mid = (kFieldFar + kFieldNear) * 0.5f;
    // The outer land lies 0.04 under the field's plane. At the same height the two surfaces would
    // flicker through each other where they overlap.
    Piece(*ground, Platform::MeshShape::Plane, {0, -0.14f, 6}, {8, 1, 8},
          Shade(arena.mGround, 0.72f), pattern);
    // The plane mesh is 10 units wide at scale 1, hence the factors: 5.4 * 0.2 = 1.08 gives a
    // width of 10.8, which is twice the half width, and 21.7 * 0.1 gives the full depth.
    Piece(*ground, Platform::MeshShape::Plane, {0, -0.1f, mid},
          {kFieldHalfWidth * 0.2f, 1, depth * 0.1f}, arena.mGround, pattern);
    // The walls: long low blocks with capstones, and corner posts.
    const float h = 0.45f;
    // A wall 0.5 thick is centred 0.25 outside the field, so its inner face falls exactly on
    // kFieldHalfWidth. It spans y -0.1, the height of the field's plane, to 0.35, where the
    // capstone begins; the capstone juts out 0.06 on both sides.
    for (float side : {-1.f, 1.f}) {
        Piece(*ground, Platform::MeshShape::Box,
              {side * (kFieldHalfWidth + 0.25f), h * 0.5f - 0.1f, mid}, {0.5f, h, depth + 0.5f},
              arena.mWall, Platform::SurfacePattern::Paving);
        Piece(*ground, Platform::MeshShape::Box, {side * (kFieldHalfWidth + 0.25f), h - 0.05f, mid},
              {0.62f, 0.1f, depth + 0.62f}, Shade(arena.mWall, 1.12f));
    }
    // The near and far walls are 11.8 long, reaching the outer faces of the side walls at x 5.9
    // and -5.9.
    for (float z : {kFieldNear - 0.25f, kFieldFar + 0.25f}) {
        Piece(*ground, Platform::MeshShape::Box, {0, h * 0.5f - 0.1f, z},
              {2 * kFieldHalfWidth + 1.f, h, 0.5f}, arena.mWall, Platform::SurfacePattern::Paving);
    }
    // The walls run into each other at the corners. The posts, wider than a wall and 0.2 higher
    // than the capstones, cover those joints.
    for (float side : {-1.f, 1.f})
        for (float z : {kFieldNear - 0.25f, kFieldFar + 0.25f})
            Piece(*ground, Platform::MeshShape::Box,
                  {side * (kFieldHalfWidth + 0.25f), h * 0.5f + 0.05f, z}, {0.8f, h + 0.3f, 0.8f},
                  Shade(arena.mWall, 0.9f));
    // Props: two rows along the sides, one row across the far end; sizes vary in a fixed way.
    for (int i = 0; i < 9; ++i) {
        // The left row runs from z -6.7 to 14.1 in steps of 2.6. The right row is shifted by 1.1
        // and steps outward on the other parity of i, so the two sides don't mirror each other.
        const float z = kFieldNear + 1.5f + static_cast<float>(i) * 2.6f;
        // Index arithmetic takes the place of random numbers, so an arena looks the same each time
        // it is built. The sizes cycle through 0.8, 1.05, 1.3 here and through 0.8, 1.3, 1.05 on
        // the right.
        const float size = 0.8f + 0.25f * static_cast<float>((i * 7) % 3);
        AddProp(*ground, arena.mProps,
                {-(kFieldHalfWidth + 1.6f + 0.5f * static_cast<float>(i % 2)), 0, z}, size,
                arena.mWall);
        AddProp(*ground, arena.mProps,
                {kFieldHalfWidth + 1.6f + 0.5f * static_cast<float>((i + 1) % 2), 0, z + 1.1f},
                0.8f + 0.25f * static_cast<float>((i * 5) % 3), arena.mWall);
    }
    // Seven props from x -7.5 to 7.5, set alternately 2 and 3 behind the far limit, in sizes 1.1,
    // 1.3 and 1.5.
    for (int i = 0; i < 7; ++i)
        AddProp(
            *ground, arena.mProps,
            {-7.5f + static_cast<float>(i) * 2.5f, 0, kFieldFar + 2.f + static_cast<float>(i % 2)},
            1.1f + 0.2f * static_cast<float>(i % 3), arena.mWall);
}

// A see-through unlit sphere for the merge's closing copies, hidden until a merge.
Platform::MeshRenderer* Glow(GameObject& root, const char* name) {
    GameObject* go = Child(name, root, Vector3::Zero());
    go->SetLayer(UnitTemplates::kUnitLayer);  // no receiver of the ground shadow
    go->transform().SetLocalScale(Vector3::One() * 0.9f);
    auto* mesh = go->AddComponent<Platform::MeshRenderer>();
    mesh->SetShape(Platform::MeshShape::Ball);
    mesh->SetLit(false);
    // Only the renderer is hidden and the object stays active, so whoever holds the returned mesh
    // can show it with SetVisible alone.
    mesh->SetVisible(false);
    return mesh;
}

// The tutorial's finger: a hand (palm, pointing finger, thumb and cuff) and the line of text;
// DragHint moves it while the floor shows it.
GameObject* AddDragHint(GameObject& root, Floor& floor) {
    using M = Platform::MeshShape;
    GameObject* finger = Child("Finger", root, Vector3::Zero());
    GameObject* hand = Child("Hand", *finger, Vector3::Zero());
    hand->transform().SetLocalRotation(
        Platform::Quaternion::Euler(35, 0, -15));  // across the view, finger down
    hand->transform().SetLocalScale(Vector3::One() * 1.9f);
    const Color skin = Color::Rgb(255, 255, 255), cuff = Color::Rgb(70, 150, 255);
    // Piece leaves the layer alone, so each part is moved to the unit layer here, which the shadow
    // projector is told to ignore as a receiver.
    for (Platform::MeshRenderer* mesh :
         {Piece(*hand, M::Ball, {0, 0.55f, 0}, {0.5f, 0.55f, 0.3f}, skin),
          Piece(*hand, M::Pill, {0, 0.12f, 0}, {0.15f, 0.22f, 0.15f}, skin),
          Piece(*hand, M::Pill, {-0.26f, 0.5f, 0.02f}, {0.13f, 0.14f, 0.13f}, skin),
          Piece(*hand, M::Cylinder, {0, 0.9f, 0}, {0.52f, 0.1f, 0.34f}, cuff)}) {
        mesh->gameObject().SetLayer(UnitTemplates::kUnitLayer);
    }
    hand->SetLayer(UnitTemplates::kUnitLayer);
    GameObject* label = Child("Label", *finger, Vector3::Zero());
    Platform::Canvas* canvas = Platform::UiFactory::CreateCanvas("Canvas", 0, &label->transform());
    canvas->SetRenderMode(Platform::CanvasRenderMode::WorldSpace);
    // The canvas is laid out in interface units and shrunk into the world: 330 by 40 at 0.024
    // comes to 7.92 by 0.96.
    canvas->transform().SetLocalScale(Vector3::One() * 0.024f);
    canvas->GetComponent<Platform::RectTransform>()->SetSizeDelta({330, 40});
    Platform::UiImage* back = Platform::UiFactory::CreateImage("Back", &canvas->transform(),
                                                               Color{0.08f, 0.07f, 0.15f, 0.8f});
    back->GetRectTransform()->SetSizeDelta({330, 40});
    Platform::Text* txt =
        Platform::UiFactory::CreateText("Txt", &canvas->transform(), DragHint::kText, 21);
    txt->GetRectTransform()->Stretch();
    txt->SetAlignment(Platform::TextAlign::Center);
    txt->SetColor(Color::White());
    // The hint sits on the finger root, above both the hand and the label, and gets pointers to
    // each so that it can move them separately.
    auto* hint = finger->AddComponent<DragHint>();
    hint->mFloor = &floor;
    hint->mHand = hand;
    hint->mLabel = label;
    // Hidden last, once the hint has its references; the floor holds this object as mFinger and
    // decides when to show it.
    finger->SetActive(false);
    return finger;
}

GameObject* BuildArena(const ArenaTemplates::Arena& arena, Transform* parent) {
    GameObject* root = GameObject::Create(std::string(arena.mName), parent);
    // Without a parent the arena's own root serves as the caster root, since the rig needs some
    // transform to look under.
    EnsureShadowRig(parent, parent ? *parent : root->transform());
    // Floor is added before the parts, because the steps below store their results in it and
    // AddDragHint takes a reference to it.
    auto* floor = root->AddComponent<Floor>();
    floor->FlyTxtBaseScale = EffectTemplates::kEarnTxtScale;

    AddGround(*root, arena);
    AddSlots(*root, arena.mGround);
    floor->mEnemyPoses = AddSpawnPoints(*root);

    // The fence between the sides while the player prepares: posts and two rails.
    GameObject* box = Child("Box", *root, Vector3(0, 0, 1.5f));
    const Color wood = Color::Rgb(150, 105, 60);
    // Posts at x -4.5 to 4.5, 1.5 apart; the 9.2 long rails therefore end within the outer posts'
    // width of 0.22.
    for (int i = 0; i < 7; ++i)
        Piece(*box, Platform::MeshShape::Box, {-4.5f + 1.5f * static_cast<float>(i), 0.4f, 0},
              {0.22f, 0.8f, 0.22f}, Shade(wood, 0.85f));
    Piece(*box, Platform::MeshShape::Box, {0, 0.55f, 0.05f}, {9.2f, 0.14f, 0.08f}, wood);
    Piece(*box, Platform::MeshShape::Box, {0, 0.25f, 0.05f}, {9.2f, 0.14f, 0.08f}, wood);
    floor->mBox = box;

    floor->mFinger = AddDragHint(*root, *floor);

    auto* merge = root->AddComponent<MergeFx>();
    merge->mFloor = floor;
    merge->mGhostA = Glow(*root, "MergeGhostA");
    merge->mGhostB = Glow(*root, "MergeGhostB");

    GameObject* win = Child("WinEffect", *root, Vector3(0, 2.5f, 3));
    for (int i = 0; i < 12; ++i) {
        // 0.5236 is a twelfth of a full turn in radians, so the bits form a closed ring, stretched
        // to 2.2 in x and 1.4 in z. The tripled angle makes the height wave three times around it:
        // bit 1 sits at +0.4 and bit 3 at -0.4.
        const float a = static_cast<float>(i) * 0.5236f;
        static constexpr Color kConfetti[] = {Color::Rgb(255, 210, 60), Color::Rgb(90, 200, 255),
                                              Color::Rgb(255, 110, 150), Color::Rgb(140, 230, 110)};
        Platform::MeshRenderer* bit =
            Piece(*win, Platform::MeshShape::Box,
                  {std::cos(a) * 2.2f, std::sin(a * 3.f) * 0.4f, std::sin(a) * 1.4f},
                  {0.3f, 0.3f, 0.08f}, kConfetti[i % 4]);
        bit->transform().SetLocalRotation(Platform::Quaternion::Euler(20.f * i, 37.f * i, 0));
    }
    auto* winFx = win->AddComponent<AnimationPlayer>();
    winFx->mLoop = false;
    winFx->mLength = 1.0f;
    winFx->mAmplitude = 0.5f;
    // Inactive until the win. The floor gets the player and not the object, and can reach the
    // object through it.
    win->SetActive(false);
    floor->mWinEffect = winFx;
    return root;
}

}  // namespace

const std::array<ArenaTemplates::Arena, 6>& ArenaTemplates::Arenas() {
    using P = Platform::SurfacePattern;
    // Static, because the builders made in Register keep references to these rows for as long as
    // they are registered. A row's name becomes both the end of its resource path and the name of
    // the arena's root.
    static const std::array<Arena, 6> arenas = {{
        {"Arena_Meadow", Color::Rgb(110, 170, 90), Color::Rgb(150, 150, 160),
         static_cast<int>(P::Grass), Props::Trees},
        {"Arena_Canyon", Color::Rgb(205, 150, 95), Color::Rgb(170, 90, 60),
         static_cast<int>(P::Grass), Props::Rocks},
        {"Arena_Glacier", Color::Rgb(200, 225, 240), Color::Rgb(240, 248, 255),
         static_cast<int>(P::Paving), Props::Ice},
        {"Arena_Volcano", Color::Rgb(95, 70, 65), Color::Rgb(50, 40, 40),
         static_cast<int>(P::Embers), Props::Spires},
        {"Arena_Ruins", Color::Rgb(175, 165, 140), Color::Rgb(130, 125, 110),
         static_cast<int>(P::Paving), Props::Columns},
        {"Arena_BossPit", Color::Rgb(85, 60, 100), Color::Rgb(40, 30, 50),
         static_cast<int>(P::Embers), Props::Torches},
    }};
    return arenas;
}

// Column 2 lies at x 0, so the row is centred only while that is the middle column. Row 0 is at z
// -2 and each further row is one spacing nearer to the player's end. The index must not be
// negative, as the remainder would then be negative too.
Vector3 ArenaTemplates::SlotPosition(int index) {
    int column = index % kSlotColumns;
    int row = index / kSlotColumns;
    return Vector3((static_cast<float>(column) - 2.f) * kSlotSpacing, 0.f,
                   -2.f - static_cast<float>(row) * kSlotSpacing);
}

// Same scheme as the slots but growing away from the player: column 1 in row 1 gives x -1.8 and z
// 6.6. More rows would have to stay short of kFieldFar, where the far wall begins.
Vector3 ArenaTemplates::SpawnPosition(int index) {
    int column = index % kSpawnColumns;
    int row = index / kSpawnColumns;
    return Vector3((static_cast<float>(column) - 2.f) * 1.8f, 0.f,
                   5.f + static_cast<float>(row) * 1.6f);
}

void ArenaTemplates::Register() {
    const std::string& folder = BattleRes::FloorFolder();
    // Iterating by reference is needed here: the lambda captures the table's row itself, which
    // outlives the loop. A copy made per pass would be gone by the time the builder runs.
    for (const Arena& arena : Arenas()) {
        Platform::Templates::Register(
            folder + "/" + std::string(arena.mName),
            [&arena](Transform* parent) { return BuildArena(arena, parent); });
    }
}

}  // namespace Pylon
