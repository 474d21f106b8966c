// What the spreadsheet tests share: packages zipped by hand from the parts a
// test names (so a case can hold what no writer would write), a workbook of
// sheets built from their <sheetData> and shared strings, a package's parts
// read back, and a check that a read was refused with the reader's error.
#pragma once

#include "../PrintQString.h"
#include "common/CxError.h"
#include "common/spreadsheet/SpreadsheetWorkbook.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>
#include <zip.h>

namespace SpreadsheetTest {

using Parts = std::vector<std::pair<QString, QByteArray>>;

// The parts zipped in the order given (deflated, as a spreadsheet writes them).
inline QByteArray Zip(const Parts &parts)
{
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_source_keep(buffer);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
    for (const auto &[name, bytes] : parts) {
        zip_source_t *source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    }
    QByteArray out;
    if (zip_close(archive) == 0) {
        zip_stat_t stat;
        if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
            out.resize(qsizetype(stat.size));
            zip_source_read(buffer, out.data(), stat.size);
            zip_source_close(buffer);
        }
    } else {
        zip_discard(archive);
    }
    zip_source_free(buffer);
    return out;
}

// Every part of a package by name; empty when the bytes are not a zip.
inline std::map<QString, QByteArray> Unzip(const QByteArray &bytes)
{
    std::map<QString, QByteArray> parts;
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, nullptr);
    zip_t *archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!archive) {
        if (source)
            zip_source_free(source);
        return parts;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_file_t *file = zip_stat_index(archive, zip_uint64_t(i), 0, &stat) == 0
                               ? zip_fopen_index(archive, zip_uint64_t(i), 0)
                               : nullptr;
        if (!file)
            continue;
        QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
        if (zip_fread(file, data.data(), stat.size) == zip_int64_t(stat.size))
            parts[QString::fromUtf8(stat.name)] = data;
        zip_fclose(file);
    }
    zip_close(archive);
    return parts;
}

constexpr const char *MainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char *RelationshipNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char *PackageRelationshipNamespace = "http://schemas.openxmlformats.org/package/2006/relationships";

struct CraftedSheet {
    QString name;
    QByteArray sheetData; // what stands inside <sheetData>
};

inline QByteArray WorksheetXml(const QByteArray &sheetData)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"") +
           MainNamespace + "\" xmlns:r=\"" + RelationshipNamespace + "\"><dimension ref=\"A1\"/><sheetData>" +
           sheetData + "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" "
                       "header=\"0.3\" footer=\"0.3\"/></worksheet>";
}

inline QByteArray SharedStringsXml(const QByteArray &items)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<sst xmlns=\"") + MainNamespace +
           "\">" + items + "</sst>";
}

// The parts of a workbook of these sheets, listed in this order, with the
// shared strings given as their <si> items (no part when there are none).
// Sheet i lives in xl/worksheets/sheet<i>.xml under relationship rId<i>.
inline Parts WorkbookParts(const std::vector<CraftedSheet> &sheets, const QByteArray &sharedStringItems = {})
{
    QByteArray list;
    QByteArray relationships;
    Parts sheetParts;
    for (size_t i = 0; i < sheets.size(); ++i) {
        const QByteArray n = QByteArray::number(qulonglong(i + 1));
        list += "<sheet name=\"" + sheets[i].name.toUtf8() + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        relationships += "<Relationship Id=\"rId" + n +
                         "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                         "Target=\"worksheets/sheet" + n + ".xml\"/>";
        sheetParts.push_back({QStringLiteral("xl/worksheets/sheet") + QString::fromLatin1(n) + QStringLiteral(".xml"),
                              WorksheetXml(sheets[i].sheetData)});
    }
    if (!sharedStringItems.isEmpty())
        relationships += "<Relationship Id=\"rIdS\" "
                         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
                         "Target=\"sharedStrings.xml\"/>";
    Parts parts{
        {QStringLiteral("[Content_Types].xml"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"xml\" "
         "ContentType=\"application/xml\"/></Types>"},
        {QStringLiteral("_rels/.rels"),
         QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"") + PackageRelationshipNamespace +
             "\"><Relationship Id=\"rId1\" "
             "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
             "Target=\"xl/workbook.xml\"/></Relationships>"},
        {QStringLiteral("xl/workbook.xml"),
         QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"") + MainNamespace + "\" xmlns:r=\"" +
             RelationshipNamespace + "\"><sheets>" + list + "</sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"") + PackageRelationshipNamespace +
             "\">" + relationships + "</Relationships>"},
    };
    if (!sharedStringItems.isEmpty())
        parts.push_back({QStringLiteral("xl/sharedStrings.xml"), SharedStringsXml(sharedStringItems)});
    parts.insert(parts.end(), sheetParts.begin(), sheetParts.end());
    return parts;
}

inline QByteArray Workbook(const std::vector<CraftedSheet> &sheets, const QByteArray &sharedStringItems = {})
{
    return Zip(WorkbookParts(sheets, sharedStringItems));
}

// The parts with one replaced (or added when the package lacks it); a null
// replacement removes the part.
inline Parts WithPart(Parts parts, const QString &name, const QByteArray &bytes)
{
    for (auto it = parts.begin(); it != parts.end(); ++it) {
        if (it->first == name) {
            if (bytes.isNull())
                parts.erase(it);
            else
                it->second = bytes;
            return parts;
        }
    }
    if (!bytes.isNull())
        parts.push_back({name, bytes});
    return parts;
}

// The description of the reader's refusal, or a failure when it read the
// bytes or refused them otherwise.
inline QString RefusalOf(const QByteArray &bytes, const QString &name = QStringLiteral("Foods.xlsx"))
{
    try {
        SpreadsheetWorkbook::ReadXlsx(bytes, name);
    } catch (const CxError &error) {
        EXPECT_EQ(error.Number(), SpreadsheetWorkbook::ReadErrorNumber);
        EXPECT_EQ(error.Source(), SpreadsheetWorkbook::ReadErrorSource());
        EXPECT_TRUE(error.Description().startsWith(QStringLiteral("Cannot read ") + name + QStringLiteral(": ")))
            << error.Description().toStdString();
        return error.Description();
    }
    ADD_FAILURE() << "the workbook was read";
    return {};
}

} // namespace SpreadsheetTest
