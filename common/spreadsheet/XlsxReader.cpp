// The .xlsx package reader: the zip opened in memory with libzip, the main part
// found through the package's relationships, the workbook's sheet list in
// order, the shared strings and each sheet's cells, every part parsed with
// QXmlStreamReader by local names (so prefixed and strict files read alike).
// Only what a cell's text needs is read; styles, formulas and drawings are
// passed over. Any damage ends the read with the reader's one refusal.
#include "common/spreadsheet/SpreadsheetCells.h"
#include "common/spreadsheet/SpreadsheetData.h"
#include "common/spreadsheet/SpreadsheetWorkbook.h"

#include <QUrl>
#include <QXmlStreamReader>
#include <charconv>
#include <cmath>
#include <memory>
#include <vector>
#include <zip.h>

namespace {

// No part of a workbook the importers read comes near this; a larger one, or
// one that unpacks larger, is refused before memory runs out.
constexpr qsizetype XlsxMaxPartBytes = qsizetype(256) << 20;
constexpr zip_uint64_t XlsxReadChunk = 1 << 16;

struct XlsxRelationship {
    QString id;
    QString type;
    QString target; // the part's name in the package, resolved
};

class XlsxPackage {
public:
    XlsxPackage(const QByteArray &bytes, const QString &name) : name_(name)
    {
        // libzip takes no bytes for an archive of no entries.
        if (bytes.isEmpty())
            Spreadsheet::Refuse(name, QStringLiteral("the file is empty."));
        // A binary workbook of the older format is a compound file, not a zip.
        if (bytes.startsWith(QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")))
            Spreadsheet::Refuse(name, QStringLiteral("it is an Excel 97-2003 workbook (.xls), which cannot be read; "
                                                     "save it as an .xlsx workbook."));
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
        archive_ = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
        const QString why = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        if (!archive_) {
            if (source)
                zip_source_free(source);
            Spreadsheet::Refuse(name, QStringLiteral("the file is not an .xlsx workbook (") + why + QStringLiteral(")."));
        }
    }
    ~XlsxPackage() { zip_discard(archive_); }
    XlsxPackage(const XlsxPackage &) = delete;
    XlsxPackage &operator=(const XlsxPackage &) = delete;

    const QString &Name() const { return name_; }

    bool Has(const QString &part) const { return Locate(part) >= 0; }

    // The bytes of a part; a part the package lacks is refused.
    QByteArray Part(const QString &part) const
    {
        const zip_int64_t index = Locate(part);
        if (index < 0)
            Spreadsheet::Refuse(name_, QStringLiteral("the file has no part ") + part + QLatin1Char('.'));
        zip_file_t *file = zip_fopen_index(archive_, zip_uint64_t(index), 0);
        if (!file)
            Spreadsheet::Refuse(name_, QStringLiteral("the part ") + part + QStringLiteral(" cannot be unpacked (") +
                                           QString::fromUtf8(zip_strerror(archive_)) + QStringLiteral(")."));
        QByteArray bytes;
        zip_int64_t got = 0;
        // Read in chunks: the size an entry claims is not trusted.
        do {
            if (bytes.size() > XlsxMaxPartBytes) {
                zip_fclose(file);
                Spreadsheet::Refuse(name_, QStringLiteral("the part ") + part +
                                               QStringLiteral(" is larger than a workbook part can be."));
            }
            const qsizetype at = bytes.size();
            bytes.resize(at + qsizetype(XlsxReadChunk));
            got = zip_fread(file, bytes.data() + at, XlsxReadChunk);
            bytes.resize(at + std::max<qsizetype>(got, 0));
        } while (got > 0);
        const QString why = QString::fromUtf8(zip_file_strerror(file));
        zip_fclose(file);
        if (got < 0)
            Spreadsheet::Refuse(name_, QStringLiteral("the part ") + part + QStringLiteral(" is damaged (") + why +
                                           QStringLiteral(")."));
        return bytes;
    }

private:
    zip_int64_t Locate(const QString &part) const
    {
        // Part names in a package ignore case.
        return zip_name_locate(archive_, part.toUtf8().constData(), ZIP_FL_NOCASE | ZIP_FL_ENC_GUESS);
    }

    QString name_;
    zip_t *archive_ = nullptr;
};

// A parse of one part; every refusal names the part and where it went wrong.
class XlsxPart {
public:
    XlsxPart(const XlsxPackage &package, const QString &part)
        : package_(package), part_(part), bytes_(package.Part(part)), xml(bytes_)
    {
    }

    [[noreturn]] void Damaged(const QString &what) const
    {
        Spreadsheet::Refuse(package_.Name(), QStringLiteral("the part ") + part_ + QStringLiteral(" is damaged (line %1: ")
                                                                                 .arg(xml.lineNumber()) +
                                                 what + QStringLiteral(")."));
    }
    // Ends a read loop: false at the end of the part, a parse error refused.
    bool Next()
    {
        xml.readNext();
        if (xml.hasError())
            Damaged(xml.errorString());
        return !xml.atEnd();
    }
    QString ElementText()
    {
        QString text = xml.readElementText();
        if (xml.hasError())
            Damaged(xml.errorString());
        return text;
    }
    void Skip()
    {
        xml.skipCurrentElement();
        if (xml.hasError())
            Damaged(xml.errorString());
    }
    bool StartOf(QStringView name) const { return xml.isStartElement() && xml.name() == name; }
    bool EndOf(QStringView name) const { return xml.isEndElement() && xml.name() == name; }
    // An attribute by local name, so a prefixed one ("r:id") is found too;
    // null when the element has none.
    QString Attribute(QStringView name) const
    {
        const QXmlStreamAttributes attributes = xml.attributes();
        for (const QXmlStreamAttribute &attribute : attributes)
            if (attribute.name() == name)
                return attribute.value().toString();
        return {};
    }

private:
    const XlsxPackage &package_;
    QString part_;
    QByteArray bytes_;

public:
    QXmlStreamReader xml;
};

bool XlsxIsHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// "_x000D_" is how a package writes a character XML cannot hold; "_x005F_"
// escapes an underscore that would otherwise start one.
QString XlsxUnescaped(QString text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_' &&
            XlsxIsHex(text[i + 2]) && XlsxIsHex(text[i + 3]) && XlsxIsHex(text[i + 4]) && XlsxIsHex(text[i + 5])) {
            out.append(QChar(char16_t(QStringView(text).mid(i + 2, 4).toUInt(nullptr, 16))));
            i += 6;
            continue;
        }
        out.append(text[i]);
    }
    return out;
}

// The text of a string item (<si> or <is>): its <t>, or its runs' <t> joined,
// the phonetic guide left out. Called at the item's start element.
QString XlsxRichText(XlsxPart &part)
{
    QString text;
    int runs = 0;
    while (part.Next()) {
        if (part.xml.isStartElement()) {
            if (part.xml.name() == u"t")
                text += part.ElementText();
            else if (part.xml.name() == u"r")
                ++runs;
            else
                part.Skip();
        } else if (part.xml.isEndElement()) {
            if (runs == 0)
                break;
            --runs;
        }
    }
    return XlsxUnescaped(std::move(text));
}

QString XlsxFolderOf(const QString &part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash + 1);
}

