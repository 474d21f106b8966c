// Small published files built by code: a package zipped with libzip from a
// body written as WordprocessingML (paragraphs, runs, plain-text content
// controls, simple and complex fields, a subdocument), with custom properties,
// as a document or a template; and an editor faked for the update.
#pragma once

#include "wordpublisher/DocumentUpdate.h"
#include "wordpublisher/FieldNames.h"
#include "wordpublisher/PublishedMarks.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "tests/support/ZipBytes.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace PublishedFile {

inline QString Escaped(const QString &text)
{
    QString t = text;
    t.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
    return t;
}

inline QString TextRun(const QString &text)
{
    return QStringLiteral("<w:r><w:t xml:space=\"preserve\">%1</w:t></w:r>").arg(Escaped(text));
}
inline QString Paragraph(const QString &inner)
{
    return QStringLiteral("<w:p>%1</w:p>").arg(inner);
}
// A plain-text control in a paragraph.
inline QString Control(const QString &tag, const QString &text, int id)
{
    return QStringLiteral("<w:sdt><w:sdtPr><w:tag w:val=\"%1\"/><w:id w:val=\"%2\"/><w:text/></w:sdtPr>"
                          "<w:sdtContent>%3</w:sdtContent></w:sdt>")
        .arg(Escaped(tag))
        .arg(id)
        .arg(TextRun(text));
}
inline QString SimpleField(const QString &code, const QString &result)
{
    return QStringLiteral("<w:fldSimple w:instr=\"%1\">%2</w:fldSimple>").arg(Escaped(code), TextRun(result));
}
inline QString ComplexField(const QString &code, const QString &result)
{
    return QStringLiteral("<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
                          "<w:r><w:instrText xml:space=\"preserve\">%1</w:instrText></w:r>"
                          "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>%2"
                          "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>")
        .arg(Escaped(code), TextRun(result));
}
inline QString SubDocument()
{
    return QStringLiteral("<w:subDoc r:id=\"rIdSub1\"/>");
}

// The parts zipped in their order.
using TestZip::Zip;

// A package whose body is the paragraphs given, with those custom properties.
inline QByteArray Package(const QString &body, const std::vector<std::pair<QString, QString>> &properties = {},
                          bool isTemplate = false)
{
    const QString mainType = isTemplate
        ? QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml")
        : QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    QString types = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/word/document.xml\" ContentType=\"%1\"/>")
                        .arg(mainType);
    QString rels = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>");
    std::vector<std::pair<QString, QByteArray>> parts;
    if (!properties.empty()) {
        types += QStringLiteral("<Override PartName=\"/docProps/custom.xml\" "
                                "ContentType=\"application/vnd.openxmlformats-officedocument.custom-properties+xml\"/>");
        rels += QStringLiteral("<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/custom-properties\" Target=\"docProps/custom.xml\"/>");
        QString custom = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
            "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/custom-properties\" "
            "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">");
        int pid = 2;
        for (const auto &[name, value] : properties)
            custom += QStringLiteral("<property fmtid=\"{D5CDD505-2E9C-101B-9397-08002B2CF9AE}\" pid=\"%1\" name=\"%2\">"
                                     "<vt:lpwstr>%3</vt:lpwstr></property>")
                          .arg(pid++)
                          .arg(Escaped(name), Escaped(value));
        custom += QStringLiteral("</Properties>");
        parts.emplace_back(QStringLiteral("docProps/custom.xml"), custom.toUtf8());
    }
    types += QStringLiteral("</Types>");
    rels += QStringLiteral("</Relationships>");
    const QString document = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<w:body>%1<w:sectPr/></w:body></w:document>")
                                 .arg(body);
    parts.insert(parts.begin(), {QStringLiteral("word/document.xml"), document.toUtf8()});
    parts.insert(parts.begin(), {QStringLiteral("_rels/.rels"), rels.toUtf8()});
    parts.insert(parts.begin(), {QStringLiteral("[Content_Types].xml"), types.toUtf8()});
    return Zip(parts);
}

inline Docx::DocxPackage Read(const QByteArray &bytes)
{
    Docx::DocxPackage package;
    QString failure;
    package.ReadBytes(bytes, &failure);
    return package;
}

// The file as the publisher works on it: its bookmarks and REF fields read
// as the value and reference controls (ReadPublishedMarks).
inline Docx::DocxPackage ReadPublished(const QByteArray &bytes)
{
    Docx::DocxPackage package = Read(bytes);
    WordPublisher::ReadPublishedMarks(package);
    return package;
}

inline bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
inline QByteArray ReadFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The (tag, text) of every control in document order.
inline std::vector<std::pair<QString, QString>> Controls(const Docx::DocxPackage &package)
{
    std::vector<std::pair<QString, QString>> controls;
    for (const Docx::ContentControl &control : package.Body().Controls())
        controls.emplace_back(control.tag, control.text);
    return controls;
}

