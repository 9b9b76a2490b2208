#pragma once

#include <gtest/gtest.h>

#include "engine/assets/DataAssets.h"

// Points the data assets at the small test data set under tests/src/data/fixtures for the
// length of one test, and back at the shipped assets afterwards.
class DataFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::DataAssets::SetRoot(SOULMARCH_TESTS_DIR "/src/data/fixtures"); }
    void TearDown() override { engine::DataAssets::SetRoot(SOULMARCH_ASSETS_DIR); }
};
