// The food-table imports' dialogs: each frames the stepped import window,
// makes its importer's steps and runs them; and their installation.
#include "exchange/import/widgets/FoodTableImportDialogs.h"
#include "exchange/import/widgets/ImportRovani1DataWiz.h"
#include "exchange/import/widgets/ImportFromCiboluxDatabaseProgressDlg.h"

#include "common/FilesAndPaths.h"
#include "common/diagnostics/WER.h"
#include "data/access/MyDatabase.h"
#include "datasources/cxsdrv.h"
#include "dbcontrol/Importers.h"
#include "exchange/import/widgets/ImportCXVersion1Wiz.h"
#include "exchange/import/DataSourceFileImport.h"
#include "exchange/import/NuttabImport.h"
#include "exchange/import/PellagoImport.h"
#include "exchange/import/UsdaAsciiRelease.h"
#include "exchange/import/UsdaStandardReferenceImport.h"

namespace {

// Places and sizes in twips of each window's inside.
const StepImportLayout kUsdaLayout{QSize(4560, 2145), QRect(144, 96, 4296, 1320), QRect(240, 1560, 2856, 420),
                                   QRect(3174, 1560, 1230, 315)};
const StepImportLayout kPellagoLayout{QSize(4545, 3330), QRect(0, 0, 4296, 2136), QRect(96, 2304, 2856, 420),
                                      QRect(3120, 2304, 1230, 315), true, false};
// A twip is 1/1440 inch, so 15 of them make a pixel at 96 dots per inch: 4650 by 2865 twips come
// to 310 by 191 pixels.
const StepImportLayout kNuttabLayout{QSize(4650, 2865), QRect(144, 96, 4296, 2136), QRect(240, 2400, 2856, 420),
                                     QRect(3264, 2400, 1230, 315), false, false};
// The right edges are meant to line up: 144 + 3867 and 2781 + 1230 both end at 4011, which leaves
// 144 of the width of 4155, the same margin as on the left. A change to one width needs the others
// changed with it.
const StepImportLayout kDataSourceLayout{QSize(4155, 1635), QRect(144, 96, 3867, 840), QRect(240, 1080, 2400, 420),
                                         QRect(2781, 1080, 1230, 315)};

// The importer interface hands over a plain QObject. One that is null or not a widget gives null
// here, and the dialog is then run without an owner window.
QWidget *ownerWindow(QObject *owner)
{
    return qobject_cast<QWidget *>(owner);
}

// The source is named by its file, without folder and extension.
QString sourceName(const MyDatabase &source)
{
    return GlobalX::FileBaseName(source.name());
}

class FoodTableDialogs : public FoodTableImporters {
public:
    // Answers yes without looking at the kind, so a new FoodTableKind also needs a case in
    // NewFoodTableImportForm; otherwise a caller told that the import is available would get a
    // null form.
    bool FoodTableImportAvailable(FoodTableKind) const override { return true; }
    std::unique_ptr<FoodTableImportForm> NewFoodTableImportForm(FoodTableKind kind) override
    {
        switch (kind) {
        case FoodTableKind::USDAStandardReference:
            return std::make_unique<ImportUSDAStandardReferenceFrm>();
        case FoodTableKind::Pellago:
            return std::make_unique<ImportPellagoFrm>();
        case FoodTableKind::Nuttab:
            return std::make_unique<ImportNuttabFrm>();
        }
        // Reached just for a value outside the three cases. Leaving out a default label lets the
        // compiler warn when an enumerator has no case.
        return nullptr;
    }
    std::shared_ptr<MyDatabase> OpenUsdaTextRelease(const QString &foodDesPath) override
    {
        // Just the folder of the given path is passed on; the release is opened from that folder,
        // whatever the file itself is called.
        auto release = std::make_shared<UsdaAsciiRelease>(GlobalX::FolderOfFile(foodDesPath));
        // The database shares the release's life, so its file goes with the last reference.
        return std::shared_ptr<MyDatabase>(release, release->Database().get());
    }
};

// With the importers of other program databases.
class DataSourceDialog : public ProgramDatabaseImporters {
public:
    bool ImportFromDataSourceAvailable() const override { return true; }
    void ImportFromDataSource(QWidget *owner, DBClass &session, const QString &cxs) override
    {
        ImportFromDataSourceDlg dialog;
        dialog.Import(owner, session, cxs);
    }
    // The result is the wizard's cancel flag, not a sign of success.
    bool ImportCXVersion1Data(DBCC &control, QWidget *owner) override { return ImportCXVersion1Wiz::Run(control, owner); }
    void ImportRovani1Data(DBCC &control) override { RunImportRovani1DataWiz(control); }
};

} // namespace

