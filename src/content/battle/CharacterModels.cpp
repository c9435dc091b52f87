/*
 * Builds the battle's figures in two steps: a level or kind is turned into a small spec of shape,
 * size and colours, then a rig of named bones and coloured parts is assembled from it. The spec
 * functions depend on their argument alone and create no objects. A temporary Kit creates the
 * objects, and limbs come before whatever hangs on an arm, because arms are looked up by name.
 * Bosses take the enemies' path at the top grade and then get headgear. Part positions and sizes
 * describe an unsized figure; the scale of the rig's root enlarges them together.
 */
#include "content/battle/CharacterModels.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/MeshBuilder.h"
#include "platform/scene3d/MeshRenderer.h"

namespace Pylon {

using Platform::Color;
using Platform::GameObject;
using Platform::MeshShape;
using Platform::Transform;
using Platform::Vector3;

namespace {

// Six groups of five levels, one group for each entry of kMetals. Raising this needs more metals
// too, since the armour number indexes that table.
constexpr int kHeroLevels = 30;

constexpr Color kSkin = Color::Rgb(255, 210, 170);
constexpr Color kEye = Color::Rgb(25, 25, 40);
constexpr Color kMouth = Color::Rgb(150, 40, 50);
constexpr Color kCheek = Color::Rgb(255, 150, 150);
constexpr Color kHair = Color::Rgb(110, 70, 40);
constexpr Color kTrousers = Color::Rgb(60, 55, 80);
constexpr Color kWood = Color::Rgb(140, 90, 50);
constexpr Color kBone = Color::Rgb(235, 230, 210);
constexpr Color kGold = Color::Rgb(255, 205, 50);
constexpr Color kGlow = Color::Rgb(255, 60, 40);

// The metals of the six groups of five hero levels: iron, steel, bronze, gold, crystal, amethyst.
constexpr Color kMetals[] = {Color::Rgb(150, 155, 165), Color::Rgb(205, 215, 230),
                             Color::Rgb(205, 130, 65),  Color::Rgb(255, 200, 50),
                             Color::Rgb(130, 230, 255), Color::Rgb(190, 120, 255)};

// The families' base colours; later grades turn the hue a little.
constexpr Color kFamilySkins[] = {Color::Rgb(90, 200, 110), Color::Rgb(120, 170, 60),
                                  Color::Rgb(230, 225, 205), Color::Rgb(190, 90, 70),
                                  Color::Rgb(170, 70, 190)};

// UnitTemplates' colour wheel: a hue for `index` of `count`, washed by 1 - saturation.
Color Wheel(int index, int count, float saturation, float offset) {
    // The hue wraps at 1 and is spread over six sectors. For hero level 1 (index 0, offset 0.55) h
    // is 3.3 and x is 0.7, so case 3 gives green 0.7 and blue 1; a saturation of 0.7 then lifts
    // this to the light blue (0.3, 0.79, 1).
    float h = std::fmod(offset + static_cast<float>(index) / static_cast<float>(count), 1.f) * 6.f;
    float x = 1.f - std::fabs(std::fmod(h, 2.f) - 1.f);
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0:
            r = 1, g = x;
            break;
        case 1:
            r = x, g = 1;
            break;
        case 2:
            g = 1, b = x;
            break;
        case 3:
            g = x, b = 1;
            break;
        case 4:
            r = x, b = 1;
            break;
        default:
            r = 1, b = x;
            break;
    }
    float grey = 1.f - saturation;
    return {grey + r * saturation, grey + g * saturation, grey + b * saturation, 1.f};
}

// Factors above 1 brighten, so each channel stops at 1: steel's blue, 230 / 255 = 0.90, times the
// axe edge's 1.15 would be 1.04. Alpha is left as it was.
Color Scale(Color c, float k) {
    return {std::min(c.r * k, 1.f), std::min(c.g * k, 1.f), std::min(c.b * k, 1.f), c.a};
}

// The result is opaque whatever the alphas of the inputs. `t` is not clamped here, so callers keep
// it within 0 to 1, as Enemy does with its std::min.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.f};
}

