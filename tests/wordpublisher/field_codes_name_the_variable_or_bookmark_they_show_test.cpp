// The names in a word processor's field codes, as such programs write them:
// the variable of a DOCVARIABLE field (switches and quotes aside) and the
// bookmark of a REF field; a field of another kind names neither.
#include "wordpublisher/FieldCodes.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

using namespace WordPublisher;

namespace {

TEST(FieldCodes, GiveTheNameTheirKeywordIsFollowedBy)
{
    struct Case {
        const char *code;
        const char *variable;
        const char *bookmark;
    } const cases[] = {
        {" DOCVARIABLE DOCNAME \\* MERGEFORMAT ", "DOCNAME", ""},
        {" DOCVARIABLE DOCNAME ", "DOCNAME", ""},
        {"DOCVARIABLE  Fat(g)", "Fat(g)", ""},
        {" docvariable \"SERVEWT\" \\* MERGEFORMAT", "SERVEWT", ""},
        {" REF DOCNAME \\h ", "", "DOCNAME"},
        {" REF _Ref12345 ", "", "_Ref12345"},
        {" REFERENCE X ", "", ""},
        {" DOCVARIABLE ", "", ""},
        {" DOCVARIABLE \\* MERGEFORMAT ", "", ""},
        {" PAGE ", "", ""},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        Docx::Field field;
        field.code = QString::fromLatin1(c.code);
        EXPECT_EQ(DocVariableFieldName(field), QString::fromLatin1(c.variable)) << c.code;
        EXPECT_EQ(RefFieldBookmarkName(field), QString::fromLatin1(c.bookmark)) << c.code;
    }
}

TEST(FieldCodes, ADocVariableFieldIsForItsVariableInAnyCase)
{
    Docx::Field field;
    field.code = QStringLiteral(" DOCVARIABLE DocName \\* MERGEFORMAT ");
    EXPECT_TRUE(IsDocVariableFieldFor(field, QStringLiteral("DOCNAME")));
    EXPECT_FALSE(IsDocVariableFieldFor(field, QStringLiteral("DOCNAM")));
    EXPECT_FALSE(IsDocVariableFieldFor(field, QString()));
}

TEST(FieldCodes, AReferenceTagNamesItsValue)
{
    EXPECT_EQ(RefTagName(RefTag(QStringLiteral("SERVEWT"))), QStringLiteral("SERVEWT"));
    EXPECT_EQ(RefTagName(QStringLiteral("ref FL_3_12")), QStringLiteral("FL_3_12"));
    EXPECT_EQ(RefTagName(QStringLiteral("SERVEWT")), QString());
    EXPECT_EQ(RefTagName(QStringLiteral("REFUND")), QString());
}

} // namespace
