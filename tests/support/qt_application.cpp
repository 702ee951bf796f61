/*
 * Registers a global gtest environment that keeps one QApplication alive throughout the tests.
 */
#include "qt_application.h"

namespace {

[[maybe_unused]] ::testing::Environment* const kQtApplication =
    ::testing::AddGlobalTestEnvironment(new rze::testing::QtApplicationEnvironment);

} // namespace
