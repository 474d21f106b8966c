// The first version's files found folder by folder and imported: a folder is
// listed after the folders inside it, links are not followed, each folder
// becomes a database folder of its documents, an unreadable file is passed over
// saying why, a cancel leaves nothing behind, food names are linked, and a
// name that does not show ends the import with nothing left.
#include "Version1Files.h"
#include "../../document/KilledWriteChecks.h"

#include "document/DocumentStoreService.h"
#include "common/CxError.h"
#include "exchange/import/Version1Import.h"
#include "session/DocumentStore.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <functional>

namespace version1_import {
namespace {

using namespace Version1Files;

// The tests set `cancelled` directly, even from inside a pump call, so an import or search that is
// already running sees the change the next time it asks.
class Flag : public Version1CancelFlag {
public:
    bool Cancelled() const override { return cancelled; }
    bool cancelled = false;
};

class CountingPump : public ImportEventPump {
public:
    void Pump() override
    {
        // Counted before the hook runs, so the hook's argument starts at 1: a test that acts when
        // it gets 3 acts during the third pump.
        ++calls;
        if (onPump)
            onPump(calls);
    }
    int calls = 0;
    std::function<void(int)> onPump;
};

class KeptBar : public ImportProgressBar {
public:
    // Each maximum is kept in order instead of overwriting the last, so a test can look at the one
    // shown first even if the bar is set up again later.
    void Show(int32_t max) override { maxima << max; }
    void Increment() override { ++increments; }
    QList<int32_t> maxima;
    int increments = 0;
};

class KeptText : public Version1StatusText {
public:
    // Keeps the whole sequence, since a text that is soon replaced must still be found, and a test
    // may also need to know which came last.
    void SetText(const QString &text) override { texts << text; }
    QStringList texts;
};

struct JoinCase {
    const char *folder, *name, *joined;
};

class JoiningPaths : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoiningPaths, OneSlashLiesBetweenTheFolderAndTheName)
{
    const JoinCase &c = GetParam();
    EXPECT_EQ(Version1Import::JoinPath(QString::fromUtf8(c.folder), QString::fromUtf8(c.name)),
              QString::fromUtf8(c.joined));
}

INSTANTIATE_TEST_SUITE_P(Cases, JoiningPaths,
                         ::testing::Values(JoinCase{"/", "/*.CXD", "/*.CXD"}, JoinCase{"/", "*.CXD", "/*.CXD"},
                                           JoinCase{"/a/", "b", "/a/b"}, JoinCase{"/a", "/b", "/a/b"},
                                           JoinCase{"/a", "", "/a"}, JoinCase{"", "b", "/b"},
                                           JoinCase{"/a//", "b", "/a//b"}));

// Gives each test its own copy of the template database and a source folder to fill. The pump,
// flag, bar and texts belong to the fixture and not to the import, so they can be set beforehand
// and read after the import object is gone.
class Version1Import_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Place holders are documents the session makes through the store.
        InstallDocumentStore();
        path_ = ImportTest::CopyOfShippedTemplate(db_);
        session_.OpenDB2(path_);
        ASSERT_FALSE(session_.iserror()) << boxes_.All().toStdString();
    }
    // The session closes while the document store is still installed; the store is then taken away
    // so that it does not carry over into the next test.
    void TearDown() override
    {
        session_.CloseDB();
        SetDocumentStore(nullptr);
    }

    QString Source(const QString &relative) const { return source_.Path(relative); }
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the
    // test is marked as failed but runs on.
    void WriteFile(const QString &relative, const QByteArray &bytes) { ASSERT_TRUE(Write(Source(relative), bytes)); }
    QStringList Found()
    {
        QStringList found;
        run().SearchFolders(source_.path(), found);
        return found;
    }
    // Makes a new import on each call, all sharing the fixture's session and recorders. A test
    // that wants ErrorText() afterwards must keep the returned object, as a second run() would
    // know nothing of the first.
    Version1Import run() { return Version1Import(session_, pump_, flag_, &search_, &info_, &bar_); }
    QStringList FolderNames()
    {
        return Column(session_, QStringLiteral("SELECT Name FROM Folders ORDER BY Name"), QStringLiteral("Name"));
    }
    // The folder's name is put into the SQL text as it stands, so it must not hold an apostrophe.
    // The result is sorted by name, so expected lists are written alphabetically and not in import
    // order.
    QStringList DocsIn(const QString &folder)
    {
        return Column(session_,
                      QStringLiteral("SELECT d.Name FROM Documents AS d INNER JOIN Folders AS f ON d.FolderId=f.ID "
                                     "WHERE f.Name='") +
                          folder + QStringLiteral("' ORDER BY d.Name"),
                      QStringLiteral("Name"));
    }

    // Members are destroyed in reverse order, so the boxes and both folders outlive the session
    // declared below them. The database lies in a folder apart from the sources, so a search of
    // the sources does not meet it.
    SessionTest::Boxes boxes_;
    SessionTest::Folder db_, source_;
    QString path_;
    DBClass session_;
    Flag flag_;
    CountingPump pump_;
    KeptBar bar_;
    KeptText search_, info_;
};

