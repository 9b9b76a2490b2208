/*
 * Checks the audio system's playback timing, its volumes and where its clips come from. The system
 * reads time through a callback, so time passes only when a test moves its variable, and nothing
 * has to wait. Names without a sound file get a synthesised clip, whose length the timing tests
 * read from the clip instead of assuming it. A second fixture writes small sound files to show
 * that a file is preferred. The device tests use automatic mode, where the outcome can depend on
 * the machine, and set the SDL driver variable for their duration.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "tests/support/TempFolder.h"

namespace {

// A silent audio system on a clock the test moves by hand.
struct SilentAudio : ::testing::Test {
    // Declared before the audio system, whose clock reads it, because members are built in
    // declaration order. Starting at 10 exposes a play position taken from the clock itself
    // instead of from the time since Play.
    double now = 10.0;
    engine::AudioSystem audio{[this] { return now; }, engine::AudioMode::Silent};

    engine::Ref<engine::AudioSource> SourceWith(const std::string& clipName) {
        engine::Ref<engine::AudioSource> source = audio.CreateEffectSource();
        source->SetClip(audio.GetClip(clipName));
        return source;
    }
};

TEST_F(SilentAudio, OneShotPlaysForItsClipLengthDividedByPitch) {
    struct Case {
        float pitch;
        double playsFor;  // as a share of the clip's length
    };
    for (Case c : {Case{1.0f, 1.0}, Case{2.0f, 0.5}, Case{0.5f, 2.0}}) {
        SCOPED_TRACE(c.pitch);
        auto source = SourceWith("BowShot");
        const double length = source->GetClip()->GetLength();
        ASSERT_GT(length, 0.0);
        source->SetPitch(c.pitch);
        source->Play();
        EXPECT_TRUE(source->IsPlaying());

        // Half of the real playing time. At pitch 2 the clock moves by a quarter of the length,
        // yet the position reads half, because it counts time within the clip.
        now += length * c.playsFor * 0.5;
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_NEAR(source->GetTime(), length * 0.5, 1e-6);

        // The other half plus 0.1 milliseconds, to land past the end and not on it.
        now += length * c.playsFor * 0.5 + 1e-4;
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(source->GetTime(), 0.0);
        audio.DestroySource(source);
    }
}

TEST_F(SilentAudio, LoopPlaysOnUntilStopped) {
    auto source = SourceWith("KnightSpin");
    const double length = source->GetClip()->GetLength();
    source->SetLoop(true);
    source->Play();
    // Three full passes and a quarter, so the position wraps round to a quarter of the length.
    now += length * 3.25;
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), length * 0.25, 1e-6);

    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    now += length;
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentAudio, StopEndsAOneShotAndPlayRestartsFromTheBeginning) {
    auto source = SourceWith("Hit");
    const double length = source->GetClip()->GetLength();
    source->Play();
    now += length * 0.5;
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    // Had the first play's half been kept, this would make 1.25 lengths and the source would have
    // ended.
    now += length * 0.75;
    EXPECT_TRUE(source->IsPlaying());  // a fresh start, not the remains of the first play
    EXPECT_NEAR(source->GetTime(), length * 0.75, 1e-6);
}

TEST_F(SilentAudio, PitchChangeWhilePlayingKeepsThePositionAndShortensTheRest) {
    auto source = SourceWith("Cannon");
    const double length = source->GetClip()->GetLength();
    source->Play();
    now += length * 0.5;
    // The position must not jump: applying the new pitch to all the time since Play would give the
    // full length instead of half. The remaining half then takes a quarter of the length.
    source->SetPitch(2.0f);
    EXPECT_NEAR(source->GetTime(), length * 0.5, 1e-6);
    now += length * 0.25 - 1e-4;
    EXPECT_TRUE(source->IsPlaying());
    // Moves the clock from 0.1 milliseconds before the expected end to 0.1 milliseconds after it.
    now += 2e-4;
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentAudio, WithoutAClipNothingPlays) {
    auto source = audio.CreateEffectSource();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentAudio, ChangingTheClipStopsWhatPlays) {
    auto source = SourceWith("Win");
    // With looping on, the clip cannot simply run out, so a stop must come from the change of
    // clip.
    source->SetLoop(true);
    source->Play();
    source->SetClip(audio.GetClip("Lose"));
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentAudio, EffectsGroupScalesItsSourcesButNotTheMusic) {
    auto effect = SourceWith("Heal");
    effect->SetVolume(0.8f);
    audio.GetEffectsGroup().SetVolume(0.5f);
    // The source's 0.8 times the group's 0.5.
    EXPECT_FLOAT_EQ(effect->OutputVolume(), 0.4f);

    auto music = audio.GetMusicSource();
    music->SetVolume(0.8f);
    EXPECT_FLOAT_EQ(music->OutputVolume(), 0.8f);
}

TEST_F(SilentAudio, ADestroyedSourceReadsEmpty) {
    auto source = SourceWith("Throw");
    source->Play();
    audio.DestroySource(source);
    // The reference tests false once its source is destroyed.
    EXPECT_FALSE(source);
}

TEST(ClipSynth, EachNameHasItsOwnRepeatableSound) {
    auto a = engine::ClipSynth::Generate("BowShot");
    auto again = engine::ClipSynth::Generate("BowShot");
    // Compares every sample, so the sound may depend on the name alone and not on chance or time.
    EXPECT_EQ(a->GetSamples(), again->GetSamples());
    EXPECT_NEAR(a->GetLength(), static_cast<double>(a->GetSamples().size()) / engine::AudioClip::kFrequency, 1e-9);

    const std::vector<std::string> names = {"BowShot", "Hit", "Summon", "Battle", "Menu", "Explosion", "Heal"};
    for (size_t i = 0; i < names.size(); ++i) {
        auto clip = engine::ClipSynth::Generate(names[i]);
        EXPECT_GE(clip->GetLength(), 0.12);
        EXPECT_LE(clip->GetLength(), 0.73);
        // Comparing each clip with those before it covers every pair once.
        for (size_t j = 0; j < i; ++j) {
            EXPECT_NE(clip->GetSamples(), engine::ClipSynth::Generate(names[j])->GetSamples()) << names[i] << names[j];
        }
    }
    // The second argument sets the length, well beyond the range checked above.
    EXPECT_NEAR(engine::ClipSynth::Generate("Menu", 4.0)->GetLength(), 4.0, 1e-6);
}

// A folder of assets with one sound of each kind: a 0.5 s wav and an ogg whose pages say 1.5 s.
struct SoundFiles : ::testing::Test {
    testsupport::TempFolder folder{"audio"};
    std::filesystem::path dir = folder.path();
    void SetUp() override {
        std::filesystem::create_directories(dir / "Audio");
        // 11025 frames at 22050 per second make 0.5 seconds; below, 72000 samples at 48000 make
        // 1.5.
        WriteWav(dir / "Audio" / "Win.wav", 22050, 11025);
        WriteOgg(dir / "Audio" / "Battle.ogg", 48000, 72000);
    }

    // Writes the lowest byte first, as both formats require: 22050 is 0x5622 and goes out as 22 56
    // 00 00. The count must not exceed 4, since a 32-bit value cannot be shifted by 32 or more.
    static void Put(std::ofstream& out, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    static void WriteWav(const std::filesystem::path& path, uint32_t rate, uint32_t frames) {
        std::ofstream out(path, std::ios::binary);
        const uint32_t dataBytes = frames * 2;
        out << "RIFF";
        // The RIFF size counts what follows this field: 36 bytes of headers plus the samples, here
        // 36 + 22050 = 22086.
        Put(out, 36 + dataBytes, 4);
        out << "WAVEfmt ";
        Put(out, 16, 4);
        Put(out, 1, 2);  // PCM
        Put(out, 1, 2);  // mono
        Put(out, rate, 4);
        // Bytes per second, followed by bytes per frame and bits per sample; all three follow from
        // one 16-bit channel and must agree.
        Put(out, rate * 2, 4);
        Put(out, 2, 2);
        Put(out, 16, 2);
        out << "data";
        Put(out, dataBytes, 4);
        for (uint32_t i = 0; i < frames; ++i) Put(out, 0, 2);
    }
    // Just the parts a length reader looks at: the identification header and a last page.
    static void WriteOgg(const std::filesystem::path& path, uint32_t rate, uint64_t samples) {
        std::ofstream out(path, std::ios::binary);
        out << "OggS";
        Put(out, 0, 2);
        Put(out, 0, 4);
        Put(out, 0, 4);
        for (int i = 0; i < 16; ++i) out.put(0);
        // Packet type 1 marks the Vorbis identification header, which holds the sample rate.
        out.put(1);
        out << "vorbis";
        Put(out, 0, 4);  // version
        out.put(2);      // channels
        Put(out, rate, 4);
        for (int i = 0; i < 20; ++i) out.put(0);
        out << "OggS";
        out.put(0);
        out.put(4);  // last page
        // The last page's position is the total number of samples. It has 64 bits and is written
        // in two halves, low half first, because Put takes 32.
        Put(out, static_cast<uint32_t>(samples), 4);
        Put(out, static_cast<uint32_t>(samples >> 32), 4);
        for (int i = 0; i < 16; ++i) out.put(0);
    }
};

TEST_F(SoundFiles, AFileForTheNameWinsOverSynthesisAndItsLengthIsKnownInSilence) {
    double now = 0.0;
    engine::AudioSystem audio([&] { return now; }, engine::AudioMode::Silent, dir.string());
    EXPECT_NEAR(audio.GetClip("Win")->GetLength(), 0.5, 1e-6);
    EXPECT_NEAR(audio.GetClip("Battle")->GetLength(), 1.5, 1e-6);
    EXPECT_EQ(audio.GetClip("Win"), audio.GetClip("Win"));  // loaded once
    // There is no file for this name, so the synthesised clip is used.
    EXPECT_EQ(audio.GetClip("Hit")->GetSamples(), engine::ClipSynth::Generate("Hit")->GetSamples());

    auto source = audio.CreateEffectSource();
    source->SetClip(audio.GetClip("Battle"));
    source->Play();
    // The clock is set just before and just after 1.5, the length read from the file.
    now = 1.49;
    EXPECT_TRUE(source->IsPlaying());
    now = 1.51;
    EXPECT_FALSE(source->IsPlaying());
}

// Restores an environment variable when the test ends.
struct ScopedEnv {
    std::string name;
    std::optional<std::string> saved;
    // The name is stored first because getenv reads it. The old value is copied into a string,
    // since the pointer from getenv may not survive the setenv below.
    ScopedEnv(std::string n, const char* value) : name(std::move(n)) {
        if (const char* old = std::getenv(name.c_str())) saved = old;
        if (value) {
            setenv(name.c_str(), value, 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    ~ScopedEnv() {
        // A variable that did not exist before is removed again, not left behind with the test's
        // value.
        if (saved) {
            setenv(name.c_str(), saved->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
};

TEST(AudioDevice, DummyDriverFallsBackToSilence) {
    // Declared before the audio system, so the variable is in place while that is built and
    // restored only after it is destroyed.
    ScopedEnv env("SDL_AUDIODRIVER", "dummy");
    engine::AudioSystem audio([] { return 0.0; }, engine::AudioMode::Auto);
    EXPECT_TRUE(audio.IsSilent());
    EXPECT_FALSE(audio.SilenceReason().empty());
}

TEST(AudioDevice, DefaultDriverOpensADeviceOrFallsBackWithTheSameTiming) {
    // Null removes the variable, which leaves the choice of driver to SDL.
    ScopedEnv env("SDL_AUDIODRIVER", nullptr);
    double now = 0.0;
    engine::AudioSystem audio([&] { return now; }, engine::AudioMode::Auto);
    // Both outcomes are accepted, and the timing checks below must hold for either.
    if (audio.IsSilent()) {
        EXPECT_FALSE(audio.SilenceReason().empty());
    }
    auto source = audio.CreateEffectSource();
    source->SetClip(audio.GetClip("SwordHit"));
    source->SetPitch(1.2f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // Pitch 1.2 shortens the playing time to the length divided by 1.2; the extra 10 milliseconds
    // take the clock past the end.
    now = source->GetClip()->GetLength() / 1.2 + 0.01;
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
