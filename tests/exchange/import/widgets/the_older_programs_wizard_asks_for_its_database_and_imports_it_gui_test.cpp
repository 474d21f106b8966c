// The older program's import wizard driven offscreen as a user drives it: the
// source page's checks, the proposed and saved source, the browse dialog,
// Import over a fake converter to the closing message, and Cancel before and
// during the run.
#include "../RovaniConversionFixture.h"

#include "common/ProductIdentity.h"
#include "common/RuntimeSettings.h"
#include "common/SettingsStore.h"
#include "dbcontrol/DBCC.h"
#include "exchange/import/widgets/FoodTableImportDialogs.h"
#include "exchange/import/widgets/ImportRovani1DataWiz.h"

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace rovani_wizard {
namespace {

using namespace rovani_conversion;
using namespace RovaniDumpFiles;

class RovaniWizard : public RovaniConversionTest {
protected:
    void SetUp() override
    {
        RovaniConversionTest::SetUp();
        oldHome_ = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home_.path()));
        WriteSource(QString());
    }
    void TearDown() override
    {
        qputenv("HOME", oldHome_);
        RovaniConversionTest::TearDown();
    }
    static void WriteSource(const QString &path)
    {
        GlobalX::WriteRuntimeSetting(GlobalX::ProductTitle(), QStringLiteral("RVImport"), QStringLiteral("Source"), path);
    }
    static QString SavedSource()
    {
        return GlobalX::ReadRuntimeSetting(GlobalX::ProductTitle(), QStringLiteral("RVImport"), QStringLiteral("Source"),
                                           QString());
    }
    QString HomeFile(const QString &relative)
    {
        const QString path = home_.path() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("db");
        return path;
    }
    // The wizard shown modally over the session, the body run once it shows.
    void Drive(ImportRovani1DataWiz &wiz, const std::function<void()> &body)
    {
        bool ran = false;
        QTimer::singleShot(0, &wiz, [&] {
            ran = true;
            body();
            if (wiz.isVisible())
                wiz.reject();
        });
        wiz.StartWizard(session_);
        EXPECT_TRUE(ran);
    }
    static QPushButton *Button(ImportRovani1DataWiz &wiz, const char *name)
    {
        return wiz.findChild<QPushButton *>(QLatin1String(name));
    }
    static QLineEdit *Source(ImportRovani1DataWiz &wiz) { return wiz.findChild<QLineEdit *>(QStringLiteral("Source")); }
    static void Click(ImportRovani1DataWiz &wiz, const char *name) { QTest::mouseClick(Button(wiz, name), Qt::LeftButton); }

    QTemporaryDir home_;
    QByteArray oldHome_;
};

TEST_F(RovaniWizard, TheSourcePageRefusesAnEmptyOrAMissingDatabase)
{
    ImportRovani1DataWiz wiz;
    Drive(wiz, [&] {
        EXPECT_EQ(Source(wiz)->text(), QString());
        Click(wiz, "NextBtn");
        EXPECT_EQ(boxes_.All(), QStringLiteral("Source Rovani/1 database is required."));
        EXPECT_EQ(wiz.CurrentPane(), ImportRovani1DataWiz::SourcePage);
        boxes_.shown.clear();
        const QString wrong = folder_.Path(QStringLiteral("NOPE.DB"));
        QTest::keyClicks(Source(wiz), wrong);
        Click(wiz, "NextBtn");
        EXPECT_EQ(boxes_.All(), QStringLiteral("Database ") + wrong + QStringLiteral(" does not exist."));
        EXPECT_EQ(wiz.CurrentPane(), ImportRovani1DataWiz::SourcePage);
    });
}

TEST_F(RovaniWizard, TheNewerProgramsFileIsProposedBeforeTheOlderAndTheSavedOne)
{
    WriteSource(source_);
    {
        ImportRovani1DataWiz wiz;
        EXPECT_EQ(Source(wiz)->text(), source_);
    }
    const QString older = HomeFile(QStringLiteral("Rovani3/ROVANI.DB"));
    {
        ImportRovani1DataWiz wiz;
        EXPECT_EQ(Source(wiz)->text(), older);
    }
    const QString newer = HomeFile(QStringLiteral("Rovani4/ROVANI.DB"));
    ImportRovani1DataWiz wiz;
    EXPECT_EQ(Source(wiz)->text(), newer);
}

TEST_F(RovaniWizard, CancelSavesTheSourceAndACancelledBrowseKeepsTheText)
{
    ImportRovani1DataWiz wiz;
    int browsed = 0;
    wiz.openDialog = [&](QWidget *, const QString &title, const QString &start, const QString &) {
        ++browsed;
        EXPECT_EQ(title, QStringLiteral("Source Database"));
        EXPECT_EQ(start, source_);
        return QString();
    };
    Drive(wiz, [&] {
        QTest::keyClicks(Source(wiz), source_);
        Click(wiz, "SourceBrowse");
        EXPECT_EQ(Source(wiz)->text(), source_);
        Click(wiz, "CancelCmd");
    });
    EXPECT_EQ(browsed, 1);
    EXPECT_TRUE(wiz.Cancelled());
    EXPECT_EQ(SavedSource(), source_);
}

