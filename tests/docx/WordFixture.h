// Word packages made by code for the package tests: the program's own writer
// gives the parts of a start, the body is the XML a test writes (as another
// program would have written it), and further parts (an image, custom
// properties) are zipped in beside.
#pragma once

#include "docx/DocxDocument.h"
#include "tests/support/ZipBytes.h"

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace WordFixture {

using Entries = TestZip::Parts;

// The entries zipped in their order; empty when libzip fails.
using TestZip::Zip;

// Bytes no text part has: every byte value, a PNG's signature first.
inline QByteArray ImageBytes()
{
    QByteArray bytes("\x89PNG\r\n\x1A\n", 8);
    for (int i = 0; i < 600; ++i)
        bytes.append(char((i * 37 + 11) % 256));
    return bytes;
}

constexpr auto BodyNamespaces =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\""
    " xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" mc:Ignorable=\"w14\"";

inline QByteArray DocumentXML(const QString &body)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<w:document") +
            QLatin1String(BodyNamespaces) + QStringLiteral("><w:body>") + body +
            QStringLiteral("<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr></w:body></w:document>"))
        .toUtf8();
}

struct Options {
    bool isTemplate = false;
    bool image = true;        // word/media/image1.png, with its relationship and type
    bool core = true;         // docProps/core.xml (without a title)
    QByteArray customXML;     // docProps/custom.xml as given, when not empty
};

// A package whose body is the XML given (the inside of w:body, before sectPr).
inline QByteArray Package(const QString &body, const Options &options = {})
{
    Docx::Document start;
    start.AddParagraph(QStringLiteral("start"));
    Entries entries;
    for (Docx::Document::Part &part : start.Parts()) {
        QByteArray xml = part.xml;
        if (part.name == QStringLiteral("word/document.xml"))
            xml = DocumentXML(body);
        if (part.name == QStringLiteral("[Content_Types].xml")) {
            if (options.isTemplate)
                xml.replace("wordprocessingml.document.main+xml", "wordprocessingml.template.main+xml");
            if (options.image)
                xml.replace("<Default Extension=\"xml\"",
                            "<Default Extension=\"png\" ContentType=\"image/png\"/><Default Extension=\"xml\"");
            if (!options.customXML.isEmpty())
                xml.replace("</Types>", "<Override PartName=\"/docProps/custom.xml\" ContentType=\"application/"
                                        "vnd.openxmlformats-officedocument.custom-properties+xml\"/></Types>");
            if (!options.core)
                xml.replace("<Override PartName=\"/docProps/core.xml\" "
                            "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>",
                            "");
        }
        if (part.name == QStringLiteral("_rels/.rels")) {
            if (!options.customXML.isEmpty())
                xml.replace("</Relationships>",
                            "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                            "2006/relationships/custom-properties\" Target=\"docProps/custom.xml\"/></Relationships>");
            if (!options.core) {
                const qsizetype from = xml.indexOf("<Relationship Id=\"rId2\"");
                const qsizetype to = xml.indexOf("/>", from);
                xml.remove(from, to + 2 - from);
            }
        }
        if (part.name == QStringLiteral("word/_rels/document.xml.rels") && options.image)
            xml.replace("</Relationships>",
                        "<Relationship Id=\"rId7\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                        "relationships/image\" Target=\"media/image1.png\"/></Relationships>");
        if (part.name == QStringLiteral("docProps/core.xml") && !options.core)
            continue;
        entries.emplace_back(part.name, xml);
    }
    if (options.image)
        entries.emplace_back(QStringLiteral("word/media/image1.png"), ImageBytes());
    if (!options.customXML.isEmpty())
        entries.emplace_back(QStringLiteral("docProps/custom.xml"), options.customXML);
    return Zip(entries);
}

// A paragraph of one run of plain text.
inline QString P(const QString &text)
{
    return QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">") + text + QStringLiteral("</w:t></w:r></w:p>");
}

} // namespace WordFixture
