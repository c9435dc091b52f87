// One fight frame of the battle floor, 15 heroes against 51 enemies, against bare Box2D on the
// identical world (the same bodies, slot boxes included, shapes, filter and the velocities the
// frame gave each body before each step, replayed from a recording of the frame), and the heap
// allocations of any kind of a steady-state frame. Every frame is one physics step (0.02 s), so
// the figures compare directly; "touching" counts the contacts of both worlds. The units'
// hit points are out of reach, so the melee goes on without deaths. Both benchmarks start from
// the same field after kWarmFrames of fighting: the sides have met, every unit is in the
// crowd, and the pools of hit effects, coin texts and scheduled calls have grown to the
// melee's needs (the steady state).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/floor/Floor.h"
#include "battle/roster/FactoryDataMgr.h"
#include "battle/roster/RefEnemy.h"
#include "battle/roster/RefFloor.h"
#include "battle/roster/RefHero.h"
#include "battle/units/AgentState.h"
#include "battle/units/Enemy.h"
#include "battle/units/Hero.h"
#include "battle/units/ItemCollider.h"
#include "content/Content.h"
#include "core/CoDelegator.h"
#include "core/Simulation.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/ObjectPool.h"
#include "support/AllocationCount.h"
#include "support/Box2DReplay.h"
#include "tables/D2TableMgr.h"

using namespace Platform;

namespace {

constexpr int kHeroes = 15;
constexpr int kEnemies = 51;
constexpr float kStep = 0.02f;
constexpr int kWarmFrames = 1500;  // 30 s: the sides meet after about 3 s
constexpr int kCrowdColumns = 50;  // a crowd's width in enemies (see FightField::Build)

// A floor with the units placed as the floor places them, all fighting.
struct FightField {
    Pylon::Floor* floor = nullptr;
    std::vector<Pylon::Agent*> units;

