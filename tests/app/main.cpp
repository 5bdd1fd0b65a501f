// The program's own application object, set up as the program sets it up, so
// that its settings and its last net for errors are the ones under test; Qt's
// offscreen platform stands in for a display.
#include <gtest/gtest.h>

#include "../support/TemporarySettings.h"
#include "Program.h"

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    SpireloApplication application(argc, argv);
    SetUpApplication();
    ::testing::InitGoogleTest(&argc, argv);
    testsettings::UseTemporaryFolder();
    return RUN_ALL_TESTS();
}
