// Placing values at the caret of a published file: the first use of a name is
// its value in a control tagged with it and a blank, later uses references
// with the same text; the caret inside the value rewrites it; a template gets
// "<" + name + ">", a missing name "<Unavailable:" + name + ">", and the
// Menuvo variant plain text except in table cells.
#include "PublishedFileFixture.h"

#include "wordpublisher/FieldCodes.h"
#include "wordpublisher/FieldPlacement.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

using namespace PublishedFile;
using namespace WordPublisher;

namespace {

// The table knows DOCNAME and NOTES. SERVEWT is left out on purpose of the cases below: it stands
// for a name without a value, so adding it here would change what they show.
struct Placing : ::testing::Test {
    FieldValueTable values;
    Placing()
    {
        values.SetFieldValue(QStringLiteral("DOCNAME"), QStringLiteral("Pumpkin soup"));
        values.SetFieldValue(QStringLiteral("NOTES"), QStringLiteral("Serve hot"));
    }
    // "Recipe: " has 8 characters and "Again: " has 7, so the carets {0, 8} and {1, 7} used by the
    // tests are the ends of the two paragraphs.
    static Docx::DocxPackage Blank(bool isTemplate = false)
    {
        return Read(Package(Paragraph(TextRun(QStringLiteral("Recipe: "))) + Paragraph(TextRun(QStringLiteral("Again: "))),
                            {}, isTemplate));
    }
    static QString Text(const Docx::DocxPackage &package, int paragraph)
    {
        // at() throws for a paragraph that does not exist, which fails the test instead of reading
        // past the end.
        return package.Body().Paragraphs().at(size_t(paragraph)).text;
    }
};

TEST_F(Placing, TheFirstUseIsTheValueWithABlankAndTheSecondAReferenceWithout)
{
    Docx::DocxPackage package = Blank();
    ASSERT_TRUE(package.IsRead());
    WorkingDocument document{package, values, false};

    // The first flag asks for the blank after the value; the last test passes false for it and
    // gets none.
    const Placement first = InsertField(document, QStringLiteral("DOCNAME"), {0, 8}, true, true);
    EXPECT_GE(first.control, 0);
    EXPECT_EQ(Text(package, 0), QStringLiteral("Recipe: Pumpkin soup "));
    // The caret ends up behind the blank: 8 for "Recipe: ", 12 for "Pumpkin soup" and 1 for the
    // blank make 21.
    EXPECT_EQ(first.caret, (Docx::TextPosition{0, 21}));

    // The name in lower case still finds the value placed as DOCNAME, so this is a second use. The
    // blank is asked for here as well, but a reference does not get one.
    const Placement second = InsertField(document, QStringLiteral("docname"), {1, 7}, true, true);
    EXPECT_EQ(second.control, -1) << "a reference is no new value";
    EXPECT_EQ(Text(package, 1), QStringLiteral("Again: Pumpkin soup"));

    const auto controls = Controls(package);
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0], std::make_pair(QStringLiteral("DOCNAME"), QStringLiteral("Pumpkin soup")));
    // The reference's tag is made from the name as it was passed, in lower case, while its text is
    // the value's.
    EXPECT_EQ(controls[1], std::make_pair(RefTag(QStringLiteral("docname")), QStringLiteral("Pumpkin soup")));
}

TEST_F(Placing, TheCaretInsideTheValueRewritesItWithNoControlNorBlank)
{
    Docx::DocxPackage package = Read(Package(Paragraph(TextRun(QStringLiteral("Recipe: "))
                                                       + Control(QStringLiteral("DOCNAME"), QStringLiteral("Old name"), 7))));
    WorkingDocument document{package, values, false};

    // "Old name" covers positions 8 to 16, so 11 lies inside the control. Its tag is the very name
    // being inserted, which is why the value is rewritten in place.
    const Placement placed = InsertField(document, QStringLiteral("DOCNAME"), {0, 11}, true, true);
    EXPECT_EQ(placed.control, -1);
    EXPECT_EQ(Text(package, 0), QStringLiteral("Recipe: Pumpkin soup"));
    const auto controls = Controls(package);
    // One control means that neither a nested value nor a reference was added; the text above also
    // shows no blank, though one was asked for.
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0].second, QStringLiteral("Pumpkin soup"));
}

