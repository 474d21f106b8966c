// The keyword export: the documents under one keyword, one row each in the
// layout the keyword import reads, saved as an .xlsx named after the keyword
// in the database's folder of the export base folder; read back with a row
// added, the import makes only the added row's document.
#include "DataManagerStudy.h"

#include "interview/studytools/KeywordExport.h"
#include "tests/docx/PackageReader.h"

#include <QRegularExpression>

namespace the_keyword_export_writes_a_workbook {
namespace {

using namespace DataManagerTest;

// Fixes the cell positions the export shares with the import, without a database or a workbook.
TEST(KeywordExportLayout, FileNamesAndRows)
{
    // Each unsuitable character becomes its own underscore, so the colon and the blank after it
    // give two.
    EXPECT_EQ(KeywordExport::ExportFileName(QStringLiteral("Soft drink: cola")), QStringLiteral("Soft_drink__cola.xlsx"));
    EXPECT_EQ(KeywordExport::ExportFileName(QStringLiteral("a/b\\c")), QStringLiteral("a_b_c.xlsx"));
    QStringList cells;
    ASSERT_TRUE(KeywordExport::ExportRowCells(QStringLiteral("Drink,Packaged"), 77, QStringLiteral("1028:1001"),
                                              QStringLiteral("Foods"), cells));
    QStringList expected{QStringLiteral("Drink"), QStringLiteral("Packaged")};
    // Blank cells fill up to column 19, so that "#" lands in column 20 however many parts the name
    // has. After it come "$$$" in 21, the document id in 22, the mapping in 23, the full name in
    // 24 and the folder in 25.
    while (expected.size() < 19)
        expected << QString();
    expected << QStringLiteral("#") << QStringLiteral("$$$") << QStringLiteral("77") << QStringLiteral("1028:1001")
             << QStringLiteral("Drink,Packaged") << QStringLiteral("Foods");
    EXPECT_EQ(cells, expected);
    const QString sixteen = QStringList(16, QStringLiteral("p")).join(QLatin1Char(','));
    EXPECT_TRUE(KeywordExport::ExportRowCells(sixteen, 1, QString(), QString(), cells));
    // A seventeenth part is refused. The list still holds the sixteen-part row from the call
    // before, so finding it empty shows that a refusal clears it.
    EXPECT_FALSE(KeywordExport::ExportRowCells(sixteen + QStringLiteral(",q"), 1, QString(), QString(), cells));
    EXPECT_TRUE(cells.isEmpty());
}

// Puts four documents into the study: three under the keyword Drink, one of them spelt in lower
// case, and one under Drinks, which must not be taken for Drink merely because it begins the same
// way.
class KeywordExportRun : public DataManagerStudy {
protected:
    void SetUp() override
    {
        DataManagerStudy::SetUp();
        // A fatal assertion in the base SetUp leaves that function alone, so this one has to stop
        // by itself before it uses a study that was not set up.
        if (HasFatalFailure())
            return;
        DataManager::WriteSetting(DataManager::ExportFolderSetting, ExportBase());
        drink = AddDocument(StudyPath(), QStringLiteral("Drink"), ProgramDatabase::MyDocumentsFolderId, kRecipeTemplate, 1);
        AddDocument(StudyPath(), QStringLiteral("Drink,Packaged"), ProgramDatabase::MyDocumentsFolderId, kRecipeTemplate, 1);
        AddDocument(StudyPath(), QStringLiteral("drink,Cola"), ProgramDatabase::MyDocumentsFolderId, kRecipeTemplate, 1);
        AddDocument(StudyPath(), QStringLiteral("Drinks,Tea"), ProgramDatabase::MyDocumentsFolderId, kRecipeTemplate, 1);
        // One document gets a mapping, so that column 23 can be seen both filled and blank.
        Study(QStringLiteral("UPDATE Documents SET MapTo='1028:1001' WHERE Name='Drink,Packaged'"));
    }
    QString ExportBase() const { return folder.Path(QStringLiteral("exports")); }
    QString ExportFolder() const { return ExportBase() + QStringLiteral("/quelt test"); }
    // Reads the folder's name from the study, so the expectations do not depend on its wording.
    QString MyDocuments()
    {
        return Rows(StudyPath(), QStringLiteral("SELECT Name FROM Folders WHERE ID=%1").arg(ProgramDatabase::MyDocumentsFolderId))
            .value(0);
    }
    // Id of the document named just "Drink", which comes first in the export and is expected in
    // V1.
    int32_t drink = 0;
};

TEST_F(KeywordExportRun, TheKeywordsDocumentsAreOneRowEachInNameOrder)
{
    // A document of another folder: every row names the first row's folder.
    Study(QStringLiteral("UPDATE Documents SET FolderID=(SELECT MIN(ID) FROM Folders WHERE Name='Foods') "
                         "WHERE Name='drink,Cola'"));
    // The argument is the keyword alone; documents are matched by their first part, ignoring case.
    Manager().ExportSelectedKeyword(QStringLiteral("Drink"));
    const QString path = ExportFolder() + QStringLiteral("/Drink.xlsx");
    ASSERT_TRUE(QFile::exists(path)) << boxes.All().toStdString();
    const SpreadsheetWorkbook workbook = SpreadsheetWorkbook::Open(path);
    EXPECT_EQ(workbook.SheetCount(), 3);
    ASSERT_EQ(workbook.LastRow(1), 3);
    QStringList rows;
    for (int r = 1; r <= 3; ++r) {
        QStringList cells;
        // Column 22 is left out because ids are checked separately below, and columns 3 to 19
        // because these names have at most two parts.
        for (int c : {1, 2, 20, 21, 23, 24, 25})
            cells << workbook.Cell(1, r, c);
        rows << cells.join(QLatin1Char('|'));
    }
    const QString folderName = MyDocuments();
    // The order ignores case: "drink,Cola" stands between "Drink" and "Drink,Packaged". It was
    // moved to Foods above and still shows the folder of the first row, while its own spelling is
    // kept.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Drink||#|$$$||Drink|") + folderName,
                                 QStringLiteral("drink|Cola|#|$$$||drink,Cola|") + folderName,
                                 QStringLiteral("Drink|Packaged|#|$$$|1028:1001|Drink,Packaged|") + folderName}));
    EXPECT_EQ(workbook.Cell(1, 1, 22), QString::number(drink));
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
}

