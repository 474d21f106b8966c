// What saving the keyword grid does to the database: renames in place or by an
// archived original and a renamed copy, new documents from their source or a
// template, deletions out of the way, questions stored, and nothing at all when
// the editor gives no comment or anything fails on the way.
#include "KeywordSaveDatabase.h"

#include <QDir>
#include <QRegularExpression>
#include <functional>

using namespace KeywordSaveTest;

namespace {

// The count of folders of that name (any case), as stored.
int kwsFolderCount(const KeywordSaveDatabase &t, const QString &name)
{
    // One row comes back per matching folder, so the size of the list is the count. A result of 1
    // shows both that the folder exists and that the save made no second one beside it.
    return static_cast<int>(
        t.Rows(QStringLiteral("SELECT ID FROM Folders WHERE Name='") + name + QStringLiteral("'")).size());
}

} // namespace

// Adds nothing to the fixture and only gives these tests a suite of their own. The tests that loop
// over cases call TearDown and SetUp by hand, with the database file removed in between, so that
// each case starts from a new database.
class SavingKeywords : public KeywordSaveDatabase {};

// What tells this route from archiving is the id: row 1 points at the same document after the
// save, and the number of documents has not grown.
TEST_F(SavingKeywords, AnUnpublishedDocumentIsRenamedInPlace)
{
    const int32_t white = AddDoc({"Bread,White", "B1"});
    Open();
    LoadRows({white});
    SetTerms(1, {"Bread", "Sliced", "White"});
    // Counted before the save, so that a copy made besides the rename would show as one document
    // more.
    const int documents = static_cast<int>(Rows(QStringLiteral("SELECT ID FROM Documents")).size());

    ASSERT_TRUE(Save());
    // Stored joins name, folder and description with bars. Only the first part may differ here:
    // the folder is still "Foods" and the question still "B1".
    EXPECT_EQ(Stored(white), QStringLiteral("Bread,Sliced,White|Foods|B1"));
    EXPECT_EQ(KeywordGridRows::RowDocId(grid, 1), white);
    EXPECT_EQ(Rows(QStringLiteral("SELECT ID FROM Documents")).size(), documents);
    EXPECT_EQ(asks, 1);
}