// Bones and parts of one figure.
class Kit {
public:
    // The rig is a child of its own, so sizing it leaves the model object's transform alone. Each
    // Kit adds a new "Rig"; building twice under one model gives two of them.
    explicit Kit(GameObject& model) {
        mRig = GameObject::Create("Rig", &model.transform());
        mRig->SetLayer(model.Layer());
    }
    GameObject* Rig() const { return mRig; }
    Transform* Root() const { return &mRig->transform(); }

    // A bone is an empty object whose origin is the joint. Parts and child bones hang from it at
    // offsets, so turning the bone swings them about that point.
    Transform* Bone(const char* name, Transform* parent, Vector3 at) {
        GameObject* go = GameObject::Create(name, parent);
        go->SetLayer(mRig->Layer());
        go->transform().SetLocalPosition(at);
        return &go->transform();
    }

    // Adds one mesh to a bone, on the rig's layer like everything the kit creates. Unlit parts
    // show their plain colour, which suits glowing eyes, highlights and cheeks. A zero `euler`
    // leaves the new object's rotation untouched.
    Platform::MeshRenderer* Part(Transform* bone, MeshShape shape, Vector3 at, Vector3 scale,
                                 Color color, Vector3 euler = Vector3::Zero(), bool lit = true) {
        GameObject* go = GameObject::Create("Part", bone);
        go->SetLayer(mRig->Layer());
        go->transform().SetLocalPosition(at);
        go->transform().SetLocalScale(scale);
        if (euler.SqrLength() > 0.f)
            go->transform().SetLocalRotation(Platform::Quaternion::Euler(euler));
        auto* mesh = go->AddComponent<Platform::MeshRenderer>();
        mesh->SetShape(shape);
        mesh->SetColor(color);
        mesh->SetLit(lit);
        return mesh;
    }

private:
    // Not destroyed with the kit, which lives on the builder's stack; the rig stays under the
    // model after the build.
    GameObject* mRig;
};

// A face on the front of a head of radius `r` centred on the head bone's (0, cy, 0).
void Face(Kit& kit, Transform* head, float cy, float r, Color eye, bool cheeks, bool glowing) {
    // Puts the features close to the surface of a ball of radius r: an eye's centre at (0.4, 0.15,
    // 0.88) r is about 0.98 r from the middle, so part of it stands out of the head.
    const float z = r * 0.88f;
    for (float side : {-1.f, 1.f}) {
        kit.Part(head, MeshShape::Bead, {side * r * 0.4f, cy + r * 0.15f, z},
                 {r * 0.42f, r * 0.56f, r * 0.24f}, glowing ? kGlow : eye, Vector3::Zero(),
                 !glowing);
        // The highlight is shifted to the same side on both eyes, not mirrored, as if one light
        // caused both. Glowing eyes go without it.
        if (!glowing)
            kit.Part(head, MeshShape::Box,
                     {side * r * 0.4f - r * 0.08f, cy + r * 0.27f, z + r * 0.1f},
                     {r * 0.14f, r * 0.14f, r * 0.08f}, Color::White(), Vector3::Zero(), false);
        if (cheeks)
            kit.Part(head, MeshShape::Bead, {side * r * 0.6f, cy - r * 0.2f, r * 0.72f},
                     {r * 0.26f, r * 0.16f, r * 0.1f}, kCheek, Vector3::Zero(), false);
    }
    kit.Part(head, MeshShape::Box, {0, cy - r * 0.38f, r * 0.9f}, {r * 0.4f, r * 0.08f, r * 0.1f},
             kMouth);
}

