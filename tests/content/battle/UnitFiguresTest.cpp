#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "battle/BattleRes.h"
#include "battle/units/Enemy.h"
#include "battle/units/Hero.h"
#include "content/Content.h"
#include "content/battle/CharacterModels.h"
#include "content/battle/DamageTxtMotion.h"
#include "content/battle/UnitLook.h"
#include "content/battle/UnitTemplates.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/render/MeshBuilder.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "presentation/ObjectPool.h"
#include "presentation/SoundMgr.h"
#include "support/HeadlessFixture.h"

namespace PylonTest {
namespace {

using Pylon::CharacterModels;
using Pylon::UnitTemplates;

class UnitFiguresTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Platform::Templates::Clear();
        Pylon::Content::RegisterAll();
        Tandem::ObjectPool::DestroyInstance();
        Tandem::ObjectPool::Instance().Init();
    }
    void TearDown() override {
        Tandem::ObjectPool::DestroyInstance();
        HeadlessFixture::TearDown();
        Platform::Templates::Clear();
    }
    static Platform::GameObject* Make(const std::string& folder, const std::string& name) {
        return Tandem::ObjectPool::Instance().Get(folder, name, nullptr, true);
    }
    // A level-3 enemy from the pool with `hp` hit points, standing, two frames on.
    Pylon::Enemy* StandingEnemy(int hp) {
        Platform::GameObject* go =
            Make(Pylon::BattleRes::EnemyFolder(), UnitTemplates::Name("Enemy", 3));
        if (!go) return nullptr;
        auto* enemy = go->GetComponent<Pylon::Enemy>();
        enemy->SetData(nullptr, hp, 3, false);
        enemy->ChangeState(Pylon::AgentState::None);
        Frames(2);
        return enemy;
    }
    // Triangles of the figure under the unit's "Model" (what the overlay labels).
    static int Triangles(Platform::GameObject& unit) {
        int sum = 0;
        Platform::Transform* model = unit.transform().Find("Model");
        if (!model) return 0;
        for (auto* mesh : model->gameObject().GetComponentsInChildren<Platform::MeshRenderer>(true))
            sum += Platform::MeshBuilder::TriangleCount(mesh->Shape());
        return sum;
    }
};

// Every hero level is a figure of its own (weapon, armour, colour and size together), grows
// with the level, and stays under the overlay's red line of 2000 triangles; so do enemies and
// bosses, which are larger still.
TEST_F(UnitFiguresTest, EveryLevelIsItsOwnCheapFigure) {
    std::set<std::tuple<int, int, float, float>> seen;
    float lastSize = 0.f;
    for (int level = 1; level <= UnitTemplates::kHeroLevels; ++level) {
        SCOPED_TRACE(level);
        const CharacterModels::HeroSpec spec = CharacterModels::Hero(level);
        EXPECT_GT(spec.mSize, lastSize) << "each level a little larger";
        lastSize = spec.mSize;
        seen.insert({static_cast<int>(spec.mWeapon), spec.mArmour, spec.mTunic.r, spec.mTunic.g});
        Platform::GameObject* unit =
            Make(Pylon::BattleRes::HeroFolder(), UnitTemplates::Name("Hero", level));
        ASSERT_NE(unit, nullptr);
        const int triangles = Triangles(*unit);
        EXPECT_GT(triangles, 500) << "a figure, not a block";
        EXPECT_LT(triangles, 2000);
        EXPECT_NE(unit->transform().Find("Model/Rig/Body/Head"), nullptr);
        EXPECT_NE(unit->transform().Find("Model/Rig/Body/ArmR/Weapon"), nullptr)
            << "a weapon in hand";
        EXPECT_NE(unit->transform().Find("Badge"), nullptr);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(UnitTemplates::kHeroLevels));
    EXPECT_EQ(CharacterModels::Hero(1).mArmour, 0);
    EXPECT_EQ(CharacterModels::Hero(30).mArmour, 5);

    std::set<int> families;
    for (int kind = 1; kind <= UnitTemplates::kEnemyKinds; ++kind) {
        SCOPED_TRACE(kind);
        families.insert(static_cast<int>(CharacterModels::Enemy(kind).mFamily));
        Platform::GameObject* unit =
            Make(Pylon::BattleRes::EnemyFolder(), UnitTemplates::Name("Enemy", kind));
        ASSERT_NE(unit, nullptr);
        EXPECT_LT(Triangles(*unit), 2000);
        EXPECT_EQ(unit->transform().Find("Badge"), nullptr);
        EXPECT_EQ(unit->transform().Find("BossBanner"), nullptr);
    }
    EXPECT_EQ(families.size(), static_cast<size_t>(CharacterModels::kFamilies));
    for (int kind = 1; kind <= UnitTemplates::kBossKinds; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_GT(CharacterModels::Boss(kind).mSize, CharacterModels::Enemy(40).mSize * 1.4f);
        Platform::GameObject* unit =
            Make(Pylon::BattleRes::EnemyFolder(), UnitTemplates::Name("Boss", kind));
        ASSERT_NE(unit, nullptr);
        EXPECT_LT(Triangles(*unit), 2000);
        EXPECT_NE(unit->transform().Find("BossBanner"), nullptr);
    }
}