// Cell() hands back text whatever the cell's type, so the sheet's XML is read straight from the
// package to tell a number from digits stored as text.
TEST_F(KeywordExportRun, TheDocumentsIdIsANumberCell)
{
    Manager().ExportSelectedKeyword(QStringLiteral("Drink"));
    QFile file(ExportFolder() + QStringLiteral("/Drink.xlsx"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::map<QString, QByteArray> parts = PackageReader::Entries(file.readAll());
    const auto sheet = parts.find(QStringLiteral("xl/worksheets/sheet1.xml"));
    ASSERT_NE(sheet, parts.end());
    const QString xml = QString::fromUtf8(sheet->second);
    // Column 22 is V: a cell with no text type holds a number.
    const QRegularExpression cell(QStringLiteral("<c r=\"V1\"([^>]*)><v>([^<]*)</v>"));
    const QRegularExpressionMatch m = cell.match(xml);
    ASSERT_TRUE(m.hasMatch()) << xml.toStdString();
    // The three types are a shared string, a formula's string and an inline string. A cell without
    // a type attribute is numeric in this format.
    EXPECT_FALSE(m.captured(1).contains(QStringLiteral("t=\"s\"")) || m.captured(1).contains(QStringLiteral("t=\"str\"")) ||
                 m.captured(1).contains(QStringLiteral("t=\"inlineStr\"")))
        << m.captured(0).toStdString();
    EXPECT_EQ(m.captured(2), QString::number(drink));
}

TEST_F(KeywordExportRun, AnExistingFileIsToldAndTheFallbackNameTaken)
{
    DataManager::WriteSetting(DataManager::FallbackNameSetting, QStringLiteral("fallback.xlsx"));
    Manager().ExportSelectedKeyword(QStringLiteral("Drink"));
    // The second run finds the file the first one wrote, so it tells that path once and saves
    // under the fallback name set above.
    Manager().ExportSelectedKeyword(QStringLiteral("Drink"));
    const QString path = ExportFolder() + QStringLiteral("/Drink.xlsx");
    EXPECT_EQ(boxes.Count(QStringLiteral("file exists: ") + path), 1) << boxes.All().toStdString();
    EXPECT_TRUE(QFile::exists(ExportFolder() + QStringLiteral("/fallback.xlsx")));
}

TEST_F(KeywordExportRun, AWorkbookAlreadyFinishedGetsALeadingUnderscore)
{
    const QString finished = folder.Path(QStringLiteral("finished"));
    QDir().mkpath(finished);
    // The temporary creates an empty file and closes it at the end of the statement. Its mere
    // existence in the finished folder is enough to change the export's name.
    QFile(finished + QStringLiteral("/Drink.xlsx")).open(QIODevice::WriteOnly);
    DataManager::WriteSetting(DataManager::FinishedFolderSetting2, finished);
    Manager().ExportSelectedKeyword(QStringLiteral("Drink"));
    EXPECT_TRUE(QFile::exists(ExportFolder() + QStringLiteral("/_Drink.xlsx")));
}

TEST_F(KeywordExportRun, ANameOfMoreThanSixteenPartsIsLeftOutAndNamed)
{
    // "Drink" and sixteen more parts make seventeen, one more than the layout holds.
    const QString longName = QStringLiteral("Drink,") + QStringList(16, QStringLiteral("p")).join(QLatin1Char(','));
    AddDocument(StudyPath(), longName, ProgramDatabase::MyDocumentsFolderId, kRecipeTemplate, 1);
    Manager().ExportSelectedKeyword(QStringLiteral("Drink"));
    const SpreadsheetWorkbook workbook = SpreadsheetWorkbook::Open(ExportFolder() + QStringLiteral("/Drink.xlsx"));
    // The three documents that fit are still written; the long one costs its own row and not the
    // workbook.
    EXPECT_EQ(workbook.LastRow(1), 3);
    EXPECT_EQ(boxes.Count(QStringLiteral("more than 16 parts")), 1);
    EXPECT_EQ(boxes.Count(longName), 1) << boxes.All().toStdString();
}

TEST_F(KeywordExportRun, EveryKeywordOfTheListIsExported)
{
    Manager().ExportAllKeywords();
    EXPECT_TRUE(QFile::exists(ExportFolder() + QStringLiteral("/Drink.xlsx")));
    EXPECT_TRUE(QFile::exists(ExportFolder() + QStringLiteral("/Drinks.xlsx")));
    // The list holds two keywords, Drink and Drinks. The maximum is set once, to 1, and the bar
    // advances once for each of the two.
    EXPECT_EQ(view.files.maxima, QList<int32_t>{1});
    EXPECT_EQ(view.files.increments, 2);
}

TEST_F(KeywordExportRun, ReadBackWithARowAddedTheImportMakesOnlyThatRow)
{
    Manager().ExportSelectedKeyword(QStringLiteral("Drink"));
    const SpreadsheetWorkbook exported = SpreadsheetWorkbook::Open(ExportFolder() + QStringLiteral("/Drink.xlsx"));
    QList<Cells> rows;
    // Copies the exported sheet cell by cell, so the import meets the very rows the export laid
    // out.
    for (int r = 1; r <= exported.LastRow(1); ++r) {
        Cells cells;
        for (int c = 1; c <= exported.LastColumn(1); ++c)
            cells << exported.Cell(1, r, c);
        rows << cells;
    }
    // The new row follows the same layout: two name parts, blanks up to column 19, "#" in 20 and
    // "$$$" in 21. Column 22 holds "J1" where the exported rows hold a document id.
    Cells added{QStringLiteral("Drink"), QStringLiteral("Juice")};
    while (added.size() < 19)
        added << QString();
    added << QStringLiteral("#") << QStringLiteral("$$$") << QStringLiteral("J1");
    rows << added;
    WriteWorkbook(InImport(QStringLiteral("Drink.xlsx")), rows);
    const int before = DocumentCount();
    Import();
    // The three exported rows name documents that exist already and add nothing, so the count
    // grows by one for "Drink,Juice".
    EXPECT_EQ(FoodNames(), QStringList{QStringLiteral("Drink,Juice")});
    EXPECT_EQ(DocumentCount(), before + 1);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
}

} // namespace
} // namespace the_keyword_export_writes_a_workbook
