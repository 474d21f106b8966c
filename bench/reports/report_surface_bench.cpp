// How fast the print surface builds and writes a long report: forty pages of
// analysis-like tables (a caption row and five columns, figures bold on every
// fifth row) built from their format and body texts, the kept pages written as
// a PDF, and one text-width measure rounded to whole twips as the report code
// takes it for its column widths.
#include "reports/surface/PrintSurface.h"
#include "reports/surface/SurfaceWriters.h"
#include "OffscreenBenchMain.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString Format = QStringLiteral("<~3400|>~1200|>~1200|>~1200|>~1200;");
const QString Caption = QStringLiteral("Nutrient|Per serve|Per 100 g|RDI|RDI (%)");

// One table of forty rows: the texts the report code hands to the surface.
QString TableBody(int table)
{
    QString body;
    for (int r = 1; r <= 40; ++r) {
        const QString name = QStringLiteral("Nutrient %1.%2, total").arg(table).arg(r);
        const QString value = QString::number(r * 12.5 + table, 'f', 1);
        if (r % 5 == 0)
            body += QStringLiteral("{\\b %1}|{\\b %2 g}|{\\b %3 g}|{\\b 50}|{\\b %4%};").arg(name, value, value).arg(r * 2);
        else
            body += QStringLiteral("%1|%2 g|%3 g|50|%4%;").arg(name, value, value).arg(r * 2);
    }
    return body;
}

struct Report {
    std::vector<QString> bodies;
};

// As many tables, each under a heading, as make forty pages.
const Report &FortyPages()
{
    static const Report report = [] {
        Report r;
        PrintSurface surface;
        surface.setTableBorder(7);
        surface.StartDoc();
        for (int t = 0; surface.PageCount() < 40 || surface.CurrentY() < surface.PageHeight() / 2; ++t) {
            r.bodies.push_back(TableBody(t));
            surface.setParagraph(QStringLiteral("Table %1").arg(t));
            surface.AddTable(Format, Caption, r.bodies.back(), QColor(240, 140, 240));
            if (surface.PageCount() > 40) {
                r.bodies.pop_back();
                break;
            }
        }
        return r;
    }();
    return report;
}

void Build(PrintSurface &surface, const Report &report)
{
    surface.setTableBorder(7);
    surface.StartDoc();
    surface.setFooter(QStringLiteral("Lunch|05-Mar-09| Page %d"));
    for (size_t t = 0; t < report.bodies.size(); ++t) {
        surface.setParagraph(QStringLiteral("Table %1").arg(t));
        surface.AddTable(Format, Caption, report.bodies[t], QColor(240, 140, 240));
    }
    surface.EndDoc();
}

void BM_BuildFortyPagesOfTables(benchmark::State &state)
{
    const Report &report = FortyPages();
    PrintSurface surface;
    for (auto _ : state) {
        Build(surface, report);
        benchmark::DoNotOptimize(surface.PageCount());
    }
    state.counters["pages"] = surface.PageCount();
    state.counters["tables"] = double(report.bodies.size());
}
BENCHMARK(BM_BuildFortyPagesOfTables)->Unit(benchmark::kMillisecond);

void BM_WriteFortyPagesAsPdf(benchmark::State &state)
{
    PrintSurface surface;
    Build(surface, FortyPages());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        QString failure;
        if (!ReportSurface::WritePDFFile(path, surface.Pages(), QStringLiteral("Lunch"), &failure))
            state.SkipWithError(failure.toUtf8().constData());
    }
    state.counters["pages"] = surface.PageCount();
}
BENCHMARK(BM_WriteFortyPagesAsPdf)->Unit(benchmark::kMillisecond);

void BM_TextWidthOf(benchmark::State &state)
{
    PrintSurface surface;
    surface.setFontName(QStringLiteral("Arial"));
    surface.setFontSize(10);
    const QStringList texts = {QStringLiteral("Energy, including dietary fibre"), QStringLiteral("Protein"),
                               QStringLiteral("Fat, total"), QStringLiteral("- saturated"),
                               QStringLiteral("Carbohydrate"), QStringLiteral("- sugars"), QStringLiteral("Sodium"),
                               QStringLiteral("1234.5 kJ")};
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RoundTwips(surface.TextWidth(texts.at(i))));
        i = (i + 1) % texts.size();
    }
}
BENCHMARK(BM_TextWidthOf)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return RunBenchmarksOffscreen(argc, argv); }