// A weapon held in the hand at the end of `arm`, pointing up and forward.
void AddWeapon(Kit& kit, Transform* arm, CharacterModels::Weapon weapon, Color metal) {
    using W = CharacterModels::Weapon;
    // The grip sits at the height of the hand that Limbs makes, 0.3 below the shoulder. Weapon
    // parts are laid out upright along the grip's y axis, and this one rotation tilts them all. As
    // a child of the arm, the weapon follows its swing.
    Transform* grip = kit.Bone("Weapon", arm, {0, -0.3f, 0.04f});
    grip->SetLocalRotation(Platform::Quaternion::Euler(35, 0, 0));
    switch (weapon) {
        case W::Club:
            kit.Part(grip, MeshShape::Cylinder, {0, 0.16f, 0}, {0.07f, 0.2f, 0.07f}, kWood);
            kit.Part(grip, MeshShape::Bead, {0, 0.44f, 0}, {0.16f, 0.24f, 0.16f},
                     Scale(kWood, 0.8f));
            break;
        case W::Sword:
            kit.Part(grip, MeshShape::Box, {0, 0.02f, 0}, {0.05f, 0.07f, 0.05f}, kWood);
            kit.Part(grip, MeshShape::Box, {0, 0.1f, 0}, {0.26f, 0.045f, 0.07f}, kGold);
            kit.Part(grip, MeshShape::Box, {0, 0.42f, 0}, {0.09f, 0.56f, 0.03f}, metal);
            break;
        case W::Axe:
            kit.Part(grip, MeshShape::Cylinder, {0, 0.24f, 0}, {0.055f, 0.3f, 0.055f}, kWood);
            kit.Part(grip, MeshShape::Box, {0, 0.46f, 0.1f}, {0.05f, 0.22f, 0.22f}, metal);
            kit.Part(grip, MeshShape::Box, {0, 0.46f, 0.21f}, {0.04f, 0.3f, 0.04f},
                     Scale(metal, 1.15f));
            break;
        case W::Spear:
            kit.Part(grip, MeshShape::Cylinder, {0, 0.26f, 0}, {0.045f, 0.5f, 0.045f}, kWood);
            kit.Part(grip, MeshShape::Cone, {0, 0.86f, 0}, {0.1f, 0.1f, 0.1f}, metal);
            break;
        case W::Staff:
            kit.Part(grip, MeshShape::Cylinder, {0, 0.26f, 0}, {0.05f, 0.44f, 0.05f}, kWood);
            kit.Part(grip, MeshShape::Bead, {0, 0.78f, 0}, {0.2f, 0.2f, 0.2f}, Scale(metal, 1.1f),
                     Vector3::Zero(), false);
            break;
    }
}

// Arms: a sleeve of `sleeve` colour ending in a hand of `hand` colour; legs below the body bone.
void Limbs(Kit& kit, Transform* body, float shoulderY, float shoulderX, Color sleeve, Color hand,
           Color legs, float legX, float legLength) {
    // The bone names made here are the ones the builders later pass to Find, so renaming them
    // breaks the shield and the weapons.
    for (float side : {1.f, -1.f}) {
        Transform* arm =
            kit.Bone(side > 0 ? "ArmR" : "ArmL", body, {side * shoulderX, shoulderY, 0});
        kit.Part(arm, MeshShape::Bead, {0, -0.14f, 0}, {0.14f, 0.32f, 0.14f}, sleeve);
        kit.Part(arm, MeshShape::Bead, {0, -0.3f, 0.02f}, {0.14f, 0.14f, 0.14f}, hand);
        // Legs hang from the root, not the body, so leaning or turning the body leaves them
        // standing. The hip is legLength above the ground and the foot's centre is legLength -
        // 0.04 below it, so a foot 0.08 high rests on y = 0 for every leg length.
        Transform* leg =
            kit.Bone(side > 0 ? "LegR" : "LegL", kit.Root(), {side * legX, legLength, 0});
        kit.Part(leg, MeshShape::Bead, {0, -legLength * 0.5f, 0}, {0.19f, legLength + 0.04f, 0.2f},
                 legs);
        kit.Part(leg, MeshShape::Box, {0, -legLength + 0.04f, 0.05f}, {0.18f, 0.08f, 0.26f},
                 Scale(legs, 0.7f));
    }
}

}  // namespace