// A published document stays as it was published, out of sight in "_Archived";
// a copy with the new name and the row's questions takes its place in "Foods".
TEST_F(SavingKeywords, APublishedDocumentIsArchivedAndARenamedCopyTakesItsPlace)
{
    struct Case {
        const char *name;
        bool archivedExists;
        // A null pointer leaves the id in the cell, while an empty string is written over it, so
        // these two are different cases.
        const char *column1; // what column 1 holds instead of the id, or none
    };
    const Case cases[] = {
        {"with \"_Archived\"", true, nullptr},
        {"without \"_Archived\"", false, nullptr},
        // The successor is a copy of the published document whatever column 1 came to hold.
        {"column 1 not a number", false, "abc"},
        {"column 1 empty", true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const bool archivedExists = c.archivedExists;
        // Without this reset an "_Archived" left by the case before would still be there, and the
        // cases that start without the folder would test nothing new.
        KeywordSaveDatabase::TearDown();
        QFile::remove(DbPath());
        KeywordSaveDatabase::SetUp();
        // The -1 only marks that no folder was made beforehand; the id is compared further down
        // only when there is one.
        const int32_t archived = archivedExists ? AddFolder(QStringLiteral("_Archived")) : -1;
        const int32_t rye = AddDoc({"Bread,Rye", "R1", true});
        // The food row gives the copy some content beyond its name, so that a document made empty
        // under the right name would fail the check on DocFoods.
        AddFoodRow(rye, QStringLiteral("Rye flour"));
        Open();
        LoadRows({rye});
        SetTerms(1, {"Bread", "Rye", "Dark"});
        // Name and question change together, so the two documents can be told apart afterwards:
        // the archived one must keep "R1" and the copy must carry "R2".
        SetDescription(1, QStringLiteral("R2"));
        // Written after LoadRows, so that loading the row cannot put the id back. The save must
        // still find the published document to copy, so it cannot depend on what this cell says.
        if (c.column1)
            grid.SetTextMatrix(1, KeywordGridColumns::SourceDocId, QString::fromUtf8(c.column1));

        ASSERT_TRUE(Save());
        EXPECT_EQ(Stored(rye), QStringLiteral("Bread,Rye|_Archived|R1"));
        EXPECT_EQ(kwsFolderCount(*this, QStringLiteral("_Archived")), 1);
        // The name alone would not show which folder was used. Comparing the id proves that the
        // document went into the "_Archived" that was already there.
        if (archivedExists) {
            EXPECT_EQ(Rows(QStringLiteral("SELECT FolderID FROM Documents WHERE ID=") + QString::number(rye)),
                      QStringList{QString::number(archived)});
        }
        // The save points the row at the copy, in what RowDocId returns as well as in the text of
        // column 1. Were the row left on the old id, the next save would work on the archived
        // document.
        const int32_t copy = KeywordGridRows::RowDocId(grid, 1);
        EXPECT_NE(copy, rye);
        EXPECT_EQ(grid.TextMatrix(1, KeywordGridColumns::SourceDocId), QString::number(copy));
        EXPECT_EQ(Stored(copy), QStringLiteral("Bread,Rye,Dark|Foods|R2"));
        EXPECT_EQ(Rows(QStringLiteral("SELECT FoodName FROM DocFoods WHERE Id=") + QString::number(copy)),
                  QStringList{"Rye flour"});
        // The copy does not inherit the published state of its source. Until it is published, a
        // further rename is therefore done in place, as for any unpublished document.
        EXPECT_FALSE(session().IsDocPublished(copy));
        // The copy was made with the row's questions: no question change is logged.
        EXPECT_EQ(Rows(QStringLiteral("SELECT Action FROM FDDEditChanges")), QStringList{"RENAME"});
    }
}

// A row that has no document behind it still needs something to copy. BasedOnTemplateID shows
// which template was taken: the Recipe one where it exists, the Food one only when it does not.
TEST_F(SavingKeywords, ASpareRowBecomesACopyOfTheRecipeTemplateOrElseTheFoodTemplate)
{
    struct Case {
        const char *name;
        bool withoutRecipe;
        const char *column1;
        int32_t template_;
    };
    const Case cases[] = {
        {"standard", false, "", kRecipeTemplate},
        {"no Recipe", true, "", kFoodTemplate},
        // Text that is no document id counts as no source.
        {"column 1 not a number", false, "12x", kRecipeTemplate},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KeywordSaveDatabase::TearDown();
        QFile::remove(DbPath());
        KeywordSaveDatabase::SetUp();
        // Dropped before Open, so that the session finds the database without the Recipe template
        // from the start.
        if (c.withoutRecipe)
            DropRecipeTemplate();
        const int32_t white = AddDoc({"Bread,White", "B1"});
        Open();
        LoadRows({white});
        SetTerms(FirstSpareRow(), {"Bread", "Flat"});
        SetDescription(FirstSpareRow(), QStringLiteral("X"));
        // The text "12x" begins with a number but has to be refused as a whole: it must not be
        // read as document 12, and the row must be treated like one whose cell is empty.
        grid.SetTextMatrix(FirstSpareRow(), KeywordGridColumns::SourceDocId, QString::fromLatin1(c.column1));

        ASSERT_TRUE(Save());
        const int32_t made = KeywordGridRows::RowDocId(grid, FirstSpareRow());
        // RowDocId gives -1 for a row without a document. Stopping here keeps the queries below
        // from running with an id that matches nothing and failing in a less clear way.
        ASSERT_NE(made, -1);
        EXPECT_EQ(grid.TextMatrix(FirstSpareRow(), KeywordGridColumns::SourceDocId), QString::number(made));
        EXPECT_EQ(Stored(made), QStringLiteral("Bread,Flat|NewFoods|X"));
        // The two fields come back as one text joined by a bar. The template part differs by case,
        // while DocType is 1 whichever template was copied.
        EXPECT_EQ(Rows(QStringLiteral("SELECT BasedOnTemplateID, DocType FROM Documents WHERE ID=") +
                       QString::number(made)),
                  QStringList{QString::number(c.template_) + QStringLiteral("|1")});
        // The loaded row was not edited, so making a document for the spare row must leave it
        // alone.
        EXPECT_EQ(Stored(white), QStringLiteral("Bread,White|Foods|B1"));
    }
}

// The food row is the proof of the source: "Butter" belongs to the toast document, so finding it
// under the new id shows that the row was copied from there and not from a template.
TEST_F(SavingKeywords, ACopiedRowBecomesACopyOfTheDocumentItWasCopiedFrom)
{
    const int32_t toast = AddDoc({"Bread,Toast", "B1"});
    AddFoodRow(toast, QStringLiteral("Butter"));
    Open();
    LoadRows({toast});
    // CopyRow returns the number of the new row. The edits below go to that row alone, so row 1
    // stays an unchanged document.
    const int32_t copyRow = CopyRow(1);
    SetTerms(copyRow, {"Bread", "Toast", "Buttered"});
    SetDescription(copyRow, QStringLiteral("B1 F"));

    ASSERT_TRUE(Save());
    const int32_t made = KeywordGridRows::RowDocId(grid, copyRow);
    ASSERT_NE(made, -1);
    // The copied row begins with toast as its source. If the save took that for the row's own
    // document, it would rename toast instead of making a new one.
    EXPECT_NE(made, toast);
    EXPECT_EQ(Stored(made), QStringLiteral("Bread,Toast,Buttered|NewFoods|B1 F"));
    EXPECT_EQ(Rows(QStringLiteral("SELECT FoodName FROM DocFoods WHERE Id=") + QString::number(made)),
              QStringList{"Butter"});
    EXPECT_EQ(Stored(toast), QStringLiteral("Bread,Toast|Foods|B1"));
}

// Where a deleted document goes depends on whether it was published: published ones move to
// "_Superceded", the others to the session's folder for deleted items. In neither case is the
// record itself removed.
TEST_F(SavingKeywords, DeletedDocumentsMoveToSupercededOrTheDeletedItems)
{
    struct Case {
        const char *name;
        bool published;
        bool renamed;
        bool supercededExists;
    };
    const Case cases[] = {
        {"published", true, false, false},
        {"published, folder there", true, false, true},
        {"unpublished", false, false, false},
        {"published and renamed", true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KeywordSaveDatabase::TearDown();
        QFile::remove(DbPath());
        KeywordSaveDatabase::SetUp();
        if (c.supercededExists)
            AddFolder(QStringLiteral("_Superceded"));
        const int32_t rye = AddDoc({"Bread,Rye", "R1", c.published});
        DBClass &db = Open();
        // The folder's name is asked of the session, so the test does not depend on how that
        // folder is called.
        const QString deletedItems = db.FolderName(db.DeletedItemsFolderID());
        LoadRows({rye});
        if (c.renamed)
            SetTerms(1, {"Bread", "Rye", "Dark"});
        // Set after the rename, so in the last case row 1 carries both changes and the save has to
        // settle their order.
        MarkDeleted(1);

        ASSERT_TRUE(Save());
        // Expected once in every case, also when the deleted document is unpublished and goes
        // elsewhere. Where the folder was made beforehand, no second one may appear.
        EXPECT_EQ(kwsFolderCount(*this, QStringLiteral("_Superceded")), 1);
        if (c.renamed) {
            // Archived and copied first; the copy, never published, is what goes.
            EXPECT_EQ(Stored(rye), QStringLiteral("Bread,Rye|_Archived|R1"));
            // By now row 1 points at the copy, because the renames run before the deletions. Had
            // the deletion come first, the published document itself would have left for
            // "_Superceded" instead of "_Archived".
            const int32_t copy = KeywordGridRows::RowDocId(grid, 1);
            EXPECT_EQ(Stored(copy), QStringLiteral("Bread,Rye,Dark|") + deletedItems + QStringLiteral("|R1"));
        } else {
            EXPECT_EQ(Stored(rye), QStringLiteral("Bread,Rye|") +
                                       (c.published ? QStringLiteral("_Superceded") : deletedItems) +
                                       QStringLiteral("|R1"));
        }
    }
}

// Names and questions are compared without regard to case. The save still succeeds, but it keeps
// the stored spelling, writes no change row and makes no log folder.
TEST_F(SavingKeywords, ACaseOnlyChangeRenamesNothing)
{
    const int32_t white = AddDoc({"Bread,White", "B1"});
    DBClass &db = Open();
    LoadRows({white});
    SetTerms(1, {"bread", "WHITE"});
    SetDescription(1, QStringLiteral("b1"));
    // Taken after the edits and right before the save, so any difference found later can only come
    // from the save. The edits so far have touched the grid alone.
    const QStringList before = Everything();

    ASSERT_TRUE(Save());
    EXPECT_EQ(Everything(), before);
    EXPECT_EQ(ChangeRows(), QStringList());
    EXPECT_EQ(db.DocName(white), QStringLiteral("Bread,White"));
    EXPECT_FALSE(QFileInfo::exists(LogFolder()));
}

// The comment is asked for before the save knows whether there is anything to write, so an
// untouched grid still costs one prompt and still returns true.
TEST_F(SavingKeywords, WithoutChangesTheCommentIsAskedAndNothingWritten)
{
    const int32_t white = AddDoc({"Bread,White", "B1"});
    Open();
    LoadRows({white});
    const QStringList before = Everything();
    // Links covers what Everything does not: which documents the rows of the grid point at. A save
    // that relinked a row without touching the database would show only here.
    const QStringList links = Links();

    ASSERT_TRUE(Save());
    EXPECT_EQ(asks, 1);
    EXPECT_EQ(Everything(), before);
    EXPECT_EQ(ChangeRows(), QStringList());
    EXPECT_EQ(Links(), links);
    EXPECT_FALSE(QFileInfo::exists(LogFolder()));
}

TEST_F(SavingKeywords, WithoutACommentTheSaveIsCancelledBeforeAnythingIsWritten)
{
    const int32_t white = AddDoc({"Bread,White", "B1"});
    const int32_t rye = AddDoc({"Bread,Rye", "R1", true});
    DBClass &db = Open();
    LoadRows({rye, white});
    // Every kind of change is waiting: a rename of a published document, a deletion with a changed
    // question, and a new row. Whichever step ran before the comment was given would leave a
    // trace.
    SetTerms(1, {"Bread", "Rye", "Dark"});
    SetDescription(2, QStringLiteral("F"));
    MarkDeleted(2);
    SetTerms(FirstSpareRow(), {"Bread", "Flat"});
    const QStringList before = Everything();
    const QStringList links = Links();

    // An empty answer means that the editor gave no comment. The save then returns false and does
    // not throw, since cancelling is not an error.
    EXPECT_FALSE(Save(QString()));
    EXPECT_EQ(asks, 1);
    EXPECT_EQ(Everything(), before);
    EXPECT_EQ(Links(), links);
    // The edits stay in the grid, so the editor can save again without typing them a second time.
    EXPECT_EQ(KeywordGridRows::RowName(grid, 1), QStringLiteral("Bread,Rye,Dark"));
    // Only the change table may have been made.
    EXPECT_TRUE(db.TableExists(KeywordChangeLog::TableName));
    EXPECT_EQ(ChangeRows(), QStringList());
    EXPECT_FALSE(QFileInfo::exists(LogFolder()));
    EXPECT_TRUE(NoTransactionOpen(db));
}

// Clearing every term of a document row would store a document without a name,
// which no keyword shows again: the save refuses before it asks for a comment.
TEST_F(SavingKeywords, ADocumentRowWithoutTermsStopsTheSaveBeforeAnythingIsWritten)
{
    // Marking the row as deleted does not excuse it from the check, so both passes expect the same
    // refusal.
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "deleted" : "not deleted");
        KeywordSaveDatabase::TearDown();
        QFile::remove(DbPath());
        KeywordSaveDatabase::SetUp();
        // Set back by hand, so that the second pass counts from zero: each pass expects exactly
        // one box and no prompt.
        boxes.shown.clear();
        asks = 0;
        const int32_t white = AddDoc({"Bread,White", "B1"});
        const int32_t rye = AddDoc({"Bread,Rye", "R1"});
        DBClass &db = Open();
        LoadRows({rye, white});
        SetTerms(1, {"Bread", "Rye", "Dark"});
        // Row 1 above holds a valid rename. A save that checked and wrote row by row would already
        // have renamed that document before it came to this one, so all rows have to be checked
        // first.
        SetTerms(2, {});
        if (deleted)
            MarkDeleted(2);
        const QStringList before = Everything();

        EXPECT_FALSE(Save());
        EXPECT_EQ(asks, 0);
        // The box names the document by its stored name, because the row has no terms left to name
        // it by.
        EXPECT_EQ(boxes.Count(QStringLiteral("The name of \"Bread,White\" has no terms left.")), 1)
            << boxes.All().toStdString();
        EXPECT_EQ(Everything(), before);
        // Unlike a save cancelled at the comment, this one does not even make the change table,
        // which shows that the check stands before that step.
        EXPECT_FALSE(db.TableExists(KeywordChangeLog::TableName));
        EXPECT_FALSE(QFileInfo::exists(LogFolder()));
        EXPECT_EQ(KeywordGridRows::RowName(grid, 1), QStringLiteral("Bread,Rye,Dark"));
    }
}

