// A table's rows are cloned from a pattern row with its values renamed, and
// rows and columns are removed or added with what their cells hold; the copies
// keep no bookmark of their own and every control keeps an id no other has.
#include "docx/DocxTables.h"

#include "PackageReader.h"
#include "WordFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace TableRowTests {

using namespace Docx;

// A control of plain text tagged tag.
QString Sdt(const QString &tag, const QString &text, int id)
{
    return QStringLiteral("<w:sdt><w:sdtPr><w:tag w:val=\"%1\"/><w:id w:val=\"%3\"/><w:text/></w:sdtPr><w:sdtContent>"
                          "<w:r><w:t>%2</w:t></w:r></w:sdtContent></w:sdt>")
        .arg(tag, text)
        .arg(id);
}

QString TableCell(const QString &inside, int span = 1)
{
    const QString pr = span > 1 ? QStringLiteral("<w:tcPr><w:gridSpan w:val=\"%1\"/></w:tcPr>").arg(span) : QString();
    return QStringLiteral("<w:tc>") + pr + QStringLiteral("<w:p w14:paraId=\"1A2B3C4D\">") + inside +
           QStringLiteral("</w:p></w:tc>");
}

// A header row and one data row of two values each, the data row's second
// cell bookmarked.
QByteArray TwoColumnTable()
{
    const QString rows =
        QStringLiteral("<w:tr>") + TableCell(Sdt(QStringLiteral("FLH_12"), QStringLiteral("Food"), 1)) +
        TableCell(Sdt(QStringLiteral("FLH_13"), QStringLiteral("Quantity"), 2)) + QStringLiteral("</w:tr><w:tr>") +
        TableCell(Sdt(QStringLiteral("FL_1_12"), QStringLiteral("Apple"), 3)) +
        TableCell(QStringLiteral("<w:bookmarkStart w:id=\"0\" w:name=\"Mine\"/>") + Sdt(QStringLiteral("FL_1_13"), QStringLiteral("1 each"), 4) +
             QStringLiteral("<w:bookmarkEnd w:id=\"0\"/>")) +
        QStringLiteral("</w:tr>");
    return WordFixture::Package(WordFixture::P(QStringLiteral("Foods")) + QStringLiteral("<w:tbl><w:tblGrid><w:gridCol w:w=\"3000\"/>"
                                                                                           "<w:gridCol w:w=\"3000\"/></w:tblGrid>") +
                                rows + QStringLiteral("</w:tbl>") + WordFixture::P(QStringLiteral("After")));
}

DocxPackage Read(const QByteArray &bytes)
{
    DocxPackage package;
    QString failure;
    EXPECT_TRUE(package.ReadBytes(bytes, &failure)) << failure.toStdString();
    return package;
}

QStringList TagsOf(const DocxPackage &package)
{
    QStringList tags;
    for (const ContentControl &c : package.Body().Controls())
        tags << c.tag;
    return tags;
}

TEST(TableRows, AreClonedAfterTheLastRowWithTheirValuesRenamed)
{
    DocxPackage package = Read(TwoColumnTable());
    std::vector<std::pair<int, QString>> asked;
    QString failure;
    ASSERT_TRUE(CloneTableRow(package, 0, 1, 2,
                              [&](int copy, const QString &tag) {
                                  asked.emplace_back(copy, tag);
                                  QString renamed = tag;
                                  return renamed.replace(QStringLiteral("FL_1_"), QStringLiteral("FL_%1_").arg(copy + 2));
                              },
                              &failure))
        << failure.toStdString();
    EXPECT_EQ(asked, (std::vector<std::pair<int, QString>>{{0, QStringLiteral("FL_1_12")},
                                                           {0, QStringLiteral("FL_1_13")},
                                                           {1, QStringLiteral("FL_1_12")},
                                                           {1, QStringLiteral("FL_1_13")}}));
    EXPECT_EQ(TagsOf(package), QStringList({QStringLiteral("FLH_12"), QStringLiteral("FLH_13"), QStringLiteral("FL_1_12"),
                                            QStringLiteral("FL_1_13"), QStringLiteral("FL_2_12"), QStringLiteral("FL_2_13"),
                                            QStringLiteral("FL_3_12"), QStringLiteral("FL_3_13")}));
    std::set<int64_t> ids;
    for (const ContentControl &c : package.Body().Controls()) {
        EXPECT_TRUE(c.inTableCell);
        ids.insert(c.id);
    }
    EXPECT_EQ(ids.size(), 8u);
    ASSERT_EQ(package.Body().Bookmarks().size(), 1u);
    EXPECT_EQ(package.Body().Tables()[0].firstParagraphs.size(), 4u);
    const QByteArray main = PackageReader::Entries(package.Bytes()).at(QStringLiteral("word/document.xml"));
    EXPECT_EQ(PackageReader::XMLError(main), QString());
    EXPECT_EQ(PackageReader::Attributes(main, QStringLiteral("w:p"), QStringLiteral("w14:paraId")).count(QStringLiteral("1A2B3C4D")), 4);
    EXPECT_EQ(PackageReader::ReadWordBody(main).tables[0][3], QStringList({QStringLiteral("Apple"), QStringLiteral("1 each")}));
}

