// One QApplication for the whole test program, on the offscreen platform unless the caller
// chose another, with the number format the tests expect.
#include "base/number_separators.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

class QtEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        application_ = std::make_unique<QApplication>(argc_, argv_);
        rze::SetNumberSeparators({u'.', u','});
    }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char program_[17] = "RiriZazozErozide";
    char* argv_[2] = {program_, nullptr};
    std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
