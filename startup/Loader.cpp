// The entry routine and the loader: the diagnostic switches and the log first,
// then the command line, the program name, the settings file, the start modes
// that do one job and end, the licence, the update check, the database choice,
// the splash and the main window. A start that fails leaves no window behind.
#include "startup/MainModule.h"

#include "analysis/reference/ReferenceFacades.h"
#include "analysis/reference/ReferenceFileValues.h"
#include "common/CommandLine.h"
#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/INIFile.h"
#include "common/diagnostics/TimerClass.h"
#include "common/diagnostics/WER.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/ProgramEnd.h"
#include "common/ProgramFolders.h"
#include "common/ProductVariant.h"
#include "common/IdPairs.h"
#include "common/ServerAddress.h"
#include "common/SettingsStore.h"
#include "common/ShellServices.h"
#include "common/StartupFlags.h"
#include "common/widgets/ForceClose.h"
#include "dbadmin/GetDBDlg.h"
#include "dbadmin/browser/widgets/BrowserDocumentsView.h"
#include "dbadmin/browser/widgets/BrowserFoldersView.h"
#include "dbcontrol/DBCC.h"
#include "document/widgets/QuickCreate.h"
#include "exchange/import/widgets/CastTransferImport.h"
#include "exchange/import/widgets/FoodTableImportDialogs.h"
#include "foods/widgets/KeywordSide.h"
#include "labelediting/widgets/LabelIngredientsCtl.h"
#include "labelpublishing/InstallLabelPublishing.h"
#include "labelpublishing/widgets/LabelPublishingPages.h"
#include "links/tree/widgets/XListCtl.h"
#include "links/widgets/ProgramApplicationLinks.h"
#include "mainwin/MainWin.h"
#include "dbdialogs/widgets/DatabaseManagementDialogs.h"
#include "session/DBClass.h"
#include "session/DataSources.h"
#include "startwindows/StartupWindows.h"
#include "startwindows/Welcome.h"
#include "support/CXCFileInstaller.h"
#include "support/LicenceRecord.h"
#include "support/ProgramHelpAndInstallation.h"
#include "support/UpdateServiceFrm.h"
#include "ui/support/widgets/DatabaseBrowserViews.h"
#include "wordpublisher/widgets/PublisherToolWindow.h"
#include "common/widgets/UxThemeMod.h"
#include "curation/widgets/CurationUtilityTasks.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <cstdio>
#include <memory>

