// What converting the older program's database costs once its preparation
// tool has written the dump: 5,000 foods of 10 ingredients each, read from a
// dump a stand-in converter copies into place, written as documents into a
// copy of the shipped template and linked by name.
#include "BenchSandbox.h"
#include "datasources/services/DataSourceServices.h"
#include "document/DocumentStoreService.h"
#include "exchange/import/RovaniConversion.h"
#include "session/DBClass.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Times RovaniConversion on a generated text dump. writeDump makes the dump once, and a small
// shell command takes the converter's place by copying it to the file name the conversion expects.
// Each iteration converts into its own copy of the shipped template, with the copying and opening
// untimed, and afterwards counts the documents in it. main sets sandbox, makes the folder and
// installs the services first.
QString sandbox;

QString writeDump(int foods, int ingredients)
{
    const QString path = sandbox + QStringLiteral("/rovani/dump%1.txt").arg(foods);
    QByteArray out;
    // The first line is the numbers 0 to 496, with commas between them and a line end after the
    // last.
    for (int i = 0; i < 497; ++i)
        out += QByteArray::number(i) + (i + 1 < 497 ? "," : "\r\n");
    out += "\"AUS\"\r\n\"FOODS\"," + QByteArray::number(foods) + "\r\n";
    for (int f = 0; f < foods; ++f) {
        out += "\"FOOD\",\"F" + QByteArray::number(f) + "\",\"FOOD " + QByteArray::number(f) +
               "\",\"\",\"Own\",\"250\",\"ML\",\"240\",\"G\",\"4\",\"80\",\"\",\"\",\"\"\r\n";
        out += "\"Measures\",\"cup\",240,\"slice\",30,\"\",0\r\n\"Nutrients\",1,1,9\r\n";
        out += "\"Ingredients\"," + QByteArray::number(ingredients) + "\r\n";
        // Ingredients name the next foods in the list, wrapping at the end: food 0 uses 1 to 10,
        // food 4999 uses 0 to 9. With fewer ingredients than foods, none contains itself. The
        // names differ in case from the foods' own, "food 1" against "FOOD 1".
        for (int i = 0; i < ingredients; ++i)
            out += QByteArray::number(i + 1) + ",\"C\",2,\"CUPS\",\"food " + QByteArray::number((f + i + 1) % foods) +
                   "\",\"\"\r\n";
        // The leading 3 counts the pairs after it: 1 with 52.5, 2 with "tr", 3 with 1.5.
        out += "\"Nutrients\",3,1,52.5,2,\"tr\",3,1.5\r\n";
    }
    out += "\"RECIPES\",0\r\n\"PERSONS\",0\r\n";
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(out);
    return path;
}

void fiveThousandFoodsOfTenIngredients(benchmark::State &state)
{
    const QString dump = writeDump(5000, 10);
    const QString source = sandbox + QStringLiteral("/rovani/ROVANI.DB");
    // Opening for writing creates an empty file, enough here because the command below takes its
    // data from the dump.
    QFile(source).open(QIODevice::WriteOnly);
    // After -c and the command, sh takes the next argument as $0, here the dump's path. The second
    // file is made only if the copy succeeded, and the quotes keep the shell from expanding the
    // leading tildes.
    const QStringList converter{QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                QStringLiteral("cp \"$0\" '~~rv2cx.tmp' && : > '~rv.tmp'"), dump};
    int serial = 0;
    int64_t documents = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString target = sandbox + QStringLiteral("/rovani/Target%1.CXB").arg(++serial);
        QFile::copy(QStringLiteral(CX_BINARY_DIR "/Templates/Australia - Standard.CXT"), target);
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        auto session = std::make_unique<DBClass>();
        session->OpenDB2(target);
        if (session->iserror()) {
            state.SkipWithError("the target could not be opened");
            return;
        }
        state.ResumeTiming();
        RovaniConversion run(*session, {}, converter);
        const bool ok = run.ConvertDatabase(source);
        state.PauseTiming();
        if (!ok)
            state.SkipWithError("the conversion did not finish");
        // Counts every document with DocType 1 in the target, including any the template brought
        // along.
        auto rs = session->OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM Documents WHERE DocType=1"), 0);
        documents = rs->FValue(QStringLiteral("N")).ToInt32();
        rs->CloseRS();
        session->CloseDB();
        state.ResumeTiming();
    }
    state.counters["documents"] = double(documents);
}
BENCHMARK(fiveThousandFoodsOfTenIngredients)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    BenchSandbox::Enter();
    sandbox = BenchSandbox::Root().path();
    QDir().mkpath(sandbox + QStringLiteral("/rovani"));
    InstallDataSourceServices();
    InstallDocumentStore();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
