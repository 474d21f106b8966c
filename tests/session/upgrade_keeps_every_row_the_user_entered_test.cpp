// Steps that make a table anew carry its rows into the new form: preparation
// instructions kept as text (a text too long for its field named to the user),
// document history from DocHistory and DocumentHistory, the document-library
// tables; a site password is never carried.
#include "SessionTestSupport.h"

#include "session/ProgramSchema.h"

using namespace SessionTest;

namespace {

// Works on the file through the engine, without a session, so no upgrade starts while a test
// prepares its old database. The file is closed again before the session under test opens it.
void execute(const QString &path, const QStringList &statements, const QVector<QVector<Variant>> &parameters = {})
{
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    // value(i) gives an empty list for an index past the end, so statements without parameters
    // need no entry: the default argument serves any number of them.
    for (int i = 0; i < statements.size(); ++i)
        db->Execute(statements[i], Variant(int32_t(128)), parameters.value(i));
    db->CloseDB();
}

// `where` is whatever follows FROM: a table name alone or with a condition, such as "DocHistory
// WHERE DocID=7". The count comes back as text because Column returns strings, hence the quoted
// numbers in the checks.
QString count(MyDatabase &db, const QString &where)
{
    return Column(db, QStringLiteral("SELECT Count(*) AS N FROM ") + where, QStringLiteral("N")).value(0);
}

} // namespace

TEST(UpgradeKeepsRows, PreparationInstructionsOfAMemoFieldAreCarriedAndALongOneIsNamed)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Recipes.CXB"));
    ProgramDatabase::Variants memo;
    memo.preparationInstructionsMemo = true;
    ProgramDatabase::SampleContent content;
    content.documents = 3;
    MakeDatabase(path, 5, content, memo);
    // 300 characters fit the memo field of this variant but not the 255 of the new text field.
    const QString longText = QString(300, QLatin1Char('x'));
    // Index 2 is the last of the three sample documents, so its text is expected last in the list
    // ordered by ID.
    execute(path, {QStringLiteral("UPDATE Documents SET PreparationInstructions=? WHERE ID=") +
                   QString::number(ProgramDatabase::SampleDocumentId(2))},
            {{Variant(longText)}});

    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    MyDatabase &db = *session.DB();
    // The short texts arrive unchanged and the long one is cut to its first 255 characters; it is
    // neither dropped nor a reason to stop the upgrade.
    EXPECT_EQ(Column(db, QStringLiteral("SELECT PreparationInstructions FROM Documents ORDER BY ID"),
                     QStringLiteral("PreparationInstructions")),
              (QStringList{QStringLiteral("Heat before serving."), QStringLiteral("Heat before serving."),
                           QString(255, QLatin1Char('x'))}));
    // The full stop right after "Document 2" matters: it shows that the list of shortened
    // documents ends there and does not name the two that fitted.
    EXPECT_EQ(boxes.Count(QStringLiteral("were longer and have been shortened: Document 2.")), 1) << boxes.All().toStdString();
    // RECIPES_ is the start of the backup's name, so the user learns where the uncut text can
    // still be found.
    EXPECT_EQ(boxes.Count(QStringLiteral("is kept in RECIPES_")), 1);
}

TEST(UpgradeKeepsRows, DocumentHistoryOfBothHistoryTablesIsCarried)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("History.CXB"));
    ProgramDatabase::Variants history;
    history.documentHistoryTable = true;
    ProgramDatabase::SampleContent content;
    content.documents = 2;
    MakeDatabase(path, 9, content, history);
    const QString doc = QString::number(ProgramDatabase::SampleDocumentId(0));
    const QString older1 = QStringLiteral("{11111111-1111-1111-1111-111111111111}");
    const QString older2 = QStringLiteral("{22222222-2222-2222-2222-222222222222}");
    const QString earlier = QStringLiteral("{33333333-3333-3333-3333-333333333333}");
    // Three rows for one document, two in DocumentHistory and one in DocHistory, so the upgrade
    // has to merge two tables and not merely rename one.
    execute(path,
            {QStringLiteral("INSERT INTO DocumentHistory (DocID, VersionGUID, ModifiedAt) VALUES (?, ?, #2001-02-03#)"),
             QStringLiteral("INSERT INTO DocumentHistory (DocID, VersionGUID, ModifiedAt) VALUES (?, ?, #2001-02-04#)"),
             QStringLiteral("INSERT INTO DocHistory (DocID, VersionGUID, ModifiedAt) VALUES (?, ?, #2005-06-07#)")},
            {{Variant(doc), Variant(older1)}, {Variant(doc), Variant(older2)}, {Variant(doc), Variant(earlier)}});

    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    MyDatabase &db = *session.DB();
    // Once its rows are carried over, the old table has to be gone.
    EXPECT_FALSE(session.TableExists(QStringLiteral("DocumentHistory")));
    // Four is the three rows inserted above plus one more for this document.
    EXPECT_EQ(count(db, QStringLiteral("DocHistory WHERE DocID=") + doc), QStringLiteral("4"));
    // Five adds one row for the second document, so nothing was copied twice or given to the wrong
    // document.
    EXPECT_EQ(count(db, QStringLiteral("DocHistory")), QStringLiteral("5"));
    // The totals alone could hide one row lost and another doubled, so each version is also looked
    // for by itself and must occur exactly once.
    for (const QString &guid : {older1, older2, earlier})
        EXPECT_EQ(count(db, QStringLiteral("DocHistory WHERE VersionGUID='") + guid + QLatin1Char('\'')),
                  QStringLiteral("1"))
            << guid.toStdString();
    // Merging the history loses nothing, so it adds no message of its own: a single box is shown
    // in the whole upgrade.
    EXPECT_TRUE(boxes.shown.size() == 1u) << boxes.All().toStdString();
}

