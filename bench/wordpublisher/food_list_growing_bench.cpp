// Speed of fitting a food list table to its grid. Target: growing a recipe's
// table of Food, Quantity and Note from 1 to 200 data rows under 200 ms: the
// rows copied from the last one, their 600 values renamed and given their
// texts, and the table formatted, on a package in memory.
#include "tests/wordpublisher/FieldValueFakes.h"
#include "tests/wordpublisher/PublishedFileFixture.h"

#include "wordpublisher/FoodListTables.h"

#include "docx/DocxTables.h"

#include <benchmark/benchmark.h>

namespace {

using namespace WordPublisher;

void BM_GrowAFoodListTableFromOneTo200Rows(benchmark::State &state)
{
    FieldValueFakes::FakeSource source;
    source.nutrients = FieldValueFakes::SoupNutrients();
    source.items.widths[9] = 0;
    source.items.widths[15] = 0;
    source.items.rows.append(FieldValueFakes::FoodRow({}, {}, {}, QStringLiteral("Pumpkin"), QStringLiteral("800 g")));
    DocumentVariableMap variables;
    FieldValueTable values;
    BuildFieldValues(source, variables, values);
    Docx::DocxPackage start = PublishedFile::Read(
        PublishedFile::Package(PublishedFile::Paragraph(PublishedFile::TextRun(QStringLiteral("Ingredients")))));
    {
        WorkingDocument document{start, values, false};
        Docx::TextPosition caret = start.Body().End();
        FoodListTables(document, source.items).InsertFoodListTable(caret, false);
    }
    const QByteArray oneRow = start.Bytes();
    for (int i = 2; i <= 200; ++i)
        source.items.rows.append(FieldValueFakes::FoodRow({}, {}, {}, QStringLiteral("Food %1").arg(i), QStringLiteral("100 g")));
    BuildFieldValues(source, variables, values);
    for (auto _ : state) {
        state.PauseTiming();
        Docx::DocxPackage package = PublishedFile::Read(oneRow);
        state.ResumeTiming();
        WorkingDocument document{package, values, false};
        FoodListTables(document, source.items).UpdateFoodLists();
        state.PauseTiming();
        if (package.Body().Tables()[0].firstParagraphs.size() != 201)
            state.SkipWithError("the table did not grow to 200 data rows");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GrowAFoodListTableFromOneTo200Rows)->Unit(benchmark::kMillisecond);

} // namespace