TEST_F(SavingKeywords, TheFirstSaveThatNeedsAFolderMakesItAndLaterSavesUseIt)
{
    // The template's "Foods" under another name: the save must make its own.
    Raw(QStringLiteral("UPDATE Folders SET Name='Food Products' WHERE ID=") + QString::number(kFoodsFolder));
    const int32_t rye = AddDoc({"Bread,Rye", "R1", true});
    const int32_t spelt = AddDoc({"Bread,Spelt", "S1", true});
    Open();
    LoadRows({rye, spelt});
    // The three edits between them need all four folders: renaming published rye needs "_Archived"
    // for the original and "Foods" for the copy, deleting published spelt needs "_Superceded", and
    // the new row needs "NewFoods".
    SetTerms(1, {"Bread", "Rye", "Dark"});
    MarkDeleted(2);
    SetTerms(FirstSpareRow(), {"Bread", "Flat"});
    ASSERT_TRUE(Save());
    for (const char *name : {"_Archived", "Foods", "NewFoods", "_Superceded"})
        EXPECT_EQ(kwsFolderCount(*this, QString::fromLatin1(name)), 1) << name;

    // The copy is published now, as the next save of a rename would find it.
    const int32_t copy = KeywordGridRows::RowDocId(grid, 1);
    Raw(QStringLiteral("UPDATE Documents SET IsPublished=-1 WHERE ID=") + QString::number(copy));
    // The session has to read the changed row again. Otherwise it could still take the copy for
    // unpublished and the save would rename it in place, leaving "_Archived" unused.
    session().Requery();
    SetTerms(1, {"Bread", "Rye", "Light"});
    // FirstSpareRow still gives the row that now holds "Bread,Flat", so the next new document goes
    // one row below it.
    SetTerms(FirstSpareRow() + 1, {"Bread", "Pita"});
    ASSERT_TRUE(Save());
    const QStringList names = Rows(QStringLiteral("SELECT Name FROM Folders ORDER BY Name"));
    for (const char *name : {"_Archived", "Foods", "NewFoods", "_Superceded"})
        EXPECT_EQ(kwsFolderCount(*this, QString::fromLatin1(name)), 1) << name;
    // A folder made a second time could be stored with a number behind its name, such as "Foods
    // 2". The counts by exact name above would miss it, so the pattern looks for such names.
    EXPECT_EQ(names.filter(QRegularExpression(QStringLiteral("^(_Archived|Foods|NewFoods|_Superceded) \\d+$"))),
              QStringList())
        << "no numbered folder";
    // The copy made by the first save is now itself a published document, so the second rename
    // archives it under the name it had until then.
    EXPECT_EQ(Stored(copy), QStringLiteral("Bread,Rye,Dark|_Archived|R1"));
}

