// Speed of a start as the user meets it: the entry routine with a database of
// 1,000 documents as its argument, up to the visible main window, offscreen;
// the target is well under 300 ms. Closing the window is not timed. Settings,
// data and temporary folders sit in a throw-away folder, and any message box
// fails the run.
#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "common/widgets/FormsAndBusy.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "session/ProgramDatabaseBuilder.h"
#include "session/ProgramSchema.h"
#include "startup/MainModule.h"
#include "support/LicenceRecord.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

QTemporaryDir &sandbox()
{
    static QTemporaryDir dir;
    return dir;
}

int boxesShown = 0;

void enterSandbox()
{
    const QString root = sandbox().path();
    for (const char *sub : {"/tmp", "/program", "/program/Data", "/program/Templates"})
        QDir().mkpath(root + QString::fromLatin1(sub));
    QFile::copy(QStringLiteral(CX_DATA_DIR "/Nutrients.MDB"), root + QStringLiteral("/program/Nutrients.MDB"));
    qputenv("TMPDIR", QFile::encodeName(root + QStringLiteral("/tmp")));
    Win32API::SetSettingsFolders(root + QStringLiteral("/settings/user"), root + QStringLiteral("/settings/machine"));
    GlobalX::SetDataRootOverride(root + QStringLiteral("/data"));
    GlobalX::SetProgramFolderOverride(root + QStringLiteral("/program"));
}

QString databaseOf(int documents)
{
    const QString path = sandbox().filePath(QStringLiteral("Bench%1.CXB").arg(documents));
    if (QFile::exists(path))
        return path;
    ProgramDatabase::CreateFile(path, ProgramSchema::CurrentVersion);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    ProgramDatabase::SampleContent content;
    content.folders = 20;
    content.documents = documents;
    ProgramDatabase::AddSampleContent(*db, ProgramSchema::CurrentVersion, content);
    db->CloseDB();
    return path;
}

void BM_StartToVisibleMainWindow(benchmark::State &state)
{
    const QString path = databaseOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const MainModule::StartOutcome outcome = MainModule::Main({QStringLiteral("cibolux"), path});
        state.PauseTiming();
        QWidget *main = GlobalX::FindLoadedForm(QStringLiteral("MainWin"));
        if (!outcome.runMessageLoop || !main || !main->isVisible() || boxesShown != 0) {
            state.SkipWithError("the program did not start cleanly");
            break;
        }
        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToVisibleMainWindow)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    enterSandbox();
    MainModule::SetProgramName(QStringLiteral("cibolux"));
    MainModule::SetLicenceAgreementAccepted(true);
    GlobalX::SetMessagePresenter([](const GlobalX::ComposedMessage &box) {
        ++boxesShown;
        return box.DefaultResult();
    });
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
