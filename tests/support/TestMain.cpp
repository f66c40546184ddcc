#include <gtest/gtest.h>

#include "app/GameRegistration.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Tansy::App::RegisterGameComponents();
    // Keep test output readable: only warnings and errors reach the console.
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
