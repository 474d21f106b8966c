// Show Changes on the first page: a database never published, or one whose data
// source is not installed, gets a message and no report; a published one gets
// its report in a new file named after the data source in the user's
// documents folder, opened with the desktop's handler; the interview database
// its text report against the reference data source. A close of the
// wizard in the event pass after a report cancels instead and the report is
// not opened.
#include "PublishWizardFixture.h"

#include <QFileInfo>

namespace publish_wizard_changes {

using namespace PublishWizardTest;

class PublishWizardChanges : public PublishWizard {
protected:
    // The sandbox's data root outlives a test: no reference stays for the next.
    void TearDown() override
    {
        QFile::remove(referenceFolder() + QStringLiteral("/Kelmora2009.CXS"));
        PublishWizard::TearDown();
    }
    static QString referenceFolder()
    {
        return GlobalX::DataRoot() + QStringLiteral("/Ombrix Software/Cibolux/Database Files");
    }
    void publishedWithAChange()
    {
        publishedAt(1001, 3, QString());
        document(100, QStringLiteral("Apple pie"), ChangeReportTest::Analysis({{3, 2.5f}}), 10, true);
        published(100, QStringLiteral("Apple pie"), {{3, 1.5f}});
        publishAndOpen();
    }
    QString readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    // The reference data source of the interview database where the program
    // looks when the settings file names no folder.
    QString writeReference()
    {
        const QString folder = referenceFolder();
        QDir().mkpath(folder);
        DataSourceTest::Builder reference(7, QStringLiteral("Interview"));
        reference.Add(QStringLiteral("\u0152ufs en cr\u00e8me"), 100).Value(0, 100.0f);
        return reference.WriteTo(folder, QStringLiteral("Kelmora2009.CXS"));
    }
};

TEST_F(PublishWizardChanges, ADatabaseNeverPublishedSaysSoAndOpensNothing)
{
    neverPublished();
    open();
    shown([&](DataPublisherWiz &w) { click(&w, "CommandShowChanges"); });
    EXPECT_EQ(boxes_.Count(QStringLiteral("This database has not been published.")), 1) << boxes_.All().toStdString();
    EXPECT_TRUE(opened_.isEmpty());
}

TEST_F(PublishWizardChanges, ADataSourceThatIsNotInstalledIsNamedWithWhereItsFileBelongs)
{
    publishedAt(1001, 3, QString());
    open(); // no Foods.CXS beside the database
    shown([&](DataPublisherWiz &w) { click(&w, "CommandShowChanges"); });
    EXPECT_EQ(boxes_.Count(QStringLiteral("The datasource created when this database was last published cannot be found.")),
              1)
        << boxes_.All().toStdString();
    EXPECT_EQ(boxes_.Count(QStringLiteral("the file 'Foods.CXS' will need to be copied")), 1) << boxes_.All().toStdString();
    EXPECT_EQ(boxes_.Count(folder_.path()), 1) << boxes_.All().toStdString();
    EXPECT_TRUE(opened_.isEmpty());
}

TEST_F(PublishWizardChanges, APublishedDatabasesReportIsWrittenToAFreshFileAndOpened)
{
    publishedWithAChange();
    bool barHidden = false;
    shown([&](DataPublisherWiz &w) {
        click(&w, "CommandShowChanges");
        barHidden = !Find<ProgressBarEx>(&w, "Progress")->isVisible();
        click(&w, "CommandShowChanges");
    });
    EXPECT_TRUE(barHidden) << "the status panel's bar shows only while the report is made";
    ASSERT_EQ(opened_.size(), 2) << boxes_.All().toStdString();
    // Named after the data source, in the folder the user keeps documents in,
    // each report a file of its own.
    const QDir documents(Win32API::DefaultFolder());
    EXPECT_EQ(opened_[0], documents.filePath(QStringLiteral("Foods changes.htm")));
    EXPECT_EQ(opened_[1], documents.filePath(QStringLiteral("Foods changes (2).htm")));
    for (const QString &file : opened_)
        EXPECT_TRUE(readAll(file).contains(QStringLiteral("Apple pie"))) << readAll(file).toStdString();
    EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
}

TEST_F(PublishWizardChanges, AReportTheDesktopCannotOpenIsNamed)
{
    publishedWithAChange();
    launcherAnswer_ = false;
    shown([&](DataPublisherWiz &w) { click(&w, "CommandShowChanges"); });
    ASSERT_EQ(opened_.size(), 1);
    EXPECT_EQ(boxes_.Count(QStringLiteral("Unable to open ") + opened_[0] + QStringLiteral(".")), 1)
        << boxes_.All().toStdString();
}

TEST_F(PublishWizardChanges, ACloseInTheEventPassAfterAReportCancelsAndTheReportStaysUnopened)
{
    publishedWithAChange();
    bool stayed = false;
    bool cancelled = false;
    shown([&](DataPublisherWiz &w) {
        // Waits in the queue until the report's own event pass.
        QTimer::singleShot(0, &w, [&w] {
            EXPECT_TRUE(w.PumpingEvents());
            ClickCloseBox(&w);
        });
        click(&w, "CommandShowChanges");
        stayed = w.isVisible();
        cancelled = w.IsCancelled();
    });
    EXPECT_TRUE(stayed) << "the close was refused";
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(opened_.isEmpty());
}

TEST_F(PublishWizardChanges, ACloseOutsideAnEventPassClosesTheWizard)
{
    open();
    bool closed = false;
    shown([&](DataPublisherWiz &w) {
        ClickCloseBox(&w);
        closed = !w.isVisible() && !w.PumpingEvents();
    });
    EXPECT_TRUE(closed);
}

TEST_F(PublishWizardChanges, TheInterviewDatabaseGetsItsTextReportAgainstTheReference)
{
    publishedAt(31, 3, QString());
    writeReference();
    open();
    shown([&](DataPublisherWiz &w) { click(&w, "CommandShowChanges"); });
    EXPECT_EQ(boxes_.Count(QStringLiteral("showing changes for interview system.")), 1) << boxes_.All().toStdString();
    ASSERT_EQ(opened_.size(), 1) << boxes_.All().toStdString();
    EXPECT_EQ(opened_[0], QDir(Win32API::DefaultFolder()).filePath(QStringLiteral("Interview changes.TXT")));
    QFile report(opened_[0]);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QByteArray bytes = report.readAll();
    EXPECT_TRUE(bytes.contains("DEL\t\x8c" "ufs en cr\xe8me")) << "the reference's food no longer in the database, in the "
                                                         "system's text encoding: "
                                                      << bytes.toStdString();
}

TEST_F(PublishWizardChanges, AMissingReferenceIsNamedAndNoReportIsMade)
{
    publishedAt(31, 3, QString());
    open();
    shown([&](DataPublisherWiz &w) { click(&w, "CommandShowChanges"); });
    EXPECT_EQ(boxes_.Count(QStringLiteral("Kelmora2009.CXS")), 1) << boxes_.All().toStdString();
    EXPECT_TRUE(opened_.isEmpty());
}

} // namespace publish_wizard_changes
