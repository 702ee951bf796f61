#pragma once

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace rze::testing {

// The QApplication that screens and widgets need, alive while the tests of a program run.
class QtApplicationEnvironment final : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "support_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

} // namespace rze::testing
