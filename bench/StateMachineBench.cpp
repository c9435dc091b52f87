// Cost of a unit's state change and of a per-frame state update: every unit changes state when
// a fight starts and ends, and the floor runs StateUpdate for every unit each frame.
#include <benchmark/benchmark.h>

#include <string>

#include "core/ZrStateMachine.h"
#include "platform/Scene.h"
#include "support/AllocationCount.h"

namespace {

enum class BenchState { Idle = 0, Fight = 1 };

class BenchUnit : public Tandem::ZrStateMachine<BenchState> {
public:
    int mWork = 0;

protected:
    std::string StateName(BenchState s) const override {
        return s == BenchState::Idle ? "Idle" : "Fight";
    }
    Handler FindHandler(std::string_view name) override {
        if (name == "Fight_EnterState") return [this] { ++mWork; };
        if (name == "Fight_SuperUpdate") return [this] { ++mWork; };
        if (name == "Fight_ExitState") return [this] { --mWork; };
        if (name == "Idle_EnterState") return [this] { ++mWork; };
        return {};
    }
};

void BM_StateChange(benchmark::State& state) {
    BenchUnit* unit = Platform::GameObject::Create("Unit")->AddComponent<BenchUnit>();
    unit->SetCurrentState(BenchState::Fight);  // fills the handler cache
    unit->SetCurrentState(BenchState::Idle);
    {
        AllocationCounter allocations(state);
        bool fight = true;
        for (auto _ : state) {
            unit->SetCurrentState(fight ? BenchState::Fight : BenchState::Idle);
            fight = !fight;
        }
    }
    benchmark::DoNotOptimize(unit->mWork);
    Platform::Scene::Active().Clear();
}
BENCHMARK(BM_StateChange);

void BM_StateUpdate(benchmark::State& state) {
    BenchUnit* unit = Platform::GameObject::Create("Unit")->AddComponent<BenchUnit>();
    unit->SetCurrentState(BenchState::Fight);
    {
        AllocationCounter allocations(state);
        for (auto _ : state) unit->StateUpdate();
    }
    benchmark::DoNotOptimize(unit->mWork);
    Platform::Scene::Active().Clear();
}
BENCHMARK(BM_StateUpdate);

}  // namespace
