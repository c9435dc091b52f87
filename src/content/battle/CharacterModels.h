#pragma once

#include "platform/Math.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// The figures of the battle, built from the built-in meshes under a model object: a child "Rig"
// (the whole figure, posed by UnitLook) with the bones "Body", "Head", "ArmR", "ArmL", "LegL"
// and "LegR" that the motion turns. Each figure faces +z and stands on y = 0.
//
// Heroes: a little fighter whose tunic colour goes round the colour wheel with the level, who
// grows with it, carries one of five weapons (club, sword, axe, spear, staff: the level within
// its group of five) and wears more armour in each group of five levels (helmet, shoulder pads,
// shield, cape, plume), made of a metal that gets richer group by group.
// Enemies: five families (slime, goblin, skeleton, brute, imp) in turn over the enemy rows; each
// later grade of a family gets another shade, horns or spikes, armour and glowing eyes.
// Bosses: an enemy of the top grade, much larger, with a crown (odd kinds) or great horns.
// scripts/make-icons.py draws the hero pictures of the HEROES window from the same rules.
class CharacterModels {
public:
    CharacterModels() = delete;

    static constexpr int kWeapons = 5;   // levels per group; the weapon changes each level
    static constexpr int kFamilies = 5;  // enemy families, in turn over the rows

    enum class Weapon { Club = 0, Sword = 1, Axe = 2, Spear = 3, Staff = 4 };
    enum class Family { Slime = 0, Goblin = 1, Skeleton = 2, Brute = 3, Imp = 4 };

    // What tells the hero of `level` (1-based) apart.
    struct HeroSpec {
        Weapon mWeapon = Weapon::Club;
        int mArmour = 0;         // 0 none .. 5 every piece (helmet, pads, shield, cape, plume)
        float mSize = 1.f;       // uniform scale of the rig
        Platform::Color mTunic;  // the level's colour
        Platform::Color mMetal;  // helmet, pads, shield and blade
    };
    static HeroSpec Hero(int level);

    struct EnemySpec {
        Family mFamily = Family::Slime;
        int mGrade = 0;  // 0.. : horns or spikes from 2, armour from 4, glowing eyes from 6
        float mSize = 1.f;
        Platform::Color mSkin;  // the main colour
    };
    static EnemySpec Enemy(int kind);
    static EnemySpec Boss(int kind);

    // Build the rig under `model` and return it.
    static Platform::GameObject* BuildHero(Platform::GameObject& model, int level);
    static Platform::GameObject* BuildEnemy(Platform::GameObject& model, int kind);
    static Platform::GameObject* BuildBoss(Platform::GameObject& model, int kind);

    // Height of the figure's head top above its feet, before the rig's size.
    static constexpr float kHeroHeight = 1.25f;
    static float Height(Family family);
};

}  // namespace Pylon
