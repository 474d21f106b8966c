// The export file is written beside its destination and renamed over it only
// when the export completes: a stop, a failure or a missing template leaves
// no new file and an older file as it was; an Access file is never written.
#include "exchange/export/ExportFile.h"

#include "ExportTestSupport.h"

#include "common/CxError.h"
#include "data/access/MyDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>

namespace exportFileSteps {

// Runs WriteExportFile on a copied template and judges it by the outcome, the message and what the
// destination folder holds afterwards. The callback passed in receives the new database and
// decides the ending: true completes the export, false stops it, and an exception travels on to
// the caller. Tests that start with an older file compare its bytes before and after, read by
// Bytes, which gives an empty array for a file that cannot be opened.
QByteArray Bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ExportFileSteps : public ::testing::Test {
protected:
    void SetUp() override
    {
        template_ = ExportTest::CopyOfTemplate(folder_, QStringLiteral("Template.MDB"));
        // The destination gets a folder of its own, so that a listing of it shows the export's
        // files and not the template.
        QDir().mkpath(folder_.Path(QStringLiteral("out")));
        destination_ = folder_.Path(QStringLiteral("out/Export.MDB"));
    }
    QStringList OutFiles() const
    {
        // Hidden files are listed too, so a partly written file left under a dotted name would be
        // noticed.
        return QDir(folder_.Path(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // The text is no database, yet an older file like this may be replaced; only its survival or
    // replacement matters to the tests.
    void OlderFile()
    {
        QFile f(destination_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("an older export");
    }
    // Static, so that it can serve directly as the callback and also be called from a lambda that
    // captures nothing.
    static bool AddRow(MyDatabase &db)
    {
        db.Execute(QStringLiteral("INSERT INTO Folders (FolderID, FolderName) VALUES (4, 'Recipes');"));
        return true;
    }

    SessionTest::Folder folder_;
    QString template_;
    QString destination_;
};

TEST_F(ExportFileSteps, ACompletedExportIsTheOnlyFileLeftAndHoldsItsRows)
{
    OlderFile();
    const ExportFile::Result r = ExportFile::WriteExportFile(template_, destination_, AddRow);
    ASSERT_EQ(r.outcome, ExportFile::Outcome::Written) << r.message.toStdString();
    EXPECT_EQ(OutFiles(), QStringList{QStringLiteral("Export.MDB")});
    auto db = DAODBEngine::OpenDatabase(destination_, false, true, false, false);
    // The older file was plain text, so a row that can be looked up proves the file was replaced
    // and not merely kept.
    EXPECT_EQ(db->LookupValue(QStringLiteral("SELECT FolderName FROM Folders WHERE FolderID=4"), {}).ToString(),
              QStringLiteral("Recipes"));
    db->CloseDB();
}

enum class Ending { Stop, Throw };

class EndedExport : public ExportFileSteps, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndedExport, LeavesNoNewFileAndTheOlderOneUnchanged)
{
    OlderFile();
    const QByteArray before = Bytes(destination_);
    auto fill = [](MyDatabase &db) -> bool {
        // The row is written before the ending, so what gets thrown away is a file that already
        // had changes in it.
        AddRow(db);
        if (GetParam() == Ending::Throw)
            throw CxError(3021);
        return false;
    };
    if (GetParam() == Ending::Throw) {
        // An exception from the callback is not turned into a Failed result; the caller sees it,
        // and the clean-up below must have happened on the way.
        EXPECT_THROW(ExportFile::WriteExportFile(template_, destination_, fill), CxError);
    } else {
        EXPECT_EQ(ExportFile::WriteExportFile(template_, destination_, fill).outcome, ExportFile::Outcome::Stopped);
    }
    EXPECT_EQ(OutFiles(), QStringList{QStringLiteral("Export.MDB")});
    EXPECT_EQ(Bytes(destination_), before);
}

INSTANTIATE_TEST_SUITE_P(Export, EndedExport, ::testing::Values(Ending::Stop, Ending::Throw));

TEST_F(ExportFileSteps, AStopWithoutAnOlderFileLeavesNothing)
{
    EXPECT_EQ(ExportFile::WriteExportFile(template_, destination_, [](MyDatabase &) { return false; }).outcome,
              ExportFile::Outcome::Stopped);
    EXPECT_TRUE(OutFiles().isEmpty());
}

TEST_F(ExportFileSteps, AMissingTemplateSaysTheFileCannotBeCreated)
{
    const QString missing = folder_.Path(QStringLiteral("NoSuch.MDB"));
    const ExportFile::Result r = ExportFile::WriteExportFile(missing, destination_, AddRow);
    EXPECT_EQ(r.outcome, ExportFile::Outcome::Failed);
    // The message reads "Cannot create file", the destination, a reason and the template in
    // brackets. The reason in the middle is not compared.
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("Cannot create file ") + destination_ + QStringLiteral(": ")))
        << r.message.toStdString();
    EXPECT_TRUE(r.message.endsWith(QStringLiteral(" (Template=") + missing + QLatin1Char(')'))) << r.message.toStdString();
    EXPECT_TRUE(OutFiles().isEmpty());
}

TEST_F(ExportFileSteps, AReadOnlyTemplateGivesAWritableExport)
{
    // A plain file copy carries the read-only state along, so the export has to be made writable
    // explicitly.
    QFile(template_).setPermissions(QFile::ReadOwner);
    ASSERT_EQ(ExportFile::WriteExportFile(template_, destination_, AddRow).outcome, ExportFile::Outcome::Written);
    EXPECT_TRUE(QFileInfo(destination_).permissions() & QFile::WriteOwner);
}

TEST_F(ExportFileSteps, AFileThatIsNoDatabaseCannotBeOpenedAndLeavesNothing)
{
    const QString notADatabase = folder_.Path(QStringLiteral("Broken.MDB"));
    {
        // The inner block closes the file, which writes its bytes out before the export copies it.
        QFile f(notADatabase);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    const ExportFile::Result r = ExportFile::WriteExportFile(notADatabase, destination_, AddRow);
    EXPECT_EQ(r.outcome, ExportFile::Outcome::Failed);
    // Here the template can be copied but not opened, hence another message than for a missing
    // one; the copy already made must be gone as well.
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("Unable to export data: "))) << r.message.toStdString();
    EXPECT_TRUE(OutFiles().isEmpty());
}

TEST_F(ExportFileSteps, AnAccessFileIsRefusedAndItsBytesStayAsTheyWere)
{
    const QString fixture = QStringLiteral(CX_FIXTURES_DIR "/access/nwind.mdb");
    // QFile::copy refuses an existing target; removing a file that is not there does no harm.
    QFile::remove(destination_);
    ASSERT_TRUE(QFile::copy(fixture, destination_));
    // With a writable file the refusal can only come from its format, not from its permissions.
    QFile(destination_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray before = Bytes(destination_);
    const ExportFile::Result r = ExportFile::WriteExportFile(template_, destination_, AddRow);
    EXPECT_EQ(r.outcome, ExportFile::Outcome::Failed);
    EXPECT_EQ(r.message, QStringLiteral("The file ") + destination_ +
                             QStringLiteral(" is a Microsoft Access file, which this program can read but not write. "
                                            "Choose another file."));
    EXPECT_EQ(Bytes(destination_), before);
    EXPECT_EQ(OutFiles(), QStringList{QStringLiteral("Export.MDB")});
}

} // namespace exportFileSteps