// The text between a bookmark's two ends where they lie in one paragraph.
inline QString BookmarkText(const Docx::DocxPackage &package, const QString &name)
{
    const std::vector<Docx::ParagraphText> paragraphs = package.Body().Paragraphs();
    for (const Docx::Bookmark &b : package.Body().Bookmarks())
        if (b.name == name && b.start.paragraph == b.end.paragraph)
            return paragraphs.at(size_t(b.start.paragraph)).text.mid(b.start.offset, b.end.offset - b.start.offset);
    return QStringLiteral("<no bookmark %1 in one paragraph>").arg(name);
}

// Every field's code, in document order.
inline QStringList FieldCodes(const Docx::DocxPackage &package)
{
    QStringList codes;
    for (const Docx::Field &f : package.Body().Fields())
        codes << f.code;
    return codes;
}

// A message box's text with its line breaks and wraps as blanks, to compare
// with the text a message was given.
inline QString Flat(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
    while (text.contains(QStringLiteral("  ")))
        text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return text.trimmed();
}
inline QStringList ShownMessages()
{
    QStringList shown;
    for (const GlobalX::ComposedMessage &box : GlobalX::RecordedMessages())
        shown << Flat(box.text);
    return shown;
}

// The editor the update is bound to: a program document with its values, a
// main window that opens another document when asked (or declines).
class FakeEditor : public WordPublisher::BoundEditor {
public:
    int32_t id = 42;
    bool unsaved = false;
    QString name = QStringLiteral("Pumpkin soup");
    QString userId;
    std::map<QString, QString> values;    // the table BuildValues fills
    QString failure;                      // BuildValues raises this when not empty
    WordPublisher::FieldValueSource *source = nullptr; // else the real build over it
    std::map<int32_t, QString> openable;  // what the main window can open: id, name
    bool menuvo = false;
    WordPublisher::TableProgress *tablesProgress = nullptr; // where the food list tables report
    WordPublisher::GraphProgress *chartsProgress = nullptr;
    std::vector<std::pair<int16_t, int32_t>> raised;
    int builds = 0;

    int32_t docid() override { return id; }
    bool isnew() override { return unsaved; }
    QString DocName() override { return name; }
    QString UserID() override { return userId; }
    bool IsMenuvo() override { return menuvo; }
    WordPublisher::FieldValueSource *ValueSource() override { return source; }
    WordPublisher::TableProgress &TablesProgress() override
    {
        return tablesProgress ? *tablesProgress : WordPublisher::NoTableProgress();
    }
    WordPublisher::GraphProgress *ChartsProgress() override { return chartsProgress; }
    void RaiseWord97PublisherChange(int16_t status, int32_t value) override
    {
        raised.emplace_back(status, value);
        if (status == 2 && openable.count(value)) {
            id = value;
            name = openable[value];
            unsaved = false;
        }
    }
    void BuildValues(WordPublisher::DocumentVariableStore &document, WordPublisher::FieldValueTable &table) override
    {
        ++builds;
        if (source) {
            WordPublisher::BuildFieldValues(*source, document, table);
            return;
        }
        table.Clear();
        if (!failure.isEmpty())
            throw CxError(CxErr::InvalidProcedureCall, failure);
        table.SetFieldValue(QStringLiteral("DOCNAME"), name);
        for (const auto &[key, value] : values)
            table.SetFieldValue(key, value);
        document.SetDocVariable(WordPublisher::DocIdVariable, QString::number(id));
        document.SetDocVariable(WordPublisher::DocNameVariable, name);
        document.SetDocVariable(WordPublisher::IsDietVariable, QStringLiteral("False"));
        document.SetDocVariable(WordPublisher::IsUpdatedVariable, QStringLiteral("True"));
    }
};

// The identifying variables of a file published from the editor's document
// "Pumpkin soup" (id 42) and updated.
inline std::vector<std::pair<QString, QString>> PublishedVariables()
{
    return {{QStringLiteral("DOCID"), QStringLiteral("42")},
            {QStringLiteral("DOCNAME"), QStringLiteral("Pumpkin soup")},
            {QStringLiteral("ISDIET"), QStringLiteral("False")},
            {QStringLiteral("ISUPDATED"), QStringLiteral("True")}};
}

// "Pumpkin soup.docx" in a folder of its own, the editor of its program
// document with a serve weight of 250 and the note "Serve hot", and the table
// an update fills.
struct PublishedFileTest : ::testing::Test {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Pumpkin soup.docx"));
    FakeEditor editor;
    WordPublisher::FieldValueTable values;

    PublishedFileTest()
    {
        editor.values = {{QStringLiteral("SERVEWT"), QStringLiteral("250")}, {QStringLiteral("NOTES"), QStringLiteral("Serve hot")}};
        GlobalX::ClearRecordedMessages();
    }
};

} // namespace PublishedFile
