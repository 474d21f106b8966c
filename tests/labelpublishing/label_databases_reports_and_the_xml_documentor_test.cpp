// Where a publication writes: a label database is a SQLite file made and
// completed here, an Access file is refused without a byte changed; the
// changes report is a new file of the user's own; our XML documentor writes
// one UTF-8 file a recipe of the handed folders and tells its progress.
#include "PublishedRecipes.h"

#include "common/ProgramFolders.h"
#include "data/access/GlobalDBFunctions.h"
#include "labelpublishing/ChangesReport.h"
#include "labelpublishing/InstallLabelPublishing.h"
#include "labelpublishing/LabelDestinations.h"
#include "labelpublishing/XMLDocumentor.h"
#include "tests/data/access/PlainSqliteReader.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSignalSpy>
#include <sys/stat.h>

namespace PublishTest {
namespace {

TEST(ALabelDatabase, IsMadeAsSqliteWithBothTablesWhenMissing)
{
    PublishingDatabase db;
    const QString path = db.Path(QStringLiteral("Bakery labels.MDB"));
    // The path does not exist yet, so this call has to create the file and both tables. The .MDB
    // ending has no say in the format, as the check of the file's kind below shows.
    auto labels = OpenLabelDatabase(db.Session(), path);
    EXPECT_TRUE(IsExistLabelInfoTables(*labels));
    EXPECT_TRUE(GlobalDBFunctions::TableExists(*labels, QStringLiteral("cx_labelnutrients")));
    // Closed first, so that the kind is read from a finished file that no connection holds open.
    labels->CloseDB();
    EXPECT_EQ(DAODBEngine::KindOfFile(path), DAODBEngine::FileKind::Sqlite);
}

// Label software reads the file: each text column of both tables orders and
// compares in a plain SQLite reader, which has none of the program's collations,
// whichever way the file was made.
TEST(ALabelDatabase, IsOrderedAndComparedByAnyOtherSqliteReader)
{
    PublishingDatabase db;
    const QString forTheReport = db.Path(QStringLiteral("Bakery labels.MDB"));
    OpenLabelDatabase(db.Session(), forTheReport)->CloseDB();
    const QString forThePage = db.Path(QStringLiteral("Shop labels.MDB"));
    {
        // The second way to get a label database: this call supplies the file and
        // CreateLabelInfoTables adds the tables, whereas the session's OpenLabelDatabase above
        // does both in one step. Both ways must give columns that a foreign reader can use.
        auto labels = LabelDestinations::OpenLabelDatabase(forThePage, false);
        ASSERT_TRUE(labels);
        db.Session().CreateLabelInfoTables(*labels, false);
        labels->CloseDB();
    }
    for (const QString &path : {forTheReport, forThePage}) {
        for (const char *table : {"cx_labels", "cx_labelnutrients"}) {
            const QStringList texts = PlainSqlite::TextColumns(path, QLatin1String(table));
            // Without this check an empty column list would skip the inner loop and the test would
            // pass without having compared anything.
            EXPECT_FALSE(texts.isEmpty()) << table;
            for (const QString &column : texts) {
                // Both the comparison and the ordering need the column's collation. SQLite rejects
                // an unknown collation while it prepares the statement, so the error shows even
                // though the tables are empty. For cx_labels and DocName the text becomes SELECT *
                // FROM cx_labels WHERE "DocName" = 'x' ORDER BY "DocName".
                const QString sql = QStringLiteral("SELECT * FROM %1 WHERE \"%2\" = 'x' ORDER BY \"%2\"")
                                        .arg(QLatin1String(table), column);
                EXPECT_EQ(PlainSqlite::Query(path, sql).error, QString()) << sql.toStdString();
            }
        }
        EXPECT_EQ(PlainSqlite::Query(path, QStringLiteral("PRAGMA integrity_check")).rows,
                  QStringList{QStringLiteral("ok")});
    }
}

TEST(AnAccessFileAsDestination, IsRefusedAndLeftAsItWas)
{
    PublishingDatabase db;
    const QString path = db.Path(QStringLiteral("nwind.mdb"));
    ASSERT_TRUE(QFile::copy(TestSupport::FixturesDir() + QStringLiteral("/access/nwind.mdb"), path));
    // QFile::copy takes over the permissions of the fixture, which may be read-only. The copy is
    // made writable so that unchanged bytes prove the refusal and not a write that the file system
    // blocked.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray before = FileBytes(path);
    try {
        OpenLabelDatabase(db.Session(), path);
        // Reached only when the call did not throw; the catch block alone would let that case pass
        // unnoticed.
        ADD_FAILURE() << "an Access file was opened for publishing";
    } catch (const CxError &e) {
        // Comparing the text tells this refusal from any other CxError, such as one for a file
        // that cannot be opened.
        EXPECT_EQ(e.Description(), AccessFileRefusedReason());
    }
    EXPECT_EQ(FileBytes(path), before);
}

TEST(TheChangesReportFile, IsANewFileNamedAfterTheDatabaseInTheUsersDocumentsFolder)
{
    PublishingDatabase db;
    AddSharedRecipes(db);
    PublishLabelsSettings settings;
    // The program's own database is published into first, which gives the report a last
    // publication to compare with. Nothing changes afterwards, so the recipes are listed as
    // unchanged.
    settings.destination = db.Session().DB();
    PublishLabels(db.Session(), settings);
    const ChangesReportFile first = WriteChangesSinceLastPublished(db.Session(), nullptr, nullptr);
    const ChangesReportFile second = WriteChangesSinceLastPublished(db.Session(), nullptr, nullptr);
    EXPECT_TRUE(first.published);
    const QDir documents(Win32API::DefaultFolder());
    // completeBaseName drops just the last suffix: a database "shop.v2.db" would give "shop.v2
    // labels changes.TXT".
    const QString named = QFileInfo(db.Session().DatabasePath()).completeBaseName() + QStringLiteral(" labels changes");
    EXPECT_EQ(first.path, documents.filePath(named + QStringLiteral(".TXT")));
    EXPECT_EQ(second.path, documents.filePath(named + QStringLiteral(" (2).TXT"))) << "the first is kept";
    // The report uses bare line feeds, unlike the TAB files with their CR LF, and lists the
    // recipes in name order with the folder in brackets.
    EXPECT_TRUE(FileBytes(first.path).contains("UNCHANGED DOCUMENTS\n\nApple juice (Bakery):\nBread (Bakery):\n"));
    EXPECT_EQ(FileBytes(first.path), FileBytes(second.path));
    // A link planted under the next name is not written through.
    const QString planted = documents.filePath(named + QStringLiteral(" (3).TXT"));
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("target"));
    // The target does not exist, so the link dangles. QFileInfo::exists follows links and would
    // call this name free, and a plain open for writing would then create the target. The name
    // must therefore count as taken, which moves the third report on to "(4)".
    ASSERT_TRUE(QFile::link(target, planted));
    const ChangesReportFile third = WriteChangesSinceLastPublished(db.Session(), nullptr, nullptr);
    EXPECT_EQ(third.path, documents.filePath(named + QStringLiteral(" (4).TXT")));
    EXPECT_FALSE(QFileInfo::exists(target));
    // These files lie in the user's documents folder and not in the test's own one, so nothing
    // else clears them away. A leftover would shift the expected numbers for a database of the
    // same name. Removing the planted path removes the link itself.
    for (const QString &path : {first.path, second.path, third.path, planted})
        QFile::remove(path);
}

TEST(TheChangesReportFile, StaysEmptyForADatabaseNeverPublished)
{
    PublishingDatabase db;
    // A missing cx_labels is what marks a database as never published. The report file is created
    // all the same, but it stays empty and the flag is false.
    db.Session().DB()->Execute(QStringLiteral("DROP TABLE cx_labels"));
    const ChangesReportFile report = WriteChangesSinceLastPublished(db.Session(), nullptr, nullptr);
    EXPECT_FALSE(report.published);
    EXPECT_EQ(FileBytes(report.path), QByteArray());
    QFile::remove(report.path);
}

TEST(OurXmlDocumentor, WritesOneFileARecipeOfTheHandedFolders)
{
    PublishingDatabase db;
    AddSharedRecipes(db);
    // The ampersand and the angle brackets must come out as entities in the name attribute, or the
    // file would not be well-formed XML.
    db.Execute(QStringLiteral("UPDATE Documents SET Name='Bread & <Butter>' WHERE ID=1001"));
    PublishLabelsSettings settings;
    settings.destination = db.Session().DB();
    settings.withoutNumericColumns = true;
    PublishLabels(db.Session(), settings);
    const QString out = db.Path(QStringLiteral("web"));
    // The folder has to exist beforehand, since Run refuses a missing one and does not create it.
    ASSERT_TRUE(QDir().mkpath(out));

    RecipeXMLDocumentor documentor;
    // The spy must be connected before Run, or the first signal, 0 percent, would be missed.
    QSignalSpy percent(&documentor, &XMLDocumentor::ProgressPercent);
    documentor.AddFolderId(Folder::Marked);
    // The documentor is given the path of the database and not the open session.
    documentor.SetDatabasePath(db.Session().DatabasePath());
    documentor.SetPublisherFolder(db.Path(QString()));
    documentor.SetOutputFolder(out);
    documentor.Run();

    // Crumble was published as well, but it is in the folder "_x", which was not handed over, so
    // there is no 1004.xml.
    EXPECT_EQ(QDir(out).entryList(QDir::Files), (QStringList{QStringLiteral("1001.xml"), QStringLiteral("1002.xml")}));
    const QByteArray bread = FileBytes(out + QStringLiteral("/1001.xml"));
    EXPECT_TRUE(bread.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << bread.toStdString();
    EXPECT_TRUE(bread.contains("name=\"Bread &amp; &lt;Butter&gt;\"")) << bread.toStdString();
    EXPECT_TRUE(bread.contains("<LabelName>Bread Label</LabelName>"));
    EXPECT_TRUE(bread.contains("<line seq=\"1\" name=\"Energy\" perServe=\"500kJ (119Cal)\" per100g=\"1000kJ (239Cal)\" "
                               "dailyIntake=\"6%\"/>"))
        << bread.toStdString();
    // Stops the test here when no signal came, because first() and last() need a list that is not
    // empty.
    ASSERT_FALSE(percent.isEmpty());
    EXPECT_EQ(percent.first().at(0).toInt(), 0);
    EXPECT_EQ(percent.last().at(0).toInt(), 100);
}

TEST(OurXmlDocumentor, RefusesAMissingOutputFolder)
{
    RecipeXMLDocumentor documentor;
    // The setter stands outside the throw check, so it has to accept the path and the refusal has
    // to come from Run.
    documentor.SetOutputFolder(QStringLiteral("/nonexistent/web"));
    EXPECT_THROW(documentor.Run(), CxError);
}

TEST(TheInstalledPublishing, MakesOurDocumentor)
{
    SetLabelPublishing(std::make_shared<LabelPublishingService>());
    // The cast yields null both when nothing was made and when the object is of another type, so
    // one check covers both.
    auto documentor = std::dynamic_pointer_cast<XMLDocumentor>(InstalledLabelPublishing().NewXMLDocumentor());
    // The installed service is shared by the whole process, so it is taken out again before the
    // check. The documentor lives on through its own shared pointer.
    SetLabelPublishing(nullptr);
    EXPECT_NE(documentor, nullptr);
}

} // namespace
} // namespace PublishTest
