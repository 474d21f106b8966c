// Speed of updating a published file. Target: an update of a file holding 500
// named values and a reference to each under 300 ms: reading the package, the
// checks, the rewrites and references, and writing it beside and renaming it.
// Two tables take turns, differing in every value or in one (the serve weight
// changed), so each update rewrites that many values and their references.
#include "tests/wordpublisher/PublishedFileFixture.h"

#include "wordpublisher/FieldCodes.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace PublishedFile;

constexpr int kValues = 500;

QString ValueName(int i)
{
    return QStringLiteral("A_AVGDAY_%1").arg(i);
}

QByteArray PublishedWithManyValues()
{
    QString body;
    for (int i = 0; i < kValues; ++i)
        body += Paragraph(TextRun(QStringLiteral("Nutrient %1: ").arg(i)) + Control(ValueName(i), QStringLiteral("0.00"), i + 1)
                          + TextRun(QStringLiteral(" mg per day, again ")) + Control(WordPublisher::RefTag(ValueName(i)), QStringLiteral("0.00"), kValues + i + 1));
    return Package(body, {{QStringLiteral("DOCID"), QStringLiteral("42")},
                          {QStringLiteral("DOCNAME"), QStringLiteral("Pumpkin soup")},
                          {QStringLiteral("ISDIET"), QStringLiteral("True")},
                          {QStringLiteral("ISUPDATED"), QStringLiteral("True")}});
}

void BM_UpdateOf500NamedValues(benchmark::State &state)
{
    const int changed = int(state.range(0));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Diet.docx"));
    WriteFile(path, PublishedWithManyValues());
    FakeEditor editors[2];
    for (int turn = 0; turn < 2; ++turn)
        for (int i = 0; i < kValues; ++i)
            editors[turn].values[ValueName(i)] = QString::number(i * 1.25 + (i < changed ? turn + 1 : 0), 'f', 2);
    WordPublisher::FieldValueTable values;
    WordPublisher::UpdateDocument(path, editors[1], values); // the file as the second table has it
    int turn = 0;
    for (auto _ : state) {
        const WordPublisher::UpdateResult result = WordPublisher::UpdateDocument(path, editors[turn], values);
        if (result.outcome != WordPublisher::UpdateOutcome::Updated || result.rewritten.size() != changed) {
            state.SkipWithError("the update did not rewrite the values that changed");
            break;
        }
        turn = 1 - turn;
    }
}
BENCHMARK(BM_UpdateOf500NamedValues)->Arg(1)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