TEST(TableRows, AreDeletedFromTheBottomWithTheirValues)
{
    DocxPackage package = Read(TwoColumnTable());
    ASSERT_TRUE(CloneTableRow(package, 0, 1, 3, {}));
    ASSERT_EQ(package.Body().Tables()[0].firstParagraphs.size(), 5u);
    ASSERT_TRUE(DeleteTableRows(package, 0, 2, 3));
    EXPECT_EQ(package.Body().Tables()[0].firstParagraphs.size(), 2u);
    EXPECT_EQ(package.Body().Controls().size(), 4u);
    EXPECT_EQ(package.Body().Paragraphs().back().text, QStringLiteral("After"));
    struct Refusal {
        int table, first, count;
        QString failure;
    };
    for (const Refusal &r : {Refusal{1, 0, 1, QStringLiteral("There is no such table.")},
                             Refusal{0, 1, 2, QStringLiteral("The table does not have those rows.")},
                             Refusal{0, 0, 2, QStringLiteral("A table keeps at least one row.")}}) {
        QString failure;
        EXPECT_FALSE(DeleteTableRows(package, r.table, r.first, r.count, &failure));
        EXPECT_EQ(failure, r.failure);
    }
    EXPECT_EQ(package.Body().Tables()[0].firstParagraphs.size(), 2u);
}

TEST(TableRows, ControlsAreRetaggedByTheirIds)
{
    DocxPackage package = Read(TwoColumnTable());
    const int64_t apple = package.Body().ControlsTagged(QStringLiteral("FL_1_12"))[0].id;
    EXPECT_EQ(SetControlTags(package, {{apple, QStringLiteral("REF FL_9_12")}, {987654, QStringLiteral("X")}}), 1);
    EXPECT_EQ(TagsOf(package)[2], QStringLiteral("REF FL_9_12"));
    EXPECT_EQ(package.Body().Control(apple)->text, QStringLiteral("Apple"));
}

struct ColumnCase {
    const char *name;
    bool insert;
    int column;
    std::vector<std::vector<int>> spans; // per row after the change
    int gridColumns;
};

class TableColumns : public testing::TestWithParam<ColumnCase> {};

// Rows: one cell spanning three columns, then three single cells.
TEST_P(TableColumns, ChangeEveryRowAndSpanningCellsGrowOrShrink)
{
    const ColumnCase &c = GetParam();
    const QString table = QStringLiteral("<w:tbl><w:tblGrid><w:gridCol w:w=\"1000\"/><w:gridCol w:w=\"1000\"/><w:gridCol "
                                         "w:w=\"1000\"/></w:tblGrid><w:tr>") +
                          TableCell(QStringLiteral("<w:r><w:t>Panel</w:t></w:r>"), 3) + QStringLiteral("</w:tr><w:tr>") +
                          TableCell(QStringLiteral("<w:r><w:t>a</w:t></w:r>")) + TableCell(QStringLiteral("<w:r><w:t>b</w:t></w:r>")) +
                          TableCell(QStringLiteral("<w:r><w:t>c</w:t></w:r>")) + QStringLiteral("</w:tr></w:tbl>");
    DocxPackage package = Read(WordFixture::Package(WordFixture::P(QStringLiteral("x")) + table + WordFixture::P(QString())));
    QString failure;
    ASSERT_TRUE(c.insert ? InsertTableColumn(package, 0, c.column, &failure) : DeleteTableColumn(package, 0, c.column, &failure))
        << failure.toStdString();
    const std::optional<TableShape> shape = ReadTable(package, 0);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->gridColumns, c.gridColumns);
    ASSERT_EQ(shape->rows.size(), 2u);
    EXPECT_EQ(shape->rows[0].spans, c.spans[0]);
    EXPECT_EQ(shape->rows[1].spans, c.spans[1]);
    EXPECT_EQ(PackageReader::XMLError(PackageReader::Entries(package.Bytes()).at(QStringLiteral("word/document.xml"))),
              QString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableColumns,
    testing::Values(ColumnCase{"InsertFirst", true, 0, {{1, 3}, {1, 1, 1, 1}}, 4},
                    ColumnCase{"InsertInside", true, 2, {{4}, {1, 1, 1, 1}}, 4},
                    ColumnCase{"InsertBeyondTheEnd", true, 3, {{3, 1}, {1, 1, 1, 1}}, 4},
                    ColumnCase{"DeleteFirst", false, 0, {{2}, {1, 1}}, 2},
                    ColumnCase{"DeleteLast", false, 2, {{2}, {1, 1}}, 2}),
    [](const testing::TestParamInfo<ColumnCase> &info) { return std::string(info.param.name); });