// Weapon and armour are the remainder and quotient of the level counted from 0. Level 23 gives 22:
// weapon 2 (axe), armour 4 (everything but the plume), size 1.94 and the crystal metal. The clamp
// keeps the armour within 0 to 5 and so the index within kMetals; levels above 30 look like 30,
// apart from the cape's hue.
CharacterModels::HeroSpec CharacterModels::Hero(int level) {
    const int l = std::clamp(level, 1, kHeroLevels);
    HeroSpec spec;
    spec.mWeapon = static_cast<Weapon>((l - 1) % kWeapons);
    spec.mArmour = (l - 1) / kWeapons;
    spec.mSize = 1.5f + 0.02f * static_cast<float>(l - 1);
    spec.mTunic = Wheel(l - 1, kHeroLevels, 0.7f, 0.55f);
    spec.mMetal = kMetals[static_cast<size_t>(spec.mArmour)];
    return spec;
}

// Kinds below 1 count as 1. Kind 13 gives 12: family 2 (skeleton), grade 2 and size 1.606. Size
// stops growing at kind 40, at 1.93, while the grade keeps rising with the kind.
CharacterModels::EnemySpec CharacterModels::Enemy(int kind) {
    const int k = std::max(kind, 1);
    EnemySpec spec;
    spec.mFamily = static_cast<Family>((k - 1) % kFamilies);
    spec.mGrade = (k - 1) / kFamilies;
    spec.mSize = 1.45f + 0.012f * static_cast<float>(std::min(k, 40));
    const Color base = kFamilySkins[static_cast<size_t>(spec.mFamily)];
    // Each grade darkens the family's colour towards a deeper, warmer shade.
    const Color deep = Mix(base, Color::Rgb(120, 30, 60), 0.6f);
    // The shade is fully reached at grade 7, kind 36, and stays there. As `deep` is itself 60% of
    // the way to the dark red, the family's own colour still shows at the end.
    spec.mSkin = Mix(base, deep, std::min(static_cast<float>(spec.mGrade) / 7.f, 1.f));
    return spec;
}

CharacterModels::EnemySpec CharacterModels::Boss(int kind) {
    const int k = std::max(kind, 1);
    // The argument runs from 36 to 40, which is grade 7 of each family in turn, so boss kinds 1 to
    // 5 are slime, goblin, skeleton, brute and imp, and kind 6 is a slime again.
    EnemySpec spec = Enemy(35 + (k - 1) % kFamilies + 1);
    spec.mGrade = 7;
    spec.mSize = 2.8f;
    // Ten hues over five families: kinds 1 and 6 share a family but sit half a wheel apart. Mixing
    // in less than half of the hue keeps the family's colour the stronger one.
    spec.mSkin =
        Mix(kFamilySkins[static_cast<size_t>(spec.mFamily)], Wheel(k - 1, 10, 0.9f, 0.75f), 0.45f);
    return spec;
}