TEST_F(Version1Import_, AFolderIsListedAfterTheFoldersInsideItAndOnlyWithDocuments)
{
    WriteFile(QStringLiteral("a/one.CXD"), RecipeNaming({}));
    WriteFile(QStringLiteral("a/b/two.cxr"), RecipeNaming({}));
    // A folder holding only a .CXT file is not listed, and neither is "d", whose one document lies
    // deeper in "d/e". The lower-case .cxr above does count.
    WriteFile(QStringLiteral("c/notes.CXT"), QByteArray("x"));
    WriteFile(QStringLiteral("d/e/three.CXF"), RecipeNaming({}));
    const QStringList found = Found();
    EXPECT_EQ(found, (QStringList{Source(QStringLiteral("a/b")), Source(QStringLiteral("a")),
                                  Source(QStringLiteral("d/e"))}));
    // The text is looked for anywhere in the sequence, because the search goes on to other folders
    // after this one.
    EXPECT_TRUE(search_.texts.contains(QStringLiteral("Searching ") + Source(QStringLiteral("a")) +
                                       QStringLiteral("...")));
}

TEST_F(Version1Import_, ALinkToAFolderIsNotFollowed)
{
    WriteFile(QStringLiteral("a/one.CXD"), RecipeNaming({}));
    // A link back up the tree would have the search go round for ever.
    ASSERT_TRUE(QFile::link(source_.path(), Source(QStringLiteral("a/up"))));
    // This link makes no loop, but following it would list the same documents a second time under
    // another path.
    ASSERT_TRUE(QFile::link(Source(QStringLiteral("a")), Source(QStringLiteral("also-a"))));
    EXPECT_EQ(Found(), QStringList{Source(QStringLiteral("a"))});
}

TEST_F(Version1Import_, ACancelEndsTheSearchWithoutListing)
{
    WriteFile(QStringLiteral("a/b/one.CXD"), RecipeNaming({}));
    // The flag goes up during the very first pump, and the count of 1 below shows that the search
    // stopped there and did not go on into "a" or "a/b".
    pump_.onPump = [this](int) { flag_.cancelled = true; };
    EXPECT_TRUE(Found().isEmpty());
    EXPECT_EQ(pump_.calls, 1);
}

TEST_F(Version1Import_, EachFolderBecomesADatabaseFolderOfItsDocumentsNamedByTheirFiles)
{
    // "diets" is imported before "fruit", so Cake's row for Pear is read when no Pear document has
    // come in yet. Its link can therefore only be right if linking happens after the files.
    WriteFile(QStringLiteral("diets/Monday.CXD"), RecipeNaming({QStringLiteral("Apple")}));
    WriteFile(QStringLiteral("diets/Cake.CXR"), RecipeNaming({QStringLiteral("Pear")}));
    WriteFile(QStringLiteral("diets/old.CXT"), QByteArray("x"));
    WriteFile(QStringLiteral("fruit/Pear.CXF"), RecipeNaming({}));
    Version1Import import = run();
    const auto outcome = import.ImportDocuments({Source(QStringLiteral("diets")), Source(QStringLiteral("fruit"))});
    ASSERT_EQ(outcome, Version1Import::Outcome::Finished)
        << import.ErrorText().toStdString() << boxes_.All().toStdString();
    EXPECT_EQ(DocsIn(QStringLiteral("diets")), (QStringList{QStringLiteral("Cake"), QStringLiteral("Monday")}));
    EXPECT_EQ(DocsIn(QStringLiteral("fruit")), QStringList{QStringLiteral("Pear")});
    // The .CXT file counts towards the bar but is not imported.
    ASSERT_FALSE(bar_.maxima.isEmpty());
    // Monday, Cake, old and Pear make 4, though only three of them become documents.
    EXPECT_EQ(bar_.maxima.first(), 4);
    EXPECT_TRUE(info_.texts.contains(QStringLiteral("Importing Monday...")));
    EXPECT_FALSE(info_.texts.contains(QStringLiteral("Importing old...")));
    // The last text belongs to the step after all the files, when food names are linked.
    EXPECT_EQ(info_.texts.last(), QStringLiteral("Updating..."));
    // Pear has a document now; Apple has none and gets a place holder.
    EXPECT_EQ(DocsIn(QString::fromLatin1(Version1Import::kPlaceHolderFolder)), QStringList{QStringLiteral("Apple")});
    // Reads the link stored in Cake's own food row, to be compared with the ID of the Pear
    // document that came from the other folder.
    const QStringList pearLinks =
        Column(session_,
               QStringLiteral("SELECT f.FoodID FROM DocFoods AS f INNER JOIN Documents AS d ON f.Id=d.ID "
                              "WHERE d.Name='Cake' AND f.FoodName='Pear'"),
               QStringLiteral("FoodID"));
    const QString pearId = QString::number(session_.docid(QStringLiteral("Pear")));
    EXPECT_EQ(pearLinks, QStringList{pearId});
    EXPECT_EQ(boxes_.shown.size(), 0u) << boxes_.All().toStdString();
}