// A failure inside the transaction undoes every change of the save and leaves
// no transaction open; the grid keeps its rows as they were and the session
// reads what is stored, so that the next save does all of it, once.
TEST_F(SavingKeywords, AFailureInsideTheSaveLeavesTheDatabaseAsItWas)
{
    struct Case {
        const char *name;
        // RAISE(ABORT) makes SQLite undo the one refused statement and return an error, but the
        // transaction stays open with its earlier changes. Undoing those is left to the save,
        // which is what the test is after.
        const char *trigger;
        const char *report; // the assertion tag reported, or none
    };
    const Case cases[] = {
        // After the published document's copy was made.
        {"the new row's document is refused",
         "CREATE TRIGGER kwsave_refuse BEFORE INSERT ON Documents WHEN NEW.Name = 'Bread,Flat' "
         "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;",
         "KWLG543543"},
        // The last pass, after the renamed name was read back.
        {"the question change is refused",
         "CREATE TRIGGER kwsave_refuse BEFORE UPDATE OF Description ON Documents WHEN NEW.Description = 'F' "
         "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;",
         nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KeywordSaveDatabase::TearDown();
        QFile::remove(DbPath());
        // The text logs are written outside the transaction and would outlast the case, so they
        // are removed along with the database.
        QDir(LogFolder()).removeRecursively();
        KeywordSaveDatabase::SetUp();
        boxes.shown.clear();
        const int32_t rye = AddDoc({"Bread,Rye", "R1", true});
        const int32_t toast = AddDoc({"Bread,Toast", "B1"});
        const int32_t white = AddDoc({"Bread,White", "B1"});
        // Installed once the documents of the case are stored. None of them matches either WHEN
        // condition, so the trigger waits for the save.
        SessionTest::RawStatement(DbPath(), c.trigger);
        DBClass &db = Open();
        LoadRows({rye, toast, white});
        SetTerms(1, {"Bread", "Rye", "Dark"}); // archived and copied
        MarkDeleted(2);
        SetTerms(3, {"Bread", "Sliced"}); // renamed in place
        // The question "F" is what the second trigger refuses. In the first case the save never
        // gets that far, because the new document "Bread,Flat" is refused in an earlier pass.
        SetDescription(3, QStringLiteral("F"));
        SetTerms(FirstSpareRow(), {"Bread", "Flat"});
        const QStringList before = Everything();
        const QStringList links = Links();

        {
            // The collector lives only in this block, so it covers the failing save and not the
            // repeated one further down.
            TestSupport::ExpectReports reports;
            EXPECT_THROW(Save(), CxError);
            // A refused document is reported under its tag and shown in a box before the error
            // reaches the caller. A refused question change arrives as the error alone.
            if (c.report) {
                ASSERT_EQ(reports.Count(), 1);
                EXPECT_TRUE(reports.Signatures().first().contains(QString::fromLatin1(c.report)))
                    << reports.Signatures().first().toStdString();
                EXPECT_EQ(boxes.Count(QStringLiteral("Unable to save document.")), 1) << boxes.All().toStdString();
            } else {
                EXPECT_EQ(reports.Signatures(), QStringList());
            }
        }
        EXPECT_TRUE(NoTransactionOpen(db));
        EXPECT_EQ(Everything(), before);
        // The folder made for the rename belongs to the same transaction, so it has to vanish with
        // the copy.
        EXPECT_EQ(kwsFolderCount(*this, QStringLiteral("_Archived")), 0);
        EXPECT_EQ(ChangeRows(), QStringList());
        EXPECT_EQ(Links(), links) << "no row points at a copy the rollback took away";
        EXPECT_EQ(db.DocName(white), QStringLiteral("Bread,White"));
        EXPECT_EQ(db.DocDescription(white), QStringLiteral("B1"));
        EXPECT_EQ(db.DocFolderID(rye), kFoodsFolder);
        // The text logs were written before the transaction and keep their entry.
        EXPECT_TRUE(LogLines(KeywordLog()).contains(QStringLiteral("Ren Bread,Rye,Dark [from Bread,Rye]")));

        // With the database accepting the changes again the same grid saves all of it.
        SessionTest::RawStatement(DbPath(), "DROP TRIGGER kwsave_refuse;");
        ASSERT_TRUE(Save());
        EXPECT_EQ(Stored(white), QStringLiteral("Bread,Sliced|Foods|F"));
        EXPECT_EQ(Stored(rye), QStringLiteral("Bread,Rye|_Archived|R1"));
        // The list must hold exactly the id that row 1 points at. A copy left over from the failed
        // save would appear here as a second id.
        EXPECT_EQ(Rows(QStringLiteral("SELECT ID FROM Documents WHERE Name='Bread,Rye,Dark'")),
                  QStringList{QString::number(KeywordGridRows::RowDocId(grid, 1))});
        EXPECT_EQ(Stored(KeywordGridRows::RowDocId(grid, 1)), QStringLiteral("Bread,Rye,Dark|Foods|R1"));
        // No question was set on the new row, so the text ends with the bar.
        EXPECT_EQ(Stored(KeywordGridRows::RowDocId(grid, FirstSpareRow())), QStringLiteral("Bread,Flat|NewFoods|"));
        EXPECT_EQ(Stored(toast),
                  QStringLiteral("Bread,Toast|") + db.FolderName(db.DeletedItemsFolderID()) + QStringLiteral("|B1"));
        // Only the rows of the second save are there, in the order of the passes: renames, new
        // documents, deletions, questions. Rye adds no CHANGE_Q, since its copy was made with the
        // row's question.
        EXPECT_EQ(Rows(QStringLiteral("SELECT Action, DocName FROM FDDEditChanges")),
                  QStringList({"RENAME|Bread,Rye,Dark", "RENAME|Bread,Sliced", "NEW|Bread,Flat", "DEL|Bread,Toast",
                               "CHANGE_Q|Bread,Sliced"}));
    }
}

// A new document that cannot be made (no source to copy) reports its assertion
// and ends the save with everything undone.
TEST_F(SavingKeywords, ANewDocumentWithoutASourceEndsTheSaveUndone)
{
    struct Case {
        const char *name;
        const char *tag;
    };
    for (const Case &c : {Case{"no template", "KWLG93849328948"}, Case{"source gone", "KWLG543543"}}) {
        SCOPED_TRACE(c.name);
        KeywordSaveDatabase::TearDown();
        QFile::remove(DbPath());
        QDir(LogFolder()).removeRecursively();
        KeywordSaveDatabase::SetUp();
        const int32_t white = AddDoc({"Bread,White", "B1"});
        const int32_t gone = AddDoc({"Bread,Gone"});
        // Wrapping one side in std::string compares the text; two plain pointers would be compared
        // by address. With documents 11 and 12 moved to "Foods", the save finds no template for
        // the new row.
        if (c.tag == std::string("KWLG93849328948"))
            Raw(QStringLiteral("UPDATE Documents SET FolderID=") + QString::number(kFoodsFolder) +
                QStringLiteral(" WHERE ID IN (11, 12)"));
        DBClass &db = Open();
        LoadRows({gone, white});
        // This rename comes before the pass that fails, so there is a change inside the
        // transaction that has to be undone.
        SetTerms(2, {"Bread", "Sliced"});
        if (c.tag == std::string("KWLG543543")) {
            // The row is copied while its source still exists. Only then is the source deleted
            // from the database, and Requery lets the session notice, so the copied row is left
            // with an id that leads nowhere.
            const int32_t copyRow = CopyRow(1);
            SetTerms(copyRow, {"Bread", "Gone", "Again"});
            db.ExecuteSQL(QStringLiteral("DELETE FROM Documents WHERE ID=") + QString::number(gone));
            db.Requery();
        } else {
            SetTerms(FirstSpareRow(), {"Bread", "Flat"});
        }
        // Taken after the source was deleted, since that deletion belongs to the preparation and
        // must not count as a change made by the save.
        const QStringList before = Everything();
        {
            TestSupport::ExpectReports reports;
            EXPECT_THROW(Save(), CxError);
            ASSERT_EQ(reports.Count(), 1);
            EXPECT_TRUE(reports.Signatures().first().contains(QString::fromLatin1(c.tag)))
                << reports.Signatures().first().toStdString();
        }
        EXPECT_TRUE(NoTransactionOpen(db));
        EXPECT_EQ(Everything(), before);
        EXPECT_EQ(ChangeRows(), QStringList());
        EXPECT_EQ(kwsFolderCount(*this, QStringLiteral("NewFoods")), 0);
    }
}
