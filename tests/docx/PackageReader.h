// Reading a zipped package back the way another program would: its entries by
// name (libzip), whether each parses as XML, and the texts of its elements
// (QXmlStreamReader), so tests look at what the file holds, not how it was made.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <map>
#include <vector>
#include <zip.h>

namespace PackageReader {

// Every entry of the zip by name; empty when the bytes are not a zip.
inline std::map<QString, QByteArray> Entries(const QByteArray &bytes)
{
    std::map<QString, QByteArray> entries;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t *archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        if (source)
            zip_source_free(source);
        return entries;
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) < 0)
            continue;
        zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (!file)
            continue;
        QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
        const zip_int64_t read = zip_fread(file, data.data(), stat.size);
        zip_fclose(file);
        if (read == zip_int64_t(stat.size))
            entries[QString::fromUtf8(stat.name)] = data;
    }
    zip_close(archive); // frees the source too
    return entries;
}

inline std::map<QString, QByteArray> EntriesOfFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? Entries(file.readAll()) : std::map<QString, QByteArray>{};
}

// "" when the whole text parses as XML, else the reader's complaint.
inline QString XMLError(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() + QStringLiteral(" at line ") + QString::number(reader.lineNumber())
                             : QString();
}

// The text of every element with this qualified name ("w:t"), in order.
inline QStringList Texts(const QByteArray &xml, const QString &qualifiedName)
{
    QStringList texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.qualifiedName() == qualifiedName)
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return texts;
}

// A Word document's runs as a reader sees them, and its tables' cells.
struct WordRun {
    QString text; // line breaks as "\n", tabs as "\t"
    bool bold = false;
    bool italic = false;
};
struct WordBody {
    std::vector<std::vector<WordRun>> paragraphs; // outside tables, in order
    std::vector<std::vector<QStringList>> tables; // table, row, cell texts
    std::vector<std::vector<std::vector<bool>>> boldCells; // every run of the cell bold
};

inline WordBody ReadWordBody(const QByteArray &xml)
{
    WordBody body;
    QXmlStreamReader reader(xml);
    int tableDepth = 0;
    std::vector<WordRun> paragraph;
    WordRun run;
    bool inRunProperties = false;
    QString cell;
    bool cellBold = true, cellHasRun = false;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        const QStringView name = reader.qualifiedName();
        if (token == QXmlStreamReader::StartElement) {
            if (name == u"w:tbl") {
                if (++tableDepth == 1) {
                    body.tables.emplace_back();
                    body.boldCells.emplace_back();
                }
            } else if (name == u"w:tr" && tableDepth == 1) {
                body.tables.back().emplace_back();
                body.boldCells.back().emplace_back();
            } else if (name == u"w:tc" && tableDepth == 1) {
                cell.clear();
                cellBold = true;
                cellHasRun = false;
            } else if (name == u"w:p") {
                paragraph.clear();
            } else if (name == u"w:r") {
                run = WordRun{};
            } else if (name == u"w:rPr") {
                inRunProperties = true;
            } else if (inRunProperties && name == u"w:b") {
                const auto value = reader.attributes().value(QStringLiteral("w:val"));
                run.bold = value.isEmpty() || value == u"1" || value == u"true";
            } else if (inRunProperties && name == u"w:i") {
                const auto value = reader.attributes().value(QStringLiteral("w:val"));
                run.italic = value.isEmpty() || value == u"1" || value == u"true";
            } else if (name == u"w:t") {
                run.text += reader.readElementText();
            } else if (name == u"w:br") {
                run.text += QLatin1Char('\n');
            } else if (name == u"w:tab") {
                run.text += QLatin1Char('\t');
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (name == u"w:tbl") {
                --tableDepth;
            } else if (name == u"w:rPr") {
                inRunProperties = false;
            } else if (name == u"w:r") {
                paragraph.push_back(run);
                if (tableDepth > 0 && !run.text.isEmpty()) {
                    cell += run.text;
                    cellBold = cellBold && run.bold;
                    cellHasRun = true;
                }
            } else if (name == u"w:p" && tableDepth == 0) {
                body.paragraphs.push_back(paragraph);
            } else if (name == u"w:tc" && tableDepth == 1) {
                body.tables.back().back() << cell;
                body.boldCells.back().back().push_back(cellHasRun && cellBold);
            }
        }
    }
    return body;
}

// The value of attribute on every element with this qualified name.
inline QStringList Attributes(const QByteArray &xml, const QString &qualifiedName, const QString &attribute)
{
    QStringList values;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.qualifiedName() == qualifiedName)
            values << reader.attributes().value(attribute).toString();
    }
    return values;
}

} // namespace PackageReader
