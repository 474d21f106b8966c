// How fast a label's rendering is published: the flow of a food label drawn
// on the print surface (title, heading, servings, a nutrition panel of
// fourteen rows, the ingredient and allergen statements with bold keywords)
// written as a new .docx and as a new .xlsx. Each file is removed after its
// pass so every pass makes the first name.
#include "reports/surface/OfficeWriters.h"
#include "reports/surface/PrintSurface.h"
#include "OffscreenBenchMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// One label is drawn on a print surface, and its flow is then handed again and again to a writer
// that returns the path of the file it made. Publish holds the shared part: drawing, the temporary
// folder, the timed loop and the counters, while each benchmark supplies a lambda that picks the
// writer. Drawing happens before the loop, so it is not in the measured time, whereas reading the
// file size and removing the file are.
void DrawLabel(PrintSurface &surface)
{
    surface.StartDoc();
    surface.setFontName(QStringLiteral("Arial"));
    surface.setFontSize(12);
    surface.setFontBold(true);
    surface.setParagraph(QStringLiteral("Lemon Cake"));
    surface.setParagraph(QStringLiteral("NUTRITION INFORMATION"));
    surface.setFontBold(false);
    surface.setFontSize(8);
    surface.setParagraph(QStringLiteral("Servings per package: 8"));
    surface.setParagraph(QStringLiteral("Serving size: 50 g"));
    QString body;
    const QStringList rows = {QStringLiteral("Energy"), QStringLiteral("Protein"), QStringLiteral("Fat, total"),
                              QStringLiteral("- saturated"), QStringLiteral("- trans"), QStringLiteral("- polyunsaturated"),
                              QStringLiteral("- monounsaturated"), QStringLiteral("Cholesterol"),
                              QStringLiteral("Carbohydrate"), QStringLiteral("- sugars"), QStringLiteral("Dietary fibre"),
                              QStringLiteral("Sodium"), QStringLiteral("Potassium"), QStringLiteral("Calcium")};
    // Cells are split by | and rows by ;. The figures grow with the row, the second being twice
    // the first: Protein, r = 1, gives 1.9 g and 3.8 g, and Calcium, r = 13, gives 19.9 g and 39.8
    // g.
    for (qsizetype r = 0; r < rows.size(); ++r)
        body += QStringLiteral("%1|%2 g|%3 g;").arg(rows[r]).arg(r * 1.5 + 0.4, 0, 'f', 1).arg(r * 3.0 + 0.8, 0, 'f', 1);
    surface.setTableBorder(7);
    surface.AddTable(QStringLiteral("<2400|>1200|>1200"), QStringLiteral("|Quantity per serving|Quantity per 100 g"), body);
    surface.setParagraph(QStringLiteral("Ingredients: Flour (wheat), sugar, butter (milk), eggs, lemon juice (8%), "
                                        "raising agents (450, 500), salt."));
    surface.setFontBold(true);
    surface.setParagraph(QStringLiteral("Contains: wheat, milk, egg."));
    surface.setFontBold(false);
    surface.setParagraph(QStringLiteral("19-Dec-26 Cibolux"));
    surface.EndDoc();
}

// Write takes the folder, the flow, the font and a place for the failure, and returns the new
// file's path. An empty path means failure, with the reason in failure.description.
template <typename Write>
void Publish(benchmark::State &state, Write write)
{
    PrintSurface surface;
    DrawLabel(surface);
    QTemporaryDir folder;
    const ReportSurface::FontSpec font{QStringLiteral("Arial"), 8};
    qint64 bytes = 0;
    for (auto _ : state) {
        Docx::FileFailure failure;
        const QString path = write(folder.path(), surface.Flow(), font, &failure);
        if (path.isEmpty()) {
            // SkipWithError does not leave the loop by itself, hence the break.
            state.SkipWithError(failure.description.toUtf8().constData());
            break;
        }
        // The size has to be read before the file is removed; the counter ends up with that of the
        // last pass.
        bytes = QFile(path).size();
        QFile::remove(path);
    }
    state.counters["blocks"] = double(surface.Flow().size());
    state.counters["bytes"] = double(bytes);
}

void BM_PublishLabelAsDocx(benchmark::State &state)
{
    Publish(state, [](const QString &folder, const auto &flow, const auto &font, Docx::FileFailure *failure) {
        return ReportSurface::WriteNewDOCXFile(folder, QStringLiteral("Lemon Cake"), flow, font, failure);
    });
}
BENCHMARK(BM_PublishLabelAsDocx)->Unit(benchmark::kMillisecond);

void BM_PublishLabelAsXlsx(benchmark::State &state)
{
    Publish(state, [](const QString &folder, const auto &flow, const auto &font, Docx::FileFailure *failure) {
        return ReportSurface::WriteNewXLSXFile(folder, QStringLiteral("Lemon Cake"), flow, font, failure);
    });
}
BENCHMARK(BM_PublishLabelAsXlsx)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return RunBenchmarksOffscreen(argc, argv); }
