// A table's rows are arranged anew: a row that moves takes everything it
// holds with it, a row left out goes, and a bare copy of a row keeps its
// formatting and the values asked for, emptied, and nothing of the text
// round them. Every bookmark stays whole: one that the new order would cut
// in two goes with both its ends. The tables a user split one into are
// arranged together: rows move from one to the other, and a table left
// without rows goes with the empty paragraph that kept it apart.
#include "docx/DocxTables.h"

#include "BookmarkPairs.h"
#include "WordFixture.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

#include <set>

namespace TableRowArrangementTests {

using namespace Docx;

// Writes a plain-text control as raw XML, so tag and text must already be fit for XML. The two
// strings go in together in one pass, then the number fills the marker that is left, %3. The
// italics belong to the control's own properties and the bold to the run inside it, so a test can
// count the two apart.
QString Sdt(const QString &tag, const QString &text, int id)
{
    return QStringLiteral("<w:sdt><w:sdtPr><w:rPr><w:i/></w:rPr><w:tag w:val=\"%1\"/><w:id w:val=\"%3\"/><w:text/>"
                          "</w:sdtPr><w:sdtContent><w:r><w:rPr><w:b/></w:rPr><w:t>%2</w:t></w:r></w:sdtContent></w:sdt>")
        .arg(tag, text)
        .arg(id);
}

QString Run(const QString &text)
{
    // The space has to be preserved because the callers' texts begin with one, as in " words 1"; a
    // reader may otherwise trim it and the row texts compared below would not match.
    return QStringLiteral("<w:r><w:t xml:space=\"preserve\">") + text + QStringLiteral("</w:t></w:r>");
}

// What stands in inside goes into the cell's first paragraph and must be runs, controls or
// bookmarks; what stands in more follows that paragraph and must be whole paragraphs. The shading,
// the right alignment and the paraId are there for the copy test, which looks for the first two in
// a copied row and for the absence of the third.
QString Cell(const QString &inside, const QString &more = {})
{
    return QStringLiteral("<w:tc><w:tcPr><w:shd w:val=\"clear\" w:fill=\"FFFF00\"/></w:tcPr>"
                          "<w:p w14:paraId=\"1A2B3C4D\"><w:pPr><w:jc w:val=\"right\"/></w:pPr>") +
           inside + QStringLiteral("</w:p>") + more + QStringLiteral("</w:tc>");
}

// A heading row and three food rows: each food row's value, then the user's
// words after it, a bookmark of the user's round the words, and in the
// second cell a value and a paragraph of the user's.
QByteArray ThreeRowTable()
{
    // The heading row has no w:trPr, and the food rows do. Several tests search for
    // "<w:tr><w:trPr>" to reach a food row, so giving the heading row properties would send them
    // to the wrong place.
    QString rows = QStringLiteral("<w:tr>") + Cell(Sdt(QStringLiteral("FLH_12"), QStringLiteral("Food"), 1)) +
                   Cell(Sdt(QStringLiteral("FLH_16"), QStringLiteral("Note"), 2)) + QStringLiteral("</w:tr>");
    const QStringList foods = {QStringLiteral("Egg"), QStringLiteral("Milk"), QStringLiteral("Sugar")};
    // With the heading as row 0, r is also the food row's index in the table: 1 is the egg, 2 the
    // milk, 3 the sugar. Control ids are 10, 11 and 12 in the first food row and 30, 31 and 32 in
    // the last, clear of the heading's 1 and 2.
    for (int r = 1; r <= 3; ++r) {
        const QString n = QString::number(r);
        // Both %1 of the bookmark's start take the same number, so row 2 gets the id 2 and the
        // name Words2. The bookmark opens after the value's control and closes in the same
        // paragraph, which lets it move with its row uncut.
        rows += QStringLiteral("<w:tr><w:trPr><w:cantSplit/></w:trPr>") +
                Cell(Sdt(QStringLiteral("FL_") + n + QStringLiteral("_12"), foods.at(r - 1), 10 * r) +
                     QStringLiteral("<w:bookmarkStart w:id=\"%1\" w:name=\"Words%1\"/>").arg(r) +
                     Run(QStringLiteral(" words ") + n) + QStringLiteral("<w:bookmarkEnd w:id=\"%1\"/>").arg(r)) +
                Cell(Sdt(QStringLiteral("FL_") + n + QStringLiteral("_16"), QStringLiteral("note ") + n, 10 * r + 1) +
                         Sdt(QStringLiteral("Mine"), QStringLiteral("my own ") + n, 10 * r + 2),
                     QStringLiteral("<w:p>") + Run(QStringLiteral("my line ") + n) + QStringLiteral("</w:p>")) +
                QStringLiteral("</w:tr>");
    }
    // The table stands between two paragraphs of the body, so a test can see that what lies
    // outside the table is left alone, and can let a bookmark start before it and end after it.
    return WordFixture::Package(WordFixture::P(QStringLiteral("Foods")) +
                                QStringLiteral("<w:tbl><w:tblGrid><w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3000\"/>"
                                               "</w:tblGrid>") +
                                rows + QStringLiteral("</w:tbl>") + WordFixture::P(QStringLiteral("After")));
}

DocxPackage Read(const QByteArray &bytes)
{
    DocxPackage package;
    QString failure;
    // A fatal assertion cannot stand in a function that returns a value, so a failed read is
    // recorded here and the test goes on with the package as it is.
    EXPECT_TRUE(package.ReadBytes(bytes, &failure)) << failure.toStdString();
    return package;
}

// Every paragraph's text of each row, cells joined by "|".
QStringList RowTexts(const DocxPackage &package)
{
    QStringList rows;
    const std::optional<TableShape> shape = ReadTable(package, 0);
    const std::vector<ParagraphText> paragraphs = package.Body().Paragraphs();
    for (const TableRow &row : shape->rows) {
        QStringList texts;
        // The row's bounds are indexes into the paragraphs of the whole body, and the last one is
        // included. "Foods" is paragraph 0, the heading's cells are 1 and 2, and the egg's row
        // runs from 3 to 5.
        for (int p = row.firstParagraph; p <= row.lastParagraph; ++p)
            texts << paragraphs[size_t(p)].text;
        rows << texts.join(u'|');
    }
    return rows;
}

QStringList BookmarkNames(const DocxPackage &package)
{
    // The names keep the order in which the body lists them. The tests compare that order too, so
    // a bookmark that stayed behind while its row moved would show.
    QStringList names;
    for (const Bookmark &b : package.Body().Bookmarks())
        names << b.name;
    return names;
}

QStringList Faults(const DocxPackage &package)
{
    // Looks at the bytes of the main part and not at the parsed bookmarks, so the check covers
    // what would be written. An empty list means that it found nothing wrong.
    return BookmarkPairs::Faults(package.PartBytes(package.MainPartName()));
}

// Tells by its tag whether a control is kept, emptied, in a bare copy. "FL_3_12" passes and the
// user's "Mine" does not, so a copy of the sugar's row has two controls where the row itself has
// three.
const auto kListValues = [](const QString &tag) { return tag.startsWith(QStringLiteral("FL")); };

TEST(TableRowsArranged, MoveWithWhatTheyHoldAndThoseLeftOutGo)
{
    DocxPackage package = Read(ThreeRowTable());
    QString failure;
    // The arguments are the table, the first row that takes part, and the new order. Starting at 1
    // leaves the heading where it is. Rows are named by their index before the change, so 3 is the
    // sugar and 1 the egg; 2, the milk, is not listed and goes. The flag asks for a bare copy when
    // true.
    ASSERT_TRUE(ArrangeTableRows(package, 0, 1, {{3, false}, {1, false}}, kListValues, &failure)) << failure.toStdString();
    EXPECT_EQ(RowTexts(package), QStringList({QStringLiteral("Food|Note"),
                                              QStringLiteral("Sugar words 3|note 3my own 3|my line 3"),
                                              QStringLiteral("Egg words 1|note 1my own 1|my line 1")}));
    EXPECT_EQ(BookmarkNames(package), QStringList({QStringLiteral("Words3"), QStringLiteral("Words1")}));
    for (const Bookmark &b : package.Body().Bookmarks())
        EXPECT_EQ(b.start.paragraph, b.end.paragraph) << b.name.toStdString();
    EXPECT_TRUE(Faults(package).isEmpty()) << Faults(package).join(u'|').toStdString();
    // A moved row keeps its tags: the sugar is now the first food row and its value is still
    // tagged FL_3_12. Nothing is renumbered to fit the new order.
    EXPECT_EQ(package.Body().ControlsTagged(QStringLiteral("FL_3_12")).at(0).text, QStringLiteral("Sugar"));
    EXPECT_TRUE(package.Body().ControlsTagged(QStringLiteral("FL_2_12")).empty());
}

TEST(ABareCopyOfARow, KeepsItsFormattingAndTheValuesAskedForEmptiedAndNothingElse)
{
    DocxPackage package = Read(ThreeRowTable());
    QString failure;
    // Row 3 is named twice, which is allowed because one of the two is a bare copy; two plain
    // mentions of a row are refused further down. The copy comes before its own pattern, so the
    // pattern must still be readable when the copy is made, wherever it ends up.
    ASSERT_TRUE(ArrangeTableRows(package, 0, 1, {{1, false}, {3, true}, {3, false}}, kListValues, &failure))
        << failure.toStdString();
    // The copy reads " | ": one paragraph in each of the two cells, holding a single blank after
    // the emptied value. Had the user's second paragraph been copied as well, there would be a
    // second bar.
    EXPECT_EQ(RowTexts(package), QStringList({QStringLiteral("Food|Note"), QStringLiteral("Egg words 1|note 1my own 1|my line 1"),
                                              QStringLiteral(" | "), QStringLiteral("Sugar words 3|note 3my own 3|my line 3")}));
    // The copy's values: the pattern's tags, no text, ids of their own.
    const std::vector<ContentControl> controls = package.Body().Controls();
    std::set<int64_t> ids;
    QStringList copied;
    // Row 2 is the copy, after the heading and the egg. It is taken by value because the shape it
    // comes from is a temporary that ends with this statement.
    const TableRow copy = ReadTable(package, 0)->rows.at(2);
    for (const ContentControl &c : controls) {
        // The ids of the whole document are checked and not just the copy's, since a copied
        // control that kept its pattern's id would clash with the sugar's row further down.
        EXPECT_TRUE(ids.insert(c.id).second) << "the id " << c.id << " twice";
        if (c.start.paragraph >= copy.firstParagraph && c.start.paragraph <= copy.lastParagraph)
            copied << c.tag + QStringLiteral("=") + c.text;
    }
    EXPECT_EQ(copied, QStringList({QStringLiteral("FL_3_12="), QStringLiteral("FL_3_16=")}));
    EXPECT_EQ(BookmarkNames(package), QStringList({QStringLiteral("Words1"), QStringLiteral("Words3")})) << "none copied";
    EXPECT_TRUE(Faults(package).isEmpty()) << Faults(package).join(u'|').toStdString();

    // Its formatting is the pattern's: the row's, the cells', the paragraphs',
    // the value's and the blank's after it.
    const QString xml = QString::fromUtf8(package.PartBytes(package.MainPartName()));
    const qsizetype from = xml.indexOf(QStringLiteral("<w:tr"), xml.indexOf(QStringLiteral("my line 1")));
    const QString row = xml.mid(from, xml.indexOf(QStringLiteral("</w:tr>"), from) - from);
    EXPECT_TRUE(row.contains(QStringLiteral("<w:cantSplit/>"))) << row.toStdString();
    EXPECT_EQ(row.count(QStringLiteral("w:fill=\"FFFF00\"")), 2) << row.toStdString();
    EXPECT_EQ(row.count(QStringLiteral("<w:jc w:val=\"right\"/>")), 2) << row.toStdString();
    // Two cells with two bold runs each, one inside the value's control and one for the blank
    // after it, make four.
    EXPECT_EQ(row.count(QStringLiteral("<w:b/>")), 4) << "the value's run and the blank's: " << row.toStdString();
    EXPECT_EQ(row.count(QStringLiteral("<w:i/>")), 2) << "the values' own properties: " << row.toStdString();
    // A paraId is meant to name a single paragraph, so a copy must not take over its pattern's.
    EXPECT_FALSE(row.contains(QStringLiteral("paraId"))) << row.toStdString();
    // Both spellings are counted so that a paragraph with attributes is not missed. Neither of
    // them matches w:pPr.
    EXPECT_EQ(row.count(QStringLiteral("<w:p>")) + row.count(QStringLiteral("<w:p ")), 2) << "one paragraph a cell";
}

TEST(TableRowsArranged, DropBothEndsOfABookmarkTheNewOrderWouldCutInTwo)
{
    QByteArray bytes = ThreeRowTable();
    DocxPackage package = Read(bytes);
    // The user's bookmarks: one from before the table into the first food
    // row, one from the second row into the third, one round the table.
    QString xml = QString::fromUtf8(package.PartBytes(package.MainPartName()));
    // The new text closes the run after "Foods", places two bookmark starts between runs and opens
    // another run, which the closing tag of the first run, still there behind the replaced text,
    // then ends.
    xml.replace(QStringLiteral("<w:t xml:space=\"preserve\">Foods</w:t>"),
                QStringLiteral("<w:t xml:space=\"preserve\">Foods</w:t></w:r><w:bookmarkStart w:id=\"90\" w:name=\"IntoTheTable\"/>"
                               "<w:bookmarkStart w:id=\"92\" w:name=\"RoundTheTable\"/><w:r><w:t>.</w:t>"));
    // IntoTheTable now runs from before the table into the egg's row. When that row comes last the
    // start would still precede the end, but the bookmark would take in the other rows as well;
    // one end moves and the other does not, so it has to go.
    xml.replace(QStringLiteral("<w:t xml:space=\"preserve\"> words 1</w:t></w:r>"),
                QStringLiteral("<w:t xml:space=\"preserve\"> words 1</w:t></w:r><w:bookmarkEnd w:id=\"90\"/>"));
    // Across opens in the milk's row and closes in the sugar's. With the sugar first, its end
    // would come before its start.
    xml.replace(QStringLiteral("<w:t xml:space=\"preserve\"> words 2</w:t></w:r>"),
                QStringLiteral("<w:t xml:space=\"preserve\"> words 2</w:t></w:r><w:bookmarkStart w:id=\"91\" w:name=\"Across\"/>"));
    xml.replace(QStringLiteral("<w:t xml:space=\"preserve\"> words 3</w:t></w:r>"),
                QStringLiteral("<w:t xml:space=\"preserve\"> words 3</w:t></w:r><w:bookmarkEnd w:id=\"91\"/>"));
    xml.replace(QStringLiteral("<w:t xml:space=\"preserve\">After</w:t></w:r>"), QStringLiteral("<w:t xml:space=\"preserve\">After</w:t></w:r><w:bookmarkEnd w:id=\"92\"/>"));
    ASSERT_TRUE(RewriteParts(package, {{package.MainPartName(), xml.toUtf8()}}));
    // Three bookmarks from the table and three added here. A replacement that finds nothing
    // changes nothing, so this count catches a start that did not go in, and the check for faults
    // after it an end that did not.
    ASSERT_EQ(BookmarkNames(package).size(), 6);
    ASSERT_TRUE(Faults(package).isEmpty()) << Faults(package).join(u'|').toStdString();

    QString failure;
    ASSERT_TRUE(ArrangeTableRows(package, 0, 1, {{3, false}, {2, false}, {1, false}}, kListValues, &failure))
        << failure.toStdString();
    // RoundTheTable has both ends outside the table, so no order of the rows can cut it, and it
    // stays first. The others follow their rows.
    EXPECT_EQ(BookmarkNames(package), QStringList({QStringLiteral("RoundTheTable"), QStringLiteral("Words3"),
                                                   QStringLiteral("Words2"), QStringLiteral("Words1")}));
    EXPECT_TRUE(Faults(package).isEmpty()) << Faults(package).join(u'|').toStdString();
    const QString after = QString::fromUtf8(package.PartBytes(package.MainPartName()));
    // Searched for in the XML itself, so one end left without its partner is found too. The quotes
    // belong to the search: without them 90 would also match a longer id that begins with it.
    for (const char *id : {"\"90\"", "\"91\""})
        EXPECT_FALSE(after.contains(QStringLiteral("w:id=") + QLatin1String(id))) << id << ": neither end is left";
}

// One call of ArrangeTableRows that must fail. The name also becomes part of the test's name, so
// it may hold letters, digits and underscores and nothing else.
struct Refusal {
    const char *name;
    int table, firstRow;
    std::vector<ArrangedRow> rows;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// Refusal. Without it a failure would show the case as raw bytes.
void PrintTo(const Refusal &c, std::ostream *os) { *os << c.name; }

class AnArrangementThatIsNone : public testing::TestWithParam<Refusal> {};

TEST_P(AnArrangementThatIsNone, IsRefusedAndTheTableStaysAsItWas)
{
    DocxPackage package = Read(ThreeRowTable());
    // The whole main part is kept to compare byte for byte, so a refusal that came after some rows
    // had already been moved would fail the test.
    const QByteArray before = package.PartBytes(package.MainPartName());
    QString failure;
    EXPECT_FALSE(ArrangeTableRows(package, GetParam().table, GetParam().firstRow, GetParam().rows, kListValues, &failure));
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_EQ(package.PartBytes(package.MainPartName()), before);
}

// The table has the rows 0 to 3 and is the only one in the body. So row 4 is one past the end,
// table 1 does not exist, and row 0, the heading, lies above the first row arranged, which is 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnArrangementThatIsNone,
    testing::Values(Refusal{"NoRowAtAll", 0, 1, {}}, Refusal{"ARowInTwoPlaces", 0, 1, {{1, false}, {1, false}}},
                    Refusal{"ARowAboveTheOnesArranged", 0, 1, {{0, false}, {1, false}}},
                    Refusal{"ARowTheTableHasNot", 0, 1, {{4, false}}}, Refusal{"NoSuchTable", 1, 1, {{1, false}}}),
    [](const testing::TestParamInfo<Refusal> &info) { return std::string(info.param.name); });

TEST(TableRowsArranged, InsideAControlRoundRowsAreRefused)
{
    DocxPackage package = Read(ThreeRowTable());
    QString xml = QString::fromUtf8(package.PartBytes(package.MainPartName()));
    // The first row with properties is the egg's, since the heading has none.
    const qsizetype second = xml.indexOf(QStringLiteral("<w:tr><w:trPr>"));
    // The closing tags go in first because they stand further on in the text; inserting the
    // opening ones first would shift every position after them.
    xml.insert(xml.indexOf(QStringLiteral("</w:tbl>")), QStringLiteral("</w:sdtContent></w:sdt>"));
    xml.insert(second, QStringLiteral("<w:sdt><w:sdtPr/><w:sdtContent>"));
    ASSERT_TRUE(RewriteParts(package, {{package.MainPartName(), xml.toUtf8()}}));
    // The rows inside the control are still counted as the table's, and the order asked for names
    // rows that exist. What remains as the reason for the refusal is the control round them.
    ASSERT_EQ(ReadTable(package, 0)->rows.size(), 4u);
    const QByteArray before = package.PartBytes(package.MainPartName());
    QString failure;
    EXPECT_FALSE(ArrangeTableRows(package, 0, 1, {{2, false}, {1, false}}, kListValues, &failure));
    EXPECT_EQ(package.PartBytes(package.MainPartName()), before);
}

// The three-row table as the word processor's Split Table leaves it before
// its third row (the milk's): the heading and the egg, an empty paragraph
// (between, when given, its own text), then the milk and the sugar.
QByteArray SplitTable(const QString &between = {})
{
    DocxPackage package = Read(ThreeRowTable());
    QString body = QString::fromUtf8(package.PartBytes(package.MainPartName()));
    // The search starts inside the egg's row, at its first tag, so the next row with properties is
    // the milk's.
    const qsizetype milk = body.indexOf(QStringLiteral("<w:tr><w:trPr>"), body.indexOf(QStringLiteral("FL_1_12")));
    const qsizetype table = body.indexOf(QStringLiteral("<w:tbl>"));
    // The opening of the table and its grid, up to the first row. It is used again to open the
    // second table, which gives both the same columns.
    const QString head = body.mid(table, body.indexOf(QStringLiteral("<w:tr>"), table) - table);
    // The inserted text closes the first table, adds the paragraph and opens the second table; the
    // closing tag already at the end now ends that one. With nothing given for between, the
    // paragraph still has spacing and a bold run, but no text, and so still counts as empty.
    body.insert(milk, QStringLiteral("</w:tbl><w:p><w:pPr><w:spacing w:after=\"0\"/></w:pPr><w:r><w:rPr><w:b/></w:rPr>") +
                          (between.isEmpty() ? QString() : QStringLiteral("<w:t>") + between + QStringLiteral("</w:t>")) +
                          QStringLiteral("</w:r></w:p>") + head);
    EXPECT_TRUE(RewriteParts(package, {{package.MainPartName(), body.toUtf8()}}));
    return package.Bytes();
}

// Every paragraph's text of each row of the table, cells joined by "|".
QStringList RowTextsOf(const DocxPackage &package, int table)
{
    QStringList rows;
    // Paragraph indexes run on through the whole body, so the rows of a second table need no
    // offset of their own. The table asked for must exist.
    const std::optional<TableShape> shape = ReadTable(package, table);
    const std::vector<ParagraphText> paragraphs = package.Body().Paragraphs();
    for (const TableRow &row : shape->rows) {
        QStringList texts;
        for (int p = row.firstParagraph; p <= row.lastParagraph; ++p)
            texts << paragraphs[size_t(p)].text;
        rows << texts.join(u'|');
    }
    return rows;
}

// The food rows as RowTextsOf reads them. Comparing whole rows shows that the value, the user's
// words and the second cell's extra paragraph moved together.
const QString kEgg = QStringLiteral("Egg words 1|note 1my own 1|my line 1");
const QString kMilk = QStringLiteral("Milk words 2|note 2my own 2|my line 2");
const QString kSugar = QStringLiteral("Sugar words 3|note 3my own 3|my line 3");

TEST(TheTablesOfASplitList, ArrangedTogetherMoveRowsFromOneToTheOtherWithWhatTheyHold)
{
    DocxPackage package = Read(SplitTable());
    ASSERT_EQ(package.Body().Tables().size(), 2u);
    ASSERT_EQ(RowTextsOf(package, 1), QStringList({kMilk, kSugar}));
    QString failure;
    // Each table is given as its index, the first row that takes part, and its rows, which name
    // the table they come from, their index there and whether a bare copy is meant. After the
    // split the milk and the sugar are rows 0 and 1 of table 1. The sugar goes to table 0, and
    // table 1 gets a bare copy of the egg, whose row stays in the other table.
    ASSERT_TRUE(ArrangeRowsOfTables(package, {{0, 1, {{0, 1, false}, {1, 1, false}}}, {1, 0, {{1, 0, false}, {0, 1, true}}}},
                                    kListValues, &failure))
        << failure.toStdString();
    ASSERT_EQ(package.Body().Tables().size(), 2u);
    EXPECT_EQ(RowTextsOf(package, 0), QStringList({QStringLiteral("Food|Note"), kEgg, kSugar}));
    EXPECT_EQ(RowTextsOf(package, 1), QStringList({kMilk, QStringLiteral(" | ")}));
    EXPECT_EQ(BookmarkNames(package), QStringList({QStringLiteral("Words1"), QStringLiteral("Words3"), QStringLiteral("Words2")}));
    EXPECT_TRUE(Faults(package).isEmpty()) << Faults(package).join(u'|').toStdString();
}

TEST(TheTablesOfASplitList, LeaveATableWithoutRowsToGoWithTheEmptyParagraphBeforeIt)
{
    DocxPackage package = Read(SplitTable());
    const size_t paragraphs = package.Body().Paragraphs().size();
    QString failure;
    // Here the first table is arranged from row 0, so its heading must be listed like the rest or
    // it would go. The second table gets no rows and is arranged from its top, which leaves
    // nothing in it.
    ASSERT_TRUE(ArrangeRowsOfTables(package,
                                    {{0, 0, {{0, 0, false}, {0, 1, false}, {1, 0, false}, {1, 1, false}}}, {1, 0, {}}},
                                    kListValues, &failure))
        << failure.toStdString();
    ASSERT_EQ(package.Body().Tables().size(), 1u);
    EXPECT_EQ(RowTextsOf(package, 0), QStringList({QStringLiteral("Food|Note"), kEgg, kMilk, kSugar}));
    // Exactly one paragraph is gone, the empty one between the tables. The paragraphs in the cells
    // have moved along with their rows and still count.
    EXPECT_EQ(package.Body().Paragraphs().size(), paragraphs - 1);
    EXPECT_EQ(package.Body().Paragraphs().back().text, QStringLiteral("After"));
    EXPECT_EQ(BookmarkNames(package), QStringList({QStringLiteral("Words1"), QStringLiteral("Words2"), QStringLiteral("Words3")}));
    EXPECT_TRUE(Faults(package).isEmpty()) << Faults(package).join(u'|').toStdString();
}

TEST(TheTablesOfASplitList, LeaveAParagraphWithTextBetweenThemWhereItWas)
{
    DocxPackage package = Read(SplitTable(QStringLiteral("Lunch")));
    ASSERT_TRUE(ArrangeRowsOfTables(package,
                                    {{0, 1, {{0, 1, false}, {1, 0, false}, {1, 1, false}}}, {1, 0, {}}}, kListValues));
    ASSERT_EQ(package.Body().Tables().size(), 1u);
    EXPECT_EQ(RowTextsOf(package, 0), QStringList({QStringLiteral("Food|Note"), kEgg, kMilk, kSugar}));
    // The second table is gone, but "Lunch" is text of the user's. It stays, now directly after
    // the last paragraph of the table that is left.
    EXPECT_EQ(package.Body().Paragraphs().at(size_t(ReadTable(package, 0)->lastParagraph) + 1).text, QStringLiteral("Lunch"));
}

TEST(TheTablesOfASplitList, MayLeaveTheFirstWithItsHeadingAlone)
{
    DocxPackage package = Read(SplitTable());
    // An empty list does not by itself remove a table: the first is arranged from row 1, so its
    // heading is outside the change and holds the table in place.
    ASSERT_TRUE(ArrangeRowsOfTables(package, {{0, 1, {}}, {1, 0, {{0, 1, false}, {1, 0, false}, {1, 1, false}}}},
                                    kListValues));
    EXPECT_EQ(RowTextsOf(package, 0), QStringList({QStringLiteral("Food|Note")}));
    EXPECT_EQ(RowTextsOf(package, 1), QStringList({kEgg, kMilk, kSugar}));
}

// One list of tables that ArrangeRowsOfTables must refuse as a whole.
struct TablesRefusal {
    const char *name;
    std::vector<ArrangedTable> tables;
};

void PrintTo(const TablesRefusal &c, std::ostream *os) { *os << c.name; }

class TablesArrangedThatAreNone : public testing::TestWithParam<TablesRefusal> {};

TEST_P(TablesArrangedThatAreNone, AreRefusedAndBothStayAsTheyWere)
{
    DocxPackage package = Read(SplitTable());
    const QByteArray before = package.PartBytes(package.MainPartName());
    QString failure;
    EXPECT_FALSE(ArrangeRowsOfTables(package, GetParam().tables, kListValues, &failure));
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_EQ(package.PartBytes(package.MainPartName()), before);
}

// The tables are 0, with the heading and the egg, and 1, with the milk and the sugar. A row may
// come from another table only when that table is in the list too: the third case takes the milk
// from table 1 without listing it. In the last case table 1 has the rows 0 and 1, so a first row
// of 3 lies past its end.
INSTANTIATE_TEST_SUITE_P(
    Cases, TablesArrangedThatAreNone,
    testing::Values(TablesRefusal{"NoTable", {}},
                    TablesRefusal{"ATableListedTwice", {{0, 1, {{0, 1, false}}}, {0, 1, {{0, 1, false}}}}},
                    TablesRefusal{"ARowOfATableNotArranged", {{0, 1, {{0, 1, false}, {1, 0, false}}}}},
                    TablesRefusal{"ARowAboveItsTablesFirst", {{0, 1, {{0, 0, false}}}, {1, 0, {{1, 0, false}}}}},
                    TablesRefusal{"ARowInBothTables", {{0, 1, {{1, 0, false}}}, {1, 0, {{1, 0, false}}}}},
                    TablesRefusal{"NoSuchTable", {{2, 0, {{2, 0, false}}}}},
                    TablesRefusal{"RowsTheTableHasNot", {{1, 3, {}}}}),
    [](const testing::TestParamInfo<TablesRefusal> &info) { return std::string(info.param.name); });

TEST(TheTablesOfASplitList, KeepATableThatHoldsMoreThanRowsWhereItWouldGo)
{
    DocxPackage package = Read(SplitTable());
    QString xml = QString::fromUtf8(package.PartBytes(package.MainPartName()));
    // The last row with properties is the sugar's, in the second table, so the mark lands between
    // two rows and belongs to neither.
    const qsizetype second = xml.lastIndexOf(QStringLiteral("<w:tr><w:trPr>"));
    xml.insert(second, QStringLiteral("<w:permStart w:id=\"7\" w:edGrp=\"everyone\"/>"));
    ASSERT_TRUE(RewriteParts(package, {{package.MainPartName(), xml.toUtf8()}}));
    const QByteArray before = package.PartBytes(package.MainPartName());
    QString failure;
    // The same arrangement goes through when the second table holds rows alone. Here removing that
    // table would take the mark with it, so the call fails and changes nothing.
    EXPECT_FALSE(ArrangeRowsOfTables(package,
                                     {{0, 1, {{0, 1, false}, {1, 0, false}, {1, 1, false}}}, {1, 0, {}}}, kListValues,
                                     &failure));
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_EQ(package.PartBytes(package.MainPartName()), before);
}

} // namespace TableRowArrangementTests