TEST_F(Version1Import_, AFolderAlreadyTakenGetsAUniqueName)
{
    WriteFile(QStringLiteral("Templates/Monday.CXD"), RecipeNaming({}));
    // Two checks are needed: a second folder of the same name would make the count of "Templates"
    // 2, while putting the document into the existing folder would leave the total unchanged. The
    // file names no food, so no place holder is called for.
    const qsizetype before = FolderNames().size();
    ASSERT_EQ(run().ImportDocuments({Source(QStringLiteral("Templates"))}), Version1Import::Outcome::Finished);
    const QStringList names = FolderNames();
    EXPECT_EQ(names.count(QStringLiteral("Templates")), 1) << names.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(names.size(), before + 1) << names.join(QLatin1Char(',')).toStdString();
}

TEST_F(Version1Import_, AnUnreadableFileIsNamedAndTheOthersAreImported)
{
    WriteFile(QStringLiteral("diets/Broken.CXD"), QByteArray("not a document"));
    WriteFile(QStringLiteral("diets/Monday.CXD"), RecipeNaming({}));
    // A file that cannot be read does not change the outcome: the import still ends as Finished,
    // and the single box is what tells the user.
    ASSERT_EQ(run().ImportDocuments({Source(QStringLiteral("diets"))}), Version1Import::Outcome::Finished);
    EXPECT_EQ(DocsIn(QStringLiteral("diets")), QStringList{QStringLiteral("Monday")});
    ASSERT_EQ(boxes_.shown.size(), 1u) << boxes_.All().toStdString();
    // The box may wrap the path itself.
    EXPECT_TRUE(SessionTest::Boxes::Flat(boxes_.shown[0].text)
                    .startsWith(QStringLiteral("Unable to open ") + Source(QStringLiteral("diets/Broken.CXD")) +
                                QStringLiteral(" File")))
        << boxes_.All().toStdString();
}

TEST_F(Version1Import_, ACancelLeavesNoneOfTheImportsFoldersOrDocuments)
{
    WriteFile(QStringLiteral("diets/Monday.CXD"), RecipeNaming({QStringLiteral("Apple")}));
    WriteFile(QStringLiteral("fruit/Pear.CXF"), RecipeNaming({}));
    WriteFile(QStringLiteral("fruit/Plum.CXF"), RecipeNaming({}));
    const QStringList before = FolderNames();
    // Counts documents in every folder, so a place holder left for Apple would show up as well as
    // an imported file.
    const QString documents = QStringLiteral("SELECT COUNT(*) AS n FROM Documents");
    const QStringList countBefore = Column(session_, documents, QStringLiteral("n"));
    // The third file's pump: two documents and both folders are written by then.
    pump_.onPump = [this](int call) { flag_.cancelled = call == 3; };
    EXPECT_EQ(run().ImportDocuments({Source(QStringLiteral("diets")), Source(QStringLiteral("fruit"))}),
              Version1Import::Outcome::Cancelled);
    EXPECT_EQ(FolderNames(), before);
    EXPECT_EQ(Column(session_, documents, QStringLiteral("n")), countBefore);
    // A depth above 0 would mean the cancelled import left its transaction open, and later writes
    // would then wait on it.
    EXPECT_EQ(session_.DB()->TransactionDepth(), 0);
    EXPECT_EQ(boxes_.shown.size(), 0u) << boxes_.All().toStdString();
}