TEST_F(RovaniWizard, ImportRunsTheConversionAndSaysItFinished)
{
    ImportRovani1DataWiz wiz;
    const QStringList converter = Converter(QStringLiteral("done"), Dump({DumpFood()}, {}, {}));
    wiz.converterCommand = [&] { return converter; };
    Drive(wiz, [&] {
        QTest::keyClicks(Source(wiz), source_);
        Click(wiz, "NextBtn");
        EXPECT_EQ(wiz.CurrentPane(), ImportRovani1DataWiz::ReadyPage);
        EXPECT_FALSE(Button(wiz, "NextBtn")->isVisible());
        EXPECT_TRUE(Button(wiz, "FinishCmd")->isVisible());
        Click(wiz, "PreviousBtn");
        EXPECT_EQ(wiz.CurrentPane(), ImportRovani1DataWiz::SourcePage);
        Click(wiz, "NextBtn");
        Click(wiz, "FinishCmd");
    });
    EXPECT_EQ(boxes_.All(), QStringLiteral("Finished importing Rovani/1 data."));
    EXPECT_FALSE(DocId(QStringLiteral("Apple")).isEmpty());
    EXPECT_EQ(SavedSource(), source_);
}

TEST_F(RovaniWizard, AFileGoneBeforeImportIsNamedAndNothingIsConverted)
{
    ImportRovani1DataWiz wiz;
    const QStringList converter = Converter(QStringLiteral("done"), Dump({DumpFood()}, {}, {}));
    wiz.converterCommand = [&] { return converter; };
    Drive(wiz, [&] {
        QTest::keyClicks(Source(wiz), source_);
        Click(wiz, "NextBtn");
        QFile::remove(source_);
        Click(wiz, "FinishCmd");
        EXPECT_EQ(wiz.CurrentPane(), ImportRovani1DataWiz::ReadyPage);
    });
    EXPECT_EQ(boxes_.All(), QStringLiteral("File ") + source_ + QStringLiteral(" does not exist."));
    EXPECT_TRUE(Arguments().isEmpty());
    EXPECT_EQ(Folders(QStringLiteral("Rovani1 Foods")), 0);
}

TEST_F(RovaniWizard, CloseDuringTheRunStopsItWithoutTheFinishedMessageAndLeavesNoFiles)
{
    auto *wiz = new ImportRovani1DataWiz;
    const QStringList converter = Converter(QStringLiteral("late"), Dump({DumpFood()}, {}, {}));
    wiz->converterCommand = [&] { return converter; };
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, wiz, [&] {
        QPushButton *cancel = Button(*wiz, "CancelCmd");
        if (cancel->text() == QStringLiteral("&Close")) {
            closer.stop();
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
    });
    closer.start();
    Drive(*wiz, [&] {
        QTest::keyClicks(Source(*wiz), source_);
        Click(*wiz, "NextBtn");
        Click(*wiz, "FinishCmd");
    });
    EXPECT_TRUE(wiz->Cancelled());
    EXPECT_EQ(boxes_.Count(QStringLiteral("Finished importing")), 0) << boxes_.All().toStdString();
    EXPECT_EQ(Folders(QStringLiteral("Rovani1 Foods")), 0);
    const QString work = Arguments().value(0);
    ASSERT_FALSE(work.isEmpty());
    EXPECT_FALSE(QDir(work).exists());
    wiz->deleteLater();
    QCoreApplication::processEvents();
}

TEST_F(RovaniWizard, TheDatabaseControlOpensTheWizardAndTheSettingsNameTheConverter)
{
    InstallImportDialogs();
    {
        QSettings settings(Win32API::SettingsFilePath(Win32API::RegRoot::CurrentUser, QStringLiteral("Ombrix Software"),
                                                      GlobalX::ProductTitle()),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("RovaniConverter"),
                          Converter(QStringLiteral("done"), Dump({DumpFood()}, {}, {})));
    }
    DBCC control;
    control.SetDatabasePath(ImportTest::CopyOfShippedTemplate(folder_, QStringLiteral("Kitchen.CXB")));
    ASSERT_NE(control.DBClass(), nullptr);
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto *wiz = qobject_cast<ImportRovani1DataWiz *>(QApplication::activeModalWidget());
        ASSERT_NE(wiz, nullptr);
        shown = true;
        QTest::keyClicks(Source(*wiz), source_);
        Click(*wiz, "NextBtn");
        Click(*wiz, "FinishCmd");
    });
    control.ImportRovani1Data();
    EXPECT_TRUE(shown);
    EXPECT_EQ(boxes_.All(), QStringLiteral("Finished importing Rovani/1 data."));
    EXPECT_EQ(SessionTest::Column(*control.DB(), QStringLiteral("SELECT Name AS V FROM Documents WHERE Name='Apple'"),
                                  QStringLiteral("V")),
              QStringList{QStringLiteral("Apple")});
    control.SetDatabasePath(QString());
    QSettings(Win32API::SettingsFilePath(Win32API::RegRoot::CurrentUser, QStringLiteral("Ombrix Software"),
                                         GlobalX::ProductTitle()),
              QSettings::IniFormat)
        .remove(QStringLiteral("RovaniConverter"));
}

} // namespace
} // namespace rovani_wizard
