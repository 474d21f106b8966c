// Tables of a published file read back as another program would see them:
// the file is zipped, read again through the package reader, and its tables
// looked at cell by cell (texts, the values' tags, the cells' spans). The
// value source is the faked editor with reference values that answer Is...
#pragma once

#include "FieldValueFakes.h"
#include "PublishedFileFixture.h"

#include "wordpublisher/PublishedTables.h"

#include "tests/docx/PackageReader.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace PublishedTable {

using namespace WordPublisher;

// Reference values whose Is... tests answer from the tables they hold.
struct ReferenceValues : FieldValueFakes::FakeRDIS {
    bool IsRDI(int32_t id) override { return rdiValues.contains(id); }
    bool IsEAR(int32_t id) override { return ear.contains(id); }
    bool IsAI(int32_t id) override { return ai.contains(id); }
    bool IsUL(int32_t id) override { return ulValues.contains(id); }
};

struct Source : FieldValueFakes::FakeSource {
    ReferenceValues references;
    ::RDIS &RDIS() override { return references; }
};

// Counts what the builders tell the progress window: the texts it was given
// and the maximum it was last shown with.
struct CountingProgress : TableProgress {
    QStringList texts;
    int maximum = -1, steps = 0, closes = 0;
    int reopened = 0; // shown again while shown, which the program's window refuses
    bool shown = false;
    bool IsProgressShown() override { return shown; }
    void ShowProgress(int32_t max, const QString &text) override
    {
        reopened += shown ? 1 : 0;
        shown = true;
        maximum = max;
        if (!text.isEmpty() && (texts.isEmpty() || texts.back() != text))
            texts << text;
    }
    void SetProgressText(const QString &text) override
    {
        if (texts.isEmpty() || texts.back() != text)
            texts << text;
    }
    void StepProgress() override { ++steps; }
    void CloseProgress() override
    {
        shown = false;
        ++closes;
    }
};

// A file of two paragraphs, the caret to go at the end of the first.
inline Docx::DocxPackage TwoParagraphs(const std::vector<std::pair<QString, QString>> &properties = {})
{
    return PublishedFile::Read(PublishedFile::Package(
        PublishedFile::Paragraph(PublishedFile::TextRun(QStringLiteral("Analysis:"))) +
            PublishedFile::Paragraph(PublishedFile::TextRun(QStringLiteral("The end."))),
        properties));
}

// The file as written, read again.
inline Docx::DocxPackage Reread(const Docx::DocxPackage &package)
{
    return PublishedFile::Read(package.Bytes());
}

inline int RowCount(const Docx::DocxPackage &p, int table)
{
    return int(p.Body().Tables().at(size_t(table)).firstParagraphs.size());
}
inline int CellCount(const Docx::DocxPackage &p, int table, int row)
{
    return int(p.Body().Tables().at(size_t(table)).firstParagraphs.at(size_t(row - 1)).size());
}
inline int CellParagraph(const Docx::DocxPackage &p, int table, int row, int col)
{
    return p.Body().Tables().at(size_t(table)).firstParagraphs.at(size_t(row - 1)).at(size_t(col - 1));
}
inline QString CellTextAt(const Docx::DocxPackage &p, int table, int row, int col)
{
    return p.Body().Paragraphs().at(size_t(CellParagraph(p, table, row, col))).text;
}
inline QStringList RowTextsAt(const Docx::DocxPackage &p, int table, int row)
{
    QStringList texts;
    for (int c = 1; c <= CellCount(p, table, row); ++c)
        texts << CellTextAt(p, table, row, c);
    return texts;
}
// The tags of the controls that begin in the cell's paragraph.
inline QStringList CellTagsAt(const Docx::DocxPackage &p, int table, int row, int col)
{
    const int paragraph = CellParagraph(p, table, row, col);
    QStringList tags;
    for (const Docx::ContentControl &c : p.Body().Controls())
        if (c.start.paragraph == paragraph)
            tags << c.tag;
    return tags;
}
inline QStringList RowTagsAt(const Docx::DocxPackage &p, int table, int row)
{
    QStringList tags;
    for (int c = 1; c <= CellCount(p, table, row); ++c)
        tags << CellTagsAt(p, table, row, c).join(QLatin1Char('|'));
    return tags;
}

// Each row's cells' grid spans of the n-th table of the main part (1 where a
// cell has none).
inline std::vector<std::vector<int>> SpansAt(const Docx::DocxPackage &p, int table)
{
    std::vector<std::vector<int>> rows;
    QXmlStreamReader reader(p.PartBytes(p.MainPartName()));
    int tables = -1, depth = 0;
    bool inside = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"tbl") {
            ++depth;
            if (depth == 1 && ++tables == table)
                inside = true;
        } else if (reader.isEndElement() && reader.name() == u"tbl") {
            if (depth == 1)
                inside = false;
            --depth;
        } else if (inside && depth == 1 && reader.isStartElement()) {
            if (reader.name() == u"tr")
                rows.emplace_back();
            else if (reader.name() == u"tc")
                rows.back().push_back(1);
            else if (reader.name() == u"gridSpan")
                rows.back().back() = reader.attributes().value(QLatin1String("w:val")).toInt();
        }
    }
    return rows;
}

// Whether every XML part of the file parses.
inline bool EveryPartParses(const Docx::DocxPackage &p)
{
    for (const auto &[name, bytes] : PackageReader::Entries(p.Bytes())) {
        if (!name.endsWith(QLatin1String(".xml")) && !name.endsWith(QLatin1String(".rels")))
            continue;
        QXmlStreamReader reader(bytes);
        while (!reader.atEnd())
            reader.readNext();
        if (reader.hasError()) {
            ADD_FAILURE() << name.toStdString() << ": " << reader.errorString().toStdString() << "\n"
                          << bytes.left(400).toStdString();
            return false;
        }
    }
    return true;
}

} // namespace PublishedTable
