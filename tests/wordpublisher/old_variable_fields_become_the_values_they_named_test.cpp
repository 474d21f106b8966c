// A file with a word processor's DOCVARIABLE fields, simple and complex, is
// converted: the first field of a name becomes its value and a blank, later
// ones references; other fields stay; only the identifying variables are
// kept. A reference whose value has gone becomes the value again.
#include "PublishedFileFixture.h"

#include "wordpublisher/FieldCodes.h"
#include "wordpublisher/FieldConversion.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

using namespace PublishedFile;
using namespace WordPublisher;

namespace {

// The key is Fat_g although the field below is written Fat(g), so a conversion that finds this
// value has also turned the brackets into the table's form of the name.
FieldValueTable Values()
{
    FieldValueTable values;
    values.SetFieldValue(QStringLiteral("DOCNAME"), QStringLiteral("Pumpkin soup"));
    values.SetFieldValue(QStringLiteral("Fat_g"), QStringLiteral("12.35"));
    return values;
}

TEST(ConvertingFields, SimpleAndComplexDocVariableFieldsBecomeValuesThenReferences)
{
    // Four fields in four paragraphs: DOCNAME as a simple field, Fat(g) as a complex one, DOCNAME
    // again, and PAGE. The old results "old" and "9" differ from the table's values, so text
    // carried over from the file would show. The pairs at the end come back as custom property
    // names in the last check.
    const QByteArray bytes = Package(
        Paragraph(TextRun(QStringLiteral("Name: ")) + SimpleField(QStringLiteral(" DOCVARIABLE DOCNAME \\* MERGEFORMAT "), QStringLiteral("old")))
            + Paragraph(TextRun(QStringLiteral("Fat: ")) + ComplexField(QStringLiteral(" DOCVARIABLE Fat(g) "), QStringLiteral("9")))
            + Paragraph(ComplexField(QStringLiteral(" DOCVARIABLE DOCNAME "), QStringLiteral("old")))
            + Paragraph(ComplexField(QStringLiteral(" PAGE "), QStringLiteral("1"))),
        {{QStringLiteral("DOCID"), QStringLiteral("42")}, {QStringLiteral("X"), QStringLiteral("1")},
         {QStringLiteral("$$NOTES"), QStringLiteral("Notes")}, {QStringLiteral("isdiet"), QStringLiteral("False")}});
    Docx::DocxPackage package = Read(bytes);
    // Both ways of writing a field must be read before the conversion count means anything.
    ASSERT_EQ(package.Body().Fields().size(), 4u);
    const FieldValueTable values = Values();
    WorkingDocument document{package, values, false};

    // DOCNAME twice and Fat(g) once make 3; PAGE is not counted.
    EXPECT_EQ(ConvertFields(document), 3);

    const auto controls = Controls(package);
    ASSERT_EQ(controls.size(), 3u);
    // Controls come in document order. The first field of a name is tagged with the bare name, the
    // later one with RefTag of it, and both show the table's text.
    EXPECT_EQ(controls[0], std::make_pair(QStringLiteral("DOCNAME"), QStringLiteral("Pumpkin soup")));
    EXPECT_EQ(controls[1], std::make_pair(QStringLiteral("Fat_g"), QStringLiteral("12.35")));
    EXPECT_EQ(controls[2], std::make_pair(RefTag(QStringLiteral("DOCNAME")), QStringLiteral("Pumpkin soup")));
    const auto paragraphs = package.Body().Paragraphs();
    // The value brings a trailing blank, the reference in the third paragraph does not.
    EXPECT_EQ(paragraphs[0].text, QStringLiteral("Name: Pumpkin soup "));
    EXPECT_EQ(paragraphs[2].text, QStringLiteral("Pumpkin soup"));

    const std::vector<Docx::Field> left = package.Body().Fields();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(Docx::FieldKeyword(left[0].code), QStringLiteral("PAGE"));
    // Sorting makes the comparison independent of the order in which the package lists its names.
    // X and $$NOTES must be gone.
    QStringList kept = package.CustomPropertyNames();
    kept.sort(Qt::CaseInsensitive);
    EXPECT_EQ(kept, (QStringList{QStringLiteral("DOCID"), QStringLiteral("isdiet")}));
}

TEST(ConvertingFields, MenuvoPutsPlainTextInTheFieldsPlace)
{
    Docx::DocxPackage package = Read(Package(Paragraph(SimpleField(QStringLiteral("DOCVARIABLE DOCNAME"), QStringLiteral("old")))));
    const FieldValueTable values = Values();
    WorkingDocument document{package, values, true};
    // With the third member true the field still counts as converted, though no control is left to
    // show for it.
    EXPECT_EQ(ConvertFields(document), 1);
    EXPECT_TRUE(Controls(package).empty());
    EXPECT_EQ(package.Body().Paragraphs().at(0).text, QStringLiteral("Pumpkin soup "));
}

TEST(RepairingReferences, AReferenceWhoseValueIsGoneBecomesTheValueAndTheRestReferToIt)
{
    // DOCNAME has two references and no value control, while Fat_g still has its value, "10",
    // beside an outdated reference, "9".
    Docx::DocxPackage package = Read(Package(
        Paragraph(Control(RefTag(QStringLiteral("DOCNAME")), QStringLiteral("Old"), 1))
        + Paragraph(Control(RefTag(QStringLiteral("DOCNAME")), QStringLiteral("Old"), 2))
        + Paragraph(Control(QStringLiteral("Fat_g"), QStringLiteral("10"), 3))
        + Paragraph(Control(RefTag(QStringLiteral("Fat_g")), QStringLiteral("9"), 4))));
    const FieldValueTable values = Values();
    WorkingDocument document{package, values, false};

    // Only the DOCNAME reference that turns into a value is counted; bringing the other references
    // up to date adds nothing.
    EXPECT_EQ(RepairRefFields(document), 1);

    const auto controls = Controls(package);
    ASSERT_EQ(controls.size(), 4u);
    EXPECT_EQ(controls[0], std::make_pair(QStringLiteral("DOCNAME"), QStringLiteral("Pumpkin soup")));
    EXPECT_EQ(controls[1], std::make_pair(RefTag(QStringLiteral("DOCNAME")), QStringLiteral("Pumpkin soup")));
    // A reference shows its value as the file holds it, not the table's.
    EXPECT_EQ(controls[3], std::make_pair(RefTag(QStringLiteral("Fat_g")), QStringLiteral("10")));
}

} // namespace
