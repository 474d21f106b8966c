// Speed of reading a keyword workbook as the Data Manager's import does: the
// largest block it reads, 2,000 rows by 37 columns of texts on the first of
// three sheets (outline rows of three levels, a description, the flag, a user
// id, a food key and notes out to the last column), opened, its sheet chosen,
// its block read and every row parsed. The target is under 300 ms.
#include "common/spreadsheet/SpreadsheetWorkbook.h"
#include "common/spreadsheet/SpreadsheetWriter.h"
#include "interview/studytools/KeywordWorkbooks.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString &KeywordSheetPath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        using namespace KeywordWorkbook;
        SpreadsheetWriter writer;
        const int sheet = writer.AddSheet();
        writer.AddSheet();
        writer.AddSheet();
        for (int row = 1; row <= BlockRows; ++row) {
            QStringList cells;
            // A new group every 200 rows and a new kind every 20: the levels
            // above are left empty and carried, as in an outline sheet.
            cells << (row % 200 == 1 ? QStringLiteral("Group %1").arg(row / 200) : QString())
                  << (row % 20 == 1 ? QStringLiteral("Kind %1").arg(row / 20) : QString())
                  << QStringLiteral("Item %1").arg(row) << QStringLiteral("Description of item %1").arg(row)
                  << QStringLiteral("#") << QString() << QStringLiteral("U%1").arg(row)
                  << QStringLiteral("1028:%1").arg(1000 + row);
            while (cells.size() < BlockColumns)
                cells << QStringLiteral("Note %1 of row %2").arg(cells.size() + 1).arg(row);
            writer.SetRow(sheet, row, cells);
        }
        const QString file = folder.filePath(QStringLiteral("Keywords.xlsx"));
        writer.Save(file);
        return file;
    }();
    return path;
}

void BM_ReadAndParseKeywordSheet(benchmark::State &state)
{
    using namespace KeywordWorkbook;
    const QString &path = KeywordSheetPath();
    for (auto _ : state) {
        const SpreadsheetWorkbook workbook = SpreadsheetWorkbook::Open(path);
        const int sheet = DescriptionSheet(workbook);
        const QList<QStringList> block = workbook.Block(sheet, BlockRows, BlockColumns);
        const int lastRow = LastRow(block);
        KeywordSheetParser parser;
        qsizetype names = 0;
        for (int r = 1; r <= lastRow; ++r)
            names += parser.Parse(r, block[r - 1]).name.size();
        if (lastRow != BlockRows)
            state.SkipWithError("the block was not read whole");
        benchmark::DoNotOptimize(names);
    }
}
BENCHMARK(BM_ReadAndParseKeywordSheet)->Unit(benchmark::kMillisecond);

void BM_ParseKeywordBlock(benchmark::State &state)
{
    using namespace KeywordWorkbook;
    const SpreadsheetWorkbook workbook = SpreadsheetWorkbook::Open(KeywordSheetPath());
    const QList<QStringList> block = workbook.Block(1, BlockRows, BlockColumns);
    for (auto _ : state) {
        KeywordSheetParser parser;
        qsizetype names = 0;
        for (int r = 1; r <= BlockRows; ++r)
            names += parser.Parse(r, block[r - 1]).name.size();
        benchmark::DoNotOptimize(names);
    }
}
BENCHMARK(BM_ParseKeywordBlock)->Unit(benchmark::kMillisecond);

} // namespace
