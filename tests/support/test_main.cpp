// The main of every test executable: a Qt application object (core, or widgets
// with the program's fonts), then GoogleTest.
#include "TestSupport.h"

#include <gtest/gtest.h>

#ifdef CX_TEST_CORE
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#else
#include "common/widgets/ProgramFonts.h"

#include <QApplication>
using TestApplication = QApplication;
#endif

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
#ifndef CX_TEST_CORE
    // Widgets are measured in the fonts the program draws them in.
    ProgramFonts::Install();
#endif
    TestSupport::InstallDefaultHooks();
    const int result = RUN_ALL_TESTS();
    // ctest runs a suite at a time: a run whose every case skipped itself says so
    // by its exit code, which ctest reports as skipped (a failure never does).
    const ::testing::UnitTest &run = *::testing::UnitTest::GetInstance();
    if (result == 0 && run.successful_test_count() == 0 && run.skipped_test_count() > 0)
        return 77;
    return result;
}
