#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "meta/ads/NoAdMgr.h"
#include "platform/KeyValueStore.h"
#include "platform/Prefs.h"
#include "platform/WallClock.h"
#include "platform/services/AdService.h"
#include "platform/services/Haptics.h"
#include "platform/services/Services.h"
#include "support/HeadlessFixture.h"

namespace PylonTest {

// The economy managers over a real store in a temp folder, on a pinned wall clock
// (2024-03-09 12:00:00). Restart() ends the run as the game does (save, managers torn down,
// store closed) and starts a new one on the same folder.
class EconomyWorld : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        mDir = std::filesystem::temp_directory_path() /
               ("pylon-econ-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mDir);
        Platform::WallClock::SetFixed(
            static_cast<double>(Platform::WallClock::SecondsOf({2024, 3, 9}, 12)));
        Platform::Services::Start(mDir.string(), mAdsReady);
        OpenStore();
        Boot();
    }

    void TearDown() override {
        Shutdown();
        Platform::Prefs::Use(nullptr);  // before the store it uses goes
        mStore.reset();
        HeadlessFixture::TearDown();
        std::filesystem::remove_all(mDir);
    }

    // The launcher's order: data manager, ad-free manager, coin manager, then Ready.
    void Boot() {
        Tandem::DataMgr::Instance()->Init();
        Tandem::NoAdMgr::Create();
        Tandem::CoinMgr::Create();
        Tandem::DataMgr::Instance()->Ready();
    }

    void Shutdown() {
        Platform::Scene::Active().Clear();
        Tandem::CoinMgr::DestroyInstance();
        Tandem::NoAdMgr::DestroyInstance();
        Tandem::EventManager::Clear();
        if (mStore) mStore->Close();
    }

    void Restart() {
        Data()->SaveData();
        Shutdown();
        OpenStore();
        Boot();
    }

    // A frame of `dt` seconds of the launcher's economy updates (routines resumed too).
    void Tick(float dt) {
        Platform::Time::BeginFrame(dt);
        Data()->LogicUpdate();
        Tandem::CoinMgr::Instance()->LogicUpdate();
        Tandem::CoDelegator::Host().Update();
    }
    void TickFor(float seconds, float dt = 0.25f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) Tick(dt);
    }

    static Tandem::DataMgr* Data() { return Tandem::DataMgr::Instance(); }
    static Tandem::NoAdMgr* NoAd() { return Tandem::NoAdMgr::Instance(); }
    static Tandem::CoinMgr* Coins() { return Tandem::CoinMgr::Instance(); }
    Platform::KeyValueStore& Store() { return *mStore; }

    bool mAdsReady = true;  // the --ads setting of the run

private:
    void OpenStore() {
        Platform::Prefs::Use(nullptr);
        mStore = std::make_unique<Platform::KeyValueStore>();
        ASSERT_TRUE(mStore->Open(mDir.string()).Ok());
        Platform::Prefs::Use(mStore.get());
    }

    std::filesystem::path mDir;
    std::unique_ptr<Platform::KeyValueStore> mStore;
};

}  // namespace PylonTest
