// The keyword workbooks of an import folder become documents of a new folder
// "Foods": carried levels name every outline row fully, qualifiers and comment
// rows are left out, flags choose what a row takes, a name made once is not
// made again; a workbook the import cannot take whole is named and none of
// its rows imported; and a run that fails keeps nothing and leaves no
// transaction open.
#include "DataManagerStudy.h"

#include "common/diagnostics/DebugMod.h"
#include "data/access/Workspace.h"
#include "document/DocumentClass.h"
#include "interview/studytools/KeywordWorkbooks.h"

#include <QLocale>

namespace keyword_workbooks_become_documents {
namespace {

using namespace DataManagerTest;

using KeywordWorkbooks = DataManagerStudy;

// Traces one workbook through the whole import: rows in, documents, progress and message boxes
// out. Foods() gives one line for a document, its fields parted by "|": the joined levels first,
// then the source id, the description, the mapping and the calculation method.
TEST_F(KeywordWorkbooks, OutlineRowsFlagsAndQualifiersNameTheDocumentsMade)
{
    // The flag's column fixes the meaning of the others: the cell before it is the description,
    // the cells before that are levels, and the second and third cells after it are the source id
    // and the mapping. So with "#" in column 5 "Cola" is level 3, while with "#" in column 4
    // "Roast chicken" is a description and the name stops at "Chicken,Roast".
    WriteWorkbook(InImport(QStringLiteral("drinks.xlsx")),
                  {
                      {"Drink", "Packaged", "Cola", "Cola in a can", "#", "", "U1", "77:1"},
                      {"", "", "Diet", "Diet cola", "#", "", "U2", kButter},
                      // Level 3 carries Diet: the same name again, nothing made.
                      {"Drink", "Packaged", "", "Again", "#", "", "U3"},
                      // A comment row changes no level: the row after it carries Drink,Packaged.
                      {" * a comment row", "Comment", "Skipped", "x", "#"},
                      {"", "", "Lime", "Lime cola", "#", "", "U9"},
                      {"Chicken", "Roast", "Roast chicken", "#"},
                      // Only a qualifier at level 3 is new: the same name as the row above.
                      {"", "", "fat added", "Chicken with fat", "#", "", "U4"},
                      {"Milk", "salt not added", "Plain milk", "#", "", "U5"},
                      {"Tea", "Green", "Green tea", "$del$", "", "U6"},
                      {"Tea", "Black", "Black tea", "$$$", "", "U7", kButter},
                      {"Water", "Tap", "Tap water", "$NEW$", "", "U8"},
                  });
    Import();
    // Eleven rows give seven documents. "$del$" makes nothing, and "$$$" makes a document by name
    // alone, so U7, "Black tea" and the mapping are missing from Tea,Black. "$NEW$" takes the same
    // fields as "#". The mapping "77:1" leaves Cola's mapping empty with method 3, whereas kButter
    // fills Diet's and turns its method to 1.
    EXPECT_EQ(Foods(), (QStringList{
                           QStringLiteral("Chicken,Roast||Roast chicken||3"),
                           QStringLiteral("Drink,Packaged,Cola|U1|Cola in a can||3"),
                           QStringLiteral("Drink,Packaged,Diet|U2|Diet cola|1028:1001|1"),
                           QStringLiteral("Drink,Packaged,Lime|U9|Lime cola||3"),
                           QStringLiteral("Milk|U5|Plain milk||3"),
                           QStringLiteral("Tea,Black||||3"),
                           QStringLiteral("Water,Tap|U8|Tap water||3"),
                       }));
    EXPECT_EQ(view.captions, QStringList{QStringLiteral("Importing drinks...")});
    // The bar counts sheet rows, not documents: the comment row, the repeated name and the "$del$"
    // row are among the 11, so maximum and increments agree.
    EXPECT_EQ(view.rows.maxima, QList<int32_t>{11});
    EXPECT_EQ(view.rows.increments, 11);
    EXPECT_FALSE(view.rows.visible);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
    // Butter's measures came with its mapping.
    const QString diet = Rows(StudyPath(), QStringLiteral("SELECT ID FROM Documents WHERE Name='Drink,Packaged,Diet'")).value(0);
    // The id is read first because DocMeasures is keyed by document id, not by name.
    EXPECT_FALSE(Rows(StudyPath(), QStringLiteral("SELECT Measure FROM DocMeasures WHERE Id=") + diet).isEmpty());
}

TEST_F(KeywordWorkbooks, TheRowsAreReadFromTheThirdSheetTheSecondOrTheFirst)
{
    // Sheets 1 up to the given number get a row, so the case for 3 has rows in all three sheets
    // and still expects 3. The search therefore goes from the third sheet down and stops at the
    // first one with rows.
    const struct {
        int sheet;   // where the rows are
        int expected;
    } cases[] = {{3, 3}, {2, 2}, {1, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sheet);
        SpreadsheetWriter writer;
        // All three sheets are added even when the later ones stay empty, so the cases differ only
        // in where rows lie and not in the number of sheets.
        for (int s = 1; s <= 3; ++s)
            writer.AddSheet();
        for (int s = 1; s <= 3; ++s)
            if (s <= c.sheet)
                writer.SetRow(s, 1, {QStringLiteral("Sheet%1").arg(s), QStringLiteral("Food"), QString(), QStringLiteral("#")});
        const QString path = folder.Path(QStringLiteral("sheets.xlsx"));
        writer.Save(path);
        const SpreadsheetWorkbook workbook = SpreadsheetWorkbook::Open(path);
        // Asks the choice of sheet directly, without an import; the import below then shows that a
        // run makes use of it.
        EXPECT_EQ(KeywordWorkbook::DescriptionSheet(workbook), c.expected);
    }
    // Three sheets with the rows in the second: the last two arguments are the sheet count and the
    // sheet written to.
    WriteWorkbook(InImport(QStringLiteral("second.xlsx")), {{"Bread", "White", "", "#"}}, 3, 2);
    Import();
    EXPECT_EQ(FoodNames(), QStringList{QStringLiteral("Bread,White")});
}

TEST_F(KeywordWorkbooks, AnOlderFoodsFolderIsRenamedWithTheDateAndSecond)
{
    // The standard template has a folder "Foods" of its own.
    const QStringList older = FolderIds(QStringLiteral("Foods"));
    // The test follows this one folder by its id, so it must exist, and exist once, before the
    // run.
    ASSERT_EQ(older.size(), 1);
    WriteWorkbook(InImport(QStringLiteral("a.xlsx")), {{"Bread", "White", "", "#"}});
    const QDateTime when(QDate(2024, 3, 9), QTime(14, 5, 7));
    // A fixed clock makes the new name predictable: the date in the locale's short form, then the
    // two digits of the second, "07" for 14:05:07. Hour and minute do not enter the name.
    Manager().SetClock([when] { return when; });
    Import();
    // The expected date goes through QLocale as well, so the test holds whatever short date format
    // the machine uses.
    const QString renamed = QStringLiteral("Foods_") + QLocale().toString(when.date(), QLocale::ShortFormat) +
                            QStringLiteral("07");
    // Looked up by the old id: the folder is the same row with a new name, not a copy.
    EXPECT_EQ(Rows(StudyPath(), QStringLiteral("SELECT Name FROM Folders WHERE ID=") + older.front()),
              QStringList{renamed});
    ASSERT_EQ(FolderIds(QStringLiteral("Foods")).size(), 1);
    // The run's "Foods" is a folder with an id of its own, so the new documents do not mix with
    // what the older folder held.
    EXPECT_NE(FolderIds(QStringLiteral("Foods")).front(), older.front());
    EXPECT_EQ(FoodNames(), QStringList{QStringLiteral("Bread,White")});
}

// Each refused workbook also holds at least one row that would be taken elsewhere, such as
// Fish,Fried. Its absence at the end shows that a workbook is judged as a whole before its rows
// count.
TEST_F(KeywordWorkbooks, AWorkbookTheImportCannotTakeWholeIsNamedAndNoneOfItsRowsImported)
{
    WriteWorkbook(InImport(QStringLiteral("a good.xlsx")), {{"Bread", "White", "", "#"}});
    // The third argument makes a workbook of two sheets; its single row is well formed, so the
    // sheet count alone is the reason for refusal.
    WriteWorkbook(InImport(QStringLiteral("b two sheets.xlsx")), {{"Egg", "Boiled", "", "#"}}, 2);
    // Row 1 is good and row 2 has its flag in column 2, where at most one cell is left before it
    // for both a level and a description.
    WriteWorkbook(InImport(QStringLiteral("c flag in column 2.xlsx")),
                  {{"Fish", "Fried", "", "#"}, {"Fruit", "#", "Fruit"}});
    // Counting from Jam as column 1, "#" stands in column 4 and "$new$" in column 8. The
    // lower-case spelling still counts as a flag.
    WriteWorkbook(InImport(QStringLiteral("d second flag.xlsx")),
                  {{"Jam", "Plum", "", "#"}, {"Jam", "Fig", "", "#", "", "U1", "77:1", "$new$"}});
    {
        // One good row, BlockRows - 2 empty ones and a last row put the final entry exactly on row
        // BlockRows. The message below gives that row as 2000, so reaching the block's last row is
        // already too long.
        QList<Cells> rows;
        rows << Cells{"Oat", "Rolled", "", "#"};
        for (int r = 2; r < KeywordWorkbook::BlockRows; ++r)
            rows << Cells{};
        rows << Cells{"Oat", "Quick", "", "#"};
        WriteWorkbook(InImport(QStringLiteral("e long.xlsx")), rows);
    }
    Import();
    EXPECT_EQ(FoodNames(), QStringList{QStringLiteral("Bread,White")});
    // One box for the whole run lists all the refused workbooks, and the good one beside them is
    // kept.
    ASSERT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
    const QString text = SessionTest::Boxes::Flat(boxes.shown.front().text);
    for (const char *part : {"Some files were not imported:", "b two sheets.xlsx: it has fewer than three sheets.",
                             "c flag in column 2.xlsx: row 2 has a flag in column 2.",
                             "d second flag.xlsx: row 2 has a second flag in column 8.",
                             "e long.xlsx: sheet 1 reaches row 2000"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
}

TEST_F(KeywordWorkbooks, WithoutARecipeTemplateNoWorkbookIsImportedAndTheRunSaysWhy)
{
    // The new foods are based on the document "Recipe". Without it there is nothing to base them
    // on, so a workbook that is otherwise good is refused with that reason.
    Study(QStringLiteral("DELETE FROM Documents WHERE Name='Recipe'"));
    WriteWorkbook(InImport(QStringLiteral("a.xlsx")), {{"Bread", "White", "", "#"}});
    Import();
    EXPECT_TRUE(FoodNames().isEmpty());
    EXPECT_EQ(boxes.Count(QStringLiteral("a.xlsx: the database has no document named \"Recipe\"")), 1)
        << boxes.All().toStdString();
}

// An unreadable file is harsher than a refused workbook: the refused one is named and the others
// stay, but this one undoes the run, including a.xlsx, which is good.
TEST_F(KeywordWorkbooks, AWorkbookThatCannotBeReadEndsTheRunWithAMessageAndKeepsNothing)
{
    WriteWorkbook(InImport(QStringLiteral("a.xlsx")), {{"Bread", "White", "", "#"}});
    QFile damaged(InImport(QStringLiteral("b.xlsx")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a workbook at all");
    damaged.close();
    // The folders are compared as well, because a run also renames the older "Foods" and adds a
    // new one; both changes must be undone.
    const QStringList foldersBefore = FolderNames();
    Import();
    EXPECT_TRUE(FoodNames().isEmpty());
    EXPECT_EQ(FolderNames(), foldersBefore);
    EXPECT_EQ(boxes.Count(QStringLiteral("Cannot read b.xlsx")), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("nothing it had written was kept")), 1);
    // Level 0 means no transaction is left open, which would otherwise swallow the session's later
    // saves.
    EXPECT_EQ(Workspace::Level(), 0);
}

// The mend: a save that fails part way through the run rolls the whole run
// back; the error is reported, no transaction stays open, and what the user
// saves afterwards is kept.
TEST_F(KeywordWorkbooks, ASaveThatFailsMidRunKeepsNothingAndLeavesNoTransactionOpen)
{
    // The trigger makes the database itself refuse one insert, so the failure comes from a real
    // save and not from a check made beforehand.
    SessionTest::RawStatement(StudyPath(), "CREATE TRIGGER refuse_tea BEFORE INSERT ON Documents "
                                           "WHEN NEW.Name = 'Tea,Black' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The refused name is third of four: Bread,White and Milk,Whole are already saved when the run
    // fails, so the rollback has something to undo.
    WriteWorkbook(InImport(QStringLiteral("a.xlsx")),
                  {{"Bread", "White", "", "#"}, {"Milk", "Whole", "", "#"}, {"Tea", "Black", "", "#"}, {"Tea", "Green", "", "#"}});
    const int documentsBefore = DocumentCount();
    const QStringList foldersBefore = FolderNames();
    TestSupport::ExpectReports reports;
    Import();
    // The failure is reported once, and Tea,Green after the refused row does not add a second
    // report.
    EXPECT_EQ(reports.Count(), 1);
    EXPECT_EQ(DocumentCount(), documentsBefore);
    EXPECT_EQ(FolderNames(), foldersBefore);
    EXPECT_EQ(Workspace::Level(), 0);
    // The progress bar must be hidden on the failing path too, not only after a run that succeeds.
    EXPECT_FALSE(view.rows.visible);

    // A later save of the user's is durable: another connection reads it.
    DebugMod::ReportingOrClosing = false;
    std::unique_ptr<DocumentClass> doc = DataManager::CreateDoc(kRecipeTemplate, session());
    ASSERT_NE(doc, nullptr);
    doc->setDocName(QStringLiteral("Saved afterwards"));
    doc->setFolderID(ProgramDatabase::MyDocumentsFolderId);
    bool saved = false;
    doc->Save(saved, false, true, 0);
    ASSERT_TRUE(saved);
    // SQLite shows a connection only what others have committed, so a save held in a leftover
    // transaction would not be found here.
    EXPECT_EQ(Rows(StudyPath(), QStringLiteral("SELECT Name FROM Documents WHERE Name='Saved afterwards'")),
              QStringList{QStringLiteral("Saved afterwards")});
}

TEST_F(KeywordWorkbooks, ReadingTheSameWorkbookAgainMakesNothingNew)
{
    // The second row has an empty level 1 and carries Bread from the row above, which gives
    // Bread,Brown.
    WriteWorkbook(InImport(QStringLiteral("a.xlsx")), {{"Bread", "White", "", "#"}, {"", "Brown", "", "#"}});
    Import();
    EXPECT_EQ(FoodNames(), (QStringList{QStringLiteral("Bread,Brown"), QStringLiteral("Bread,White")}));
    const int after = DocumentCount();
    Import();
    // Comparing the count, not the names, means a second copy of a name would also be noticed.
    EXPECT_EQ(DocumentCount(), after);
}

} // namespace
} // namespace keyword_workbooks_become_documents
