// Which documents become data-source foods: recipe and food documents of a
// published folder, shown, and published documents of another folder, hidden;
// never diet records, templates or deleted items; at most 32000 of them.
#include "PublishBuildFixture.h"

#include "data/access/JetText.h"

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QUuid>

namespace PublishBuildTest {
namespace {

// Checks which documents the build turns into foods, in what order and under which id and
// revision, and how it ends at the item limit or on a cancel. The tests fill the fixture's
// database, run a build and look at the writer it filled or at the data source opened again. A
// small mix of folders serves the selection rules, and a bulk insert serves the limit. Tests that
// call the publishing functions directly reread the session first, so that the build works from
// what was just stored.
class PublishBuildSelection : public PublishBuildDatabase {
protected:
    // Document 101 qualifies by its folder, 102 by its own published mark, and 103 by neither. 104
    // is a diet record in a published folder. 105 and 106 carry the published mark among the
    // deleted items and the templates, so their folder has to outweigh the mark.
    void AddMixedFolders()
    {
        const Variant yes(true);
        Doc(101, QStringLiteral("Apple pie"), PublishedFolder, {Ing(CalcTest::Flour, QStringLiteral("100 g"))});
        Doc(102, QStringLiteral("Bread"), PrivateFolder, {Ing(CalcTest::Flour, QStringLiteral("100 g"))},
            {{QStringLiteral("IsPublished"), yes}});
        Doc(103, QStringLiteral("Cake"), PrivateFolder, {Ing(CalcTest::Milk, QStringLiteral("100 g"))});
        Doc(104, QStringLiteral("Day one"), PublishedFolder, {Ing(CalcTest::Milk, QStringLiteral("100 g"))}, {},
            DietTemplate);
        Doc(105, QStringLiteral("Apricot slice"), ProgramDatabase::DeletedItemsFolderId, {},
            {{QStringLiteral("IsPublished"), yes}});
        Doc(106, QStringLiteral("Almond loaf"), ProgramDatabase::TemplatesFolderId, {},
            {{QStringLiteral("IsPublished"), yes}});
    }

