// A workbook read back as a spreadsheet shows it: the cells of its first sheet
// by their references, shared and inline strings resolved.
#pragma once

#include "tests/docx/PackageReader.h"

#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <map>

namespace WorkbookCells {

// The cells of the first sheet by their references ("B5").
inline std::map<QString, QString> SheetCells(const QByteArray &xlsx)
{
    const std::map<QString, QByteArray> entries = PackageReader::Entries(xlsx);
    QStringList shared;
    if (const auto it = entries.find(QStringLiteral("xl/sharedStrings.xml")); it != entries.end()) {
        QXmlStreamReader reader(it->second);
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.qualifiedName() == u"si")
                shared << reader.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    std::map<QString, QString> cells;
    const auto sheet = entries.find(QStringLiteral("xl/worksheets/sheet1.xml"));
    if (sheet == entries.end())
        return cells;
    QXmlStreamReader reader(sheet->second);
    QString ref, type;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (reader.qualifiedName() == u"c") {
            ref = reader.attributes().value(QStringLiteral("r")).toString();
            type = reader.attributes().value(QStringLiteral("t")).toString();
        } else if (reader.qualifiedName() == u"v") {
            const QString value = reader.readElementText();
            cells[ref] = type == u"s" ? shared.value(value.toInt()) : value;
        } else if (reader.qualifiedName() == u"is") {
            cells[ref] = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    return cells;
}

} // namespace WorkbookCells
