/*
 * Checks that haptic requests are recorded in order and counted by preset, and that the record is
 * limited in length while the counts are not. Both are static, so each test clears them before and
 * after use.
 */
#include "engine/platform/Haptics.h"

#include <gtest/gtest.h>

using engine::HapticPreset;
using engine::Haptics;

TEST(Haptics, RequestsAreRecordedInOrderAndCounted) {
    Haptics::Clear();
    Haptics::Play(HapticPreset::LightImpact);
    Haptics::Play(HapticPreset::MediumImpact);
    Haptics::Play(HapticPreset::LightImpact);
    ASSERT_EQ(Haptics::Recorded().size(), 3u);
    EXPECT_EQ(Haptics::Recorded()[0], HapticPreset::LightImpact);
    EXPECT_EQ(Haptics::Recorded()[1], HapticPreset::MediumImpact);
    // Counts cover the whole run, not just neighbouring repeats.
    EXPECT_EQ(Haptics::Count(HapticPreset::LightImpact), 2u);
    EXPECT_EQ(Haptics::Count(HapticPreset::MediumImpact), 1u);
    Haptics::Clear();
    EXPECT_TRUE(Haptics::Recorded().empty());
    EXPECT_EQ(Haptics::Count(HapticPreset::LightImpact), 0u);
}

TEST(Haptics, LongRunsKeepOnlyTheLatestButCountAll) {
    Haptics::Clear();
    // With the medium one below, this is eleven requests more than the record holds, so the oldest
    // eleven drop out.
    for (size_t i = 0; i < Haptics::MaxRecorded + 10; ++i) Haptics::Play(HapticPreset::LightImpact);
    Haptics::Play(HapticPreset::MediumImpact);
    EXPECT_EQ(Haptics::Recorded().size(), Haptics::MaxRecorded);
    EXPECT_EQ(Haptics::Recorded().back(), HapticPreset::MediumImpact);
    EXPECT_EQ(Haptics::Count(HapticPreset::LightImpact), Haptics::MaxRecorded + 10);
    Haptics::Clear();
}