TEST(UpgradeKeepsRows, HistoryBeforeVersion7IsCarriedIntoTheNewTable)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Six.CXB"));
    ProgramDatabase::SampleContent content;
    content.documents = 2;
    MakeDatabase(path, 6, content);
    {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        // A version 6 file is given DocHistory in its version 7 form, so the step that introduces
        // the table finds one already there, with a row in it.
        ProgramSchema::CreateTable(*db, ProgramSchema::Table(QStringLiteral("DocHistory"))->At(7));
        db->Execute(QStringLiteral("INSERT INTO DocHistory (DocID, VersionGUID) VALUES (?, ?)"), Variant(int32_t(128)),
                    {Variant(ProgramDatabase::SampleDocumentId(1)),
                     Variant(QStringLiteral("{44444444-4444-4444-4444-444444444444}"))});
        // The engine's handle is closed and its block ended before the session opens the same
        // file.
        db->CloseDB();
    }
    DBClass session;
    Boxes boxes;
    session.OpenDB2(path);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    // Three is the inserted row plus one for each of the two documents. Had the table been made
    // anew without its old rows, only two would remain.
    EXPECT_EQ(count(*session.DB(), QStringLiteral("DocHistory")), QStringLiteral("3"));
    EXPECT_EQ(count(*session.DB(), QStringLiteral("DocHistory WHERE VersionGUID='{44444444-4444-4444-4444-444444444444}'")),
              QStringLiteral("1"));
}

TEST(UpgradeKeepsRows, DocumentLibraryTablesKeepTheirRowsButNoPassword)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Library.CXB"));
    MakeDatabase(path, 12);
    {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        // Both tables are made in their version 13 form inside a version 12 file, so the upgrade
        // meets them before the step that would bring them.
        for (const char *t : {"DocPIFInfo", "PIFConfigurations"})
            ProgramSchema::CreateTable(*db, ProgramSchema::Table(QString::fromLatin1(t))->At(13));
        // The password is a distinctive word, so that it can be searched for in the raw bytes of
        // the file at the end.
        db->Execute(QStringLiteral("INSERT INTO PIFConfigurations (ConfigID, ConfigName, SPDocLibURL, SPSiteUserName, "
                                   "SPSitePassword) VALUES (1, 'Main', 'https://library.example/docs', 'chef', 'secret1')"),
                    Variant(int32_t(128)));
        db->Execute(QStringLiteral("INSERT INTO DocPIFInfo (DocID, SPDocName) VALUES (7, 'Recipe sheet')"),
                    Variant(int32_t(128)));
        db->CloseDB();
    }
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    MyDatabase &db = *session.DB();
    EXPECT_EQ(Column(db, QStringLiteral("SELECT ConfigName FROM PIFConfigurations"), QStringLiteral("ConfigName")),
              QStringList{QStringLiteral("Main")});
    // Column writes a null field as "<null>", so this tells a removed password from one replaced
    // by an empty text. The row itself stays, as the check of ConfigName shows.
    EXPECT_EQ(Column(db, QStringLiteral("SELECT SPSitePassword FROM PIFConfigurations"), QStringLiteral("SPSitePassword")),
              QStringList{QStringLiteral("<null>")});
    EXPECT_EQ(Column(db, QStringLiteral("SELECT SPDocName FROM DocPIFInfo"), QStringLiteral("SPDocName")),
              QStringList{QStringLiteral("Recipe sheet")});
    // The test did not make this table: finding the other two already present must not keep the
    // upgrade from adding it.
    EXPECT_TRUE(session.TableExists(QStringLiteral("NewPIFDocuments")));
    // Closed first, so that the bytes read below are those the session leaves on disk.
    session.CloseDB();
    // The password is gone from the file itself, not only from the table.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("secret1"));
}

TEST(UpgradeKeepsRows, APasswordOfANewerDatabaseIsRemovedAndTheUserIsTold)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Newer.CXB"));
    MakeDatabase(path, 16);
    // Here PIFConfigurations is already part of the version 16 file, so the row goes in without
    // making the table. This is the case of a password in a table that needs no carrying over.
    execute(path, {QStringLiteral("INSERT INTO PIFConfigurations (ConfigID, ConfigName, SPSitePassword) VALUES (3, 'Lab', "
                                  "'hunter2')")});
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    EXPECT_EQ(Column(*session.DB(), QStringLiteral("SELECT SPSitePassword FROM PIFConfigurations"),
                     QStringLiteral("SPSitePassword")),
              QStringList{QStringLiteral("<null>")});
    // A stored password cannot be removed silently, since the user will have to know it again: the
    // message must appear, and once only.
    EXPECT_EQ(boxes.Count(QStringLiteral("passwords stored in this database have been removed")), 1) << boxes.All().toStdString();
}
