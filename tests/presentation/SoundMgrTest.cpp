/*
 * Checks SoundMgr mainly through the two sources it owns, one for music and one for sounds. The
 * sources appear with the first frame, so tests that read them fetch the instance and call
 * Frames(1) first. Volumes, switches and the hold-back time are then checked on those sources and
 * on what PlaySound returns, while the clip list is checked against the real asset files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/AudioDevice.h"
#include "platform/Resources.h"
#include "platform/Transform.h"
#include "presentation/SoundMgr.h"
#include "support/HeadlessFixture.h"

namespace {

using Tandem::SoundMgr;

class SoundMgrTest : public PylonTest::HeadlessFixture {};

TEST_F(SoundMgrTest, StartMakesALoopingMusicPlayerAndASoundPlayer) {
    SoundMgr* mgr = SoundMgr::Instance();
    // Looking the manager up does not make its players; they are still null until a frame has run.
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
    // The flag wins over the volume: 0.7 with true gives 0. The calls below swap the flags, which
    // shows that music and sound are closed independently.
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
    // Zero covers two cases: no music source yet, and, after the first frame, a source without a
    // clip.
    EXPECT_FLOAT_EQ(mgr->GetMusicLength(), 0.f);
    Frames(1);
    EXPECT_FLOAT_EQ(mgr->GetMusicLength(), 0.f);
    mgr->BgSource()->mClip = "bgm";
    mgr->BgSource()->mClipLength = 93.5f;
    EXPECT_FLOAT_EQ(mgr->GetMusicLength(), 93.5f);
}

// Every clip the game plays is a file under the assets that decodes as a sound, music included,
// and no two names share a file.
TEST_F(SoundMgrTest, EveryClipExistsUnderTheAssetsAndDecodes) {
    // Clip paths are resolved under this root, so it is set before the first file is looked up.
    Platform::Resources::SetRoot(PYLON_ASSETS);
    const auto& clips = SoundMgr::AllClips();
    // The file checks below walk AllClips, so a constant left out of that list would escape them.
    for (const char* name :
         {SoundMgr::kButton, SoundMgr::kSummon, SoundMgr::kMerge, SoundMgr::kHit, SoundMgr::kDeath,
          SoundMgr::kWin, SoundMgr::kLoss, SoundMgr::kCoins, SoundMgr::kLevelUp, SoundMgr::kWindow,
          SoundMgr::kMusicReady, SoundMgr::kMusicFight}) {
        EXPECT_NE(std::find(clips.begin(), clips.end(), name), clips.end()) << name << " is listed";
    }
    // A set keeps one entry per file: two clips sharing a file would make it smaller than the
    // list.
    std::set<std::string> files;
    for (const std::string& clip : clips) {
        SCOPED_TRACE(clip);
        std::string error;
        EXPECT_TRUE(Platform::AudioDevice::Decodes(SoundMgr::ClipPath(clip), &error)) << error;
        files.insert(Platform::AudioDevice::FileOf(SoundMgr::ClipPath(clip)));
    }
    EXPECT_EQ(files.size(), clips.size());
    EXPECT_GT(Platform::AudioDevice::Seconds(SoundMgr::ClipPath(SoundMgr::kMusicReady)), 4.f)
        << "a loop, not a blip";
    std::string error;
    // Shows that Decodes can fail and say why, without which the successes above would prove
    // little.
    EXPECT_FALSE(Platform::AudioDevice::Decodes("Sound/no_such_clip", &error));
    EXPECT_FALSE(error.empty());
}

// The settings' switches and volumes reach the players at once, and a sound that just played is
// held back for playCD seconds; with sound off nothing is let through.
TEST_F(SoundMgrTest, SettingsGateAndScaleTheSounds) {
    SoundMgr* mgr = SoundMgr::Instance();
    Frames(1);
    mgr->SetSoundVolume(0.5f);
    mgr->SetMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(mgr->SoundSource()->mVolume, 0.5f);
    EXPECT_FLOAT_EQ(mgr->BgSource()->mVolume, 0.25f);
    mgr->SetMusicEnabled(false);
    EXPECT_FLOAT_EQ(mgr->BgSource()->mVolume, 0.f);
    EXPECT_FLOAT_EQ(mgr->SoundSource()->mVolume, 0.5f) << "music off leaves the sounds";
    mgr->SetMusicEnabled(true);
    EXPECT_FLOAT_EQ(mgr->BgSource()->mVolume, 0.25f) << "and on again brings its volume back";
    mgr->SetSoundVolume(7.f);
    EXPECT_FLOAT_EQ(mgr->SoundVolume(), 1.f) << "clamped";

    // Later counts are taken relative to this one, so sounds let through earlier do not matter.
    // The two added are kHit and kCoins; the repeated hit and the one tried with sound off are not
    // counted.
    const int before = mgr->SoundsLetThrough();
    EXPECT_TRUE(mgr->PlaySound(SoundMgr::kHit));
    EXPECT_FALSE(mgr->PlaySound(SoundMgr::kHit)) << "the same sound within playCD";
    EXPECT_TRUE(mgr->PlaySound(SoundMgr::kCoins)) << "another sound is not held back";
    EXPECT_EQ(mgr->SoundSource()->mClip, SoundMgr::kCoins);
    mgr->SetSoundEnabled(false);
    // With playCD over, only the switch can refuse the next hit. That refusal must not start a new
    // hold-back either, because the same clip has to play right after sound is turned on again.
    Frames(30);  // past playCD
    EXPECT_FALSE(mgr->PlaySound(SoundMgr::kHit));
    EXPECT_EQ(mgr->SoundsLetThrough(), before + 2);
    mgr->SetSoundEnabled(true);
    EXPECT_TRUE(mgr->PlaySound(SoundMgr::kHit));
}

}  // namespace
