// Build step: the sample data the program ships. A copy of the standard
// template receives the USDA Standard Reference release through the program's
// own import steps, then is published as data source 1028 with the program's
// own publishing run; the published file is copied where the program reads
// its data sources. The program folder and data root point into the build
// tree, so nothing of the user's is read or written.
//
//   cx_make_sample_data <release> <template> <database> <data source> <program folder> <data root>
#include "calcbinding/CalcLib.h"
#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "datasources/services/DataSourceServices.h"
#include "datasources/services/Measures.h"
#include "document/calc/DocumentCalculationService.h"
#include "exchange/import/SteppedRun.h"
#include "exchange/import/UsdaAsciiRelease.h"
#include "exchange/import/UsdaStandardReferenceImport.h"
#include "exchange/publish/Publishing.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "session/StandardMeasures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int32_t kSamplePublishId = 1028;
// The food groups whose foods the release gives values for.
constexpr int32_t kSampleFolders[] = {100, 900};
const char kSampleDescription[] = "USDA National Nutrient Database for Standard Reference, Release 28";

void say(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// A build has no one to answer a box: its text goes to the log, its default is taken.
int answerBox(const GlobalX::ComposedMessage &box)
{
    say(QStringLiteral("cx_make_sample_data: ") + box.text);
    return box.DefaultResult();
}

Publishing::PublishChoices sampleChoices(DBClass &session)
{
    Publishing::PublishChoices choices;
    choices.publishId = QString::number(kSamplePublishId);
    choices.revision = QStringLiteral("1");
    // Every country: the data-source selector offers an id above 1024 in a
    // database of any country only so.
    choices.country = QStringLiteral("-1");
    auto folders = session.OpenRecordset(QStringLiteral("SELECT ID FROM Folders;"), 0);
    for (; !folders->EOF_(); folders->MoveNext()) {
        const int32_t id = folders->FValue(QStringLiteral("ID")).ToInt32();
        if (id == session.TemplatesFolderID() || id == session.DeletedItemsFolderID())
            continue;
        const bool ticked = std::find(std::begin(kSampleFolders), std::end(kSampleFolders), id) != std::end(kSampleFolders);
        choices.folders.push_back({id, ticked});
    }
    folders->CloseRS();
    for (const Publishing::NutrientLine &line : Publishing::UpdateNutrients(*session.Nutrients()))
        if (line.itemData != -1)
            choices.nutrients.push_back({line.itemData, true});
    return choices;
}

void build(const QString &releaseFolder, const QString &templatePath, const QString &databasePath,
           const QString &dataSourcePath)
{
    QFile::remove(databasePath);
    if (!QFile::copy(templatePath, databasePath))
        throw CxError(75, QStringLiteral("Unable to copy ") + templatePath + QStringLiteral(" to ") + databasePath);
    QFile(databasePath).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    DBClass session;
    session.OpenDB2(databasePath);
    if (session.iserror())
        throw CxError(3049, QStringLiteral("Unable to open ") + databasePath);

    {
        UsdaAsciiRelease release(releaseFolder);
        SteppedRun run(session, QFileInfo(releaseFolder).fileName());
        UsdaStandardReferenceImport steps(run, *release.Database());
        run.Run(steps.Steps(), {}, false);
        if (!run.Finished())
            throw CxError(5, QStringLiteral("The import of ") + releaseFolder + QStringLiteral(" did not finish."));
    }
    session.ExecuteSQL(QStringLiteral("UPDATE Properties SET Description='") + QLatin1String(kSampleDescription) +
                       QStringLiteral("';"));

    Publishing::PublishPorts ports;
    if (!Publishing::PublishNow2(session, sampleChoices(session), ports))
        throw CxError(5, QStringLiteral("The publication of ") + databasePath + QStringLiteral(" was not written."));
    session.CloseDB();

    const QString published = QFileInfo(databasePath).absolutePath() + QLatin1Char('/') +
                              QFileInfo(databasePath).completeBaseName() + QStringLiteral(".CXS");
    QDir().mkpath(QFileInfo(dataSourcePath).absolutePath());
    QFile::remove(dataSourcePath);
    if (!QFile::copy(published, dataSourcePath))
        throw CxError(75, QStringLiteral("Unable to copy ") + published + QStringLiteral(" to ") + dataSourcePath);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 7) {
        std::fprintf(stderr,
                     "usage: %s <release folder> <standard template> <sample database> <data-source file> "
                     "<program folder> <build data root>\n",
                     argv[0]);
        return 2;
    }
    const QString dataRoot = QString::fromLocal8Bit(argv[6]);
    QDir().mkpath(dataRoot);
    // The program folder is the build's own (its nutrient definitions and
    // calculation library), and every per-user folder lies under the build's
    // data root.
    GlobalX::SetProgramFolderOverride(QString::fromLocal8Bit(argv[5]));
    GlobalX::SetDataRootOverride(dataRoot);
    Win32API::SetSettingsFolders(dataRoot + QStringLiteral("/settings/user"),
                                 dataRoot + QStringLiteral("/settings/machine"));
    qputenv("TMPDIR", QFile::encodeName(dataRoot + QStringLiteral("/tmp")));
    QDir().mkpath(dataRoot + QStringLiteral("/tmp"));
    // The data-source writer sorts its indexes through the build's calculation library.
    CalcLib::SetLibraryFolder(QString::fromLocal8Bit(argv[5]));
    // The program's own name, so the data source and its settings are the program's.
    MainModule::SetProgramName(QStringLiteral("cibolux"));
    GlobalX::SetMessagePresenter(answerBox);
    InstallDataSourceServices();
    SetStandardMeasures(std::make_shared<MeasuresService>());
    InstallDocumentCalculation();
    try {
        build(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
              QString::fromLocal8Bit(argv[4]));
    } catch (const CxError &e) {
        QFile::remove(QString::fromLocal8Bit(argv[4]));
        std::fprintf(stderr, "%s: error %d: %s\n", argv[0], e.Number(), qPrintable(e.Description()));
        return 1;
    }
    return 0;
}
