// Speed of the Word package under an update: a published document of 500
// named values in 100 paragraphs, each with a reference beside it, read,
// every value and reference rewritten in one pass and the package zipped
// again; and the read alone.
#include "docx/DocxDocument.h"
#include "docx/DocxPackage.h"

#include <benchmark/benchmark.h>
#include <zip.h>

namespace {

// Measures reading a .docx held in memory, and reading it, rewriting its controls and zipping it
// again. Published composes the input once as raw XML, with Control writing each content control
// and Zip packing the parts, and hands the same bytes to both benchmarks. Each pass reads them
// into a package of its own, so no pass sees another's changes.
constexpr int kValues = 500;

QByteArray Zip(const std::vector<Docx::Document::Part> &parts)
{
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    // Closing the archive releases its hold on the source; this extra reference keeps the buffer
    // alive so that the result can be read afterwards.
    zip_source_keep(buffer);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
    // The 0 leaves the data with the caller and libzip doesn't copy it, so the parts must live
    // until zip_close, which reads them.
    for (const auto &part : parts)
        zip_file_add(archive, part.name.toUtf8().constData(),
                     zip_source_buffer(archive, part.xml.constData(), zip_uint64_t(part.xml.size()), 0), 0);
    zip_close(archive);
    zip_stat_t stat;
    // The size is known only after zip_close has written the archive.
    zip_source_stat(buffer, &stat);
    QByteArray out(qsizetype(stat.size), Qt::Uninitialized);
    zip_source_open(buffer);
    zip_source_read(buffer, out.data(), stat.size);
    zip_source_close(buffer);
    // Gives back the reference taken by zip_source_keep.
    zip_source_free(buffer);
    return out;
}

// The tag and text go into the XML unescaped, so they must hold no markup characters. The arg
// calls run one after another, so a tag must not contain a marker such as %2 either.
QString Control(const QString &tag, int id, const QString &text)
{
    return QStringLiteral("<w:sdt><w:sdtPr><w:tag w:val=\"%1\"/><w:id w:val=\"%2\"/><w:text/></w:sdtPr><w:sdtContent>"
                          "<w:r><w:rPr><w:b/></w:rPr><w:t>%3</w:t></w:r></w:sdtContent></w:sdt>")
        .arg(tag)
        .arg(id)
        .arg(text);
}

const QByteArray &Published()
{
    static const QByteArray bytes = [] {
        QString body;
        for (int p = 0; p < kValues / 5; ++p) {
            body += QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">Per serve: </w:t></w:r>");
            for (int c = 0; c < 5; ++c) {
                const int i = p * 5 + c;
                const QString name = QStringLiteral("A_AVGDAY_%1").arg(i);
                // The value gets an odd id and its reference the next even one, so no two controls
                // share an id. Paragraph 3, place 2 gives i = 17 and the ids 35 and 36; the last
                // value, i = 499, ends at 1000.
                body += Control(name, 2 * i + 1, QStringLiteral("12.3")) +
                        QStringLiteral("<w:r><w:t xml:space=\"preserve\"> g, </w:t></w:r>") +
                        Control(QStringLiteral("REF ") + name, 2 * i + 2, QStringLiteral("12.3"));
            }
            body += QStringLiteral("</w:p>");
        }
        Docx::Document start;
        start.AddParagraph(QStringLiteral("start"));
        // The small document supplies the other parts a package needs; only its main part is
        // replaced by the composed body.
        auto parts = start.Parts();
        for (auto &part : parts)
            if (part.name == QStringLiteral("word/document.xml"))
                part.xml = (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:document "
                                           "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                                           "<w:body>") +
                            body + QStringLiteral("<w:sectPr/></w:body></w:document>"))
                               .toUtf8();
        return Zip(parts);
    }();
    return bytes;
}

void BM_ReadAPublishedDocument(benchmark::State &state)
{
    for (auto _ : state) {
        Docx::DocxPackage package;
        benchmark::DoNotOptimize(package.ReadBytes(Published()));
        benchmark::DoNotOptimize(package.Body().Controls().size());
    }
}
BENCHMARK(BM_ReadAPublishedDocument)->Unit(benchmark::kMillisecond);

void BM_RewriteEveryValueAndZip(benchmark::State &state)
{
    for (auto _ : state) {
        Docx::DocxPackage package;
        package.ReadBytes(Published());
        // The ids and texts of all 1,000 controls are gathered first, so the list of controls
        // isn't walked while the texts change.
        std::vector<std::pair<int64_t, QString>> texts;
        for (const auto &control : package.Body().Controls())
            texts.emplace_back(control.id, QStringLiteral("45.6"));
        package.Body().SetControlTexts(texts);
        package.SetCustomProperty(QStringLiteral("ISUPDATED"), QStringLiteral("True"));
        benchmark::DoNotOptimize(package.Bytes().size());
    }
}
BENCHMARK(BM_RewriteEveryValueAndZip)->Unit(benchmark::kMillisecond);

} // namespace