// Armour pieces add up: each threshold below keeps the earlier ones, so level 16 (armour 3) has
// helmet, pads and shield. The metal changes on all of them at once with the group.
GameObject* CharacterModels::BuildHero(GameObject& model, int level) {
    const HeroSpec spec = Hero(level);
    Kit kit(model);
    kit.Root()->SetLocalScale(Vector3::One() * spec.mSize);
    Transform* body = kit.Bone("Body", kit.Root(), {0, 0.32f, 0});
    kit.Part(body, MeshShape::Pill, {0, 0.26f, 0}, {0.46f, 0.24f, 0.38f}, spec.mTunic);
    kit.Part(body, MeshShape::Box, {0, 0.1f, 0}, {0.46f, 0.07f, 0.38f}, Scale(kWood, 0.7f));
    kit.Part(body, MeshShape::Box, {0, 0.1f, 0.2f}, {0.08f, 0.07f, 0.02f}, kGold);
    Limbs(kit, body, 0.44f, 0.29f, Scale(spec.mTunic, 0.85f), kSkin, kTrousers, 0.12f, 0.32f);

    Transform* head = kit.Bone("Head", body, {0, 0.55f, 0});
    constexpr float r = 0.23f;
    kit.Part(head, MeshShape::Ball, {0, r, 0}, Vector3::One() * (2 * r), kSkin);
    Face(kit, head, r, r, kEye, true, false);
    if (spec.mArmour >= 1) {
        // The helmet takes the place of the hair instead of covering it, and is a little wider
        // than the head, 2.1 r against 2 r.
        kit.Part(head, MeshShape::Ball, {0, r * 1.3f, -0.02f}, {2.1f * r, 1.3f * r, 2.1f * r},
                 spec.mMetal);
    } else {
        kit.Part(head, MeshShape::Ball, {0, r * 1.35f, -0.03f}, {2.05f * r, 1.2f * r, 2.05f * r},
                 kHair);
    }
    if (spec.mArmour >= 2) {
        for (float side : {-1.f, 1.f})
            kit.Part(body, MeshShape::Bead, {side * 0.27f, 0.47f, 0}, {0.22f, 0.13f, 0.22f},
                     spec.mMetal);
    }
    if (spec.mArmour >= 3) {
        // Limbs must have run by now, as it creates this bone. Hanging the shield on the arm
        // instead of the body makes it move with the arm.
        Transform* arm = body->Find("ArmL");
        kit.Part(arm, MeshShape::Bead, {-0.06f, -0.2f, 0.1f}, {0.4f, 0.4f, 0.05f}, spec.mMetal,
                 Vector3::Zero());
        kit.Part(arm, MeshShape::Box, {-0.06f, -0.2f, 0.13f}, {0.08f, 0.08f, 0.04f}, kGold);
    }
    // The cape's index is 16 steps of 30 ahead of the tunic's, just over half the wheel, so the
    // two colours contrast. Wheel wraps it: level 30 gives index 45, hue 0.05.
    if (spec.mArmour >= 4)
        kit.Part(body, MeshShape::Box, {0, 0.18f, -0.2f}, {0.44f, 0.58f, 0.03f},
                 Scale(Wheel(level + 15, kHeroLevels, 0.8f, 0.55f), 0.8f), {-10, 0, 0});
    if (spec.mArmour >= 5)
        kit.Part(head, MeshShape::Bead, {0, r * 2.45f, -0.04f}, {0.08f, 0.24f, 0.34f},
                 Scale(spec.mTunic, 1.1f));
    AddWeapon(kit, body->Find("ArmR"), spec.mWeapon, spec.mMetal);
    return kit.Rig();
}

