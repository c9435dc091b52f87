#pragma once

#include <string>
#include <vector>

#include "content/battle/EffectTemplates.h"
#include "economy/DataMgr.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "presentation/ObjectPool.h"
#include "support/GameUiFixture.h"
#include "ui/hud/IFlyTxtChild.h"
#include "ui/hud/IFlyTxtParent.h"

namespace PylonTest {

// An owner that writes down every text that reported back.
class RecordingOwner : public Tandem::IFlyTxtParent {
public:
    void HideEarn(Tandem::IFlyTxtChild* child) override { hidden.push_back(child); }
    std::vector<Tandem::IFlyTxtChild*> hidden;
};

// An owner that is a scene component, counting into a number that outlives it.
class OwnerComponent : public Platform::Component, public Tandem::IFlyTxtParent {
public:
    void HideEarn(Tandem::IFlyTxtChild*) override { ++*calls; }
    int* calls = nullptr;
};

// The interface world with the effect templates, the data manager and the object pool.
class EarnTextFixture : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        Pylon::EffectTemplates::Register();
        Tandem::DataMgr::Instance()->Init();
        Tandem::ObjectPool::Instance().Init();
    }

    static Tandem::DataMgr* Data() { return Tandem::DataMgr::Instance(); }
    static Tandem::ObjectPool& Pool() { return Tandem::ObjectPool::Instance(); }

    // A pooled coin text of `name` ("CoinFlyTxt" or "CoinFly3DTxt"), placed as the floor does.
    static Platform::GameObject* TakeText(const std::string& name,
                                          Platform::Vector3 at = {1, 0, 2}) {
        Platform::GameObject* go = Pool().Get("Particle", name, nullptr, true);
        if (!go) return nullptr;
        go->transform().SetPosition(at);
        go->transform().SetLocalScale(Platform::Vector3::One() *
                                      Pylon::EffectTemplates::kEarnTxtScale);
        return go;
    }
};

}  // namespace PylonTest