// The look follows the unit: a hit flashes it and throws up a damage number from the pool; a
// death shrinks the figure away inside a burst; back from the pool it stands whole again.
TEST_F(UnitFiguresTest, HitsFlashAndDeathsBurst) {
    Pylon::Enemy* enemy = StandingEnemy(20);
    ASSERT_NE(enemy, nullptr);
    Platform::GameObject* go = &enemy->gameObject();
    auto* look = go->GetComponent<Pylon::UnitLook>();
    ASSERT_NE(look, nullptr);
    EXPECT_FLOAT_EQ(look->FlashAmount(), 0.f);

    enemy->mCurHP = 12;
    Frames(1);
    EXPECT_GT(look->FlashAmount(), 0.5f) << "struck: white";
    Frames(30);
    EXPECT_FLOAT_EQ(look->FlashAmount(), 0.f) << "and back to its colours";

    enemy->mCurHP = 0;
    enemy->ChangeState(Pylon::AgentState::Fly);
    Frames(30);
    EXPECT_FLOAT_EQ(look->DeathAmount(), 1.f);
    Platform::Transform* rig = go->transform().Find("Model/Rig");
    ASSERT_NE(rig, nullptr);
    EXPECT_FALSE(rig->gameObject().ActiveSelf()) << "the figure is gone, the burst plays";

    Tandem::ObjectPool::Instance().Recycle(go, true);
    Platform::GameObject* again =
        Make(Pylon::BattleRes::EnemyFolder(), UnitTemplates::Name("Enemy", 3));
    ASSERT_EQ(again, go) << "the pool hands the same unit out again";
    EXPECT_FLOAT_EQ(look->DeathAmount(), 0.f);
    EXPECT_TRUE(rig->gameObject().ActiveSelf());
}

// A unit struck again and again throws up one number per short while, carrying every hit
// since the last one; the last blow shows at once.
TEST_F(UnitFiguresTest, QuickHitsRiseAsOneNumberAndTheLastBlowAtOnce) {
    Pylon::Enemy* enemy = StandingEnemy(100);
    ASSERT_NE(enemy, nullptr);
    const int before = Pylon::DamageTxtMotion::LiveCount();
    auto shown = [&] {
        std::vector<std::string> labels;
        for (auto* motion : Platform::Scene::Active().FindObjectsOfType<Pylon::DamageTxtMotion>()) {
            labels.push_back(motion->mText.Get()->GetText());
        }
        return labels;
    };
    enemy->mCurHP = 90;
    Frames(1);
    EXPECT_EQ(Pylon::DamageTxtMotion::LiveCount(), before + 1);
    enemy->mCurHP = 85;
    Frames(1);
    enemy->mCurHP = 80;
    Frames(1);
    EXPECT_EQ(Pylon::DamageTxtMotion::LiveCount(), before + 1) << "the next hits wait";
    Frames(20);  // past the gap
    EXPECT_EQ(Pylon::DamageTxtMotion::LiveCount(), before + 2);
    std::vector<std::string> labels = shown();
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "-10"), 2) << "5 + 5 rise together";

    enemy->mCurHP = 70;
    Frames(1);
    enemy->mCurHP = 0;
    enemy->ChangeState(Pylon::AgentState::Fly);
    Frames(1);
    labels = shown();
    EXPECT_NE(std::find(labels.begin(), labels.end(), "-80"), labels.end())
        << "the last blow does not wait, and brings the waiting 10 along";
}