ImportUSDAStandardReferenceFrm::ImportUSDAStandardReferenceFrm()
    : StepImportDialog(QStringLiteral("ImportUSDAStandardReferenceFrm"), QStringLiteral("Import USDA SR Database..."),
                       kUsdaLayout)
{
}

void ImportUSDAStandardReferenceFrm::Import(QObject *owner, DBClass &db, const std::shared_ptr<MyDatabase> &fromdb)
{
    // The report does not replace the check after it: the code goes on past this line, and *fromdb
    // is used right below.
    WER::ReportAssert(fromdb != nullptr, QStringLiteral("IUS8734001"));
    if (!fromdb)
        return;
    // The run is declared before the steps built on it, so it is destroyed after them. Both are
    // locals, so they last just as long as the modal run.
    SteppedRun run(db, sourceName(*fromdb));
    UsdaStandardReferenceImport steps(run, *fromdb);
    RunModally(ownerWindow(owner), run, steps.Steps());
}

ImportPellagoFrm::ImportPellagoFrm() : StepImportDialog(QStringLiteral("ImportPellagoFrm"), QStringLiteral("Form1"), kPellagoLayout)
{
}

void ImportPellagoFrm::Import(QObject *owner, DBClass &db, const std::shared_ptr<MyDatabase> &fromdb)
{
    WER::ReportAssert(fromdb != nullptr, QStringLiteral("IPF8734001"));
    if (!fromdb)
        return;
    // The same path as the USDA form takes; what differs is the importer that supplies the steps.
    SteppedRun run(db, sourceName(*fromdb));
    PellagoImport steps(run, *fromdb);
    RunModally(ownerWindow(owner), run, steps.Steps());
}

ImportNuttabFrm::ImportNuttabFrm()
    : StepImportDialog(QStringLiteral("ImportNuttabFrm"), QStringLiteral("Importing Nuttab..."), kNuttabLayout)
{
}

void ImportNuttabFrm::Import(QObject *owner, DBClass &db, const std::shared_ptr<MyDatabase> &fromdb)
{
    // Each form reports under its own tag, which tells which import was given no database.
    WER::ReportAssert(fromdb != nullptr, QStringLiteral("INF8734001"));
    if (!fromdb)
        return;
    SteppedRun run(db, sourceName(*fromdb));
    NuttabImport steps(run, *fromdb);
    RunModally(ownerWindow(owner), run, steps.Steps());
}

ImportFromDataSourceDlg::ImportFromDataSourceDlg()
    : StepImportDialog(QStringLiteral("ImportFromDataSourceDlg"), QStringLiteral("Importing"), kDataSourceLayout)
{
}

void ImportFromDataSourceDlg::Import(QWidget *owner, DBClass &db, const QString &path)
{
    // The reader lives as long as the window shows.
    cxsdrv reader;
    QString name;
    // Opening fills in the name that the run is made with, so it has to come first. When it fails,
    // the method ends before a run exists or the window is shown.
    if (!DataSourceFileImport::OpenReader(reader, path, name))
        return;
    SteppedRun run(db, name);
    // Has to be set before RunModally starts the steps; the three food-table forms leave it at its
    // default.
    run.SetPumpAfterFirstStep(true);
    DataSourceFileImport steps(run, reader);
    RunModally(owner, run, steps.Steps());
}

void InstallImportDialogs()
{
    // Neither object has data members of its own. What an import needs lives in the dialog made
    // for it, so one shared instance serves every call.
    SetFoodTableImporters(std::make_shared<FoodTableDialogs>());
    SetImporters(std::make_shared<DataSourceDialog>());
}
