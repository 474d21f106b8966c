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
    return RUN_ALL_TESTS();
}
