// libFuzzer target for the Word package reader. The first byte chooses what
// the rest is: a whole zip, or the main part's XML inside an otherwise sound
// package. Any input is refused with a reason or read; a package read comes
// out part for part as it went in, and one changed (a value placed, a field
// replaced) reads back with its values and no control id twice.
#include "docx/DocxDocument.h"
#include "docx/DocxPackage.h"
#include "tests/support/ZipBytes.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <set>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// The program's own start of a document with the main part replaced.
QByteArray WithMainPart(const QByteArray &xml)
{
    Docx::Document start;
    start.AddParagraph(QStringLiteral("start"));
    TestZip::Parts parts;
    for (const auto &part : start.Parts())
        parts.emplace_back(part.name, part.name == QStringLiteral("word/document.xml") ? xml : part.xml);
    return TestZip::Zip(parts);
}

void CheckIdsApart(const Docx::DocxBody &body)
{
    std::set<int64_t> ids;
    for (const auto &control : body.Controls())
        Check(ids.insert(control.id).second);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const QByteArray input = (data[0] & 1) ? WithMainPart(rest) : rest;

    Docx::DocxPackage package;
    QString failure;
    if (!package.ReadBytes(input, &failure)) {
        Check(!failure.isEmpty());
        Check(!package.IsRead());
        return 0;
    }
    const Docx::DocxBody &body = package.Body();
    CheckIdsApart(body);
    const auto paragraphs = body.Paragraphs();
    const auto fields = body.Fields();
    body.Bookmarks();
    body.Tables();
    for (const auto &control : body.Controls())
        body.ControlsAt(control.start);

    // Untouched, every part comes out as it went in; controls that needed an
    // id of their own are the one change reading makes.
    const QByteArray same = package.Bytes(&failure);
    Check(!same.isEmpty());
    Docx::DocxPackage again;
    Check(again.ReadBytes(same, &failure));
    Check(again.PartNames() == package.PartNames());
    Check(!again.Body().IsChanged());
    Check(again.Body().Controls().size() == body.Controls().size());
    if (!body.IsChanged())
        for (const QString &name : package.PartNames())
            Check(again.PartBytes(name) == package.PartBytes(name));

    // Changed, it reads back with its values.
    const QString value = QStringLiteral("a<&>\"\r\nb\tc") + QChar(0x01);
    const int64_t first = package.Body().InsertControl({0, 0}, QStringLiteral("DOCNAME"), value);
    const int64_t last = package.Body().InsertControl(package.Body().End(), QStringLiteral("REF DOCNAME"), value);
    package.SetCustomProperty(QStringLiteral("DOCID"), value);
    package.SetTitle(value);
    package.SetTemplate(!package.IsTemplate());
    CheckIdsApart(package.Body());
    const QByteArray changed = package.Bytes(&failure);
    Check(!changed.isEmpty());
    Docx::DocxPackage reread;
    Check(reread.ReadBytes(changed, &failure));
    CheckIdsApart(reread.Body());
    // Paragraphs between the first and the last are written as they were read.
    const auto rereadParagraphs = reread.Body().Paragraphs();
    Check(rereadParagraphs.size() == paragraphs.size());
    for (size_t i = 1; i + 1 < paragraphs.size(); ++i)
        Check(rereadParagraphs[i].text == paragraphs[i].text);
    Check(reread.CustomProperty(QStringLiteral("docid")) == QStringLiteral("a<&>\"\r\nb\tc"));
    Check(reread.Title() == QStringLiteral("a<&>\"\r\nb\tc"));
    Check(reread.IsTemplate() == package.IsTemplate());
    if (!paragraphs.empty()) {
        Check(first >= 0 && last >= 0);
        Check(reread.Body().Control(first).has_value());
        Check(reread.Body().Control(last).has_value());
        // Outside fields a value reads as it was written.
        if (fields.empty() && !input.contains("fldChar"))
            Check(reread.Body().Control(first)->text == QStringLiteral("a<&>\"\nb\tc"));
    }

    // A field replaced by a value reads back as a value.
    if (!fields.empty()) {
        Docx::DocxPackage replacing;
        Check(replacing.ReadBytes(input, &failure));
        const int64_t id =
            replacing.Body().ReplaceFieldWithControl(int(fields.size()) - 1, QStringLiteral("X"), QStringLiteral("x"));
        CheckIdsApart(replacing.Body());
        Docx::DocxPackage replaced;
        Check(replaced.ReadBytes(replacing.Bytes(), &failure));
        Check(replaced.Body().Fields().size() <= fields.size());
        if (id >= 0)
            Check(replaced.Body().Control(id).has_value());
    }
    return 0;
}