TEST_F(Placing, TheTextOfAValueDependsOnTheFileAndTheTable)
{
    struct Case {
        const char *name;
        bool isTemplate;
        const char *shown;
    } const cases[] = {
        {"NOTES", true, "<NOTES>"},
        {"NOTES", false, "Serve hot"},
        {"SERVEWT", false, "<Unavailable:SERVEWT>"},
        {"SERVEWT", true, "<SERVEWT>"},
    };
    // Being a template decides first: NOTES has a value but shows "<NOTES>", and SERVEWT has none
    // yet is not marked unavailable there. Each case starts from a blank package, so each
    // insertion is a first use.
    for (const Case &c : cases) {
        Docx::DocxPackage package = Blank(c.isTemplate);
        WorkingDocument document{package, values, false};
        InsertField(document, QString::fromLatin1(c.name), {0, 8}, true, true);
        const auto controls = Controls(package);
        ASSERT_EQ(controls.size(), 1u) << c.name;
        EXPECT_EQ(controls[0].first, QString::fromLatin1(c.name));
        EXPECT_EQ(controls[0].second, QString::fromLatin1(c.shown)) << c.name << " template " << c.isTemplate;
    }
}

TEST_F(Placing, MenuvoWritesPlainTextAndABlankButCellsStillGetValues)
{
    Docx::DocxPackage package = Read(Package(
        Paragraph(TextRun(QStringLiteral("Recipe: ")))
        + QStringLiteral("<w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl>")));
    // The true selects the Menuvo variant for this document.
    WorkingDocument document{package, values, true};

    const Placement plain = InsertField(document, QStringLiteral("DOCNAME"), {0, 8}, true, true);
    // -1 here means plain text was written, not a reference: the package has no control at all
    // afterwards.
    EXPECT_EQ(plain.control, -1);
    EXPECT_EQ(Text(package, 0), QStringLiteral("Recipe: Pumpkin soup "));
    EXPECT_TRUE(Controls(package).empty());

    // The paragraphs of cells are counted along with the body's, so the empty cell is paragraph 1.
    // The check makes sure the next call really concerns a cell.
    ASSERT_TRUE(package.Body().IsInTableCell({1, 0}));
    // Takes a paragraph number instead of a caret, and adds the blank without being asked.
    const Placement cell = InsertCellField(document, 1, QStringLiteral("DOCNAME"));
    EXPECT_GE(cell.control, 0);
    EXPECT_EQ(Text(package, 1), QStringLiteral("Pumpkin soup "));
    ASSERT_EQ(Controls(package).size(), 1u);
}

TEST_F(Placing, AValuePlacedInsideAnotherValueGoesAfterIt)
{
    // A plain-text control cannot hold another: a word processor would refuse the file.
    Docx::DocxPackage package = Read(Package(Paragraph(Control(QStringLiteral("NOTES"), QStringLiteral("Serve hot"), 3))));
    WorkingDocument document{package, values, false};

    // Position 4 is inside "Serve hot", a value of another name. The new control goes behind its
    // end, at 9, and with no blank asked for the two texts touch.
    InsertField(document, QStringLiteral("DOCNAME"), {0, 4}, false, true);
    EXPECT_EQ(Text(package, 0), QStringLiteral("Serve hotPumpkin soup"));
    const auto controls = Controls(package);
    // Two controls side by side, in the order of the text, the first with its words unbroken.
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0].second, QStringLiteral("Serve hot"));
    EXPECT_EQ(controls[1].first, QStringLiteral("DOCNAME"));
}

} // namespace
