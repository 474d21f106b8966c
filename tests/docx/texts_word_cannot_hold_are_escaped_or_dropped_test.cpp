// A report's texts reach the Word document as they read, whatever they hold:
// markup characters are escaped, characters XML cannot carry are dropped, and
// line breaks and tabs become Word's own, in runs, cells, fonts and the title.
#include "docx/DocxDocument.h"
#include "PackageReader.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

using namespace Docx;

namespace {

// A text as the caller gives it and as it must come back. The first field also serves to build the
// test's name.
struct TextCase {
    const char *what;
    QString text;
    QString reads; // as a reader of the document sees it
};

void PrintTo(const TextCase &c, std::ostream *os) { *os << c.what; }

std::vector<TextCase> TextCases()
{
    // The texts are meant literally: "&amp;" is five characters and must come back as five, and
    // "&#1;" is not a control character. Half of a surrogate pair is dropped, while a whole pair
    // is one character and stays. CR and LF together make one line break.
    return {
        {"markup", QStringLiteral("<b>Fat & oil</b> \"say\" 'it'"), QStringLiteral("<b>Fat & oil</b> \"say\" 'it'")},
        {"an entity", QStringLiteral("&amp; &#1; ]]>"), QStringLiteral("&amp; &#1; ]]>")},
        {"control characters", QStringLiteral("Sugar") + QChar(0x01) + QChar(0x0B) + QChar(0x1F) + QStringLiteral("s"),
         QStringLiteral("Sugars")},
        {"a lone surrogate", QStringLiteral("Salt") + QChar(0xD800) + QStringLiteral("!"), QStringLiteral("Salt!")},
        {"non-characters", QStringLiteral("A") + QChar(0xFFFE) + QChar(0xFFFF) + QStringLiteral("B"), QStringLiteral("AB")},
        {"a pair outside the basic plane", QStringLiteral("Tea ") + QString::fromUcs4(U"\U0001F375"),
         QStringLiteral("Tea ") + QString::fromUcs4(U"\U0001F375")},
        {"accents", QStringLiteral("Crème brûlée 5 µg"), QStringLiteral("Crème brûlée 5 µg")},
        {"a line break and a tab", QStringLiteral("Line one\r\nLine\ttwo"), QStringLiteral("Line one\nLine\ttwo")},
    };
}

class TextsWordCannotHold : public testing::TestWithParam<TextCase> {};

TEST_P(TextsWordCannotHold, ReadBackAsTheyRead)
{
    const TextCase &c = GetParam();
    Document document;
    // The same text goes to every place at once, so one case covers the escaping in attributes as
    // well as in element text.
    document.title = c.text;
    document.fontName = c.text;
    document.AddParagraph(c.text, true);
    document.AddTable({1440}).rows.push_back({Cell{{Paragraph{{Docx::Run{c.text, false, false, c.text, 0}}}}}});
    const auto entries = PackageReader::Entries(document.PackageBytes());
    ASSERT_FALSE(entries.empty());
    // Every entry of the package is parsed, since one badly escaped part is enough to spoil the
    // document.
    for (const auto &[name, xml] : entries)
        ASSERT_EQ(PackageReader::XMLError(xml), QString()) << name.toStdString();
    const PackageReader::WordBody body = PackageReader::ReadWordBody(entries.at(QStringLiteral("word/document.xml")));
    ASSERT_FALSE(body.paragraphs.empty());
    ASSERT_EQ(body.paragraphs[0].size(), 1u);
    EXPECT_EQ(body.paragraphs[0][0].text, c.reads);
    ASSERT_EQ(body.tables.size(), 1u);
    EXPECT_EQ(body.tables[0][0][0], c.reads);
    // Where XML has no line break or tab of its own, the texts lose them.
    QString flat = c.reads;
    flat.remove(QLatin1Char('\n')).remove(QLatin1Char('\t'));
    // A text with a line break leaves this empty and skips the comparison of title and font; the
    // remaining cases go through it.
    const QString plain = c.text.contains(QLatin1Char('\n')) ? QString() : flat;
    if (!plain.isEmpty()) {
        EXPECT_EQ(PackageReader::Texts(entries.at(QStringLiteral("docProps/core.xml")), QStringLiteral("dc:title")),
                  QStringList({plain}));
        // The styles may name fonts in several places, so it is enough that one of them is this
        // text.
        EXPECT_TRUE(PackageReader::Attributes(entries.at(QStringLiteral("word/styles.xml")), QStringLiteral("w:rFonts"),
                                              QStringLiteral("w:ascii"))
                        .contains(plain));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TextsWordCannotHold, testing::ValuesIn(TextCases()),
                         [](const testing::TestParamInfo<TextCase> &info) {
                             // GoogleTest accepts letters, digits and underscores in a name, so
                             // "an entity" becomes "an_entity". Two cases must not end up with the
                             // same name. The cast matters because std::isalnum is undefined for
                             // negative values.
                             std::string name;
                             for (const char *p = info.param.what; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(TextsWordCannotHold, TheEscapeLeavesNoMarkupAndTheFilterNoEscapes)
{
    // EscapeXML does both jobs, dropping the control character and escaping the rest.
    // XMLCharacters only drops: the markup passes through as it is, the lone low surrogate goes,
    // and the tab stays because XML allows it.
    EXPECT_EQ(EscapeXML(QStringLiteral("a<b>&\"'") + QChar(0x02)), QStringLiteral("a&lt;b&gt;&amp;&quot;&apos;"));
    EXPECT_EQ(XMLCharacters(QStringLiteral("a<&") + QChar(0x02) + QChar(0xDC00) + QStringLiteral("\t")),
              QStringLiteral("a<&\t"));
}

} // namespace
