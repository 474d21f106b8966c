// Whatever stops an upgrade (the user's No, a step the engine refuses, a file
// another copy of the program holds open), the database stays byte for byte
// as it was, no working file is left beside it and the program goes on.
#include "SessionTestSupport.h"

#include "data/access/MyField.h"
#include "data/access/MyTableDef.h"
#include "session/DatabaseFiles.h"
#include "session/ProgramSchema.h"

#include <QDate>

using namespace SessionTest;

namespace {

// Only the base is put in upper case, the extension keeps its mixed case: "Same" on 5 March 2024
// gives SAME_05032024.CXBackup. The date is read at the call, so the expected name follows the day
// of the run.
QString backupName(const QString &base)
{
    return base.toUpper() + QStringLiteral("_") + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) +
           QStringLiteral(".CXBackup");
}

// A version-8 database that already has DBGuid but not ServerURL: the step from
// version 8 appends DBGuid again and the engine refuses it.
void makeFailingDatabase(const QString &path)
{
    MakeDatabase(path, 8);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    auto properties = db->TableDefs()->Item(Variant(QStringLiteral("Properties")));
    properties->Fields()->Append(properties->CreateField(QStringLiteral("DBGuid"), Variant(DaoType::GUID)));
    // Closed here so that the caller's digest is taken of a finished file, with the extra field in
    // it.
    db->CloseDB();
}

} // namespace

TEST(UpgradeFailure, AStepTheEngineRefusesLeavesTheOriginalAndNoWorkingFile)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Failing.CXB"));
    makeFailingDatabase(path);
    const QByteArray before = Digest(path);
    // With no argument Boxes lets the upgrade go ahead, so the refusal by the engine is what stops
    // it here, not an answer.
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_TRUE(session.iserror());
    // A failed upgrade must leave no half-open database in the session, not just the error flag.
    EXPECT_FALSE(session.DB());
    // The text compared ends at the colon, so the reason that follows it in the message is left
    // open.
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to convert database: ")), 1) << boxes.All().toStdString();
    EXPECT_EQ(Digest(path), before);
    // The list is compared whole: a working copy or a backup left in the folder would both fail
    // it.
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Failing.CXB")});
    // The session is usable again at once.
    const QString good = folder.Path(QStringLiteral("Good.CXB"));
    // This file has the current version, so nothing has to be upgraded. The same session object is
    // used on purpose: iserror() was true above and the second OpenDB2 must clear it.
    MakeDatabase(good, ProgramSchema::CurrentVersion);
    session.OpenDB2(good);
    EXPECT_FALSE(session.iserror());
}

TEST(UpgradeFailure, AnsweringNoChangesNothing)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Kept.CXB"));
    MakeDatabase(path, 12);
    const QByteArray before = Digest(path);
    Boxes boxes(AnswerNoTo(QStringLiteral("Upgrade now?")));
    DBClass session;
    session.OpenDB2(path);
    // The user's No is reported through iserror() just as a failure is, so a caller cannot take
    // the old file for an opened one.
    EXPECT_TRUE(session.iserror());
    // One box means the question alone: after a No the user gets no further error message.
    EXPECT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
    EXPECT_EQ(Digest(path), before);
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Kept.CXB")});
}

TEST(UpgradeFailure, WithoutVersion3AVersion5DatabaseAsksAndNoStopsTheUpgrade)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Five.CXB"));
    MakeDatabase(path, 5);
    const QByteArray before = Digest(path);
    Boxes boxes(AnswerNoTo(QStringLiteral("Cannot generate upgrade report. Upgrade anyway?")));
    DBClass session;
    session.OpenDB2(path);
    EXPECT_TRUE(session.iserror());
    // This counts the one question and not all the boxes shown, as the test above does, because
    // other boxes may come up on the way to it.
    EXPECT_EQ(boxes.Count(QStringLiteral("Cannot generate upgrade report. Upgrade anyway?")), 1);
    EXPECT_EQ(Digest(path), before);
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Five.CXB")});
}

TEST(UpgradeFailure, AFileAnotherCopyHoldsOpenIsNotReplaced)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Shared.CXB"));
    MakeDatabase(path, 17);
    const QByteArray before = Digest(path);
    // The test itself plays the other copy of the program, within one process. The lock is
    // declared before the session, so it outlives the session and is still held during the checks.
    DatabaseFiles::OpenLock otherCopy;
    otherCopy.Acquire(path);
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_TRUE(session.iserror());
    EXPECT_EQ(boxes.Count(QStringLiteral("the file is in use by another application")), 1) << boxes.All().toStdString();
    EXPECT_EQ(Digest(path), before);
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Shared.CXB")});
}

TEST(UpgradeFailure, ALeftoverWorkingCopyIsRemovedButAnotherFileOfThatNameStays)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Left.CXB"));
    MakeDatabase(path, ProgramSchema::CurrentVersion);
    // The working copy of Left.CXB has the same base name with the extension TMP. A real database
    // is put there, because the contents decide whether the file counts as a leftover.
    MakeDatabase(folder.Path(QStringLiteral("Left.TMP")), 18);
    DBClass session;
    session.OpenDB2(path);
    EXPECT_FALSE(session.iserror());
    // The database opened already has the current version, so the leftover goes on a plain open,
    // without any upgrade.
    EXPECT_FALSE(QFileInfo::exists(folder.Path(QStringLiteral("Left.TMP"))));
    session.CloseDB();

    // The same name again, now with plain text that is no database: this file must survive the
    // open.
    QFile notes(folder.Path(QStringLiteral("Left.TMP")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("the user's own notes");
    notes.close();
    session.OpenDB2(path);
    EXPECT_FALSE(session.iserror());
    EXPECT_TRUE(QFileInfo::exists(folder.Path(QStringLiteral("Left.TMP"))));
}

// Same.CXB and Same.CXT differ only in extension, so both ask for the same backup name on the same
// day.
TEST(UpgradeBackups, ASecondBackupOfTheDayTakesASerialNumberAndTheQuestionNamesIt)
{
    Folder folder;
    const QString first = folder.Path(QStringLiteral("Same.CXB"));
    const QString second = folder.Path(QStringLiteral("Same.CXT"));
    MakeDatabase(first, 16);
    MakeDatabase(second, 16);
    const QByteArray firstBefore = Digest(first);
    const QByteArray secondBefore = Digest(second);
    {
        Boxes boxes;
        DBClass session;
        session.OpenDB2(first);
        ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
        EXPECT_EQ(boxes.Count(QStringLiteral("backup copy with the name ") + backupName(QStringLiteral("Same"))), 1)
            << boxes.All().toStdString();
    }
    // The serial number goes in front of the extension: SAME_05032024.CXBackup becomes
    // SAME_05032024_2.CXBackup.
    const QString serial = backupName(QStringLiteral("Same")).replace(QStringLiteral(".CXBackup"),
                                                                      QStringLiteral("_2.CXBackup"));
    {
        Boxes boxes;
        DBClass session;
        session.OpenDB2(second);
        ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
        EXPECT_EQ(boxes.Count(QStringLiteral("backup copy with the name ") + serial), 1) << boxes.All().toStdString();
    }
    // Each backup is matched with its own original, which shows that the second upgrade did not
    // write over the first backup.
    EXPECT_EQ(Digest(folder.Path(backupName(QStringLiteral("Same")))), firstBefore);
    EXPECT_EQ(Digest(folder.Path(serial)), secondBefore);
}