namespace {

// Builds everything of an enemy except a boss's headgear. Each family creates the "Body" bone and
// a "Head" bone inside it, which BuildBoss looks up by path; a new family must do the same.
void BuildFamily(Kit& kit, const CharacterModels::EnemySpec& spec) {
    using F = CharacterModels::Family;
    // With five families per grade, horns begin at kind 11, armour at 21 and glowing eyes at 31.
    // Bosses are grade 7 and have all three.
    const bool horns = spec.mGrade >= 2, armour = spec.mGrade >= 4, glowing = spec.mGrade >= 6;
    const Color skin = spec.mSkin;
    const Color dark = Scale(skin, 0.6f);
    const Color iron = Color::Rgb(110, 110, 125);
    switch (spec.mFamily) {
        case F::Slime: {
            // The slime is the one family without arm and leg bones, so code that looks them up
            // must cope with finding none.
            Transform* body = kit.Bone("Body", kit.Root(), {0, 0, 0});
            kit.Part(body, MeshShape::Ball, {0, 0.36f, 0}, {0.92f, 0.72f, 0.92f}, skin);
            kit.Part(body, MeshShape::Bead, {0.2f, 0.58f, 0.22f}, {0.14f, 0.1f, 0.1f},
                     Scale(skin, 1.35f), Vector3::Zero(), false);
            // There is no separate head mesh here: this bone carries the face on the front of the
            // body ball, and a boss's crown or horns.
            Transform* head = kit.Bone("Head", body, {0, 0.3f, 0});
            Face(kit, head, 0.12f, 0.4f, kEye, false, glowing);
            if (horns)
                for (int i = -1; i <= 1; ++i)
                    kit.Part(body, MeshShape::Cone, {i * 0.2f, 0.72f, -0.05f}, {0.12f, 0.1f, 0.12f},
                             dark, {0, 0, -i * 20.f});
            if (armour)
                kit.Part(body, MeshShape::Cylinder, {0, 0.2f, 0}, {0.96f, 0.05f, 0.96f}, iron);
            break;
        }
        case F::Goblin:
        case F::Skeleton: {
            const bool bones = spec.mFamily == F::Skeleton;
            const Color cloth = bones ? Color::Rgb(80, 70, 90) : Color::Rgb(120, 80, 50);
            Transform* body = kit.Bone("Body", kit.Root(), {0, 0.3f, 0});
            // The head and arms are children of the body and lean with it; the legs hang from the
            // root and stay upright.
            body->SetLocalRotation(Platform::Quaternion::Euler(12, 0, 0));  // hunched
            if (bones) {
                kit.Part(body, MeshShape::Box, {0, 0.24f, 0}, {0.34f, 0.34f, 0.2f}, skin);
                for (int i = 0; i < 3; ++i)
                    kit.Part(body, MeshShape::Box, {0, 0.14f + i * 0.1f, 0.06f},
                             {0.4f, 0.04f, 0.16f}, Scale(skin, 0.85f));
            } else {
                kit.Part(body, MeshShape::Pill, {0, 0.22f, 0}, {0.42f, 0.2f, 0.34f}, cloth);
            }
            Limbs(kit, body, 0.38f, 0.24f, bones ? skin : skin, skin, bones ? skin : cloth, 0.1f,
                  0.3f);
            Transform* head = kit.Bone("Head", body, {0, 0.46f, 0});
            const float r = bones ? 0.22f : 0.24f;
            kit.Part(head, MeshShape::Ball, {0, r, 0}, Vector3::One() * (2 * r), skin);
            Face(kit, head, r, r, bones ? Color::Black() : Color::Rgb(250, 220, 40), false,
                 glowing);
            if (!bones)
                for (float side : {-1.f, 1.f})
                    kit.Part(head, MeshShape::Cone, {side * r * 1.15f, r * 1.15f, 0},
                             {0.1f, 0.14f, 0.06f}, skin, {0, 0, -side * 70.f});
            // The negative angle about z tips each cone away from the middle, to +x on the right
            // and -x on the left. The other horns and the ears use the same sign.
            if (horns)
                for (float side : {-1.f, 1.f})
                    kit.Part(head, MeshShape::Cone, {side * r * 0.5f, r * 1.9f, 0},
                             {0.08f, 0.1f, 0.08f}, kBone, {0, 0, -side * 20.f});
            if (armour)
                kit.Part(head, MeshShape::Ball, {0, r * 1.35f, 0}, {2.1f * r, 1.1f * r, 2.1f * r},
                         iron);
            Transform* grip = kit.Bone("Weapon", body->Find("ArmR"), {0, -0.3f, 0.04f});
            grip->SetLocalRotation(Platform::Quaternion::Euler(35, 0, 0));
            kit.Part(grip, MeshShape::Box, {0, 0.22f, 0}, {0.06f, 0.34f, 0.025f},
                     bones ? Color::Rgb(160, 120, 90) : iron);
            break;
        }
        case F::Brute: {
            Transform* body = kit.Bone("Body", kit.Root(), {0, 0.32f, 0});
            kit.Part(body, MeshShape::Box, {0, 0.32f, 0}, {0.72f, 0.56f, 0.5f}, skin);
            kit.Part(body, MeshShape::Box, {0, 0.06f, 0}, {0.74f, 0.14f, 0.52f},
                     Color::Rgb(90, 60, 40));
            Limbs(kit, body, 0.5f, 0.44f, skin, dark, Scale(skin, 0.75f), 0.18f, 0.32f);
            Transform* head = kit.Bone("Head", body, {0, 0.6f, 0.05f});
            kit.Part(head, MeshShape::Box, {0, 0.14f, 0}, {0.36f, 0.3f, 0.34f}, skin);
            // The radius is chosen for a box, not a ball: 0.19 * 0.88 puts the eyes at z = 0.167,
            // close to half the head's depth of 0.34.
            Face(kit, head, 0.16f, 0.19f, kEye, false, glowing);
            for (float side : {-1.f, 1.f})
                kit.Part(head, MeshShape::Cone, {side * 0.1f, 0.06f, 0.18f}, {0.06f, 0.05f, 0.06f},
                         kBone);
            if (horns)
                for (float side : {-1.f, 1.f})
                    kit.Part(head, MeshShape::Cone, {side * 0.2f, 0.34f, 0}, {0.1f, 0.12f, 0.1f},
                             kBone, {0, 0, -side * 35.f});
            if (armour)
                for (float side : {-1.f, 1.f})
                    kit.Part(body, MeshShape::Ball, {side * 0.42f, 0.58f, 0}, {0.3f, 0.2f, 0.3f},
                             iron);
            Transform* grip = kit.Bone("Weapon", body->Find("ArmR"), {0, -0.3f, 0.04f});
            grip->SetLocalRotation(Platform::Quaternion::Euler(35, 0, 0));
            kit.Part(grip, MeshShape::Cylinder, {0, 0.18f, 0}, {0.08f, 0.22f, 0.08f}, kWood);
            kit.Part(grip, MeshShape::Pill, {0, 0.5f, 0}, {0.2f, 0.16f, 0.2f}, Scale(kWood, 0.75f));
            break;
        }
        case F::Imp: {
            Transform* body = kit.Bone("Body", kit.Root(), {0, 0.4f, 0});
            kit.Part(body, MeshShape::Ball, {0, 0.22f, 0}, {0.5f, 0.56f, 0.46f}, skin);
            for (float side : {-1.f, 1.f}) {
                // The wings carry the arms' bone names, so motion that turns the arms moves the
                // wings. The imp therefore has no hands and holds no weapon.
                Transform* wing =
                    kit.Bone(side > 0 ? "ArmR" : "ArmL", body, {side * 0.22f, 0.34f, -0.12f});
                kit.Part(wing, MeshShape::Box, {side * 0.24f, 0.05f, 0}, {0.46f, 0.3f, 0.025f},
                         dark, {0, -side * 25.f, side * 20.f});
                Transform* leg =
                    kit.Bone(side > 0 ? "LegR" : "LegL", kit.Root(), {side * 0.1f, 0.24f, 0});
                kit.Part(leg, MeshShape::Bead, {0, -0.08f, 0}, {0.12f, 0.2f, 0.12f}, dark);
            }
            Transform* head = kit.Bone("Head", body, {0, 0.44f, 0});
            constexpr float r = 0.2f;
            kit.Part(head, MeshShape::Ball, {0, r, 0}, Vector3::One() * (2 * r), skin);
            Face(kit, head, r, r, Color::Rgb(255, 230, 60), false, glowing);
            // The imp has small horns from its first grade; grade 2 makes them taller, from 0.08
            // to 0.14, where other families gain theirs.
            for (float side : {-1.f, 1.f})
                kit.Part(head, MeshShape::Cone, {side * r * 0.6f, r * 1.9f, 0},
                         {0.08f, horns ? 0.14f : 0.08f, 0.08f}, kBone, {0, 0, -side * 25.f});
            kit.Part(body, MeshShape::Cone, {0, 0.02f, -0.3f}, {0.06f, 0.16f, 0.06f}, dark,
                     {-60, 0, 0});
            if (armour)
                kit.Part(body, MeshShape::Cylinder, {0, 0.16f, 0}, {0.54f, 0.05f, 0.5f}, iron);
            break;
        }
    }
}

}  // namespace