    // Documents 1 to n in the published folder, written in one transaction.
    void AddManyDocuments(int n)
    {
        sqlite3 *db = nullptr;
        // This connection goes straight to SQLite, past the program's own, so the collation and
        // the function that the table relies on have to be registered on it before the insert.
        ASSERT_EQ(sqlite3_open(QFile::encodeName(database.Address()).constData(), &db), SQLITE_OK);
        // What the program's own connections add: the text order of its indexes
        // and the version ids of new rows.
        sqlite3_create_collation(db, "CXNOCASE", SQLITE_UTF8, nullptr,
                                 [](void *, int la, const void *a, int lb, const void *b) {
                                     // SQLite does not promise a closing null on these texts, so
                                     // the comparison has to go by the lengths.
                                     return JetText::CompareUtf8(static_cast<const char *>(a), la,
                                                                 static_cast<const char *>(b), lb);
                                 });
        sqlite3_create_function(
            db, "cx_genguid", 0, SQLITE_UTF8, nullptr,
            [](sqlite3_context *context, int, sqlite3_value **) {
                const QByteArray guid = QUuid::createUuid().toByteArray(QUuid::WithBraces).toUpper();
                // SQLITE_TRANSIENT makes SQLite copy the text at once; guid is a local and is gone
                // when the function returns.
                sqlite3_result_text(context, guid.constData(), int(guid.size()), SQLITE_TRANSIENT);
            },
            nullptr, nullptr);
        // The recursive query counts from 1 to n and gives one row per number, with ids from 1001
        // to 1000 + n and names from "Food 1" to "Food n". One statement spares a commit for each
        // of the 32000 rows.
        ASSERT_EQ(sqlite3_exec(db,
                               QStringLiteral("WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k "
                                              "WHERE n < %1) INSERT INTO Documents (ID, FolderId, BasedOnTemplateID, "
                                              "Name, Icon, DocType) SELECT 1000 + n, 20, 11, 'Food ' || n, 1, 1 FROM k")
                                   .arg(n)
                                   .toUtf8()
                                   .constData(),
                               nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
};

TEST_F(PublishBuildSelection, PublishedFoldersAndDocumentsGiveFoodsInNameOrderHiddenOutsidePublishedFolders)
{
    AddMixedFolders();
    struct Case {
        const char *name;
        bool allDocuments;
        QStringList names;
        QVector<bool> hidden;
    } cases[] = {
        {"a publication: published folders and published documents", false,
         {QStringLiteral("Apple pie"), QStringLiteral("Bread")}, {false, true}},
        {"every document: those of unpublished folders hidden", true,
         {QStringLiteral("Apple pie"), QStringLiteral("Bread"), QStringLiteral("Cake")}, {false, true, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Asking for all documents adds Cake, which is published neither itself nor by its folder,
        // and hides it as Bread is hidden. The diet record, the template and the deleted item stay
        // out both times.
        Built b = Compile(QStringLiteral("5000"), c.allDocuments);
        EXPECT_FALSE(b.failed);
        ASSERT_EQ(b.writer->count(), c.names.size());
        for (int16_t k = 0; k < b.writer->count(); ++k) {
            EXPECT_EQ(b.writer->FoodNames(k), c.names[k]);
            EXPECT_EQ(b.writer->IsHidden1(k), c.hidden[k]) << b.writer->FoodNames(k).toStdString();
        }
        // The bar is sized by the documents chosen, not by the six that were added, and ends full:
        // 2 of 2, then 3 of 3.
        EXPECT_EQ(ports.barMax, c.names.size());
        EXPECT_EQ(ports.barValue, c.names.size());
        EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(PublishBuildSelection, TheNutrientCacheBuildTakesEveryRecipeAndMarksThoseOfUnpublishedFoldersNotInUse)
{
    AddMixedFolders();
    Reread();
    std::shared_ptr<cxsdrv> built = Publishing::BuildCXS(session(), ports);
    ASSERT_TRUE(built);
    ASSERT_EQ(built->count(), 3);
    auto reader = Reopened(*built);
    EXPECT_FALSE(FoodOf(*reader, 101).hidden);
    // Hidden although the document itself is published: the mark goes by the folder.
    EXPECT_TRUE(FoodOf(*reader, 102).hidden);
    EXPECT_TRUE(FoodOf(*reader, 103).hidden);
    // Position -1 means that the data source has no such food; a published folder does not bring a
    // diet record in.
    EXPECT_EQ(FoodOf(*reader, 104).position, -1);
    // Never published: a drawn id of 2048 and above, revision 1, the database's name.
    EXPECT_GE(built->id(), 2048);
    EXPECT_EQ(built->Revision(), 1);
    EXPECT_EQ(built->name(), session().DatabaseName());
    EXPECT_EQ(ports.status, QStringLiteral("Compiling ") + session().DatabaseName() + QStringLiteral("..."));
    // Both flags are needed, because a build that never showed the hourglass would also leave
    // busyNow false.
    EXPECT_TRUE(ports.everBusy);
    EXPECT_FALSE(ports.busyNow);
}

TEST_F(PublishBuildSelection, ThePublishedDatabaseRebuildsUnderItsOwnIdAndTheNextRevision)
{
    // The build keeps the stored id 4321 and counts the stored revision up by one, from 3 to 4.
    database.Execute(QStringLiteral("UPDATE Properties SET IsPublished=?, PublishID=?, PublishRevision=?"),
                     {Variant(true), Variant(int32_t(4321)), Variant(int32_t(3))});
    Doc(101, QStringLiteral("Apple pie"), PublishedFolder, {Ing(CalcTest::Flour, QStringLiteral("100 g"))});
    Reread();
    std::shared_ptr<cxsdrv> built = Publishing::BuildCXS(session(), ports);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->id(), 4321);
    EXPECT_EQ(built->Revision(), 4);
    EXPECT_EQ(built->count(), 1);
}

TEST_F(PublishBuildSelection, ABuildWithoutSavingTakesItsIdRevisionAndNameFromTheTexts)
{
    AddMixedFolders();
    struct Case {
        const char *publishId;
        const char *revision;
        int32_t id;
        int16_t revisionNumber;
    } cases[] = {{"777", "", 777, 1}, {"777", "  ", 777, 1}, {"4096", "5", 4096, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.publishId) + " rev '" + c.revision + "'");
        Reread();
        // The fourth text is no number, and the build must still succeed. A revision that is empty
        // or blank counts as 1.
        std::shared_ptr<cxsdrv> built = Publishing::PublishNow(session(), QString::fromLatin1(c.publishId),
                                                               QString::fromLatin1(c.revision),
                                                               QStringLiteral("not a number"), ports);
        ASSERT_TRUE(built);
        EXPECT_EQ(built->id(), c.id);
        EXPECT_EQ(built->Revision(), c.revisionNumber);
        EXPECT_EQ(built->name(), session().DatabaseName());
        // Every recipe document, with its values whatever the ticks.
        EXPECT_EQ(built->count(), 3);
    }
}

TEST_F(PublishBuildSelection, ACancelledCacheBuildGivesNothing)
{
    AddMixedFolders();
    ports.cancelled = true;
    Reread();
    // The result is an empty pointer, not a partly filled data source, so a caller has to test it
    // before use.
    EXPECT_FALSE(Publishing::BuildCXS(session(), ports));
}

// One document above the limit fails the build as a whole, with a message and a count of 0; the
// list is not cut off at 32000.
TEST_F(PublishBuildSelection, TheItemLimitIs32000Documents)
{
    struct Case {
        int documents;
        bool failed;
        int16_t count;
        QStringList boxes;
    } cases[] = {
        {32000, false, 32000, {}},
        {32001, true, 0, {QStringLiteral("This database contains too many items to publish (32001)")}},
    };
    int written = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.documents);
        // Messages recorded in the previous case would otherwise turn up in this case's list.
        GlobalX::ClearRecordedMessages();
        // Clears the previous case's rows, whose ids start at 1001, because the next insert uses
        // the same ids again.
        database.Execute(QStringLiteral("DELETE FROM Documents WHERE ID >= 1000"));
        AddManyDocuments(c.documents);
        written = c.documents;
        QElapsedTimer timer;
        timer.start();
        Built b = Compile(QStringLiteral("5000"), false, true, true);
        EXPECT_EQ(b.failed, c.failed);
        EXPECT_EQ(b.writer->count(), c.count);
        EXPECT_EQ(Boxes(), c.boxes);
        if (c.count > 0) {
            // Names sort as text and not by number: "Food 9999" comes after "Food 32000" because 9
            // sorts after 3, which makes it the last food.
            EXPECT_EQ(b.writer->FoodNames(c.count - 1), QStringLiteral("Food 9999"));
        }
        std::printf("%d documents: %lld ms\n", c.documents, static_cast<long long>(timer.elapsed()));
    }
    EXPECT_EQ(written, 32001);
}

TEST_F(PublishBuildSelection, EventsRunEveryTenDocumentsAndCancelStopsAtTheNextDocument)
{
    // The leading zero makes the text order follow the order of creation, so position 29 holds
    // "Food 29". Without it "Food 10" would sort before "Food 2".
    for (int k = 0; k < 40; ++k)
        Doc(200 + k, QStringLiteral("Food %1").arg(k, 2, 10, QLatin1Char('0')), PublishedFolder,
            {Ing(CalcTest::Flour, QStringLiteral("100 g"))});
    // Cancel pressed while the 25th document is analysed is seen at the pumping
    // before the 31st.
    ports.pressCancelDuring = 25;
    Built b = Compile();
    // A cancel does not count as a failure, so this flag cannot tell a complete build from one
    // that was cut short.
    EXPECT_FALSE(b.failed);
    EXPECT_EQ(ports.barValue, 30);
    // Events are pumped before documents 1, 11, 21 and 31, which makes four. The cancel from the
    // 25th is seen at the fourth pumping, so documents 26 to 30 are still added and the bar stops
    // at 30.
    EXPECT_EQ(ports.pumps, 4);
    EXPECT_EQ(b.writer->FoodNames(29), QStringLiteral("Food 29"));
    EXPECT_TRUE(b.writer->FoodNames(30).isEmpty());
    EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(PublishBuildSelection, ACancelSeenBeforeTheFirstDocumentAddsNothing)
{
    Doc(101, QStringLiteral("Apple pie"), PublishedFolder, {Ing(CalcTest::Flour, QStringLiteral("100 g"))});
    ports.cancelled = true;
    Built b = Compile();
    EXPECT_FALSE(b.failed);
    // The cancel is seen at the pumping before the first document, so the bar is never moved on
    // and position 0 holds no food.
    EXPECT_EQ(ports.barValue, -1);
    EXPECT_TRUE(b.writer->FoodNames(0).isEmpty());
}

} // namespace
} // namespace PublishBuildTest
