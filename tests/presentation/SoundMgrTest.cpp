#include <gtest/gtest.h>

#include "platform/Time.h"
#include "platform/Transform.h"
#include "presentation/SoundMgr.h"
#include "support/HeadlessFixture.h"

namespace {

using Tandem::SoundMgr;

class SoundMgrTest : public PylonTest::HeadlessFixture {};

TEST_F(SoundMgrTest, StartMakesALoopingMusicPlayerAndASoundPlayer) {
    SoundMgr* mgr = SoundMgr::Instance();
    EXPECT_EQ(mgr->BgSource(), nullptr);
    Frames(1);
    ASSERT_NE(mgr->BgSource(), nullptr);
    ASSERT_NE(mgr->SoundSource(), nullptr);
    EXPECT_EQ(mgr->BgSource()->gameObject().Name(), "musicBg");
    EXPECT_EQ(mgr->SoundSource()->gameObject().Name(), "soundGo");
    EXPECT_EQ(mgr->BgSource()->transform().Parent(), &mgr->transform());
    EXPECT_TRUE(mgr->BgSource()->mLoop);
    EXPECT_FALSE(mgr->SoundSource()->mLoop);
    EXPECT_TRUE(mgr->playRecord.empty());
    EXPECT_FLOAT_EQ(mgr->playCD, 0.1f);
}

TEST_F(SoundMgrTest, VolumesFollowTheCloseFlag) {
    SoundMgr* mgr = SoundMgr::Instance();
    mgr->SetMusicVol(0.5f, false);  // before start: no player, nothing happens
    Frames(1);
    mgr->SetMusicVol(0.4f, false);
    mgr->SetSoundVo(0.7f, true);
    EXPECT_FLOAT_EQ(mgr->BgSource()->mVolume, 0.4f);
    EXPECT_FLOAT_EQ(mgr->SoundSource()->mVolume, 0.f);
    mgr->SetMusicVol(0.4f, true);
    mgr->SetSoundVo(0.7f, false);
    EXPECT_FLOAT_EQ(mgr->BgSource()->mVolume, 0.f);
    EXPECT_FLOAT_EQ(mgr->SoundSource()->mVolume, 0.7f);
}

TEST_F(SoundMgrTest, MusicLengthIsTheClipsOrZero) {
    SoundMgr* mgr = SoundMgr::Instance();
    EXPECT_FLOAT_EQ(mgr->GetMusicLength(), 0.f);
    Frames(1);
    EXPECT_FLOAT_EQ(mgr->GetMusicLength(), 0.f);
    mgr->BgSource()->mClip = "bgm";
    mgr->BgSource()->mClipLength = 93.5f;
    EXPECT_FLOAT_EQ(mgr->GetMusicLength(), 93.5f);
}

TEST_F(SoundMgrTest, TheSettingsDecideWhetherASoundPlays) {
    SoundMgr* mgr = SoundMgr::Instance();
    Frames(1);
    EXPECT_TRUE(mgr->PlaySound("merge"));
    EXPECT_EQ(log->Count("SoundMgr PlaySound merge"), 1);
    EXPECT_FALSE(mgr->PlaySound("merge")) << "the same sound again within playCD";
    Platform::Time::BeginFrame(0.2f);
    EXPECT_TRUE(mgr->PlaySound("merge"));

    mgr->SetSoundEnabled(false);
    EXPECT_FLOAT_EQ(mgr->SoundSource()->mVolume, 0.f);
    Platform::Time::BeginFrame(0.2f);
    EXPECT_FALSE(mgr->PlaySound("merge"));
    mgr->SetSoundEnabled(true);
    mgr->SetSoundVolume(0.f);
    Platform::Time::BeginFrame(0.2f);
    EXPECT_FALSE(mgr->PlaySound("merge")) << "silent is off";
    EXPECT_EQ(log->Count("SoundMgr PlaySound"), 2);
    EXPECT_EQ(mgr->SoundPlayCount(), 2);

    mgr->SetSoundVolume(0.5f);
    EXPECT_FLOAT_EQ(mgr->SoundSource()->mVolume, 0.5f);
    mgr->SetMusicVolume(3.f);
    EXPECT_FLOAT_EQ(mgr->MusicVolume(), 1.f) << "clamped";
    mgr->SetMusicEnabled(false);
    EXPECT_FLOAT_EQ(mgr->BgSource()->mVolume, 0.f);
    mgr->PlayMusic("theme");
    EXPECT_EQ(mgr->BgSource()->mClip, "theme");
    EXPECT_FALSE(log->Contains("SoundMgr PlayMusic"));
    mgr->SetMusicEnabled(true);
    EXPECT_FLOAT_EQ(mgr->BgSource()->mVolume, 1.f);
    mgr->PlayMusic("theme");
    EXPECT_TRUE(log->Contains("SoundMgr PlayMusic theme"));
}

}  // namespace
