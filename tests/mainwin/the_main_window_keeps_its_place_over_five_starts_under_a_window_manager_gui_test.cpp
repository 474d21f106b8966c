// The main window under a real window manager, which frames a window some
// moments after it shows: five starts in a row, each closed by the user,
// restore one and the same placement (the window neither grows by its frame
// nor moves). The test starts an X server (Xvfb) and a window manager
// (openbox) of its own and runs each start as a program of its own on them;
// where either is not installed it says so and is skipped.
#include "common/SettingsStore.h"
#include "mainwin/MainWin.h"
#include "nutrients/model/Nutrients.h"
#include "../dbcontrol/DBControlTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace the_main_window_keeps_its_place_over_five_starts_under_a_window_manager {
namespace {

// What a start run as a program of its own is told, by its environment.
const char *const kOneStart = "CX_TEST_ONE_MAIN_WINDOW_START";
const char *const kSettings = "CX_TEST_SETTINGS_DIR";
const char *const kDatabase = "CX_TEST_DATABASE";
const char *const kTestName = "UnderAWindowManager.FiveStartsInARowRestoreOnePlacement";

QString Setting(const QString &name)
{
    return Win32API::ReadSetting(QStringLiteral("Window"), name, Variant(QString()), Win32API::SettingType::Text);
}

// One start as the user meets it: the window opens on the database, the window
// manager frames it, the user looks, then closes it. What it printed: the outer
// placement it had, and the placement its close stored.
void OneStartAndClose()
{
    const QString settings = qEnvironmentVariable(kSettings);
    Win32API::SetSettingsFolders(settings + QStringLiteral("/user"), settings + QStringLiteral("/machine"));
    CurrentNutrients.reset();
    GlobalX::SetDatabasePath(qEnvironmentVariable(kDatabase));
    auto *window = new MainWin;
    bool success = false;
    window->Init(success, false);
    ASSERT_TRUE(success);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->frameGeometry().size() != window->size(); }, 10000))
        << "the window manager framed the window";
    // The window manager's answers to the window's own requests come in.
    QTest::qWait(800);
    const QRect outer = window->frameGeometry();
    printf("PLACEMENT %d %d %d %d\n", outer.x(), outer.y(), outer.width(), outer.height());
    EXPECT_TRUE(window->close());
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    printf("STORED %s %s %s %s\n", qPrintable(Setting(QStringLiteral("Left"))), qPrintable(Setting(QStringLiteral("Top"))),
           qPrintable(Setting(QStringLiteral("Width"))), qPrintable(Setting(QStringLiteral("Height"))));
    fflush(stdout);
}

// A program this test started, ended with the test.
class Started {
public:
    ~Started()
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(3000))
                process.kill();
            process.waitForFinished(3000);
        }
    }
    QProcess process;
};

TEST(UnderAWindowManager, FiveStartsInARowRestoreOnePlacement)
{
    if (qEnvironmentVariableIsSet(kOneStart)) {
        OneStartAndClose();
        return;
    }
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
    if (xvfb.isEmpty() || openbox.isEmpty() || touch.isEmpty())
        GTEST_SKIP() << "needs an X server (Xvfb) and a window manager (openbox), which are not installed";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString database = folder.filePath(QStringLiteral("Kitchen.CXB"));
    ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT"), database));
    QFile(database).setPermissions(QFile::ReadOwner | QFile::WriteOwner);

    // The X server takes the first free display and names it once it listens.
    Started server;
    server.process.setProgram(xvfb);
    server.process.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                 QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                 QStringLiteral("tcp")});
    server.process.setProcessChannelMode(QProcess::SeparateChannels);
    server.process.start();
    ASSERT_TRUE(server.process.waitForStarted(5000));
    QByteArray number;
    while (!number.contains('\n') && server.process.waitForReadyRead(10000))
        number += server.process.readAllStandardOutput();
    bool numbered = false;
    const int display = number.trimmed().toInt(&numbered);
    ASSERT_TRUE(numbered) << "the X server named no display: " << server.process.readAllStandardError().toStdString();
    const QString displayName = QStringLiteral(":%1").arg(display);

    // The window manager says it is ready by making a file.
    QProcessEnvironment onDisplay = QProcessEnvironment::systemEnvironment();
    onDisplay.insert(QStringLiteral("DISPLAY"), displayName);
    const QString ready = folder.filePath(QStringLiteral("managing"));
    Started manager;
    manager.process.setProcessEnvironment(onDisplay);
    manager.process.setProgram(openbox);
    manager.process.setArguments({QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                  touch + QLatin1Char(' ') + ready});
    manager.process.start();
    ASSERT_TRUE(manager.process.waitForStarted(5000));
    ASSERT_TRUE(QTest::qWaitFor([&ready] { return QFile::exists(ready); }, 10000)) << "openbox did not start";

    QProcessEnvironment startEnvironment = onDisplay;
    startEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    startEnvironment.insert(QString::fromLatin1(kOneStart), QStringLiteral("1"));
    startEnvironment.insert(QString::fromLatin1(kSettings), folder.filePath(QStringLiteral("settings")));
    startEnvironment.insert(QString::fromLatin1(kDatabase), database);
    QStringList placements;
    QStringList stored;
    for (int start = 1; start <= 5; ++start) {
        QProcess one;
        one.setProcessEnvironment(startEnvironment);
        one.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=") + QLatin1String(kTestName)});
        ASSERT_TRUE(one.waitForFinished(60000)) << "start " << start;
        const QString output = QString::fromLocal8Bit(one.readAllStandardOutput());
        ASSERT_EQ(one.exitCode(), 0) << "start " << start << ":\n" << output.toStdString();
        for (const QString &line : output.split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("PLACEMENT ")))
                placements << line.mid(10);
            if (line.startsWith(QStringLiteral("STORED ")))
                stored << line.mid(7);
        }
        ASSERT_EQ(placements.size(), start) << output.toStdString();
        ASSERT_EQ(stored.size(), start) << output.toStdString();
    }
    // The first start has nothing stored and opens at the window's own size;
    // every later one opens where and as large as the one before was closed.
    for (int start = 2; start <= 5; ++start) {
        EXPECT_EQ(placements.at(start - 1).toStdString(), placements.at(0).toStdString())
            << "start " << start << " (left, top, width, height in pixels)";
        EXPECT_EQ(stored.at(start - 1).toStdString(), stored.at(0).toStdString())
            << "stored after start " << start << " (left, top, width, height in twips)";
    }
}

} // namespace
} // namespace the_main_window_keeps_its_place_over_five_starts_under_a_window_manager
