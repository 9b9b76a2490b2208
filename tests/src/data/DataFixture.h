#pragma once

#include <gtest/gtest.h>
#include <optional>

#include "engine/assets/DataAssets.h"
#include "tests/support/TestEnvironment.h"

// Points the data assets at the small test data set under tests/src/data/fixtures for the
// length of one test, in the test environment, which puts the shipped assets back afterwards.
class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        env_.emplace(testsupport::TestEnvironment::Options{.label = "data", .assets = SOULMARCH_TESTS_DIR "/src/data/fixtures"});
    }
    void TearDown() override { env_.reset(); }

    std::optional<testsupport::TestEnvironment> env_;
};
