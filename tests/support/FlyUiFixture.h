#pragma once

#include <string>

#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/IModeHero.h"
#include "economy/IModeIncome.h"
#include "launch/Launch.h"
#include "meta/ads/NoAdMgr.h"
#include "meta/fly/FlyMgr.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/services/AdService.h"
#include "platform/ui/RectTransform.h"
#include "support/UiFixture.h"
#include "ui/base/WindowMgr.h"
#include "ui/base/ZrButton.h"

namespace PylonTest {

// The game mode as the flying rewards see it: an income per second and a best hero with a
// display model (a real pooled template).
class FlyTestMode : public Tandem::IModeIncome, public Tandem::IModeHero {
public:
    static constexpr const char* kShowModel = "Test/HeroShow_3";

    double IncomeBasePerSec() const override { return mIncome; }
    int32_t CurMaxHeroLevel() const override { return mLevel; }
    std::string CurMaxHeroShowModel() const override { return kShowModel; }

    static void RegisterModel() {
        Platform::Templates::Register(kShowModel, [](Platform::Transform* parent) {
            Platform::GameObject* go = Platform::GameObject::Create("HeroShow_3", parent);
            go->AddComponent<Platform::MeshRenderer>()->SetShape(Platform::MeshShape::Capsule);
            return go;
        });
    }

    double mIncome = 2.0;
    int32_t mLevel = 3;
};

// A launcher that only carries the feature flags (its start-up is not run).
class FlagLaunch : public Tandem::Launch {
public:
    void Start() override {}
};

// The interface over the economy managers, with flying rewards switched on: the launcher's
// flag, the fly manager, the local ad service (an ad stays on screen until EndAd), and every
// frame the fly manager's and the window manager's updates, as the launcher runs them.
class FlyUiFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Platform::AdService::Start(true);
        launch = Platform::GameObject::Create("Launch")->AddComponent<FlagLaunch>();
        launch->mEnableFly = true;
        Tandem::DataMgr::Instance()->Init();
        Tandem::NoAdMgr::Create();
        Tandem::CoinMgr::Create();
        fly = &Tandem::FlyMgr::Create();
        FlyTestMode::RegisterModel();
        Tandem::FactoryMgr::Instance().RegIncome(&mode);
        Tandem::FactoryMgr::Instance().RegHero(&mode);
        Platform::Application::Get().AddAfterUpdateHook([] {
            if (Tandem::FlyMgr* f = Tandem::FlyMgr::Instance()) f->LogicUpdate();
            Tandem::WindowMgr::Instance().LogicUpdate();
        });
    }

    // A tap on the centre of a button as it is drawn now.
    void TapOn(const Platform::Component* button) {
        ASSERT_NE(button, nullptr);
        const Platform::Vector3 c = button->GetComponent<Platform::RectTransform>()->WorldCenter();
        Tap({c.x, c.y});
        Frames(1);
    }

    double Coins() const { return Tandem::CoinMgr::Instance()->mCoin(); }

    FlagLaunch* launch = nullptr;
    Tandem::FlyMgr* fly = nullptr;
    FlyTestMode mode;
};

}  // namespace PylonTest