// Damage numbers are written in the player's notation: late hits run to millions.
TEST_F(UnitFiguresTest, DamageNumbersReadInShortForm) {
    Tandem::ObjectPool& pool = Tandem::ObjectPool::Instance();
    Platform::GameObject* txt =
        pool.Get(Pylon::BattleRes::kParticle, Pylon::DamageTxtMotion::kTemplate, nullptr, true);
    ASSERT_NE(txt, nullptr);
    auto* motion = txt->GetComponent<Pylon::DamageTxtMotion>();
    ASSERT_NE(motion, nullptr);
    ASSERT_NE(motion->mText.Get(), nullptr);
    const std::pair<int, const char*> cases[] = {{7, "-7"}, {999, "-999"}, {1835202, "-1.84M"}};
    for (const auto& [amount, shown] : cases) {
        motion->Show(amount, true);
        EXPECT_EQ(motion->mText.Get()->GetText(), shown);
        EXPECT_EQ(motion->mShadow.Get()->GetText(), shown) << "the edge matches the number";
    }
}

// A run that draws no frame keeps only the sounds of the look: a hit is heard but neither
// flashes nor throws up a number, a death is heard but the figure is not shrunk or hidden.
TEST_F(UnitFiguresTest, WithoutFramesOnlyTheSoundsRemain) {
    Platform::Application::Get().SetDrawsFrames(false);
    Tandem::SoundMgr* sound = Tandem::SoundMgr::Instance();
    Pylon::Enemy* enemy = StandingEnemy(20);
    ASSERT_NE(enemy, nullptr);
    Platform::GameObject* go = &enemy->gameObject();
    auto* look = go->GetComponent<Pylon::UnitLook>();
    ASSERT_NE(look, nullptr);
    Platform::Transform* rig = go->transform().Find("Model/Rig");
    ASSERT_NE(rig, nullptr);
    const Platform::Quaternion pose = rig->LocalRotation();
    const int heard = sound->SoundsLetThrough();
    // One damage number waits in the pool, where a drawn hit would take it from.
    Tandem::ObjectPool& pool = Tandem::ObjectPool::Instance();
    Platform::GameObject* txt =
        pool.Get(Pylon::BattleRes::kParticle, Pylon::DamageTxtMotion::kTemplate, nullptr, true);
    ASSERT_NE(txt, nullptr);
    const std::string txtKey = txt->Name();
    pool.Recycle(txt, true);
    ASSERT_EQ(pool.IdleCount(txtKey), 1);

    enemy->mCurHP = 12;
    Frames(1);
    EXPECT_EQ(sound->SoundsLetThrough(), heard + 1) << "the hit is heard";
    EXPECT_FLOAT_EQ(look->FlashAmount(), 0.f) << "but nothing flashes";
    EXPECT_EQ(pool.IdleCount(txtKey), 1) << "and no damage number leaves the pool";
    Frames(20);
    EXPECT_EQ(rig->LocalRotation(), pose) << "the idle figure is not posed";

    enemy->mCurHP = 0;
    enemy->ChangeState(Pylon::AgentState::Fly);
    Frames(30);
    EXPECT_EQ(sound->SoundsLetThrough(), heard + 3) << "the last blow and the death are heard";
    EXPECT_FLOAT_EQ(look->DeathAmount(), 0.f);
    EXPECT_TRUE(rig->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace PylonTest