// Kept by hand beside the shapes in BuildFamily, so a change there may need one here. Callers
// multiply by the spec's size: a goblin of kind 2 is 1.15 * 1.474, about 1.7 high. Boss headgear
// is not counted.
float CharacterModels::Height(Family family) {
    switch (family) {
        case Family::Slime:
            return 0.8f;
        case Family::Goblin:
            return 1.15f;
        case Family::Skeleton:
            return 1.1f;
        case Family::Brute:
            return 1.3f;
        case Family::Imp:
            return 1.3f;
    }
    // Reached for a value outside the enumerators, since each named family has returned above.
    return 1.2f;
}

GameObject* CharacterModels::BuildEnemy(GameObject& model, int kind) {
    const EnemySpec spec = Enemy(kind);
    Kit kit(model);
    kit.Root()->SetLocalScale(Vector3::One() * spec.mSize);
    BuildFamily(kit, spec);
    return kit.Rig();
}

GameObject* CharacterModels::BuildBoss(GameObject& model, int kind) {
    const EnemySpec spec = Boss(kind);
    Kit kit(model);
    kit.Root()->SetLocalScale(Vector3::One() * spec.mSize);
    BuildFamily(kit, spec);
    Transform* head = kit.Root()->Find("Body/Head");
    Transform* top = head ? head : kit.Root();
    // Measured from the Head bone, which sits differently in each family. The goblin's head ball
    // ends at 2 * 0.24 = 0.48, so 0.5 rests on top of it.
    const float y = spec.mFamily == Family::Slime   ? 0.62f
                    : spec.mFamily == Family::Brute ? 0.36f
                                                    : 0.5f;
    // Kinds five apart share a family but differ in parity, so one has the crown and the other the
    // horns; together with the ten hues, the looks repeat after ten kinds.
    if (kind % 2 == 1) {
        // A crown: a gold band with five points and a red stone.
        kit.Part(top, MeshShape::Cylinder, {0, y, 0}, {0.34f, 0.05f, 0.34f}, kGold);
        for (int i = 0; i < 5; ++i) {
            // The step is a fifth of a full turn in radians. The first point, at angle 0, lies
            // towards +z, right above the red stone on the front.
            const float a = static_cast<float>(i) * 1.2566f;
            kit.Part(top, MeshShape::Cone, {std::sin(a) * 0.14f, y + 0.1f, std::cos(a) * 0.14f},
                     {0.08f, 0.06f, 0.08f}, kGold);
        }
        kit.Part(top, MeshShape::Bead, {0, y + 0.02f, 0.17f}, {0.06f, 0.06f, 0.03f}, kGlow,
                 Vector3::Zero(), false);
    } else {
        // Great horns curving out and up.
        for (float side : {-1.f, 1.f}) {
            // Two straight cones per side suggest the curve: the lower one leans 60 degrees
            // outwards, the next starts further out and higher and leans just 10.
            kit.Part(top, MeshShape::Cone, {side * 0.22f, y, 0}, {0.12f, 0.12f, 0.12f}, kBone,
                     {0, 0, -side * 60.f});
            kit.Part(top, MeshShape::Cone, {side * 0.36f, y + 0.14f, 0}, {0.08f, 0.1f, 0.08f},
                     kBone, {0, 0, -side * 10.f});
        }
    }
    return kit.Rig();
}

}  // namespace Pylon