// A relationship's target as a part name: relative to the source part's
// folder unless it starts with "/", "." and ".." taken out, %-escapes decoded.
QString XlsxResolved(const QString &folder, const QString &target)
{
    const QString decoded = QUrl::fromPercentEncoding(target.toUtf8());
    const QString joined = decoded.startsWith(u'/') ? decoded.mid(1) : folder + decoded;
    QStringList parts;
    for (const QString &segment : joined.split(u'/', Qt::SkipEmptyParts)) {
        if (segment == QLatin1String("."))
            continue;
        if (segment == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(segment);
    }
    return parts.join(u'/');
}

QString XlsxRelationshipsPartOf(const QString &part)
{
    return XlsxFolderOf(part) + QStringLiteral("_rels/") + part.mid(XlsxFolderOf(part).size()) +
           QStringLiteral(".rels");
}

// The relationships of a part; none when it has no relationships part.
std::vector<XlsxRelationship> XlsxRelationshipsOf(const XlsxPackage &package, const QString &source)
{
    std::vector<XlsxRelationship> relationships;
    const QString relsPart = XlsxRelationshipsPartOf(source);
    if (!package.Has(relsPart))
        return relationships;
    XlsxPart part(package, relsPart);
    const QString folder = XlsxFolderOf(source);
    while (part.Next()) {
        if (!part.StartOf(u"Relationship"))
            continue;
        if (part.Attribute(u"TargetMode").compare(QLatin1String("External"), Qt::CaseInsensitive) == 0)
            continue;
        relationships.push_back(
            {part.Attribute(u"Id"), part.Attribute(u"Type"), XlsxResolved(folder, part.Attribute(u"Target"))});
    }
    return relationships;
}

QString XlsxMainPart(const XlsxPackage &package)
{
    for (const XlsxRelationship &relationship : XlsxRelationshipsOf(package, QString()))
        if (relationship.type.endsWith(QLatin1String("/officeDocument")) && package.Has(relationship.target))
            return relationship.target;
    const QString usual = QStringLiteral("xl/workbook.xml");
    if (!package.Has(usual))
        Spreadsheet::Refuse(package.Name(), QStringLiteral("the file holds no workbook (it has no part ") + usual +
                                                QStringLiteral(")."));
    return usual;
}

struct XlsxSheetEntry {
    QString name;
    QString relationshipId;
};

std::vector<XlsxSheetEntry> XlsxSheetList(const XlsxPackage &package, const QString &mainPart)
{
    std::vector<XlsxSheetEntry> sheets;
    XlsxPart part(package, mainPart);
    bool inSheets = false;
    while (part.Next()) {
        if (part.StartOf(u"sheets")) {
            inSheets = true;
        } else if (part.EndOf(u"sheets")) {
            inSheets = false;
        } else if (inSheets && part.StartOf(u"sheet")) {
            QString id;
            const QXmlStreamAttributes attributes = part.xml.attributes();
            for (const QXmlStreamAttribute &attribute : attributes)
                if (attribute.name() == u"id" && !attribute.namespaceUri().isEmpty())
                    id = attribute.value().toString();
            sheets.push_back({part.Attribute(u"name"), id});
        }
    }
    if (sheets.empty())
        Spreadsheet::Refuse(package.Name(), QStringLiteral("the workbook holds no sheet."));
    return sheets;
}

std::vector<QString> XlsxSharedStrings(const XlsxPackage &package, const QString &part)
{
    std::vector<QString> strings;
    XlsxPart xml(package, part);
    while (xml.Next())
        if (xml.StartOf(u"si"))
            strings.push_back(XlsxRichText(xml));
    return strings;
}

// The text of a numeric cell's value; one that is no number stays as written.
QString XlsxNumberText(const QString &value)
{
    const QByteArray latin = value.trimmed().toLatin1();
    double number = 0;
    const auto result = std::from_chars(latin.constData(), latin.constData() + latin.size(), number);
    if (latin.isEmpty() || result.ec != std::errc() || result.ptr != latin.constData() + latin.size() ||
        !std::isfinite(number))
        return value;
    return Spreadsheet::NumberText(number);
}

// What a cell's "t" says its value is. Errors ("#N/A"), ISO dates and types
// yet unknown are read as written.
enum class XlsxCellType { Number, Shared, Text, Boolean, AsWritten };

XlsxCellType XlsxCellTypeOf(QStringView t)
{
    if (t.isEmpty() || t == u"n")
        return XlsxCellType::Number;
    if (t == u"s")
        return XlsxCellType::Shared;
    if (t == u"inlineStr" || t == u"str")
        return XlsxCellType::Text;
    if (t == u"b")
        return XlsxCellType::Boolean;
    return XlsxCellType::AsWritten;
}

class XlsxSheetReader {
public:
    XlsxSheetReader(const XlsxPackage &package, const QString &part, const std::vector<QString> &strings,
                    Spreadsheet::SheetData &sheet)
        : xml_(package, part), strings_(strings), sheet_(sheet)
    {
    }

    void Read()
    {
        bool inData = false;
        while (xml_.Next()) {
            if (!inData) {
                inData = xml_.StartOf(u"sheetData");
                continue;
            }
            if (xml_.EndOf(u"sheetData")) {
                inData = false;
            } else if (xml_.StartOf(u"row")) {
                const QXmlStreamAttributes attributes = xml_.xml.attributes();
                if (!attributes.hasAttribute(QLatin1String("r"))) {
                    ++row_;
                } else {
                    const QStringView r = attributes.value(QLatin1String("r"));
                    bool ok = false;
                    row_ = r.toInt(&ok);
                    if (!ok || row_ < 1)
                        xml_.Damaged(QStringLiteral("row \"") + r.toString() + QStringLiteral("\""));
                }
                if (row_ > SpreadsheetWorkbook::MaxRows)
                    xml_.Damaged(QStringLiteral("row %1 is past the sheet's last row").arg(row_));
                column_ = 0;
            } else if (xml_.StartOf(u"c")) {
                ReadCell();
            } else if (xml_.xml.isStartElement()) {
                xml_.Skip();
            }
        }
        sheet_.Finish();
    }

private:
    void ReadCell()
    {
        // Cell attributes have no namespace: looked up by their plain names.
        const QXmlStreamAttributes attributes = xml_.xml.attributes();
        int row = std::max(row_, 1);
        int column = column_ + 1;
        if (attributes.hasAttribute(QLatin1String("r"))) {
            const QStringView reference = attributes.value(QLatin1String("r"));
            if (!Spreadsheet::ParseCellReference(reference, &row, &column))
                xml_.Damaged(QStringLiteral("cell \"") + reference.toString() + QStringLiteral("\""));
        }
        if (column > SpreadsheetWorkbook::MaxColumns)
            xml_.Damaged(QStringLiteral("a cell is past the sheet's last column"));
        column_ = column;
        const XlsxCellType type = XlsxCellTypeOf(attributes.value(QLatin1String("t")));
        QString value;
        QString inlineText;
        bool hasInline = false;
        while (xml_.Next() && !xml_.EndOf(u"c")) {
            if (!xml_.xml.isStartElement())
                continue;
            if (xml_.xml.name() == u"v") {
                value = xml_.ElementText();
            } else if (xml_.xml.name() == u"is") {
                inlineText = XlsxRichText(xml_);
                hasInline = true;
            } else {
                xml_.Skip();
            }
        }
        sheet_.Put(row, column, TextOf(type, value, hasInline, inlineText));
    }

    QString TextOf(XlsxCellType type, const QString &value, bool hasInline, const QString &inlineText) const
    {
        switch (type) {
        case XlsxCellType::Number:
            return value.isEmpty() ? QString() : XlsxNumberText(value);
        case XlsxCellType::Shared: {
            if (value.trimmed().isEmpty())
                return {};
            bool ok = false;
            const qulonglong index = value.trimmed().toULongLong(&ok);
            if (!ok || index >= strings_.size())
                xml_.Damaged(QStringLiteral("shared string ") + value.trimmed() +
                             QStringLiteral(" is not in the workbook's %1 strings").arg(strings_.size()));
            return strings_[size_t(index)];
        }
        case XlsxCellType::Text:
            return hasInline ? inlineText : XlsxUnescaped(value);
        case XlsxCellType::Boolean: {
            const QString flag = value.trimmed();
            if (flag == QLatin1String("1") || flag.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                return QStringLiteral("TRUE");
            if (flag == QLatin1String("0") || flag.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                return QStringLiteral("FALSE");
            return value;
        }
        case XlsxCellType::AsWritten:
            break;
        }
        return value;
    }

    XlsxPart xml_;
    const std::vector<QString> &strings_;
    Spreadsheet::SheetData &sheet_;
    int row_ = 0;
    int column_ = 0;
};

} // namespace

SpreadsheetWorkbook SpreadsheetWorkbook::ReadXlsx(const QByteArray &bytes, const QString &name)
{
    const XlsxPackage package(bytes, name);
    const QString mainPart = XlsxMainPart(package);
    const std::vector<XlsxSheetEntry> entries = XlsxSheetList(package, mainPart);
    const std::vector<XlsxRelationship> relationships = XlsxRelationshipsOf(package, mainPart);

    QString stringsPart;
    for (const XlsxRelationship &relationship : relationships)
        if (relationship.type.endsWith(QLatin1String("/sharedStrings")))
            stringsPart = relationship.target;
    if (stringsPart.isEmpty() && package.Has(XlsxFolderOf(mainPart) + QStringLiteral("sharedStrings.xml")))
        stringsPart = XlsxFolderOf(mainPart) + QStringLiteral("sharedStrings.xml");
    const std::vector<QString> strings =
        stringsPart.isEmpty() ? std::vector<QString>() : XlsxSharedStrings(package, stringsPart);

    auto data = std::make_shared<Spreadsheet::WorkbookData>();
    data->sheets.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        Spreadsheet::SheetData &sheet = data->sheets[i];
        sheet.name = entries[i].name;
        QString target;
        for (const XlsxRelationship &relationship : relationships)
            if (relationship.id == entries[i].relationshipId)
                target = relationship.target;
        if (target.isEmpty() || !package.Has(target))
            Spreadsheet::Refuse(name, QStringLiteral("the workbook's sheet \"") + sheet.name +
                                          QStringLiteral("\" is missing from the file."));
        XlsxSheetReader(package, target, strings, sheet).Read();
    }
    return SpreadsheetWorkbook(std::move(data));
}
