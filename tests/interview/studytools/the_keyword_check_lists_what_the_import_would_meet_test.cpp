// The check run reads the same workbooks as the import and changes nothing:
// every problem is a row of a report workbook written to the per-user
// temporary folder and opened with the desktop's handler, which names it
// when it cannot open it.
#include "DataManagerStudy.h"
#include "DesktopHandler.h"

#include "interview/studytools/KeywordWorkbooks.h"

#include <QFileInfo>

namespace the_keyword_check_lists_problems {
namespace {

using namespace DataManagerTest;

using KeywordCheck = DataManagerStudy;

// Each sheet row below stands for one outcome, so the expected list pins both the wording and the
// order: reports follow the workbook's own row order.
TEST_F(KeywordCheck, EveryProblemIsAReportRowAndTheDatabaseIsLeftAlone)
{
    AddDocument(StudyPath(), QStringLiteral("Bread,White"), ProgramDatabase::MyDocumentsFolderId, kRecipeTemplate, 1);
    const QString path = InImport(QStringLiteral("a.xlsx"));
    // The seventh row starts with an asterisk and gives no report row although its name holds a
    // comma. Dip is the sixth row counting from 1, which is the "6" reported for its early flag,
    // and it lacks a mapping as well, so it is reported twice.
    WriteWorkbook(path, {
                            {"Bread", "White", "Sliced", "#"},          // an existing name: nothing
                            {"Bread", "Brown", "Sliced", "#", "", "U1"}, // new, no food key
                            {"Bread", "Rye", "Sliced", "#", "", "U2", kButter},
                            {"Cake, iced", "Sponge", "", "#", "", "", "77:1"},
                            {"Cake, iced", "Fruit", "", "#", "", "U3", "77:1", "$$$"},
                            {"Dip", "#", "Dip"},
                            {"* Comment, with a comma", "#"},
                        });
    // Forty-one blank cells put the text in the 42nd column. Nothing from this file is expected in
    // the report.
    WriteText(InImport(QStringLiteral("b.txt")), {{"PIF"}, {}, Cells(41, QString()) << QStringLiteral("Milk 2L")});
    const QStringList foldersBefore = FolderNames();
    const int documentsBefore = DocumentCount();
    Check();
    const QList<QStringList> expected = {
        {"No AUSNUT Mapping", path, "Bread,Brown"},
        {"Found comma", path, "Cake, iced"},
        {"Found comma", path, "Cake, iced"},
        {"extra flags", path, "3"},
        {"Flag in column 2", path, "6"},
        {"No AUSNUT Mapping", path, "Dip,#,Dip"},
    };
    EXPECT_EQ(Manager().ReportRows(), expected);
    EXPECT_EQ(FolderNames(), foldersBefore);
    EXPECT_EQ(DocumentCount(), documentsBefore);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();

    // The report is an .xlsx of the per-user temporary folder, opened for the user.
    const QString report = Manager().ReportPath();
    // Exactly one opening, of exactly this path; the workbook is then read back from the same
    // path.
    ASSERT_EQ(opened, QStringList{report});
    EXPECT_EQ(QFileInfo(report).absolutePath() + QLatin1Char('/'), Win32API::TempFolder());
    EXPECT_TRUE(report.endsWith(QLatin1String(".xlsx")));
    const SpreadsheetWorkbook workbook = SpreadsheetWorkbook::Open(report);
    // The report has no heading row, so its row count equals the number of problems. The assertion
    // also keeps expected[r - 1] in range in the loop below.
    ASSERT_EQ(workbook.LastRow(1), int(expected.size()));
    for (int r = 1; r <= workbook.LastRow(1); ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(workbook.Cell(1, r, c), expected[r - 1][c - 1]) << r << "," << c;
}

TEST_F(KeywordCheck, AWorkbookTheImportWouldNotTakeIsAReportRowToo)
{
    // The last argument is the number of sheets, which comes back as the "2" of the report row.
    WriteWorkbook(InImport(QStringLiteral("a.xlsx")), {{"Egg", "Boiled", "", "#", "", "", kButter}}, 2);
    // The template is gone for both workbooks, yet a.xlsx is reported for its sheets alone and
    // b.xlsx for the template.
    Study(QStringLiteral("DELETE FROM Documents WHERE Name='Recipe'"));
    WriteWorkbook(InImport(QStringLiteral("b.xlsx")), {{"Egg", "Fried", "", "#", "", "", kButter}});
    // Opening for writing creates an empty file. The .xls is named in a message box and gets no
    // report row.
    QFile old(InImport(QStringLiteral("c.xls")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    Check();
    EXPECT_EQ(Manager().ReportRows(),
              (QList<QStringList>{{"Fewer than three sheets", InImport(QStringLiteral("a.xlsx")), "2"},
                                  {"No Recipe template", InImport(QStringLiteral("b.xlsx")), ""}}));
    EXPECT_EQ(boxes.Count(QStringLiteral("Some files were not checked: c.xls")), 1) << boxes.All().toStdString();
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(KeywordCheck, TheReportIsNamedWhenTheDesktopsHandlerFailsAsWhenThereIsNone)
{
    WriteWorkbook(InImport(QStringLiteral("a.xlsx")), {{"Bread", "Brown", "Sliced", "#", "", "U1"}});
    // Three desktops: a handler that fails with 3, one that succeeds with 0, and none at all.
    for (const std::optional<int> status : {std::optional<int>(3), std::optional<int>(0), std::optional<int>()}) {
        TestSupport::DesktopHandler handler(status);
        boxes.shown.clear();
        Check();
        // The hand-over must have finished before the handler is asked what it received.
        ASSERT_TRUE(TestSupport::DesktopHandler::WaitForHandOvers());
        const QString report = Manager().ReportPath();
        EXPECT_EQ(handler.Handed(), status ? QStringList{report} : QStringList{}) << handler.Name().toStdString();
        // An empty optional does not equal 0, so a missing handler expects the message just as a
        // failing one does.
        EXPECT_EQ(boxes.Count(Win32API::NoHandlerMessage(report)), status == 0 ? 0 : 1)
            << handler.Name().toStdString() << ": " << boxes.All().toStdString();
        EXPECT_EQ(int(boxes.shown.size()), status == 0 ? 0 : 1) << boxes.All().toStdString();
        EXPECT_TRUE(QFileInfo::exists(report));
    }
}

} // namespace
} // namespace the_keyword_check_lists_problems
