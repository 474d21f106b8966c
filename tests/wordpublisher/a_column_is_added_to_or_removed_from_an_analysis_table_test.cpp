// Insert Column and Delete Column on a table of the file: the new column goes
// before the caret's column (appended when the caret is past the row's end),
// its heading in row 1 and in each row the value named by the row's first
// value's nutrient id; Delete Column removes the caret's column and its values.
#include "PublishedTableFixture.h"

#include "wordpublisher/AnalysisTables.h"
#include "wordpublisher/FieldCodes.h"

#include "common/CxError.h"
#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

using namespace PublishedTable;
using namespace FieldValueFakes;
using PublishedFile::Control;
using PublishedFile::Paragraph;
using PublishedFile::TextRun;

namespace {

// A table of rows of cells, each cell one paragraph of the inner XML given.
QString Table(const std::vector<std::vector<QString>> &rows)
{
    QString xml = QStringLiteral("<w:tbl><w:tblPr/><w:tblGrid>");
    for (size_t c = 0; c < rows.front().size(); ++c)
        xml += QStringLiteral("<w:gridCol w:w=\"1500\"/>");
    xml += QStringLiteral("</w:tblGrid>");
    for (const auto &row : rows) {
        xml += QStringLiteral("<w:tr>");
        for (const QString &cell : row)
            xml += QStringLiteral("<w:tc>") + Paragraph(cell) + QStringLiteral("</w:tc>");
        xml += QStringLiteral("</w:tr>");
    }
    return xml + QStringLiteral("</w:tbl>");
}

struct Columns : ::testing::Test {
    Source source;
    FieldValueTable values;
    CountingProgress progress;
    Columns()
    {
        MakeFoodRecord(source);
        source.references.rdiValues = {{111, 8700.0f}, {3, 46.0f}};
        BuildFieldValues(source, *std::make_unique<DocumentVariableMap>(), values);
    }
    // The RDIs table (Nutrient, RDI(%); energy and protein) after a paragraph.
    Docx::DocxPackage RDITable()
    {
        Docx::DocxPackage package = TwoParagraphs({{QStringLiteral("ISDIET"), QStringLiteral("True")}});
        WorkingDocument document{package, values, false};
        InsertAnalysisTable(document, source, {0, 9}, TableKind::RDIs, Column::RDIPercent, progress);
        return package;
    }
    int InsertAvgDay(Docx::DocxPackage &package, const Docx::TextPosition &caret)
    {
        WorkingDocument document{package, values, false};
        return InsertAnalysisColumn(document, caret, QStringLiteral("A"), QStringLiteral("AVGDAY"),
                                    QStringLiteral("Avg/Day"), progress);
    }
};

TEST_F(Columns, TheNewColumnGoesBeforeTheCaretsColumnOrAfterTheRowsEnd)
{
    struct Case {
        const char *where;
        int column; // the caret's cell, 3 for past the row's end
        QStringList headings;
        QStringList secondRow;
    };
    const Case cases[] = {
        {"in the last column", 2, {QStringLiteral("Nutrient"), QStringLiteral("Avg/Day"), QStringLiteral("RDI(%)")},
         {QStringLiteral("A_N_111"), QStringLiteral("A_AVGDAY_111"), QStringLiteral("A_RDIP_111")}},
        {"in the first column", 1, {QStringLiteral("Avg/Day"), QStringLiteral("Nutrient"), QStringLiteral("RDI(%)")},
         {QStringLiteral("A_AVGDAY_111"), QStringLiteral("A_N_111"), QStringLiteral("A_RDIP_111")}},
        {"past the row's end", 3, {QStringLiteral("Nutrient"), QStringLiteral("RDI(%)"), QStringLiteral("Avg/Day")},
         {QStringLiteral("A_N_111"), QStringLiteral("A_RDIP_111"), QStringLiteral("A_AVGDAY_111")}},
    };
    for (const Case &c : cases) {
        Docx::DocxPackage package = RDITable();
        int placed = 0;
        if (c.column <= 2) {
            placed = InsertAvgDay(package, {CellParagraph(package, 0, 2, c.column), 0});
        } else {
            WorkingDocument document{package, values, false};
            placed = InsertAnalysisColumnAt(document, 0, c.column, QStringLiteral("A"), QStringLiteral("AVGDAY"),
                                            QStringLiteral("Avg/Day"), progress);
        }
        EXPECT_EQ(placed, std::min(c.column, 3)) << c.where;
        const Docx::DocxPackage file = Reread(package);
        EXPECT_EQ(RowTextsAt(file, 0, 1), c.headings) << c.where;
        EXPECT_EQ(RowTagsAt(file, 0, 2), c.secondRow) << c.where;
        EXPECT_EQ(RowTagsAt(file, 0, 3).join(QLatin1Char(',')).count(QStringLiteral("A_AVGDAY_3")), 1) << c.where;
        EXPECT_TRUE(EveryPartParses(file)) << c.where;
    }
    EXPECT_TRUE(progress.texts.contains(QStringLiteral("Inserting column.")));
    EXPECT_EQ(progress.reopened, 0);
}

TEST_F(Columns, TheIdComesFromTheRowsFirstValueWithoutLeadingZeros)
{
    Docx::DocxPackage package = PublishedFile::Read(PublishedFile::Package(
        Paragraph(TextRun(QStringLiteral("Table:"))) +
        Table({{TextRun(QStringLiteral("Nutrient")), TextRun(QStringLiteral("Value"))},
               {Control(QStringLiteral("A_N_003"), QStringLiteral("Protein"), 1),
                Control(QStringLiteral("A_AVGDAY_111"), QStringLiteral("1680"), 2)},
               {TextRun(QStringLiteral("no value")), TextRun(QString())}}) +
        Paragraph(QString())));
    WorkingDocument document{package, values, false};
    EXPECT_EQ(InsertAnalysisColumnAt(document, 0, 3, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("Unit"),
                                     progress),
              3);
    const Docx::DocxPackage file = Reread(package);
    EXPECT_EQ(CellTagsAt(file, 0, 2, 3), QStringList{QStringLiteral("A_U_3")});
    EXPECT_EQ(CellTextAt(file, 0, 2, 3), values.Value(QStringLiteral("A_U_3")) + QStringLiteral(" "));
    EXPECT_TRUE(CellTagsAt(file, 0, 3, 3).isEmpty()) << "a row without a value gets nothing";
    EXPECT_EQ(CellTextAt(file, 0, 1, 3), QStringLiteral("Unit"));
}

TEST_F(Columns, OnATableOfReferencesOnlyTheHeadingIsAdded)
{
    Docx::DocxPackage package = RDITable();
    {
        WorkingDocument document{package, values, false};
        const int afterFirst = int(package.Body().Paragraphs().size()) - 2;
        InsertAnalysisTable(document, source, {afterFirst, 0}, TableKind::RDIs, Column::RDIPercent, progress);
    }
    ASSERT_EQ(package.Body().Tables().size(), 2u);
    EXPECT_EQ(InsertAvgDay(package, {CellParagraph(package, 1, 2, 2), 0}), 2);
    const Docx::DocxPackage file = Reread(package);
    EXPECT_EQ(RowTextsAt(file, 1, 1), (QStringList{QStringLiteral("Nutrient"), QStringLiteral("Avg/Day"),
                                                 QStringLiteral("RDI(%)")}));
    EXPECT_TRUE(CellTagsAt(file, 1, 2, 2).isEmpty());
    EXPECT_TRUE(CellTagsAt(file, 1, 3, 2).isEmpty());
}

TEST_F(Columns, AValueWhoseNameHoldsNoNumberStopsTheCommandWithTheTableAsItWas)
{
    Docx::DocxPackage package = PublishedFile::Read(PublishedFile::Package(
        Paragraph(QString()) +
        Table({{TextRun(QStringLiteral("Food"))}, {Control(QStringLiteral("A_N_X7"), QStringLiteral("Tea"), 1)}}) +
        Paragraph(QString())));
    const QByteArray before = package.PartBytes(package.MainPartName());
    WorkingDocument document{package, values, false};
    try {
        InsertAnalysisColumnAt(document, 0, 1, QStringLiteral("A"), QStringLiteral("RDI"), QStringLiteral("RDI"), progress);
        ADD_FAILURE() << "the command went on";
    } catch (const CxError &error) {
        EXPECT_EQ(error.Number(), CxErr::TypeMismatch);
    }
    EXPECT_EQ(package.PartBytes(package.MainPartName()), before);
}

TEST_F(Columns, DeleteColumnRemovesTheCaretsColumnAndItsValues)
{
    Docx::DocxPackage package = RDITable();
    InsertAvgDay(package, {CellParagraph(package, 0, 1, 2), 0});
    WorkingDocument document{package, values, false};
    EXPECT_TRUE(DeleteAnalysisColumn(document, {CellParagraph(package, 0, 3, 2), 0}));
    const Docx::DocxPackage file = Reread(package);
    EXPECT_EQ(RowTextsAt(file, 0, 1), (QStringList{QStringLiteral("Nutrient"), QStringLiteral("RDI(%)")}));
    for (const Docx::ContentControl &c : file.Body().Controls())
        EXPECT_FALSE(c.tag.startsWith(QStringLiteral("A_AVGDAY_"))) << c.tag.toStdString();
    EXPECT_EQ(RowTagsAt(file, 0, 3), (QStringList{QStringLiteral("A_N_3"), QStringLiteral("A_RDIP_3")}));
    EXPECT_TRUE(EveryPartParses(file));
}

TEST_F(Columns, TheColumnCommandsDoNothingOutsideATable)
{
    Docx::DocxPackage package = RDITable();
    const QByteArray before = package.PartBytes(package.MainPartName());
    WorkingDocument document{package, values, false};
    EXPECT_EQ(InsertAvgDay(package, {0, 0}), 0);
    EXPECT_FALSE(DeleteAnalysisColumn(document, {0, 0}));
    EXPECT_EQ(package.PartBytes(package.MainPartName()), before);
}

TEST_F(Columns, DeletingATablesOnlyColumnRemovesTheTable)
{
    Docx::DocxPackage package = PublishedFile::Read(PublishedFile::Package(
        Paragraph(TextRun(QStringLiteral("Before"))) + Table({{TextRun(QStringLiteral("One"))}, {TextRun(QStringLiteral("Two"))}}) +
        Paragraph(TextRun(QStringLiteral("After")))));
    WorkingDocument document{package, values, false};
    EXPECT_TRUE(DeleteAnalysisColumn(document, {1, 0}));
    const Docx::DocxPackage file = Reread(package);
    EXPECT_TRUE(file.Body().Tables().empty());
    ASSERT_EQ(file.Body().Paragraphs().size(), 2u);
    EXPECT_EQ(file.Body().Paragraphs().back().text, QStringLiteral("After"));
}

} // namespace
