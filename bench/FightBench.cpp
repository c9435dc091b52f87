// One fight frame of the battle floor, 15 heroes against 51 enemies, against the raw Box2D
// step of the same bodies in the same run, and the heap allocations of a steady-state frame.
// Every frame is one physics step (0.02 s), so the two figures compare directly. The units'
// hit points are out of reach, so the melee goes on without deaths (the steady state).

#include <benchmark/benchmark.h>

#include <vector>

#include "support/AllocationCount.h"
#include "battle/AgentState.h"
#include "battle/Enemy.h"
#include "battle/Floor.h"
#include "battle/Hero.h"
#include "battle/ItemCollider.h"
#include "content/Content.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "core/Simulation.h"
#include "presentation/ObjectPool.h"

using namespace Platform;

namespace {

constexpr int kHeroes = 15;
constexpr int kEnemies = 51;
constexpr float kStep = 0.02f;
constexpr int kFramesPerFight = 250;  // 5 s of fight, then the field is laid out again
constexpr int kWarmFrames = 120;      // until every pooled effect and queue has grown

// A floor with the units placed as the floor places them, all fighting.
struct FightField {
    Pylon::Floor* floor = nullptr;
    std::vector<Pylon::Agent*> units;

    void Build() {
        Scene::Active().Clear();
        Tandem::Simulation::Clear();
        PhysicsSystem::Get().Reset();
        Tandem::ObjectPool::DestroyInstance();
        Tandem::ObjectPool::Instance().Init();
        GameObject* root = Tandem::ObjectPool::Instance().Get("Pylon/Floor", "Arena_Meadow", nullptr, true);
        floor = root->GetComponent<Pylon::Floor>();
        std::vector<Pylon::ItemCollider*> slots = root->GetComponentsInChildren<Pylon::ItemCollider>();
        for (int i = 0; i < kHeroes; ++i) {
            GameObject* go = Tandem::ObjectPool::Instance().Get(
                "Pylon/Hero", "Hero_" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1),
                &slots[i]->transform(), true);
            auto* hero = go->GetComponent<Pylon::Hero>();
            hero->SetData(floor, nullptr);
            hero->mCurHP = hero->mMaxHP = 1 << 30;
            hero->mAttack = 1;
            floor->mHeros[i + 1] = hero;
            units.push_back(hero);
        }
        Transform* poses = floor->mEnemyPoses.Get();
        for (int i = 0; i < kEnemies; ++i) {
            Transform* spawn = poses->GetChild(i % poses->ChildCount());
            GameObject* go = Tandem::ObjectPool::Instance().Get("Pylon/Enemy", "Enemy_01", spawn, true);
            go->transform().SetLocalPosition(Vector3(0.3f * static_cast<float>(i / poses->ChildCount()), 0, 0));
            auto* enemy = go->GetComponent<Pylon::Enemy>();
            enemy->SetData(floor, 1 << 30, 1, false);
            floor->mEnemies.emplace_back(enemy);
            units.push_back(enemy);
        }
        floor->OnFight();
    }

    // One frame of the fight: the physics step with the floor's steering and the contacts,
    // then the units' state updates as the floor runs them.
    void Frame() {
        Application::Get().Frame(kStep);
        for (Pylon::Agent* unit : units) unit->StateUpdate();
    }
};

void InstallLoop() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Pylon::Content::RegisterAll();
    Application::Get().AddPhysicsHook([] { PhysicsSystem::Get().FixedStep(); });
    Application::Get().AddAfterUpdateHook([] { Tandem::Simulation::Tick(); });
}

void BM_FightFrame(benchmark::State& state) {
    InstallLoop();
    FightField field;
    field.Build();
    for (int i = 0; i < kWarmFrames; ++i) field.Frame();
    int frames = 0;
    long long allocations = 0;
    for (auto _ : state) {
        if (++frames % kFramesPerFight == 0) {
            state.PauseTiming();
            field.Build();
            for (int i = 0; i < kWarmFrames; ++i) field.Frame();
            state.ResumeTiming();
        }
        int64_t before = AllocationCount();
        field.Frame();
        allocations += AllocationCount() - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    Scene::Active().Clear();
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);

// The bodies of the same field stepped in a bare world with the same steering.
void BM_RawStepSameBodies(benchmark::State& state) {
    InstallLoop();
    FightField field;
    field.Build();
    std::vector<Vector3> starts;
    for (Pylon::Agent* unit : field.units) starts.push_back(unit->transform().Position());
    Scene::Active().Clear();

    PhysicsWorld world;
    std::vector<BodyId> bodies;
    for (const Vector3& p : starts) {
        BodyDef def;
        def.mPosition = p;
        BodyId body = world.CreateBody(def);
        ShapeDef shape;
        shape.mKind = ShapeKind::Cylinder;
        shape.mRadius = 0.4f;
        shape.mHeight = 1.2f;
        shape.mCenter = Vector3(0, 0.6f, 0);
        world.CreateShape(body, shape);
        bodies.push_back(body);
    }
    const int units = static_cast<int>(bodies.size());
    for (auto _ : state) {
        for (int i = 0; i < units; ++i) {
            int target = i < kHeroes ? kHeroes + (i * 3) % kEnemies : (i - kHeroes) % kHeroes;
            Vector3 d = (world.GetPosition(bodies[target]) - world.GetPosition(bodies[i])).Normalized();
            Vector3 v = world.GetVelocity(bodies[i]);
            Vector3 along = d * Vector3::Dot(v, d) + d * (4.f * kStep);
            if (along.Length() > 1.5f) along = along.Normalized() * 1.5f;
            world.SetVelocity(bodies[i], along);
        }
        world.Step(kStep);
        benchmark::DoNotOptimize(world.Contacts().size());
    }
}
BENCHMARK(BM_RawStepSameBodies)->Unit(benchmark::kMicrosecond);

}  // namespace