TEST_F(Version1Import_, TheLinkUpdateLinksTheItemsOfDocumentsThatWereThereBefore)
{
    WriteFile(QStringLiteral("earlier/Cake.CXR"), RecipeNaming({QStringLiteral("Pear")}));
    QString name;
    int32_t folderId = 0;
    // `folderId` is filled in by the call and tells ImportFile below where to put the document.
    session_.FolderAddNew(name, folderId, QStringLiteral("earlier"), false);
    // Importing the one file directly skips the link update that ImportDocuments runs, which
    // leaves Cake's Pear row with a null FoodID, the state this test needs to start from.
    run().ImportFile(Source(QStringLiteral("earlier/Cake.CXR")), folderId);
    const QString link = QStringLiteral("SELECT f.FoodID FROM DocFoods AS f INNER JOIN Documents AS d ON f.Id=d.ID "
                                        "WHERE d.Name='Cake' AND f.FoodName='Pear'");
    ASSERT_EQ(Column(session_, link, QStringLiteral("FoodID")), QStringList{QStringLiteral("<null>")});

    WriteFile(QStringLiteral("fruit/Pear.CXF"), RecipeNaming({}));
    ASSERT_EQ(run().ImportDocuments({Source(QStringLiteral("fruit"))}), Version1Import::Outcome::Finished);
    // The lookup is narrowed to the "fruit" folder, so the link must point at the document just
    // imported and not at another one named Pear.
    EXPECT_EQ(Column(session_, link, QStringLiteral("FoodID")),
              QStringList{QString::number(session_.docid(QStringLiteral("Pear"), Variant(session_.FolderIdFromName(
                                                                                   QStringLiteral("fruit")))))});
}

} // namespace
} // namespace version1_import

