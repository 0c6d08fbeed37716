/*
 * Runs all tests with the library under test loaded once for the whole run, and a new `Runtime`
 * for each test.
 */
#include <gmock/gmock.h>

#include <optional>

#include "platform/runtime/loaded_library.hpp"
#include "platform/runtime/runtime.hpp"

namespace {

/// Gives each test a runtime of its own.
class FreshRuntime : public ::testing::EmptyTestEventListener {
    // GoogleTest calls this before it constructs the fixture, and `OnTestEnd` after it has
    // destroyed it, so fixture constructors and destructors have a runtime too.
    void OnTestStart(const ::testing::TestInfo& /*test*/) override { runtime_.emplace(); }
    void OnTestEnd(const ::testing::TestInfo& /*test*/) override { runtime_.reset(); }

    std::optional<vostrel::Runtime> runtime_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    const vostrel::LoadedLibrary library(VOSTREL_LIBRARY);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRuntime);
    return RUN_ALL_TESTS();
}