namespace MainModule {

namespace {

// The Open and Save As dialog shows the database through the browser's own tree and list.
class BrowserViews : public DatabaseBrowserViews {
public:
    FoldersView *NewFoldersView(QWidget *parent) override { return new BrowserFoldersView(parent); }
    DocumentsView *NewDocumentsView(QWidget *parent) override { return new BrowserDocumentsView(parent); }
};

constexpr int StopStatus = 1;

bool isKnownProgramName(const QString &name)
{
    for (const char *known : {"menuvo", "mv", "cibolux", "cx"})
        if (name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool extensionIs(const QString &path, const char *extension)
{
    return GlobalX::FileExtension(path).compare(QLatin1String(extension), Qt::CaseInsensitive) == 0;
}

void setInterfaceColours()
{
    ThemesActive = UxThemeMod::IsThemeActive();
    const QPalette palette = QGuiApplication::palette();
    WindowBackColour = palette.color(QPalette::Button);
    GridColourScheme = 0;
    PaneBorderColour = palette.color(QPalette::Dark);
    PopupBackColour = QColor(250, 250, 250);
    PromptTextColour = QColor(0, 0, 128);
}

// Only the ends of the whole line are unquoted, before any switch is taken.
QString workingLineOf(const QString &rawLine)
{
    QString line = rawLine.trimmed();
    if (line.startsWith(QLatin1Char('"')))
        line.remove(0, 1);
    if (line.endsWith(QLatin1Char('"')))
        line.chop(1);
    return line;
}

void readSettingsFile()
{
    IniSettings = INIFile();
    const QString path = GlobalX::LocateNamedFile(GlobalX::ProgramFolder(), QStringLiteral("cx.ini"));
    if (!path.isEmpty())
        IniSettings.InitFromFile(path);
}

void applySettingsFile()
{
    if (IniSettings.IsOn(QStringLiteral("ExtendedFeatures")))
        ExtendedFeaturesOn = true;
    if (IniSettings.IsOn(QStringLiteral("TestMode")))
        DebugMod::TestModeOn = true;
    XmlPublisherOn = IniSettings.IsOn(QStringLiteral("XmlPublisher"));
}

// The machine-wide mode wins over the switches. A value outside the modes the
// update service knows gets the switch reader's answer: the message and mode 3.
void applyMachineUpdateServiceMode()
{
    const QString value = Win32API::ReadMachineSetting(QString(), QStringLiteral("UpdateServiceMode"), QString());
    if (value.isEmpty())
        return;
    const QString invalid = QStringLiteral("Invalid UpdateServiceMode setting: ") + value;
    bool numeric = false;
    const double number = value.trimmed().toDouble(&numeric);
    if (!numeric) {
        GlobalX::ErrorBox(invalid);
        return;
    }
    const long long mode = qRound64(number);
    if (mode < 0 || mode > 4) {
        GlobalX::ErrorBox(invalid);
        UpdateServiceModeValue = 3;
        return;
    }
    UpdateServiceModeValue = static_cast<int>(mode);
}

// "-run:pli": the named database published as a data source, then the end.
int publishInBatch(const QString &fileArgument)
{
    if (!GlobalX::FileExists(fileArgument)) {
        std::fprintf(stderr, "Nothing published: no database file named \"%s\".\n",
                     qUtf8Printable(fileArgument));
        return StopStatus;
    }
    DBClass session;
    bool opened = false;
    session.OpenDb(fileArgument, opened, true);
    bool published = false;
    if (opened)
        published = session.PublishData();
    session.CloseDB(false);
    if (!opened) {
        std::fprintf(stderr, "Nothing published: unable to open %s.\n", qUtf8Printable(fileArgument));
        return StopStatus;
    }
    if (!published) {
        std::fprintf(stderr, "Nothing published: %s could not be published as a data source.\n",
                     qUtf8Printable(fileArgument));
        return StopStatus;
    }
    return 0;
}

// Asks before the database is chosen when a newer release exists. False stops.
bool startDespiteNewerRelease()
{
    auto updates = std::make_unique<UpdateServiceFrm>();
    updates->CheckForUpdate(5);
    if (updates->IsUpdateAvailable() &&
        !GlobalX::AskYesNo(QStringLiteral("A newer version of Cibolux is available. Start Cibolux anyway?")))
        return false;
    return true;
}

// The default database path: opened when it exists, else created from the
// template after asking. False stops.
bool chooseDefaultDatabase(const QString &defaultPath)
{
    if (GlobalX::FileExists(defaultPath)) {
        GlobalX::SetDatabasePath(defaultPath);
        return true;
    }
    if (!GlobalX::AskYesNo(QStringLiteral("Create Cibolux database file ") + defaultPath + QStringLiteral("?")))
        return false;
    const QString created = GetDBDlg::CreateDB(defaultPath);
    if (created.isEmpty())
        return false;
    if (!GlobalX::FileExists(created)) {
        GlobalX::ErrorBox(QStringLiteral("Unable to create Cibolux database."));
        return false;
    }
    // The dialog adds ".CXB" to a name without an extension: open what it made.
    GlobalX::SetDatabasePath(created);
    return true;
}

// The database choice. False stops.
bool chooseDatabase(const QString &fileArgument)
{
    if (!fileArgument.isEmpty()) {
        GlobalX::SetDatabasePath(fileArgument);
        WER::ReportAssert(DBClass::IsValidDatabasePath(GlobalX::GetDatabasePath()), QStringLiteral("MM9898322343243"));
        return true;
    }
    // An interview opens the interview database, which the main window finds
    // itself: there is nothing to choose.
    if (InterviewMode)
        return true;
    const QString defaultPath = Win32API::DefaultDatabasePath();
    if (!defaultPath.isEmpty())
        return chooseDefaultDatabase(defaultPath);

    const QString stored = GlobalX::GetDatabasePath();
    if (stored.isEmpty() || !GlobalX::GetDoNotShowStartWindow() || !GlobalX::FileExists(stored)) {
        bool cancelled = true;
        bool is24HourRecall = false;
        ShowStartWindow(cancelled, is24HourRecall);
        // The "-interview" switch stands whatever the start window answers.
        InterviewMode = InterviewMode || is24HourRecall;
        if (cancelled)
            return false;
        DebugMod::TraceText(4324, GlobalX::GetDatabasePath());
    }
    WER::ReportAssert(DBClass::IsValidDatabasePath(GlobalX::GetDatabasePath()), QStringLiteral("MM98983223432"));
    return true;
}

// From the splash to the visible main window. Null when the main window's
// initialisation failed (it has said why).
MainWin *openMainWindow(const QString &rawCommandLine, const QString &transferPath)
{
    auto splash = std::make_unique<Welcome>();
    splash->show();
    splash->repaint();
    const QString databasePath = GlobalX::GetDatabasePath();
    if (!InterviewMode && !IsUrl(databasePath))
        WER::ReportAssert(GlobalX::FileExists(databasePath) || GlobalX::IsServerPath(databasePath),
                          QStringLiteral("MM989832"));

    InstalledDataSources().Server();
    // The properties dialog lets the user set a missing start-up template.
    SetDatabaseDialogs(std::make_shared<DatabaseManagementDialogs>());
    // The food search list's "New ..." rows open the Create New dialog.
    InstallQuickCreate();
    // The food search lists group their hits by keyword and run the interview listing.
    InstallKeywordSide();
    // Editors read the document's person and goals through the facades.
    InstallReferenceFacades();
    // Editors host the ingredient declaration pane on their General page.
    InstallIngredientDeclarations();
    // A database's reference-values file is read as its reference-values source.
    InstallReferenceFileValues();
    // The session's food-table imports and the control's data-source import show their dialogs.
    InstallImportDialogs();
    // The upgrade's label regression report and the XML publisher's documentor.
    InstallLabelPublishing();
    // The wizard frame finds the label publishing and XML documents pages.
    InstallLabelPublishingPages();
    // A transfer file named on the command line is read into the editor's document.
    InstallCastTransferImport();
    // The database utilities run a study's post-interview steps, convert inline
    // recipes, check fried foods and open the curation tools' windows.
    InstallCurationUtilityTasks();
    // The database control finds a catering or manufacturing program's database
    // beside the database, synchronises with it and maps its items to foods.
    InstallApplicationLinks();
    // The editors' relationships panels host the Food/Ingredient Tree.
    IngredientTree::InstallIngredientTree();
    SetDatabaseBrowserViews(std::make_shared<BrowserViews>());
    SetWordPublisherWindows(std::make_shared<WordPublisher::PublisherToolWindows>());
    auto window = std::make_unique<MainWin>();
    splash->repaint();

    bool success = false;
    window->Init(success, rawCommandLine.isEmpty());

    window->repaint();
    DebugMod::SafeDoEvents();
    splash->hide();
    splash.reset();

    if (!success)
        return nullptr;

    MainWin *main = window.release(); // lives until the user closes it
    DebugMod::SafeDoEvents();
    main->show();
    main->repaint();
    main->setFocus();

    DBClass *session = main->DB()->DBClass();
    if (session && session->IsUpgradeReport())
        Win32API::OpenForUser(session->UpgradeReportPath());
    if (!transferPath.isEmpty())
        main->ImportCASTTransferData(transferPath);
    return main;
}

} // namespace

bool LoadCibolux(const QString &rawCommandLine, int &exitStatus)
{
    bool result = false;
    exitStatus = StopStatus;
    DebugMod::RunWithHandler(1101, QStringLiteral("Main"), QStringLiteral("LoadCibolux"), [&] {
        DebugMod::ReportingOrClosing = false;
        setInterfaceColours();

        QString line = workingLineOf(rawCommandLine);
        ReadEditionSwitches(line);
        if (!isKnownProgramName(GlobalX::ExeName())) {
            GlobalX::ErrorBox(QStringLiteral("Invalid EXE name"));
            return;
        }

        readSettingsFile();
        InterviewMode = false;
        ReadSwitches(line);
        applySettingsFile();
        DebugMod::ShowDebugWindow(DebugMod::DebugWindowRequested);

        QString fileArgument = line.trimmed();
        if (fileArgument.startsWith(QLatin1String("--")))
            fileArgument.clear();

        AppStopwatch.Reset();
        CreateAppEventHub();

        if (UpdateSchemaMode) {
            exitStatus = UpgradeSchemaAndExit(line.trimmed()) ? 0 : StopStatus;
            return;
        }

        line = line.trimmed();
        QString transferPath;
        if (extensionIs(line, "CXV") || extensionIs(line, "CXX")) {
            transferPath = line;
            if (!GlobalX::FileExists(transferPath)) {
                GlobalX::ErrorBox(QStringLiteral("File cannot be found, or does not exist: ") + transferPath);
                return;
            }
            line.clear();
            fileArgument.clear();
        }

        GlobalX::SetAppTitleEnvironment(GlobalX::ProductTitle());

        if (!fileArgument.isEmpty() && !IsUrl(fileArgument)) {
            if (!GlobalX::FileExists(fileArgument)) {
                GlobalX::ErrorBox(QStringLiteral("Cannot open file ") + fileArgument +
                                  QStringLiteral(". This file does not exist or cannot be found."));
                return;
            }
            if (extensionIs(fileArgument, "CXC")) {
                // The installer says everything itself; an installed database the
                // user opens runs in a new instance, and this one ends.
                exitStatus = CXCFileInstaller::InstallCabinetFile(fileArgument, true) ? 0 : StopStatus;
                return;
            }
            if (extensionIs(fileArgument, "CXS")) {
                GlobalX::ErrorBox(QStringLiteral("Cannot open a Cibolux datasource."));
                return;
            }
        }
        // The refusals above name the file as typed; from here on the database
        // is known by its absolute path, as everything that keeps it keeps it.
        fileArgument = GlobalX::AbsoluteDatabasePath(fileArgument);

        // The cabinet builder and its wizard: the batch publisher packs its
        // cabinet through them, as the main window does when it sends a database.
        InstallHelpAndInstallation();
        if (BatchPublishMode) {
            exitStatus = publishInBatch(fileArgument);
            return;
        }

        applyMachineUpdateServiceMode();
        GlobalX::Randomize();
        SetOleServerBusyTexts();

        EnsureLicenceAgreementAccepted();
        if (!HasAgreedToLicence() && Win32API::DefaultDatabasePath().isEmpty())
            return;
        if (!startDespiteNewerRelease())
            return;

        GlobalX::SetInterviewDatabasePath(QString());
        if (!chooseDatabase(fileArgument))
            return;
        MainWin *main = openMainWindow(rawCommandLine, transferPath);
        if (!main)
            return;

        result = true;
        exitStatus = 0;
        if (!InterviewMode && UpdateServiceModeValue != 1)
            CheckForUpdatesAtStart();
        if (StressTestRequested)
            main->StartStressTest();
    });
    return result;
}

StartOutcome Main(const QStringList &arguments)
{
    DebugMod::ProcFrame frame(1100);
    SetProgramName(QFileInfo(arguments.value(0)).completeBaseName());
    SetExeNameOverride(QString());
    const QString rawLine = RawCommandLine(arguments.mid(1));
    ReadDiagnosticSwitches(rawLine);
    DebugMod::LogLine(QStringLiteral("START"), true, true);
    InstallStartupWindowHooks();

    int exitStatus = StopStatus;
    const bool started = LoadCibolux(rawLine, exitStatus);
    if (!started) {
        DebugMod::ShowDebugWindow(false);
        const QList<QWidget *> loaded = DebugMod::LoadedWindows();
        if (!loaded.isEmpty()) {
            QWidget *first = loaded.first();
            const QString name =
                first->objectName().isEmpty() ? QString::fromLatin1(first->metaObject()->className()) : first->objectName();
            GlobalX::ErrorBox(QStringLiteral("Form still loaded:") + name);
            const int status = exitStatus == 0 ? StopStatus : exitStatus;
            EndProgramNow(status);
            return {false, status};
        }
    }
    DebugMod::LogLine(QStringLiteral("END START"), false, true);
    return {started, started ? 0 : exitStatus};
}

} // namespace MainModule