TEST(TableColumns, ADeletedColumnTakesItsCellsTexts)
{
    DocxPackage package = Read(TwoColumnTable());
    ASSERT_TRUE(DeleteTableColumn(package, 0, 1));
    EXPECT_EQ(TagsOf(package), QStringList({QStringLiteral("FLH_12"), QStringLiteral("FL_1_12")}));
    QString failure;
    EXPECT_FALSE(DeleteTableColumn(package, 0, 0, &failure));
    EXPECT_EQ(failure, QStringLiteral("A table keeps at least one column."));
}

TEST(TablePlaces, NameTheInnermostTableAndTheRowAndColumnOfAPosition)
{
    // A two-row table whose second row's last cell, spanning two columns, holds a table.
    const QString nested = QStringLiteral("<w:tbl><w:tblGrid><w:gridCol/></w:tblGrid><w:tr><w:tc><w:p><w:r><w:t>in</w:t>"
                                          "</w:r></w:p></w:tc></w:tr></w:tbl>");
    const QString table = QStringLiteral("<w:tbl><w:tblGrid><w:gridCol/><w:gridCol/><w:gridCol/></w:tblGrid><w:tr>") +
                          TableCell(QStringLiteral("<w:r><w:t>a</w:t></w:r>")) + TableCell(QString(), 2) +
                          QStringLiteral("</w:tr><w:tr>") + TableCell(QStringLiteral("<w:r><w:t>b</w:t></w:r>")) +
                          QStringLiteral("<w:tc><w:tcPr><w:gridSpan w:val=\"2\"/></w:tcPr><w:p/>") + nested +
                          QStringLiteral("<w:p/></w:tc></w:tr></w:tbl>");
    DocxPackage package = Read(WordFixture::Package(WordFixture::P(QStringLiteral("x")) + table + WordFixture::P(QString())));
    // Paragraphs: 0 x, 1 a, 2 (a's neighbour), 3 b, 4 before the nested table, 5 in, 6 after it, 7 the last.
    struct Place {
        int paragraph, table, row, column;
    };
    for (const Place &p : {Place{0, -1, -1, -1}, Place{1, 0, 0, 0}, Place{2, 0, 0, 1}, Place{3, 0, 1, 0},
                           Place{4, 0, 1, 1}, Place{5, 1, 0, 0}, Place{6, 0, 1, 1}, Place{7, -1, -1, -1}}) {
        EXPECT_EQ(TableAt(package, {p.paragraph, 0}), p.table) << p.paragraph;
        const int table = std::max(p.table, 0);
        EXPECT_EQ(TableRowAt(package, table, {p.paragraph, 0}), p.table < 0 ? -1 : p.row) << p.paragraph;
        EXPECT_EQ(TableColumnAt(package, table, {p.paragraph, 0}), p.table < 0 ? -1 : p.column) << p.paragraph;
    }
}

TEST(TableFormat, GivesAnExistingTableTheStyleItsFirstRowAndAnAutomaticLayout)
{
    struct Case {
        const char *properties;
    };
    for (const Case &c : {Case{""}, Case{"<w:tblPr/>"},
                          Case{"<w:tblPr><w:tblStyle w:val=\"TableGrid\"/><w:tblLayout w:type=\"fixed\"/>"
                               "<w:tblCaption w:val=\"Foods\"/></w:tblPr>"}}) {
        const QString table = QStringLiteral("<w:tbl>") + QLatin1String(c.properties) +
                              QStringLiteral("<w:tblGrid><w:gridCol/></w:tblGrid><w:tr>") +
                              TableCell(QStringLiteral("<w:r><w:t>a</w:t></w:r>")) + QStringLiteral("</w:tr></w:tbl>");
        DocxPackage package = Read(WordFixture::Package(WordFixture::P(QStringLiteral("x")) + table + WordFixture::P(QString())));
        QString failure;
        ASSERT_TRUE(FormatTable(package, 0, ListTableStyle(), true, &failure)) << failure.toStdString();
        ASSERT_TRUE(FormatTable(package, 0, ListTableStyle(), true, &failure)) << "a second time changes nothing more";
        const std::optional<TableShape> shape = ReadTable(package, 0);
        EXPECT_EQ(shape->styleId, ListTableStyle().styleId) << c.properties;
        EXPECT_TRUE(shape->fitToContents) << c.properties;
        const QByteArray main = PackageReader::Entries(package.Bytes()).at(QStringLiteral("word/document.xml"));
        EXPECT_EQ(PackageReader::XMLError(main), QString());
        EXPECT_EQ(PackageReader::Attributes(main, QStringLiteral("w:tblLook"), QStringLiteral("w:firstRow")),
                  QStringList({QStringLiteral("1")}))
            << c.properties;
        EXPECT_EQ(PackageReader::Attributes(main, QStringLiteral("w:tblStyle"), QStringLiteral("w:val")).size(), 1)
            << c.properties;
    }
}

} // namespace TableRowTests
