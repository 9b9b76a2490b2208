/*
 * Checks how SoundManager hands out effect sources, limits and fades them, mutes and plays music,
 * with no audible output. The fixture builds a headless engine and a player by hand; the tests
 * then publish on SoundManager's static events, run frames and look at the two pools, UsedSounds()
 * and the sources. Clip and fade lengths are covered by counting frames, sixty to a second. The
 * last two tests need no engine and check the clip table alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/DataAssets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Random.h"
#include "engine/store/Prefs.h"
#include "src/progression/SoundManager.h"
#include "tests/support/TestEnvironment.h"

namespace {

using Code::Data::GameplayData::SoundClipType;
using Code::Managers::SoundData;
using Code::Managers::SoundManager;

// The clip name comes from the enum number, so rows of two kinds get different clips and a test
// can tell Menu from Battle by the clip.
SoundData Row(SoundClipType type, double seconds, bool loop, float volume = 0.8f) {
    SoundData row;
    row.clipName = "test_" + std::to_string(static_cast<int>(type));
    row.clip = std::make_shared<engine::AudioClip>(row.clipName, seconds);
    row.clipTypes = {type};
    row.volume = volume;
    row.isLooping = loop;
    return row;
}

// A headless engine with a sound player on 20 silent effect sources, a fresh preference store
// and a small clip table: two-second bow shots, a looping knight spin, menu music and a row
// without a clip.
class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        env_.emplace(testsupport::TestEnvironment::Options{.label = "sound", .seed = 7});
        // The flags are static, so a mute left on by an earlier test would silence this one.
        SoundManager::MusicMuted = false;
        SoundManager::SfxMuted = false;
    }
    void TearDown() override {
        // This is a plain pointer into the engine's scene, so it is dropped before the engine
        // goes.
        player = nullptr;
        eng.reset();
        env_.reset();
    }

    // Sources and table are filled before Init. With init false the player exists but is not bound
    // to the events until the test calls Init itself.
    void MakePlayer(bool init = true) {
        eng = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
        engine::SceneObject* object = engine::CreateObject("Sound");
        player = object->AddComponent<SoundManager>();
        engine::AudioSystem& audio = engine::AudioSystem::Get();
        player->backgroundSource = audio.GetMusicSource();
        for (int i = 0; i < 20; ++i) player->availableSFXPool.push_back(audio.CreateEffectSource());
        player->_collection.BackgroundSoundClips.push_back(Row(SoundClipType::Menu, 30.0, true, 0.5f));
        player->_collection.BackgroundSoundClips.push_back(Row(SoundClipType::Battle, 30.0, true, 0.5f));
        player->_collection.EffectsSoundClips.push_back(Row(SoundClipType::BowShot, 2.0, false));
        player->_collection.EffectsSoundClips.push_back(Row(SoundClipType::KnightSpin, 1.0, true, 0.6f));
        // The kind still has a row, so the lookup succeeds and the request has to fail later, at
        // the clip.
        SoundData noClip = Row(SoundClipType::Hit, 1.0, false);
        noClip.clip = nullptr;
        player->_collection.EffectsSoundClips.push_back(noClip);
        // The flag is read at each call, so a test can flip windowOpen between frames.
        player->isWindowOpen = [this] { return windowOpen; };
        if (init) player->Init();
        eng->RunFrame();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->RunFrame();
    }
    // Gives 0 both for a kind without an entry and for an entry whose sources have finished; tests
    // that need the difference ask UsedSounds().count.
    size_t Playing(SoundClipType type) const {
        auto it = player->UsedSounds().find(type);
        return it == player->UsedSounds().end() ? 0 : it->second.sources.size();
    }
    static void Play(SoundClipType type) { SoundManager::OnPlaySound.Publish(type, std::nullopt); }

    std::optional<testsupport::TestEnvironment> env_;
    std::unique_ptr<engine::Engine> eng;
    SoundManager* player = nullptr;
    bool windowOpen = false;
};

TEST_F(SoundPlayerTest, SpacingAndLimitPerKind) {
    MakePlayer();
    // The set-up defaults of a freshly made player.
    EXPECT_EQ(player->limitPerType, 5);
    EXPECT_EQ(player->maxAudioSources, 20);
    // All six requests fall in one frame, so the spacing lets the first through and refuses the
    // rest.
    for (int i = 0; i < 6; ++i) Play(SoundClipType::BowShot);
    EXPECT_EQ(Playing(SoundClipType::BowShot), 1u);
    EXPECT_EQ(player->usedSFXPool.size(), 1u);
    EXPECT_EQ(player->availableSFXPool.size(), 19u);

    // Five more tries a quarter second apart while each clip lasts two seconds: four more start
    // and the sixth request of the run is refused by the limit of five.
    for (int i = 0; i < 5; ++i) {
        // Requests come at 0.25, 0.5, 0.75, 1.0 and 1.25 seconds. The first clip lasts until 2.0,
        // so at 1.25 five are still playing and that request is refused.
        Frames(15);
        Play(SoundClipType::BowShot);
    }
    EXPECT_EQ(Playing(SoundClipType::BowShot), 5u);

    // A finished one-shot goes back to the free pool within a frame.
    Frames(150);
    EXPECT_EQ(Playing(SoundClipType::BowShot), 0u);
    EXPECT_EQ(player->usedSFXPool.size(), 0u);
    EXPECT_EQ(player->availableSFXPool.size(), 20u);
    // The kind's entry stays, empty, after its last source is gone. Stopping the kind is what
    // erases it.
    EXPECT_EQ(player->UsedSounds().count(SoundClipType::BowShot), 1u);
}

TEST_F(SoundPlayerTest, OneShotIsShapedByTheCurveOverItsLength) {
    MakePlayer();
    Play(SoundClipType::BowShot);
    engine::AudioSource* source = player->usedSFXPool.front().Get();
    Frames(1);
    float early = source->GetVolume();
    // This brings the shot to about 1.5 of its 2 seconds, so it is still playing when the volume
    // is read.
    Frames(90);
    float late = source->GetVolume();
    EXPECT_LE(early, 0.8f);
    EXPECT_GT(early, 0.7f);
    EXPECT_LT(late, early);
}

TEST_F(SoundPlayerTest, MuteFlags) {
    MakePlayer();
    SoundManager::OnPlayBackgroundMusic.Publish(SoundClipType::Menu);
    engine::AudioSource* music = player->backgroundSource.Get();
    ASSERT_TRUE(music->IsPlaying());

    SoundManager::MuteSfx();
    // A muted effect takes no source at all, and the music keeps the 0.5 of its row.
    Play(SoundClipType::BowShot);
    EXPECT_TRUE(player->usedSFXPool.empty());
    Frames(1);
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.5f);

    SoundManager::MuteMusic();
    // The running track picks the flag up in a frame, so one has to pass before its volume is
    // read.
    Frames(1);
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.f);
    EXPECT_EQ(engine::Prefs::Current().GetInt("MusicMuted"), 1);
    EXPECT_EQ(engine::Prefs::Current().GetInt("SfxMuted"), 1);

    // The stored flags come back on the next start; the loading-screen mute is not stored.
    SoundManager::MusicMuted = false;
    SoundManager::SfxMuted = false;
    // The statics were cleared by hand while the stored values are still 1, so a true here can
    // come from the store alone.
    SoundManager::ResetSoundsToPlayerSettings();
    EXPECT_TRUE(SoundManager::MusicMuted);
    EXPECT_TRUE(SoundManager::SfxMuted);
    // The mute calls switch: both flags are on here, so these turn them off and store that. The
    // loading-screen mute then touches memory only, and reading the store again gives false.
    SoundManager::MuteMusic();
    SoundManager::MuteSfx();
    SoundManager::MuteForLoadingScreen();
    SoundManager::ResetSoundsToPlayerSettings();
    EXPECT_FALSE(SoundManager::MusicMuted);
    EXPECT_FALSE(SoundManager::SfxMuted);
}

TEST_F(SoundPlayerTest, MusicIsNotReplacedWhilePlaying) {
    MakePlayer();
    engine::AudioSource* music = player->backgroundSource.Get();
    SoundManager::OnPlayBackgroundMusic.Publish(SoundClipType::Menu);
    auto menuClip = music->GetClip();
    Frames(30);
    // No frame runs between this reading and the comparison, so the positions must be exactly
    // equal; a restarted track would show as a jump back.
    double position = music->GetTime();
    SoundManager::OnPlayBackgroundMusic.Publish(SoundClipType::Menu);
    SoundManager::OnPlayBackgroundMusic.Publish(SoundClipType::Battle);
    EXPECT_EQ(music->GetClip(), menuClip);
    EXPECT_DOUBLE_EQ(music->GetTime(), position);

    SoundManager::OnStopBackgroundMusic.Publish();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(music->GetClip(), nullptr);
    SoundManager::OnPlayBackgroundMusic.Publish(SoundClipType::Battle);
    EXPECT_NE(music->GetClip(), menuClip);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(SoundPlayerTest, StopKindFadesOverGameTimeAndFreesTheKind) {
    MakePlayer();
    Play(SoundClipType::KnightSpin);
    // Copied out of the pool, because the entry leaves usedSFXPool when the source is given back
    // and the test still looks at the source afterwards.
    engine::Ref<engine::AudioSource> spin = player->usedSFXPool.front();
    Frames(2);
    // 0.1 seconds is six frames: after three the volume is partway down from 0.6, after eight the
    // source has stopped.
    SoundManager::OnStopSpecificSFX.Publish(SoundClipType::KnightSpin, 0.1f);
    // The entry goes at once, although the source is still fading.
    EXPECT_EQ(player->UsedSounds().count(SoundClipType::KnightSpin), 0u);
    Frames(3);
    EXPECT_TRUE(spin->IsPlaying());
    EXPECT_LT(spin->GetVolume(), 0.6f);
    Frames(5);
    EXPECT_FALSE(spin->IsPlaying());
    // The row's volume is back on the stopped source, so nothing of the fade is left for the next
    // sound.
    EXPECT_FLOAT_EQ(spin->GetVolume(), 0.6f);
    EXPECT_EQ(player->availableSFXPool.size(), 20u);

    // The kind plays again at once, without waiting for the spacing.
    Play(SoundClipType::KnightSpin);
    EXPECT_EQ(Playing(SoundClipType::KnightSpin), 1u);
}

TEST_F(SoundPlayerTest, FadeHoldsWhileTheGameIsPaused) {
    MakePlayer();
    Play(SoundClipType::KnightSpin);
    engine::Ref<engine::AudioSource> spin = player->usedSFXPool.front();
    engine::FrameTime::SetTimeScale(0.f);
    SoundManager::OnStopSpecificSFX.Publish(SoundClipType::KnightSpin, 0.1f);
    // Thirty frames are half a second, five times the fade, so a fade on real time would be over
    // by now.
    Frames(30);
    EXPECT_TRUE(spin->IsPlaying());
    engine::FrameTime::SetTimeScale(1.f);
    Frames(10);
    EXPECT_FALSE(spin->IsPlaying());
}

TEST_F(SoundPlayerTest, FadeLeavesAReusedSourceAlone) {
    MakePlayer();
    // With one source left, the next sound has to take the one that is being faded.
    player->availableSFXPool.resize(1);
    Play(SoundClipType::BowShot);
    engine::Ref<engine::AudioSource> only = player->usedSFXPool.front();
    SoundManager::OnStopSpecificSFX.Publish(SoundClipType::BowShot, 5.f);
    // The one-shot ends by itself during the long fade and its source goes to a new sound.
    Frames(125);
    EXPECT_FALSE(only->IsPlaying());
    Play(SoundClipType::KnightSpin);
    ASSERT_EQ(player->usedSFXPool.size(), 1u);
    // 125 and 200 frames come to about 5.4 seconds, past the end of the 5 second fade. A fade
    // still holding the source would have stopped the spin.
    Frames(200);
    EXPECT_TRUE(only->IsPlaying());
    EXPECT_EQ(Playing(SoundClipType::KnightSpin), 1u);
    EXPECT_TRUE(player->availableSFXPool.empty());
}

TEST_F(SoundPlayerTest, LoopsAreSilentWhileAWindowIsOpen) {
    MakePlayer();
    Play(SoundClipType::KnightSpin);
    Play(SoundClipType::BowShot);
    engine::AudioSource* spin = player->usedSFXPool[0].Get();
    engine::AudioSource* shot = player->usedSFXPool[1].Get();
    windowOpen = true;
    Frames(1);
    EXPECT_FLOAT_EQ(spin->GetVolume(), 0.f);
    EXPECT_GT(shot->GetVolume(), 0.f);
    windowOpen = false;
    Frames(1);
    EXPECT_FLOAT_EQ(spin->GetVolume(), 0.6f);
}

TEST_F(SoundPlayerTest, RequestsThatPlayNothingLeaveThePoolsAsTheyWere) {
    MakePlayer();
    // A kind whose row has no clip and a kind without a row give their source back.
    Play(SoundClipType::Hit);
    Play(SoundClipType::Freeze);
    EXPECT_TRUE(player->usedSFXPool.empty());
    EXPECT_EQ(player->availableSFXPool.size(), 20u);

    // With every source busy a request is dropped.
    player->availableSFXPool.clear();
    Play(SoundClipType::BowShot);
    EXPECT_TRUE(player->usedSFXPool.empty());
    // A dropped request leaves no entry for its kind either.
    EXPECT_EQ(player->UsedSounds().count(SoundClipType::BowShot), 0u);
}

TEST_F(SoundPlayerTest, ClearStopsLoopsAndFreesTheirSources) {
    MakePlayer();
    Play(SoundClipType::KnightSpin);
    Play(SoundClipType::BowShot);
    engine::Ref<engine::AudioSource> spin = player->usedSFXPool[0];
    SoundManager::OnClearSFX.Publish();
    EXPECT_FALSE(spin->IsPlaying());
    // The one-shot keeps its source and plays on; the loop's source alone comes back.
    EXPECT_EQ(player->usedSFXPool.size(), 1u);
    EXPECT_EQ(player->availableSFXPool.size(), 19u);
}

TEST_F(SoundPlayerTest, RequestsGoNowhereWithoutABoundPlayer) {
    MakePlayer(false);
    Play(SoundClipType::BowShot);
    EXPECT_TRUE(player->usedSFXPool.empty());
    // Binds the player so that the destruction has a binding to undo; the frame after it lets the
    // engine carry the destruction out before the checks.
    player->Init();
    engine::Destroy(&player->GetObject());
    eng->RunFrame();
    player = nullptr;
    EXPECT_FALSE(SoundManager::OnPlaySound.HasSubscribers());
    EXPECT_FALSE(SoundManager::Instance);
    Play(SoundClipType::BowShot);
}

TEST(SoundClipTable, ShippedTableAnswersEveryKind) {
    const testsupport::TestEnvironment env;
    // The loader makes a one second clip for whatever name it is asked, so rows are checked
    // without opening audio files.
    auto table = Code::Managers::SoundClipsCollection::Load(
        [](const std::string& name) { return std::make_shared<engine::AudioClip>(name, 1.0); });
    table.InitSounds();
    for (const auto& entry : engine::EnumNames<SoundClipType>::entries) {
        if (entry.value == SoundClipType::None) continue;
        const SoundData* row = table.GetSoundData(entry.value);
        ASSERT_NE(row, nullptr) << entry.name;
        EXPECT_NE(row->clip, nullptr) << entry.name;
    }
    EXPECT_TRUE(env.Logged("SoundClipsCollection - Total 52 / 52 sound clips added."));
    EXPECT_EQ(table.GetSoundData(SoundClipType::None), nullptr);
    // Reads the newest log line, so nothing that logs may come between the None lookup and this
    // check.
    EXPECT_EQ(env.LogLines().back(), "SoundClip - failed to get audio clip None. Total 52");
}

TEST(SoundClipTable, BrokenRowNamesItsPlace) {
    auto doc = nlohmann::ordered_json::parse(R"({"UISoundClips": [{"clip": "a", "volume": "loud"}]})");
    try {
        Code::Managers::SoundClipsCollection::FromJson(doc, "Data/SO/SoundClipsCollection", nullptr);
        // Reached when nothing was thrown. An exception of another type is not caught below and
        // fails the test too.
        FAIL() << "a broken row was accepted";
    } catch (const engine::AssetError& e) {
        // The message has to give the asset path, the list, the index and the field; the text
        // around them may differ.
        EXPECT_NE(std::string(e.what()).find("Data/SO/SoundClipsCollection: UISoundClips[0].volume"), std::string::npos)
            << e.what();
    }
}

}  // namespace