    // `spacing`: between the rows behind each spawn point (the default wave stands close). A
    // `crowd` stands instead in one block kCrowdColumns wide behind the spawn points, `spacing`
    // apart each way: rows behind each of the 25 points would overlap the next point's rows
    // (the points are 1.8 apart), piling dozens of enemies onto every spot of the field.
    void Build(int enemies = kEnemies, float spacing = 0.3f, bool crowd = false) {
        units.clear();  // the old field's units die with the scene
        Scene::Active().Clear();
        Tandem::DataMgr::Instance()->Init();  // the data manager is a scene object
        Tandem::Simulation::Clear();
        Random::InitState(2199032);  // the same targets, so every run measures the same melee
        PhysicsSystem::Get().Reset();
        Tandem::ObjectPool::DestroyInstance();
        Tandem::ObjectPool::Instance().Init();
        GameObject* root =
            Tandem::ObjectPool::Instance().Get("Pylon/Floor", "Arena_Meadow", nullptr, true);
        floor = root->GetComponent<Pylon::Floor>();
        std::vector<Pylon::ItemCollider*> slots =
            root->GetComponentsInChildren<Pylon::ItemCollider>();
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
        for (int i = 0; i < enemies; ++i) {
            Transform* spawn =
                crowd ? poses->GetChild(0) : poses->GetChild(i % poses->ChildCount());
            GameObject* go =
                Tandem::ObjectPool::Instance().Get("Pylon/Enemy", "Enemy_01", spawn, true);
            if (crowd) {
                const int column = i % kCrowdColumns, row = i / kCrowdColumns;
                go->transform().SetLocalPosition(
                    Vector3(spacing * static_cast<float>(column - kCrowdColumns / 2), 0,
                            spacing * static_cast<float>(row)));
            } else {
                // Rows behind each spawn point; large waves fill a block ten deep.
                const int row = i / poses->ChildCount();
                go->transform().SetLocalPosition(Vector3(spacing * static_cast<float>(row % 10), 0,
                                                         spacing * static_cast<float>(row / 10)));
            }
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

// The battle tables the roster needs to start: one floor, the first hero levels, one enemy.
void LoadTables() {
    using Tandem::D2TableMgr;
    D2TableMgr::LoadByTable(
        Pylon::RefFloor::cacheMap,
        D2TableMgr::LoadTableByText("Floor", "floors\nFloorLevel\tPrefabName\n1\tArena_Meadow\n", 2,
                                    3));
    D2TableMgr::LoadByTable(
        Pylon::RefHero::cacheMap,
        D2TableMgr::LoadTableByText(
            "Hero",
            "heroes\nHeroLevel\tPrefabName\tShowPrefab\tMaxHP\tAttack\tIconStr\n"
            "1\tHero_01\tHeroShow_01\t40\t4\tIcon_Hero_01\n"
            "2\tHero_02\tHeroShow_02\t58\t6\tIcon_Hero_02\n",
            2, 3));
    D2TableMgr::LoadByTable(
        Pylon::RefEnemy::cacheMap,
        D2TableMgr::LoadTableByText(
            "Enemy", "enemies\nEnemyID\tPrefabName\tMaxHP\tAttack\n1\tEnemy_01\t10\t3\n", 2, 3));
}

void InstallLoop() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // The managers a hit reaches: the data manager (coin text settings), the coin account and
    // the roster (the fight total), as in the game.
    LoadTables();
    Tandem::DataMgr::Instance()->Init();
    Tandem::CoinMgr::Create();
    Pylon::FactoryDataMgr::Create();
    Pylon::Content::RegisterAll();
    Application::Get().AddPhysicsHook([] { PhysicsSystem::Get().FixedStep(); });
    Application::Get().AddAfterUpdateHook([] { Tandem::Simulation::Tick(); });
    // Routines resume as in the game: the earn texts end their two seconds and go back.
    Application::Get().AddAfterUpdateHook([] { Tandem::CoDelegator::Host().Update(); });
}

// The field after the warm-up: in full melee.
void Melee(FightField& field) {
    InstallLoop();
    field.Build();
    for (int i = 0; i < kWarmFrames; ++i) field.Frame();
}

// The velocities of kRecordedSteps fight frames after the warm-up, recorded once; the
// frame benchmark starts from the same field, so its first frames are the recorded ones.
constexpr int kRecordedSteps = 1000;

const Box2DRecording& FightRecording() {
    static Box2DRecording recording = [] {
        FightField field;
        Melee(field);
        PhysicsWorld& world = PhysicsSystem::Get().World();
        Box2DRecording rec = Box2DRecording::Snapshot(world);
        rec.mDt = kStep;
        rec.StartRecording(world);
        for (int i = 0; i < kRecordedSteps; ++i) field.Frame();
        rec.StopRecording(world);
        Scene::Active().Clear();
        return rec;
    }();
    return recording;
}

double MeanTouching(const std::vector<int>& counts) {
    double sum = 0;
    for (int n : counts) sum += n;
    return counts.empty() ? 0.0 : sum / static_cast<double>(counts.size());
}

// Argument: 1 for a frame that is drawn (the figures posed), 0 for a headless one.
void BM_FightFrame(benchmark::State& state) {
    const double touching = MeanTouching(FightRecording().mProjectTouching);
    Application::Get().SetDrawsFrames(state.range(0) != 0);
    FightField field;
    Melee(field);
    long long allocations = 0;

    for (auto _ : state) {
        int64_t before = AllocationCount();
        field.Frame();
        allocations += AllocationCount() - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["touching"] = touching;
    state.counters["bodies"] = static_cast<double>(FightRecording().mBodies.size());
    Scene::Active().Clear();
    Application::Get().SetDrawsFrames(true);
}
BENCHMARK(BM_FightFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// 15 heroes against waves of 100 to 5,000 enemies, from a short warm-up (the sides have met):
// how the frame grows with the wave, headless (no figure posed: no frame is drawn). 60 frames
// a second is 16.7 ms a frame.
void BM_FightScale(benchmark::State& state) {
    InstallLoop();
    Application::Get().SetDrawsFrames(false);
    FightField field;
    // Apart: enemies are 0.8 wide.
    field.Build(static_cast<int>(state.range(0)), 0.85f, state.range(1) != 0);
    for (int i = 0; i < 250; ++i) field.Frame();
    PhysicsWorld& world = PhysicsSystem::Get().World();
    double contacts = 0;
    for (auto _ : state) {
        field.Frame();
        contacts += world.Box2DWorld().GetContactCount();
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Box2D's pairs whose boxes overlap, touching or not.
    state.counters["box2d_pairs"] = contacts / static_cast<double>(state.iterations());
    Scene::Active().Clear();
    Application::Get().SetDrawsFrames(true);
}
// Arguments: enemies, and 1 for a crowd in one block (0: rows behind every spawn point).
BENCHMARK(BM_FightScale)
    ->ArgsProduct({{100, 1000, 2000, 5000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The recorded fight in bare Box2D 2.4: its own API, no project code. The world is built
// again from the recording every kRecordedSteps steps (outside the timing).
void BM_FightBareBox2D(benchmark::State& state) {
    const Box2DRecording& rec = FightRecording();
    std::vector<int> touching;
    {
        Box2DReplay replay(rec);
        for (size_t i = 0; i < rec.mSteps.size(); ++i) {
            replay.Step(i);
            touching.push_back(replay.Touching());
        }
    }
    auto replay = std::make_unique<Box2DReplay>(rec);
    size_t step = 0;
    long long allocations = 0;
    for (auto _ : state) {
        if (step == rec.mSteps.size()) {
            state.PauseTiming();
            replay = std::make_unique<Box2DReplay>(rec);
            step = 0;
            state.ResumeTiming();
        }
        int64_t before = AllocationCount();
        replay->Step(step++);
        allocations += AllocationCount() - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["touching"] = MeanTouching(touching);
    state.counters["bodies"] = static_cast<double>(rec.mBodies.size());
}
BENCHMARK(BM_FightBareBox2D)->Unit(benchmark::kMicrosecond);

// The units of the same melee (positions, velocities, masses, drags, circles, targets) stepped
// through the project's physics wrapper, with the steering and knock-backs reduced to their
// arithmetic and without the slot boxes: the wrapper's share of the frame.
void BM_FightWrapperStepUnits(benchmark::State& state) {
    FightField field;
    Melee(field);
    struct Unit {
        BodyDef def;
        ShapeDef shape;
        int target = -1;  // index in the field's units
    };
    std::vector<Unit> snapshot;
    for (Pylon::Agent* agent : field.units) {
        Unit u;
        auto* body = agent->GetComponent<Rigidbody>();
        auto* circle = agent->GetComponent<CylinderCollider>();
        u.def.mPosition = agent->transform().Position();
        u.def.mVelocity = body->Velocity();
        u.def.mMass = body->Mass();
        u.def.mLinearDamping = body->Drag();
        u.shape.mKind = ShapeKind::Cylinder;
        u.shape.mRadius = circle->Radius();
        u.shape.mHeight = circle->Height();
        u.shape.mCenter = circle->Center();
        for (size_t i = 0; i < field.units.size(); ++i) {
            if (field.units[i] == agent->Target()) u.target = static_cast<int>(i);
        }
        snapshot.push_back(u);
    }
    Scene::Active().Clear();

    PhysicsWorld world;
    std::vector<BodyId> bodies;
    for (const Unit& u : snapshot) {
        BodyId body = world.CreateBody(u.def);
        world.CreateShape(body, u.shape);
        bodies.push_back(body);
    }
    const int units = static_cast<int>(bodies.size());
    std::vector<int> unitOfBody;  // by body slot
    for (int i = 0; i < units; ++i) {
        const uint32_t slot = bodies[static_cast<size_t>(i)].mIndex;
        if (unitOfBody.size() <= slot) unitOfBody.resize(slot + 1, -1);
        unitOfBody[slot] = i;
    }
    auto toTarget = [&](int i) {
        const int target = snapshot[static_cast<size_t>(i)].target;
        if (target < 0) return Vector3::Zero();
        return (world.GetPosition(bodies[target]) - world.GetPosition(bodies[i])).Normalized();
    };
    for (auto _ : state) {
        for (int i = 0; i < units; ++i) {
            Vector3 d = toTarget(i);
            Vector3 v = world.GetVelocity(bodies[i]);
            Vector3 along = d * Vector3::Dot(v, d) + d * (4.f * kStep);
            if (along.Length() > 1.5f) along = along.Normalized() * 1.5f;
            world.SetVelocity(bodies[i], along);
        }
        world.Step(kStep);
        // A hero meeting an enemy knocks both back, as the hits do: the melee keeps its churn.
        for (const ContactEvent& contact : world.Contacts()) {
            const int a = unitOfBody[contact.mBodyA.mIndex];
            const int b = unitOfBody[contact.mBodyB.mIndex];
            if ((a < kHeroes) == (b < kHeroes)) continue;
            world.SetVelocity(bodies[a], toTarget(a) * -3.f);
            world.SetVelocity(bodies[b], toTarget(b) * -3.f);
        }
    }
}
BENCHMARK(BM_FightWrapperStepUnits)->Unit(benchmark::kMicrosecond);

}  // namespace
