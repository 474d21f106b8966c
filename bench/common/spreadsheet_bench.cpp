// Speed of the spreadsheet reader on the largest block the keyword import
// reads: a sheet of 2,000 rows by 37 columns of texts, every one different (so
// the shared strings are as many as the cells), written once by the writer.
// The target is under 300 ms for the read of the file and its block.
#include "common/spreadsheet/SpreadsheetWorkbook.h"
#include "common/spreadsheet/SpreadsheetWriter.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int BenchRows = 2000;
constexpr int BenchColumns = 37;

const QString &KeywordWorkbookPath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        SpreadsheetWriter writer;
        const int sheet = writer.AddSheet(QStringLiteral("Keywords"));
        for (int row = 1; row <= BenchRows; ++row)
            for (int column = 1; column <= BenchColumns; ++column)
                writer.SetText(sheet, row, column, QStringLiteral("Keyword %1 of row %2").arg(column).arg(row));
        const QString file = folder.filePath(QStringLiteral("Keywords.xlsx"));
        writer.Save(file);
        return file;
    }();
    return path;
}

} // namespace

static void OpenKeywordWorkbook(benchmark::State &state)
{
    const QString &path = KeywordWorkbookPath();
    for (auto _ : state) {
        const SpreadsheetWorkbook book = SpreadsheetWorkbook::Open(path);
        benchmark::DoNotOptimize(book.LastRow(1));
    }
}
BENCHMARK(OpenKeywordWorkbook)->Unit(benchmark::kMillisecond);

static void ReadKeywordBlock(benchmark::State &state)
{
    const QString &path = KeywordWorkbookPath();
    for (auto _ : state) {
        const SpreadsheetWorkbook book = SpreadsheetWorkbook::Open(path);
        const QList<QStringList> block = book.Block(1, BenchRows, BenchColumns);
        if (block[BenchRows - 1][BenchColumns - 1].isEmpty())
            state.SkipWithError("the last cell was not read");
        benchmark::DoNotOptimize(block);
    }
}
BENCHMARK(ReadKeywordBlock)->Unit(benchmark::kMillisecond);

static void ReadKeywordCellByCell(benchmark::State &state)
{
    const SpreadsheetWorkbook book = SpreadsheetWorkbook::Open(KeywordWorkbookPath());
    for (auto _ : state) {
        qsizetype characters = 0;
        for (int row = 1; row <= BenchRows; ++row)
            for (int column = 1; column <= BenchColumns; ++column)
                characters += book.Cell(1, row, column).size();
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(ReadKeywordCellByCell)->Unit(benchmark::kMillisecond);
