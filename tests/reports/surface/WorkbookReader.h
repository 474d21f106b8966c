// An .xlsx read back as a spreadsheet program would: the first sheet's cells
// by reference ("B5") with their texts (shared strings) and the font, borders
// and alignment of each cell's format, from the package unzipped with libzip.
#pragma once

#include "PackageReader.h"

#include <QString>
#include <QXmlStreamReader>
#include <map>
#include <vector>

namespace WorkbookReader {

// Turns the unzipped parts of a workbook into a map of cells that a test can ask by reference.
// FirstSheet follows the workbook's first sheet through its relationship to the sheet part, loads
// the shared strings and the cell formats, and then walks the cells in one pass. Cells refer to
// strings and formats by position, so both lists must keep the order of the package. A part that
// is missing is treated as empty, and the sheet's read flag tells whether the cells can be relied
// on.
struct CellFormat {
    QString font;
    double size = 0;
    bool bold = false;
    bool wrap = false;
    QString vertical; // "" is the bottom
    bool top = false, bottom = false, left = false, right = false;
};

struct SheetCell {
    QString text;
    CellFormat format;
};

struct Sheet {
    // Stays false if no sheet could be located or its XML ended in an error; an empty cell map
    // alone does not tell a blank sheet from a failed read.
    bool read = false;
    std::map<QString, SheetCell> cells; // "A1" ...
    // Gives null for a cell the sheet does not have. The pointer leads into the map, so it must
    // not outlive the sheet.
    const SheetCell *At(const QString &reference) const
    {
        const auto found = cells.find(reference);
        return found == cells.end() ? nullptr : &found->second;
    }
    // A missing cell and one without a value both give an empty text; use At where the difference
    // matters.
    QString Text(const QString &reference) const
    {
        const SheetCell *cell = At(reference);
        return cell ? cell->text : QString();
    }
};

// Rows and columns count from 1, so row 5 and column 2 give "B5". The column becomes a single
// letter, which limits it to 1 to 26.
inline QString Reference(int row, int column) { return QString(QChar(u'A' + column - 1)) + QString::number(row); }

namespace Detail {

// Spreadsheet XML writes a true flag as "1" or "true"; a missing attribute counts as off.
inline bool On(const QXmlStreamAttributes &attributes, const char *name)
{
    const auto value = attributes.value(QLatin1String(name));
    return value == u"1" || value == u"true";
}

// Builds the list that a cell's style number indexes. One pass is enough because a stylesheet puts
// its fonts and borders before the cell formats that refer to them by position.
inline std::vector<CellFormat> Formats(const QByteArray &styles)
{
    struct Font {
        QString name;
        double size = 0;
        // A bare b element means bold; with a val attribute, that value decides, so val="0" is not
        // bold.
        bool bold = false;
    };
    struct Border {
        bool top = false, bottom = false, left = false, right = false;
    };
    std::vector<Font> fonts;
    std::vector<Border> borders;
    std::vector<CellFormat> formats;
    QXmlStreamReader reader(styles);
    // The list being read. Fonts and borders can also occur in other places of a stylesheet, and
    // counting those would shift the positions.
    QString section;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        const QStringView name = reader.name();
        if (token == QXmlStreamReader::EndElement && (name == u"fonts" || name == u"borders" || name == u"cellXfs"))
            section.clear();
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        // cellStyleXfs is entered as a section of its own although nothing is read from it: its xf
        // elements have the same name as those of cellXfs and must not be added to the formats.
        if (name == u"fonts" || name == u"borders" || name == u"cellXfs" || name == u"cellStyleXfs")
            section = name.toString();
        else if (section == u"fonts" && name == u"font")
            fonts.emplace_back();
        else if (section == u"fonts" && name == u"b")
            fonts.back().bold = attributes.value(QStringLiteral("val")).isEmpty() || On(attributes, "val");
        else if (section == u"fonts" && name == u"sz")
            fonts.back().size = attributes.value(QStringLiteral("val")).toDouble();
        else if (section == u"fonts" && name == u"name")
            fonts.back().name = attributes.value(QStringLiteral("val")).toString();
        else if (section == u"borders" && name == u"border")
            borders.emplace_back();
        else if (section == u"borders" && (name == u"top" || name == u"bottom" || name == u"left" || name == u"right")) {
            // A border side may be present without being drawn: no style, or "none", means no
            // line, while "thin" means one.
            const bool drawn = !attributes.value(QStringLiteral("style")).isEmpty() &&
                               attributes.value(QStringLiteral("style")) != u"none";
            Border &border = borders.back();
            (name == u"top" ? border.top : name == u"bottom" ? border.bottom : name == u"left" ? border.left : border.right) =
                drawn;
        } else if (section == u"cellXfs" && name == u"xf") {
            CellFormat format;
            const size_t font = attributes.value(QStringLiteral("fontId")).toUInt();
            const size_t border = attributes.value(QStringLiteral("borderId")).toUInt();
            // A number beyond the list leaves the format's defaults in place. A missing attribute
            // converts to 0 and so selects the first entry.
            if (font < fonts.size()) {
                format.font = fonts[font].name;
                format.size = fonts[font].size;
                format.bold = fonts[font].bold;
            }
            if (border < borders.size()) {
                format.top = borders[border].top;
                format.bottom = borders[border].bottom;
                format.left = borders[border].left;
                format.right = borders[border].right;
            }
            formats.push_back(format);
        } else if (section == u"cellXfs" && name == u"alignment") {
            // The alignment is a child of the xf just added, so it belongs to the last format in
            // the list.
            formats.back().wrap = On(attributes, "wrapText");
            formats.back().vertical = attributes.value(QStringLiteral("vertical")).toString();
        }
    }
    return formats;
}

} // namespace Detail

