/*
 * Checks the sound manager before and after its first frame. Instance() gives the manager at once,
 * but its two audio sources exist only after a frame has run, so volume and length calls made
 * earlier have to work without them.
 */
#include "presentation/SoundMgr.h"

#include <gtest/gtest.h>

#include "platform/Transform.h"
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
    // The flag mutes: true forces volume 0 whatever value is passed. Music and sound get opposite
    // flags, so mixing up the two sources would show.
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
    // Now the player exists but has no clip, the second way to get 0.
    EXPECT_FLOAT_EQ(mgr->GetMusicLength(), 0.f);
    mgr->BgSource()->mClip = "bgm";
    mgr->BgSource()->mClipLength = 93.5f;
    EXPECT_FLOAT_EQ(mgr->GetMusicLength(), 93.5f);
}

}  // namespace
