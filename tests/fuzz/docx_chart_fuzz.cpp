// libFuzzer target for the charts of a Word package. The first byte chooses
// what the rest is: a whole zip, the main part's XML inside a sound package, or
// a chart part. Any drawing or chart part another program wrote is read or
// passed over; a chart drawn anywhere reads back as one more chart with the
// body's text as it was, and a chart part rewritten reads back as written.
#include "docx/DocxChart.h"
#include "docx/DocxDocument.h"
#include "tests/support/ZipBytes.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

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

QStringList Texts(const Docx::DocxPackage &package)
{
    QStringList texts;
    for (const auto &p : package.Body().Paragraphs())
        texts << p.text;
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    if (data[0] % 3 == 2) {
        if (const auto chart = Docx::ReadBarChart(rest)) {
            const auto again = Docx::ReadBarChart(Docx::BarChartXml(*chart));
            Check(again.has_value());
            Check(again->categories.size() == chart->categories.size());
        }
        return 0;
    }
    const QByteArray input = data[0] % 3 == 1 ? WithMainPart(rest) : rest;
    Docx::DocxPackage package;
    if (!package.ReadBytes(input))
        return 0;
    const std::vector<Docx::Drawing> before = Docx::Drawings(package);
    for (const Docx::Drawing &drawing : before)
        if (!drawing.chartPart.isEmpty())
            Docx::ReadBarChart(package.PartBytes(drawing.chartPart));
    const QStringList texts = Texts(package);

    Docx::BarChart chart;
    chart.title = QStringLiteral("EARs<&>");
    chart.categories = {QStringLiteral("Zinc"), QStringLiteral("Iron\x01")};
    chart.values = {46.0, std::nullopt};
    const Docx::TextPosition places[] = {{0, 0}, package.Body().End()};
    for (const Docx::TextPosition &at : places) {
        const QByteArray was = package.Bytes();
        QString failure;
        const QString part = Docx::InsertChart(package, at, QStringLiteral("CXGRAPH:EARs"), chart, &failure);
        if (part.isEmpty()) {
            Check(!failure.isEmpty());
            Check(package.Bytes() == was);
            continue;
        }
        Check(Texts(package) == texts);
        Docx::DocxPackage reread;
        Check(reread.ReadBytes(package.Bytes()));
        const auto read = Docx::ReadBarChart(reread.PartBytes(part));
        Check(read.has_value() && read->categories.size() == 2);
        chart.categories.removeLast();
        chart.values.pop_back();
        Check(Docx::ReplaceParts(package, {{part, Docx::BarChartXml(chart)}}));
        Check(Docx::ReadBarChart(package.PartBytes(part))->categories.size() == chart.categories.size());
        chart.categories << QStringLiteral("Iron");
        chart.values.push_back(12.0);
    }
    return 0;
}
