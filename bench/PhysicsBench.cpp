// One physics step of a fight: 15 heroes against a wave of 51 enemies, every unit a dynamic
// circle steering towards its target as the combat units do. The field is laid out afresh
// every 250 steps (5 s of fight), so the figure mixes the approach with the crowded melee.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

using namespace Platform;

namespace {

constexpr int kHeroes = 15;
constexpr int kEnemies = 51;
constexpr int kUnits = kHeroes + kEnemies;
constexpr int kStepsPerFight = 250;
constexpr float kSpeed = 1.5f;  // cruising speed
constexpr float kAccel = 4.f;   // towards the target

// Heroes in a 5 x 3 block at the near side, enemies in a 17 x 3 block at the far side.
Vector3 StartOf(int unit) {
    if (unit < kHeroes) return {(unit % 5 - 2) * 1.2f, 0.5f, -6.f + (unit / 5) * 1.2f};
    int e = unit - kHeroes;
    return {(e % 17 - 8) * 1.2f, 0.5f, 3.6f + (e / 17) * 1.2f};
}

int TargetOf(int unit) {
    return unit < kHeroes ? kHeroes + (unit * 3) % kEnemies : (unit - kHeroes) % kHeroes;
}

// The units' steering: damp the sideways part, accelerate along the target direction, cap the
// approach at cruising speed.
Vector3 Steer(Vector3 position, Vector3 target, Vector3 v, float dt) {
    Vector3 d = (target - position).Normalized();
    Vector3 along = d * Vector3::Dot(v, d);
    Vector3 side = v - along;
    float sideLength = side.Length();
    side = sideLength > 1e-5f ? side * (std::max(sideLength - 20.f * dt, 0.f) / sideLength)
                              : Vector3{};
    along += d * (kAccel * dt);
    if (Vector3::Dot(along, d) > 0.f && along.Length() > kSpeed) {
        along = along.Normalized() * kSpeed;
    }
    return side + along;
}

void BM_PhysicsWorldStep(benchmark::State& state) {
    PhysicsWorld world;
    std::vector<BodyId> bodies;
    for (int i = 0; i < kUnits; ++i) {
        BodyDef def;
        def.mPosition = StartOf(i);
        BodyId body = world.CreateBody(def);
        ShapeDef shape;
        shape.mKind = ShapeKind::Cylinder;
        shape.mRadius = 0.5f;
        shape.mHeight = 1.f;
        world.CreateShape(body, shape);
        bodies.push_back(body);
    }
    const float dt = Time::kFixedStep;
    int step = 0;
    size_t contacts = 0;
    std::vector<Vector3> positions(kUnits);
    for (auto _ : state) {
        if (step++ % kStepsPerFight == 0) {
            for (int i = 0; i < kUnits; ++i) {
                world.SetPosition(bodies[i], StartOf(i));
                world.SetVelocity(bodies[i], {});
            }
        }
        for (int i = 0; i < kUnits; ++i) positions[i] = world.GetPosition(bodies[i]);
        for (int i = 0; i < kUnits; ++i) {
            Vector3 v =
                Steer(positions[i], positions[TargetOf(i)], world.GetVelocity(bodies[i]), dt);
            world.SetVelocity(bodies[i], v);
        }
        world.Step(dt);
        contacts += world.Contacts().size();
    }
    state.counters["contacts/step"] =
        benchmark::Counter(static_cast<double>(contacts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsWorldStep);

// The same fight through the scene: rigidbody and collider components, transforms synced in
// and out, contacts delivered as collision-enter calls.
void BM_PhysicsSystemFixedStep(benchmark::State& state) {
    PhysicsSystem& physics = PhysicsSystem::Get();
    physics.Reset();
    std::vector<GameObject*> units;
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < kUnits; ++i) {
        GameObject* go = GameObject::Create(i < kHeroes ? "Hero" : "Enemy");
        go->transform().SetPosition(StartOf(i));
        bodies.push_back(go->AddComponent<Rigidbody>());
        go->AddComponent<CylinderCollider>()->SetHeight(1.f);
        units.push_back(go);
    }
    const float dt = Time::kFixedStep;
    int step = 0;
    for (auto _ : state) {
        if (step++ % kStepsPerFight == 0) {
            for (int i = 0; i < kUnits; ++i) {
                units[i]->transform().SetPosition(StartOf(i));
                bodies[i]->SetVelocity({});
            }
        }
        for (int i = 0; i < kUnits; ++i) {
            Vector3 from = units[i]->transform().Position();
            Vector3 to = units[TargetOf(i)]->transform().Position();
            bodies[i]->SetVelocity(Steer(from, to, bodies[i]->Velocity(), dt));
        }
        physics.FixedStep();
    }
    Scene::Active().Clear();
    physics.Reset();
}
BENCHMARK(BM_PhysicsSystemFixedStep);

}  // namespace
