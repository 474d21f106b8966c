// The one rule every import holds a name or a measure to: each character that
// does not show as itself is named by its kind and code, in the words a
// refusal puts after the field; a character beyond U+FFFF counts as one, and
// half of a pair standing alone as text that could not be read. A name of
// blanks alone, of any kind, is no name; the refusal names row, source and field.
#include "common/CxError.h"
#include "common/NameRules.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

TEST(TextBroughtIn, EachCharacterThatDoesNotShowIsNamedByItsKindAndCode)
{
    const struct {
        QString text;
        qsizetype first; // -1: every character shows
        const char *why;
    } cases[] = {
        {QStringLiteral("Kiwifruit"), -1, ""},
        {QStringLiteral("Caf\u00E9 \u00A0\u20AC\u0153"), -1, ""},
        {QStringLiteral("\u06001 kg"), -1, ""}, // a sign that shows before the digits it spans
        {QString::fromUtf8("Apple \xF0\x9F\x8D\x8E"), -1, ""},
        {QStringLiteral("Kiwi\tfruit"), 4, "holds a control character"},
        {QStringLiteral("Kiwi\u007Ffruit"), 4, "holds a control character"},
        {QStringLiteral("Kiwi\u0085fruit"), 4, "holds a control character (U+0085)"},
        {QStringLiteral("Kiwi\u202Bfruit"), 4, "holds a character that reorders the text after it (U+202B)"},
        {QStringLiteral("Kiwi\u2066fruit"), 4, "holds a character that reorders the text after it (U+2066)"},
        {QStringLiteral("Kiwi\u2029fruit"), 4, "holds a line or paragraph separator (U+2029)"},
        {QStringLiteral("Kiwi\u200Cfruit"), 4, "holds a character that does not show (U+200C)"},
        {QStringLiteral("Kiwi\u200Dfruit"), 4, "holds a character that does not show (U+200D)"},
        {QStringLiteral("Kiwi\u2063fruit"), 4, "holds a character that does not show (U+2063)"},
        {QStringLiteral("Kiwi\uFFF9fruit"), 4, "holds a character that does not show (U+FFF9)"},
        {QStringLiteral("Kiwi\u00ADfruit"), 4, "holds a character that does not show (U+00AD)"},
        {QString::fromUtf8("Kiwi \xF0\x9F\x8D\x8E\xF3\xA0\x80\x81"), 7,
         "holds a character that does not show (U+E0001)"},
        {QStringLiteral("Kiwi\uFFFDfruit"), 4, "holds a character that stands for text that could not be read (U+FFFD)"},
        {QStringLiteral("Kiwi") + QChar(0xD83C) + QStringLiteral("fruit"), 4,
         "holds a character that stands for text that could not be read (U+D83C)"},
        {QStringLiteral("Kiwi") + QChar(0xDF4E), 4,
         "holds a character that stands for text that could not be read (U+DF4E)"},
        // The first of several is named.
        {QStringLiteral("Ki\u200Bwi\u0081"), 2, "holds a character that does not show (U+200B)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(NameRules::FirstUnshownCharacter(c.text), c.first);
        EXPECT_EQ(NameRules::UnshownText(c.text).toStdString(), c.why);
        EXPECT_EQ(NameRules::WhyNotAnImportedName(c.text).toStdString(), c.why);
    }
}

TEST(TextBroughtIn, NoNameOrBlanksAloneIsNoNameAndTheRefusalNamesRowSourceAndField)
{
    EXPECT_EQ(NameRules::WhyNotAnImportedName(QString()), QStringLiteral("is empty, and the import needs it"));
    for (const QString &blank : {QStringLiteral(" "), QStringLiteral("   "), QStringLiteral("\u00A0\u3000 ")})
        EXPECT_EQ(NameRules::WhyNotAnImportedName(blank), QStringLiteral("holds only blanks, and the import needs it"));
    EXPECT_TRUE(NameRules::WhyNotAnImportedName(QStringLiteral(" Kiwi ")).isEmpty());

    try {
        NameRules::RequireImportedName(QStringLiteral("Kiwi\u200Bfruit"), QStringLiteral("The food 7"),
                                       QStringLiteral("/a/b.mdb"), QStringLiteral("field Name"));
        ADD_FAILURE() << "taken";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::InvalidPropertyValue);
        EXPECT_EQ(e.Description(), QStringLiteral("The food 7 of /a/b.mdb cannot be imported: its field Name holds a "
                                                  "character that does not show (U+200B). Nothing was imported."));
    }
    // Text that may be empty (a heading's food name) is held to the characters alone.
    NameRules::RequireShownText(QString(), QStringLiteral("The row 2"), QStringLiteral("/a/b.CXD"),
                                QStringLiteral("food name"));
    EXPECT_EQ(NameRules::ImportRefusalText(QStringLiteral("The file /a/b.CXD"), QString(), QStringLiteral("name"),
                                           QStringLiteral("holds only blanks, and the import needs it")),
              QStringLiteral("The file /a/b.CXD cannot be imported: its name holds only blanks, and the import needs "
                             "it. Nothing was imported."));
}

} // namespace
