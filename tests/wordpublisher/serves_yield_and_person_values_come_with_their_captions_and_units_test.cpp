// The serves, yield and person commands at the caret: each value with its
// unit, a blank after the serves values and none after the yield ones, the
// "With Captions" lines as paragraphs of their own in place of a selection;
// the person items other than All Details place nothing.
#include "PublishedTableFixture.h"

#include "wordpublisher/NutritionPanel.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

using namespace PublishedTable;
using namespace FieldValueFakes;

namespace {

// GoogleTest constructs a new fixture for each test, so source and values are built afresh and one
// test cannot disturb the next.
struct Figures : ::testing::Test {
    Source source;
    FieldValueTable values;
    Figures()
    {
        // The source is filled in, person text included, before BuildFieldValues turns it into the
        // table.
        MakeRecipe(source);
        source.references.person = QStringLiteral("Female, 34 years");
        // The map lives only until the end of this statement; the table is what carries the
        // results on into the tests.
        BuildFieldValues(source, *std::make_unique<DocumentVariableMap>(), values);
    }
    // Expected texts are put together from the table itself, so these tests check placement,
    // captions and units and not the arithmetic behind the figures.
    QString V(const char *name) const { return values.Value(QString::fromLatin1(name)); }
    static Docx::DocxPackage File(const QString &first)
    {
        // The second paragraph, "Next", shows that a command leaves the text after its own
        // paragraph alone.
        return PublishedFile::Read(PublishedFile::Package(PublishedFile::Paragraph(PublishedFile::TextRun(first)) +
                                                          PublishedFile::Paragraph(PublishedFile::TextRun(QStringLiteral("Next")))));
    }
    static QStringList Texts(const Docx::DocxPackage &p)
    {
        QStringList texts;
        // Empty paragraphs and those in table cells are listed too, which keeps an index into this
        // list equal to a paragraph index such as caret.paragraph.
        for (const Docx::ParagraphText &t : p.Body().Paragraphs())
            texts << t.text;
        return texts;
    }
    static QStringList Tags(const Docx::DocxPackage &p)
    {
        QStringList tags;
        for (const Docx::ContentControl &c : p.Body().Controls())
            tags << c.tag;
        return tags;
    }
};

TEST_F(Figures, EachCommandPlacesItsValueCaptionsAndUnit)
{
    // The paragraphs are the whole expected body, "Next" included, because the caret check works
    // from their number.
    struct Case {
        FigureCommand command;
        QStringList paragraphs;
        QStringList tags;
    };
    // Eight characters long, so the caret {0, 8} used below stands at the end of the first
    // paragraph.
    const QString at = QStringLiteral("Recipe: ");
    // The blank before a unit varies: the yield weight alone is followed by "g", but by " g" under
    // its caption. The empty string in the two caption cases is the rest of the split paragraph,
    // empty here because the caret stood at its end.
    const Case cases[] = {
        {FigureCommand::ServesNumber, {at + V("SERVENUM") + QStringLiteral(" "), QStringLiteral("Next")},
         {QStringLiteral("SERVENUM")}},
        {FigureCommand::ServeWeight, {at + V("SERVEWT") + QStringLiteral(" g"), QStringLiteral("Next")},
         {QStringLiteral("SERVEWT")}},
        {FigureCommand::YieldWeight, {at + V("YIELDW") + QStringLiteral("g"), QStringLiteral("Next")},
         {QStringLiteral("YIELDW")}},
        {FigureCommand::YieldPercent, {at + V("YIELDP") + QStringLiteral("%"), QStringLiteral("Next")},
         {QStringLiteral("YIELDP")}},
        {FigureCommand::PersonDetails, {at + V("PDETAIL") + QStringLiteral(" "), QStringLiteral("Next")},
         {QStringLiteral("PDETAIL")}},
        {FigureCommand::ServesWithCaptions,
         {at + QStringLiteral("Number of Serves:\t") + V("SERVENUM") + QStringLiteral(" "),
          QStringLiteral("Serve Weight:\t") + V("SERVEWT") + QStringLiteral(" g"), QString(), QStringLiteral("Next")},
         {QStringLiteral("SERVENUM"), QStringLiteral("SERVEWT")}},
        {FigureCommand::YieldWithCaptions,
         {at + QStringLiteral("Yield Weight:\t") + V("YIELDW") + QStringLiteral(" g"),
          QStringLiteral("Yield Percent:\t") + V("YIELDP") + QStringLiteral("%"), QString(), QStringLiteral("Next")},
         {QStringLiteral("YIELDW"), QStringLiteral("YIELDP")}},
    };
    for (const Case &c : cases) {
        Docx::DocxPackage package = File(at);
        WorkingDocument document{package, values, false};
        const Docx::TextPosition caret = InsertFigure(document, c.command, {0, 8});
        const Docx::DocxPackage file = Reread(package);
        EXPECT_EQ(Texts(file), c.paragraphs) << int(c.command);
        EXPECT_EQ(Tags(file), c.tags) << int(c.command);
        // The caret belongs in the last paragraph before "Next". A single value gives 2 paragraphs
        // and so index 0; a caption case gives 4 and so index 2, the empty one after both lines.
        EXPECT_EQ(caret.paragraph, int(c.paragraphs.size()) - 2) << "the caret follows what was placed";
        EXPECT_TRUE(EveryPartParses(file));
    }
}

TEST_F(Figures, WithCaptionsReplacesTheSelectedText)
{
    for (const FigureCommand command : {FigureCommand::ServesWithCaptions, FigureCommand::YieldWithCaptions}) {
        Docx::DocxPackage package = File(QStringLiteral("Replace THIS please"));
        WorkingDocument document{package, values, false};
        // "Replace " takes up positions 0 to 7 and THIS 8 to 11, so the caret at 12 and the other
        // end at 8 enclose just that word.
        InsertFigure(document, command, {0, 12}, {0, 8});
        const QStringList texts = Texts(Reread(package));
        // Two caption lines, the rest " please" and "Next" make 4. The check is an ASSERT because
        // the indexing below relies on it.
        ASSERT_EQ(texts.size(), 4) << texts.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Replace ")));
        EXPECT_FALSE(texts.join(QString()).contains(QStringLiteral("THIS")));
        EXPECT_EQ(texts[2], QStringLiteral(" please"));
    }
}

TEST_F(Figures, MenuvoPlacesPlainText)
{
    Docx::DocxPackage package = File(QStringLiteral("Serves: "));
    WorkingDocument document{package, values, true};
    InsertFigure(document, FigureCommand::ServesWithCaptions, {0, 8});
    const Docx::DocxPackage file = Reread(package);
    EXPECT_TRUE(file.Body().Controls().empty());
    // Index 1 is the second caption line, so captions, tab and unit are the same as with controls;
    // only the controls are missing.
    EXPECT_EQ(Texts(file).at(1), QStringLiteral("Serve Weight:\t") + V("SERVEWT") + QStringLiteral(" g"));
}

TEST_F(Figures, OnlyAllDetailsOfThePersonMenuPlacesAValue)
{
    ASSERT_EQ(PersonMenuItems().size(), 13);
    EXPECT_EQ(PersonMenuItems().front(), QStringLiteral("All &Details"));
    for (int index = 0; index < PersonMenuItems().size(); ++index) {
        Docx::DocxPackage package = File(QStringLiteral("Person: "));
        WorkingDocument document{package, values, false};
        // The index is the item's position in PersonMenuItems. Index 0 must leave one PDETAIL
        // control, and indices 1 to 12 none.
        PDetailCmd_Click(document, index, {0, 8});
        EXPECT_EQ(Tags(package), index == 0 ? QStringList{QStringLiteral("PDETAIL")} : QStringList{}) << index;
    }
}

TEST_F(Figures, ATableAtACaretInsideAParagraphSplitsIt)
{
    Docx::DocxPackage package = File(QStringLiteral("Before after"));
    WorkingDocument document{package, values, false};
    CountingProgress progress;
    // "Before " is 7 characters long, so the caret falls between the two words and the paragraph
    // has to be divided around the table.
    const BuiltTable built = InsertNIP(document, source, {0, 7}, progress);
    const Docx::DocxPackage file = Reread(package);
    const QStringList texts = Texts(file);
    EXPECT_EQ(texts.front(), QStringLiteral("Before "));
    EXPECT_EQ(texts.at(built.caret.paragraph), QStringLiteral("after"));
    EXPECT_EQ(texts.back(), QStringLiteral("Next"));
    // The paragraph just before the caret is still in a table cell, so no stray empty paragraph
    // lies between the table and "after".
    EXPECT_TRUE(file.Body().Paragraphs().at(size_t(built.caret.paragraph - 1)).inTableCell);
}

} // namespace
