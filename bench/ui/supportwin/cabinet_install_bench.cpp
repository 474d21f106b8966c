// Installing a cabinet as the user who received it does: the cabinet extracted
// into a private temporary folder and its database copied where the save dialog
// says (the dialog answered at once), the extraction removed. The database is the
// standard template grown to 20 MB with rows of food names and figures; the data
// source is the shipped sample. Each cabinet is MSZIP-compressed, as sent.
#include "../../../tests/calclib/CabinetMaker.h"
#include "BenchSandbox.h"
#include "OffscreenBenchMain.h"

#include "calcbinding/CalcLib.h"
#include "support/CXCFileInstaller.h"
#include "support/InstallerDlg.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <sqlite3.h>

namespace {

// Two benchmarks time CXCFileInstaller::ExtractAndInstall on cabinets built in the sandbox folder
// before the timed loop starts. The first grows a database, packs it and installs it; the second
// packs the sample data source as it is shipped. Files in the sandbox keep fixed names, so a
// helper that finds its result already there returns it instead of building it again. The save
// dialog and the message presenter are replaced by functions that answer at once, so a pass
// doesn't wait for a user. Failed passes and unexpected boxes are only gathered in the loop and
// reported after it.
constexpr qint64 kDatabaseBytes = 20LL * 1024 * 1024;

// An unreadable file and an empty one both give an empty array, which the caller takes as failure.
QByteArray installBenchBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The standard template with a table of made-up rows appended until the file
// holds 20 MB.
QString installBenchDatabase()
{
    const QString path = BenchSandbox::Root().filePath(QStringLiteral("Grown.CXB"));
    // A missing file has size 0 here and falls through to the building below.
    if (QFileInfo(path).size() >= kDatabaseBytes)
        return path;
    // QFile::copy refuses to overwrite, so a shorter leftover has to go first.
    QFile::remove(path);
    if (!QFile::copy(QStringLiteral(CX_DATA_DIR "/Templates/Australia - Standard.CXT"), path))
        return {};
    // The copy takes over the template's permissions; from a read-only template SQLite could not
    // write to it.
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        return {};
    sqlite3_exec(db, "CREATE TABLE BenchRows (ID INTEGER PRIMARY KEY, Name TEXT, Figures TEXT)", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO BenchRows (Name, Figures) VALUES (?, ?)", -1, &insert, nullptr);
    // A fixed seed gives the same rows in every run, so the timings compare like with like.
    QRandomGenerator random(20250101);
    const char *words[] = {"Milk", "cheese", "cheddar", "raw", "boiled", "apple", "juice", "butter", "salted", "egg"};
    // A new QFileInfo each pass reads the size afresh, after the commit has written the batch. The
    // size is checked only between batches, so the file ends somewhat above the limit: 30 figures
    // of 5 to 7 bytes make 150 to 210 bytes a row, or about 1 MB for 5,000 rows.
    while (QFileInfo(path).size() < kDatabaseBytes) {
        // One transaction for the batch spares SQLite a commit for each row.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int row = 0; row < 5000; ++row) {
            QByteArray name;
            for (int w = 0; w < 4; ++w)
                name += QByteArray(words[random.bounded(10)]) + (w < 3 ? ", " : "");
            QByteArray figures;
            for (int f = 0; f < 30; ++f)
                figures += QByteArray::number(random.bounded(100000) / 100.0, 'f', 2) + ';';
            // SQLITE_TRANSIENT makes SQLite copy the bytes; both arrays die at the end of this
            // pass while the statement keeps its bindings.
            sqlite3_bind_text(insert, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, figures.constData(), static_cast<int>(figures.size()), SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return path;
}

QString installBenchCabinet(const QString &name, const std::string &entry, const QString &file)
{
    const QString path = BenchSandbox::Root().filePath(name);
    // Only the name is checked, so each cabinet needs a name of its own.
    if (QFileInfo::exists(path))
        return path;
    const QByteArray bytes = installBenchBytes(file);
    if (bytes.isEmpty())
        return {};
    const std::string failure =
        CabinetMaker::Write(QFile::encodeName(path).toStdString(), {{entry, bytes.toStdString(), 0}}, true);
    return failure.empty() ? path : QString();
}

void BM_InstallCabinetOf20MBDatabase(benchmark::State &state)
{
    CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_DIR));
    const QString database = installBenchDatabase();
    // A failed database becomes an empty cabinet path, so the one check below covers both steps.
    const QString cabinet =
        database.isEmpty() ? QString() : installBenchCabinet(QStringLiteral("Grown.CXC"), "Databases\\Grown.CXB", database);
    if (cabinet.isEmpty()) {
        state.SkipWithError("no cabinet of the grown database");
        return;
    }
    const QString saved = BenchSandbox::Root().filePath(QStringLiteral("Installed.CXB"));
    InstallerDlg::SetSaveDialog([saved](const InstallerDlg::SaveRequest &) { return saved; });
    bool allInstalled = true;
    for (auto _ : state) {
        QString databasePath;
        // The call stands left of && so that it runs even after a failed pass; the other way
        // round, later passes would install nothing and look fast.
        allInstalled = CXCFileInstaller::ExtractAndInstall(cabinet, databasePath) && allInstalled;
        state.PauseTiming();
        // Each pass must find the target path free, as the first one did; the removal is kept out
        // of the time.
        QFile::remove(saved);
        state.ResumeTiming();
    }
    // The replacement is taken away again so that it doesn't outlast this benchmark.
    InstallerDlg::SetSaveDialog({});
    if (!allInstalled || BenchSandbox::BoxesShown() != 0)
        state.SkipWithError("the installation did not succeed quietly");
    state.counters["cabinet MB"] = static_cast<double>(QFileInfo(cabinet).size()) / (1024.0 * 1024.0);
    state.counters["database MB"] = static_cast<double>(QFileInfo(database).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_InstallCabinetOf20MBDatabase)->Unit(benchmark::kMillisecond);

// The shipped sample data source into the common data folder, over its own
// earlier copy (the same revision replaces it).
void BM_InstallCabinetOfTheSampleDataSource(benchmark::State &state)
{
    CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_DIR));
    const QString cabinet = installBenchCabinet(QStringLiteral("Sample.CXC"), "Data\\USDA SR28.CXS",
                                                QStringLiteral(CX_DATA_DIR "/Data/USDA SR28.CXS"));
    if (cabinet.isEmpty()) {
        state.SkipWithError("no cabinet of the sample data source");
        return;
    }
    // The question "Ready to install" is answered Yes.
    GlobalX::SetMessagePresenter([](const GlobalX::ComposedMessage &box) {
        // Only the Yes/No question is expected. Any other box is counted, which fails the check
        // after the loop, but is still answered so that the run goes on.
        if (box.Buttons() != GlobalX::Msg::YesNo)
            ++BenchSandbox::BoxesShown();
        return GlobalX::Msg::ResultYes;
    });
    bool allInstalled = true;
    for (auto _ : state) {
        QString databasePath;
        allInstalled = CXCFileInstaller::ExtractAndInstall(cabinet, databasePath) && allInstalled;
    }
    if (!allInstalled || BenchSandbox::BoxesShown() != 0)
        state.SkipWithError("the installation did not succeed quietly");
    state.counters["cabinet MB"] = static_cast<double>(QFileInfo(cabinet).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_InstallCabinetOfTheSampleDataSource)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv, [] { BenchSandbox::Enter(); });
}
