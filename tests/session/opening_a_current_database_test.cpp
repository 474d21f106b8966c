// A database of the current version opens without a message, the session reads
// its settings record, and a closed or failed session says so.
#include "SessionTestSupport.h"

#include "session/ProgramSchema.h"

using namespace SessionTest;

// Sessions are opened on files made for the purpose and asked about their state, with Boxes
// catching any message that would be shown. A good open fills the settings read from the
// Properties record; a failed one sets iserror() and, for a damaged file, an error number. One
// session object may be opened again and again, and its state must describe the latest attempt.
TEST(OpeningACurrentDatabase, OpensWithNoErrorAndReadsTheSettingsRecord)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Current.CXB"));
    MakeDatabase(path, ProgramSchema::CurrentVersion);
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
    ASSERT_TRUE(session.DB());
    EXPECT_EQ(session.DatabasePath(), path);
    EXPECT_EQ(session.OpenDatabasePath(), path);
    EXPECT_EQ(session.TemplatesFolderID(), ProgramDatabase::TemplatesFolderId);
    EXPECT_EQ(session.DeletedItemsFolderID(), ProgramDatabase::DeletedItemsFolderId);
    EXPECT_EQ(session.TemplatesFolderName(), QStringLiteral("Templates"));
    EXPECT_EQ(session.DeletedItemsFolderName(), QStringLiteral("Deleted Items"));
    EXPECT_TRUE(session.PublishID().IsNull());
    EXPECT_TRUE(session.IsAllowSelectionFromDatabase());
    // A name without extension gets ".CXX".
    EXPECT_EQ(session.RefDataSourcePathName(), QStringLiteral("Nutrient Reference Values for Australia and New Zealand.CXX"));
    EXPECT_TRUE(session.DocumentsTable());
    // An edition code missing from the file is filled in: a general database.
    EXPECT_EQ(session.DatabaseApplicationEdition(), 4);
    session.CloseDB();
    EXPECT_TRUE(session.OpenDatabasePath().isEmpty());
    // After closing, DatabasePath() still names the last database while OpenDatabasePath() is
    // empty, so only the latter tells whether one is open.
    EXPECT_EQ(session.DatabasePath(), path);
    // Read from the closed file, which shows that the filled-in code was stored and not just
    // reported.
    EXPECT_EQ(Column(path, QStringLiteral("SELECT StatusID FROM Properties"), QStringLiteral("StatusID")),
              QStringList{QStringLiteral("4")});
}

TEST(OpeningACurrentDatabase, MissingAndEmptyPathsFailSilently)
{
    Boxes boxes;
    DBClass session;
    session.OpenDB2(QString());
    EXPECT_TRUE(session.iserror());
    session.OpenDB2(QStringLiteral("/nowhere/at/all.CXB"));
    EXPECT_TRUE(session.iserror());
    EXPECT_TRUE(session.DatabasePath().isEmpty());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(OpeningACurrentDatabase, AGoodReopenAfterAFailedOpenReportsSuccess)
{
    Folder folder;
    const QString good = folder.Path(QStringLiteral("Good.CXB"));
    const QString broken = folder.Path(QStringLiteral("Broken.CXB"));
    MakeDatabase(good, ProgramSchema::CurrentVersion);
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file exists but is no database, so this open fails with a message, unlike that of a
        // missing file.
        f.write(QByteArray(4096, 'x'));
    }
    // Answers No to whatever is asked, so the failed open ends there.
    Boxes boxes([](const GlobalX::ComposedMessage &) { return GlobalX::Msg::ResultNo; });
    DBClass session;
    session.OpenDB2(broken);
    EXPECT_TRUE(session.iserror());
    EXPECT_NE(session.LastOpenErrorNumber(), 0);
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to open ")), 1) << boxes.All().toStdString();
    // Success has to clear both the error flag and the number left by the failed open.
    session.OpenDB2(good);
    EXPECT_FALSE(session.iserror());
    EXPECT_EQ(session.LastOpenErrorNumber(), 0);
}

TEST(OpeningACurrentDatabase, CloseOnASessionThatIsNotOpenDoesNothing)
{
    DBClass session;
    session.CloseDB(true);
    EXPECT_FALSE(session.IsOpen());
    EXPECT_TRUE(session.OpenDatabasePath().isEmpty());
}