namespace version1_import {
namespace {

TEST_F(Version1Import_, ADocumentThatCannotBeSavedIsPassedOverAndTheOthersStay)
{
    // The database refuses the one food row, halfway through that document's save.
    session_.CloseDB();
    // The trigger is added while the session is closed, and the session then opens a database that
    // already has it. SQLite's ABORT undoes only the failing statement, not the transaction around
    // it, so whatever was already written for document B has to be undone by the import itself.
    SessionTest::RawStatement(path_, "CREATE TRIGGER refuse BEFORE INSERT ON DocFoods WHEN NEW.FoodName='Poison' "
                                     "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    session_.OpenDB2(path_);
    ASSERT_FALSE(session_.iserror());
    WriteFile(QStringLiteral("diets/A.CXD"), RecipeNaming({QStringLiteral("Apple")}));
    WriteFile(QStringLiteral("diets/B.CXD"), RecipeNaming({QStringLiteral("Poison")}));
    WriteFile(QStringLiteral("diets/C.CXD"), RecipeNaming({QStringLiteral("Pear")}));
    Version1Import import = run();
    ASSERT_EQ(import.ImportDocuments({Source(QStringLiteral("diets"))}), Version1Import::Outcome::Finished)
        << import.ErrorText().toStdString();
    EXPECT_EQ(DocsIn(QStringLiteral("diets")), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    // Looks in all folders, not just "diets", so a half-saved B row would be found wherever it
    // lay.
    EXPECT_EQ(Column(session_, QStringLiteral("SELECT COUNT(*) AS n FROM Documents WHERE Name='B'"),
                     QStringLiteral("n")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(boxes_.Count(QStringLiteral("Finished")), 0);
}

} // namespace
} // namespace version1_import

namespace version1_import {
namespace {

TEST_F(Version1Import_, MoreFilesThanTheCountHoldsEndTheImportBeforeAnyFileWithNothingLeft)
{
    // Files of any "CX?" extension count; 32,768 are one too many.
    WriteFile(QStringLiteral("many/Monday.CXD"), RecipeNaming({}));
    // Monday.CXD and n1 to n32767 make 32,768 files, one above 32,767, the largest signed 16-bit
    // number. The others are empty .CXT files, enough because they are counted by extension and
    // not imported.
    for (int i = 1; i < 32768; ++i) {
        QFile file(Source(QStringLiteral("many/n%1.CXT").arg(i)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QStringList before = FolderNames();
    Version1Import import = run();
    EXPECT_EQ(import.ImportDocuments({Source(QStringLiteral("many"))}), Version1Import::Outcome::Failed);
    EXPECT_EQ(import.ErrorText(), CxError::StandardDescription(CxErr::Overflow));
    EXPECT_EQ(FolderNames(), before);
    // No "Importing" text was ever shown, so the overflow came while counting, before the first
    // file.
    EXPECT_TRUE(info_.texts.isEmpty());
    EXPECT_EQ(session_.DB()->TransactionDepth(), 0);
}

} // namespace
} // namespace version1_import

namespace version1_import {
namespace {

// A folder, a file or a row's food name that would give a folder, a document
// or a place holder a name that does not show as itself (or none) ends the
// import naming it and the field, with nothing of the import left.
TEST_F(Version1Import_, ANameThatDoesNotShowEndsTheImportNamingItWithNothingLeft)
{
    // Rows are numbered so that the first food given is row 2: with Pear and then the bad Apple,
    // the message names row 3. The %1 in `refused` becomes the source folder's path, and `rest` is
    // the reason that follows "cannot be imported: ".
    const struct {
        const char *what;
        QString file;
        QStringList foods;
        QString refused; // after the source folder: a row of a file, a file, a folder
        const char *rest;
    } cases[] = {
        {"a food row with a byte Windows-1252 leaves undefined", QStringLiteral("diets/Cake.CXR"),
         {QStringLiteral("Pear"), QStringLiteral("Apple\u0081 pie")}, QStringLiteral("The row 3 of %1/diets/Cake.CXR"),
         "its food name holds a control character (U+0081)"},
        {"a food row with a soft hyphen", QStringLiteral("diets/Cake.CXR"), {QStringLiteral("Ap\u00ADple")},
         QStringLiteral("The row 2 of %1/diets/Cake.CXR"), "its food name holds a character that does not show (U+00AD)"},
        {"a file named with a zero-width space", QStringLiteral("diets/Kiwi\u200Bfruit.CXF"), {},
         QStringLiteral("The file %1/diets/Kiwi\u200Bfruit.CXF"),
         "its name holds a character that does not show (U+200B)"},
        {"a file named by blanks", QStringLiteral("diets/   .CXF"), {}, QStringLiteral("The file %1/diets/   .CXF"),
         "its name holds only blanks, and the import needs it"},
        {"a folder named with an override", QStringLiteral("fr\u202Euit/Pear.CXF"), {},
         QStringLiteral("The folder %1/fr\u202Euit"),
         "its name holds a character that reorders the text after it (U+202E)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a new source folder but the same database, so the rows are read again
        // before each import for the comparison.
        SessionTest::Folder source;
        // A good document comes along in each case, with a food that would need a place holder, so
        // there is valid work that must also be gone after the refusal.
        ASSERT_TRUE(Write(source.Path(QStringLiteral("diets/Monday.CXD")), RecipeNaming({QStringLiteral("Plum")})));
        ASSERT_TRUE(Write(source.Path(c.file), RecipeNaming(c.foods)));
        const QStringList before = KilledWriteChecks::EveryRow(path_);
        QStringList folders{source.Path(QStringLiteral("diets"))};
        const QString folder = QFileInfo(source.Path(c.file)).path();
        // Most cases put the bad file in "diets" itself, which must not be imported twice; only
        // the case with the badly named folder adds a second one, after the good one.
        if (!folders.contains(folder))
            folders << folder;
        Version1Import import = run();
        EXPECT_EQ(import.ImportDocuments(folders), Version1Import::Outcome::Failed);
        EXPECT_EQ(import.ErrorText().toStdString(), (c.refused.arg(source.path()) + QStringLiteral(" cannot be imported: ") +
                                                     QLatin1String(c.rest) + QStringLiteral(". Nothing was imported."))
                                                        .toStdString());
        // Compares the rows of the database as a whole, so a leftover folder, document, place
        // holder or food row would each make it fail.
        EXPECT_TRUE(KilledWriteChecks::SameRows(before, KilledWriteChecks::EveryRow(path_)));
        EXPECT_EQ(session_.DB()->TransactionDepth(), 0);
    }
}

} // namespace
} // namespace version1_import