inline Sheet FirstSheet(const std::map<QString, QByteArray> &entries)
{
    Sheet sheet;
    // A part that is not in the package gives empty bytes, which the readers below meet as a
    // document that ends at once.
    auto part = [&](const QString &name) {
        const auto found = entries.find(name);
        return found == entries.end() ? QByteArray() : found->second;
    };
    // The first sheet of the workbook, through its relationship.
    QString relationship;
    {
        // Stops at the first sheet element, so the order in the workbook decides and not the name
        // of the sheet's file.
        QXmlStreamReader reader(part(QStringLiteral("xl/workbook.xml")));
        while (!reader.atEnd() && relationship.isEmpty())
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"sheet")
                relationship = reader.attributes().value(QStringLiteral("r:id")).toString();
    }
    QString target;
    {
        QXmlStreamReader reader(part(QStringLiteral("xl/_rels/workbook.xml.rels")));
        while (!reader.atEnd())
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"Relationship" &&
                reader.attributes().value(QStringLiteral("Id")) == relationship)
                target = reader.attributes().value(QStringLiteral("Target")).toString();
    }
    if (target.isEmpty())
        return sheet;
    // One text for each si element, in order, since a cell stores only the position of its string.
    const QStringList strings = PackageReader::Texts(part(QStringLiteral("xl/sharedStrings.xml")), QStringLiteral("si"));
    const std::vector<CellFormat> formats = Detail::Formats(part(QStringLiteral("xl/styles.xml")));
    // A target with a leading slash counts from the package root, others from xl:
    // "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both lead to
    // xl/worksheets/sheet1.xml.
    QXmlStreamReader reader(part(target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target));
    // These keep the data of the last c element, because its value follows in a child element that
    // does not repeat the reference or the type.
    QString reference, type;
    size_t style = 0;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && reader.name() == u"c") {
            reference = reader.attributes().value(QStringLiteral("r")).toString();
            type = reader.attributes().value(QStringLiteral("t")).toString();
            style = reader.attributes().value(QStringLiteral("s")).toUInt();
            // Creates the entry even if no value follows, so a blank cell that has only borders
            // can still be checked.
            SheetCell &cell = sheet.cells[reference];
            if (style < formats.size())
                cell.format = formats[style];
        } else if (token == QXmlStreamReader::StartElement && reader.name() == u"v") {
            const QString value = reader.readElementText();
            const qsizetype index = value.toLongLong();
            // With type "s" the value is a position, so 4 means the fifth shared string. Other
            // types, and a position past the end of the list, keep the text as written.
            sheet.cells[reference].text = type == u"s" && index < strings.size() ? strings[index] : value;
        } else if (token == QXmlStreamReader::StartElement && reader.name() == u"is") {
            // An inline string holds its text in child elements, which the default mode of
            // readElementText would treat as an error.
            sheet.cells[reference].text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    sheet.read = !reader.hasError();
    return sheet;
}

} // namespace WorkbookReader
