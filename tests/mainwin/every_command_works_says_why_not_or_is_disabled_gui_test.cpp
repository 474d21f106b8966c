// Every command of the main window's menus and toolbars, walked once as a user
// meets it on a fresh database with a saved food record open: each shows as
// the table says, each that runs does visible work or says something, and
// none leaves the record modified, in the editor or as stored, unless it is
// the command that saves it. Dialogs are closed as they open.
#include "ReportFakes.h"
#include "ShippedDatabaseWindow.h"

#include "common/MessageBoxes.h"
#include "common/ShellServices.h"
#include "common/StartupFlags.h"
#include "common/TextConversions.h"
#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "labelpublishing/widgets/LabelPublishingPages.h"
#include "ui/support/widgets/Wizard.h"
#include "mainwin/CommonDialog.h"
#include "mainwin/DatabaseSending.h"
#include "mainwin/MainWinCommandTable.h"
#include "dbdialogs/widgets/DatabaseManagementDialogs.h"
#include "exchange/export/ExportSchema.h"
#include "exchange/export/widgets/ExportCXDataAsMDBWiz.h"
#include "session/ExportPublishing.h"
#include "reports/PrinterCatalogue.h"
#include "mainwin/rules/MountedVolumes.h"
#include "calcbinding/CalcLib.h"
#include "support/ProgramHelpAndInstallation.h"
#include "tests/common/PrintQString.h"
#include "ui/grid/widgets/GridView.h"
#include "wordpublisher/widgets/PublisherToolWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <span>

namespace every_command_works_says_why_not_or_is_disabled_gui_test {
namespace {

using namespace MainWinDocumentTest;

enum class Shows { Hidden, Disabled, Enabled };

// What an enabled command is seen to do; the row's detail says with what.
enum class Does {
    Nothing,     // not run: hidden or disabled
    Menu,        // a menu that offers at least one entry
    Drops,       // drops down the menu named
    Opens,       // a dialog of that title or name opens (and is cancelled)
    Window,      // a window of that name opens
    Says,        // a message that begins so
    Toggles,     // its check mark and the widget named flip, and flip back when run again
    NewDocument, // the editor holds a new document of that name
    Goes,        // the editor holds the stored document of that name
    Saves,       // the record, changed by the user, is stored and no longer modified
    Reloads,     // a folder added behind the window's back shows in the navigation pane
    Sends,       // a mail is composed, or a message says why none could be
    Desktop,     // the address goes to the desktop
    Closes,      // the window closes
    Responds,    // a dialog, or a message where the machine has no printer
};

// One command: a menu item by name, an entry of a control array as "Name(index)"
// (the name alone stands for every entry), or a toolbar button as "Toolbar.Key".
struct Row {
    const char *command;
    Shows shows;
    Does does;
    const char *detail;
};

using enum Shows;
using enum Does;

void PrintTo(Shows shows, std::ostream *os)
{
    *os << (shows == Hidden ? "hidden" : shows == Disabled ? "disabled" : "enabled");
}

// The record of every command on a fresh database, in the order the walk runs them.
const Row kCommands[] = {
    {"Filemenu", Enabled, Menu, ""},
    {"NewCmd", Enabled, Menu, ""},
    {"NewDoc(0)", Enabled, NewDocument, "Food Record 1"},
    {"NewDoc(1)", Enabled, NewDocument, "Recipe 1"},
    {"NewDoc(2)", Enabled, NewDocument, "Food 1"},
    {"NewDoc(3)", Enabled, NewDocument, "Ingredient 1"},
    {"NewWindowCmd", Hidden, Nothing, ""},
    {"NewDBCmd", Enabled, Opens, "Save New Database As"},
    {"NewSQLServerDatabaseCmd", Hidden, Nothing, ""},
    {"FileOpenDocumentCmd", Hidden, Nothing, ""},
    {"OpenMenuCmd", Enabled, Menu, ""},
    {"OpenCmd", Enabled, Opens, "Open"},
    {"OpenDBCmd", Enabled, Opens, "Open Database"},
    {"RecentDatabases", Hidden, Nothing, ""},
    {"SaveCmd", Enabled, Saves, ""},
    {"SaveAsCmd", Enabled, Opens, "Save As"},
    {"Save1Cmd", Hidden, Nothing, ""},
    {"SaveAllCmd", Hidden, Nothing, ""},
    {"PrintCmd", Enabled, Responds, ""},
    {"PrintpreviewCmd", Enabled, Responds, ""},
    {"FilePageSetup", Enabled, Responds, ""},
    {"PublishCmd", Hidden, Nothing, ""},
    {"FileDatabasePropertiesCmd", Enabled, Opens, "DBPropertiesDlg"},
    {"PackAndSendMenu", Enabled, Menu, ""},
    {"PackAndSendEmailCmd", Enabled, Sends, ""},
    {"PackAndSendToFloppyCmd", Hidden, Nothing, ""},
    {"PackAndSendToSenderCmd", Hidden, Nothing, ""},
    {"RemovableMediaMenu", Hidden, Nothing, ""},
    {"RemovableDevice(0)", Enabled, Opens, "Save  As"},
    {"FileList", Hidden, Nothing, ""},
    {"EditMenu", Enabled, Menu, ""},
    {"UndoCmd", Disabled, Nothing, ""},
    {"RedoCmd", Disabled, Nothing, ""},
    {"CutCmd", Disabled, Nothing, ""},
    {"CopyCmd", Disabled, Nothing, ""},
    {"PasteCmd", Disabled, Nothing, ""},
    {"DeleteCmd", Disabled, Nothing, ""},
    {"InsertCmd", Disabled, Nothing, ""},
    {"ScaleToMenu", Hidden, Nothing, ""},
    {"ScaleToOtherCmd", Hidden, Nothing, ""},
    {"ViewMenu", Enabled, Menu, ""},
    {"ExplorerBarCmd", Enabled, Toggles, "DBView"},
    {"AnalysesPaneCmd", Enabled, Toggles, "Summaries"},
    {"ViewQuery", Enabled, Toggles, "QueryCtrl"},
    {"ViewGraphs", Enabled, Window, "GraphForm"},
    {"ViewAnalyser", Enabled, Window, "XListFrm"},
    {"ViewReports", Hidden, Nothing, ""},
    {"ViewTIVEN", Hidden, Nothing, ""},
    {"MenuBarCmd", Hidden, Nothing, ""},
    {"ToolBarCmd", Hidden, Nothing, ""},
    {"StatusBarCmd", Enabled, Toggles, "StatusBar"},
    {"GoMenu", Enabled, Menu, ""},
    {"GoBackCmd", Enabled, Goes, "Roast pumpkin"},
    {"GoNextCmd", Disabled, Nothing, ""},
    {"RefreshCmd", Enabled, Reloads, ""},
    {"ModifyDesignCmd", Hidden, Nothing, ""},
    {"ToolsMenu", Enabled, Menu, ""},
    {"SyncMenu", Hidden, Nothing, ""},
    {"SyncCommitCmd", Hidden, Nothing, ""},
    {"SyncUpdateCmd", Hidden, Nothing, ""},
    {"SyncResolveConflictsCmd", Hidden, Nothing, ""},
    {"SyncRebuildCacheCmd", Hidden, Nothing, ""},
    {"Word97PublishCmd", Enabled, Opens, "Choose a Template"},
    {"PublishToWordMenu", Hidden, Nothing, ""},
    {"PublishCreateWordTemplateCmd", Hidden, Nothing, ""},
    {"PublishOpenWordTemplateCmd", Hidden, Nothing, ""},
    {"SynchroniseMenu", Hidden, Nothing, ""},
    {"SynchroniseUpdateNowCmd", Hidden, Nothing, ""},
    {"SynchroniseUpdateAllCmd", Hidden, Nothing, ""},
    {"SynchroniseAutoToggle", Hidden, Nothing, ""},
    {"MapIngredientsCmd", Hidden, Nothing, ""},
    {"ToolsImportMenu", Enabled, Menu, ""},
    {"ImportFromCiboluxDatabaseCmd", Disabled, Nothing, ""},
    {"ImportV1Documents", Hidden, Nothing, ""},
    {"ImportFromRovani1", Hidden, Nothing, ""},
    {"ImportFromCXSFileCmd", Hidden, Nothing, ""},
    {"ImportFromUSDADatabaseCmd", Hidden, Nothing, ""},
    {"ImportFromNuttabDatabaseCmd", Hidden, Nothing, ""},
    {"ImportAllFromFolder", Hidden, Nothing, ""},
    {"ToolsExportMenu", Enabled, Opens, "Export from Kitchen"},
    {"PublishLabelInfoCmd", Enabled, Opens, "Publish Labelling Information"},
    {"XMLPublisherCmd", Hidden, Nothing, ""},
    {"ToolsQueryWithAccessCmd", Hidden, Nothing, ""},
    {"ToolsCompactDatabase", Enabled, Says, "Cibolux is ready to compact and repair this database."},
    {"BackupCmd", Enabled, Responds, ""},
    {"PublishAsDataSource", Disabled, Nothing, ""},
    {"InstallDataSourceCmd", Enabled, Opens, "Install data source"},
    {"EditKeyWordsCmd", Hidden, Nothing, ""},
    {"FDDMatchingTool", Hidden, Nothing, ""},
    {"Utilities", Hidden, Nothing, ""},
    {"OptionsCmd", Enabled, Opens, "Options"},
    {"HelpMenu", Enabled, Menu, ""},
    {"HelpTopicsCmd", Enabled, Says, "Error: Cannot open help file"},
    {"ViewDynamicHelp", Hidden, Nothing, ""},
    {"CXOnTheWebCmd", Enabled, Desktop, "https://www.ombrix.example"},
    {"IntroGuideCmd", Hidden, Nothing, ""},
    {"TechSupportCmd", Enabled, Desktop, "https://www.ombrix.example/cibolux/support.html"},
    {"ShowLogMenu", Hidden, Nothing, ""},
    {"WebAccessLogCmd", Hidden, Nothing, ""},
    {"InterviewGuidanceCmd", Hidden, Nothing, ""},
    {"InterviewPassesCmd", Hidden, Nothing, ""},
    {"LiveUpdateCmd", Enabled, Opens, "UpdateServiceFrm"},
    {"ContactUsCmd", Hidden, Nothing, ""},
    // Hidden but run by code; this program folder holds no licence text.
    {"LicenseAgreementCmd", Hidden, Says, "Unable to open "},
    {"AboutCmd", Enabled, Opens, "About Cibolux"},
    {"DebugMenu", Hidden, Nothing, ""},
    {"TestWindowCmd", Hidden, Nothing, ""},
    // Reached from the toolbar's Print button only.
    {"PrintMenu", Enabled, Menu, ""},
    {"PrintCmd2", Enabled, Responds, ""},
    {"PrintPreviewCmd2", Enabled, Responds, ""},
    {"PageSetupCmd2", Enabled, Responds, ""},
    {"Toolbar.Back", Enabled, Goes, "Roast pumpkin"},
    {"Toolbar.Next", Disabled, Nothing, ""},
    {"Toolbar.New", Enabled, Drops, "NewCmd"},
    {"Toolbar.Open", Enabled, Drops, "OpenMenuCmd"},
    {"Toolbar.Save", Enabled, Saves, ""},
    {"Toolbar.Print", Enabled, Drops, "PrintMenu"},
    {"Toolbar.ANALYSISPANE", Enabled, Toggles, "Summaries"},
    {"Toolbar.Graphs", Enabled, Window, "GraphForm"},
    {"Toolbar.Analyses", Enabled, Window, "XListFrm"},
    {"Toolbar.Query", Enabled, Toggles, "QueryCtrl"},
    {"Toolbar.Label", Hidden, Nothing, ""},
    {"Toolbar.View", Hidden, Nothing, ""},
    {"Toolbar.Tools", Hidden, Nothing, ""},
    {"Toolbar.Help", Hidden, Nothing, ""},
    // The interview's and the preview's toolbars show only in their modes.
    {"InterviewToolbar.New", Hidden, Nothing, ""},
    {"InterviewToolbar.Open", Hidden, Nothing, ""},
    {"InterviewToolbar.Save", Hidden, Nothing, ""},
    {"InterviewToolbar.Print", Hidden, Nothing, ""},
    {"InterviewToolbar.Cut", Hidden, Nothing, ""},
    {"InterviewToolbar.Copy", Hidden, Nothing, ""},
    {"InterviewToolbar.Paste", Hidden, Nothing, ""},
    {"InterviewToolbar.Undo", Hidden, Nothing, ""},
    {"InterviewToolbar.Redo", Hidden, Nothing, ""},
    {"InterviewToolbar.Insert", Hidden, Nothing, ""},
    {"InterviewToolbar.Delete", Hidden, Nothing, ""},
    {"InterviewToolbar.Tools", Hidden, Nothing, ""},
    {"InterviewToolbar.Restart", Hidden, Nothing, ""},
    {"PrintPreviewToolbar.Print", Hidden, Nothing, ""},
    {"PrintPreviewToolbar.Setup", Hidden, Nothing, ""},
    {"PrintPreviewToolbar.PreviousPage", Hidden, Nothing, ""},
    {"PrintPreviewToolbar.NextPage", Hidden, Nothing, ""},
    {"PrintPreviewToolbar.Copy", Hidden, Nothing, ""},
    {"PrintPreviewToolbar.Edit", Hidden, Nothing, ""},
    {"PrintPreviewToolbar.Close", Hidden, Nothing, ""},
    {"CloseCmd", Enabled, Closes, ""},
};

// The commands that show only in developer mode with the maker's extended features.
const Row kDeveloperCommands[] = {
    {"DebugMenu", Enabled, Menu, ""},
    {"TestWindowCmd", Enabled, Window, "StressTestFrm"},
    {"ImportFromCXSFileCmd", Disabled, Nothing, ""},
    {"ImportFromUSDADatabaseCmd", Disabled, Nothing, ""},
    {"ImportFromNuttabDatabaseCmd", Disabled, Nothing, ""},
    {"ImportAllFromFolder", Disabled, Nothing, ""},
    {"MapIngredientsCmd", Disabled, Nothing, ""},
    {"EditKeyWordsCmd", Enabled, Window, "EditKeywordsFrm"},
    // The window opens on any database, but maps only a client study's.
    {"FDDMatchingTool", Enabled, Says, "invalid database."},
    {"Utilities", Enabled, Window, "DBUtilsFrm"},
    // Only in an interview.
    {"InterviewPassesCmd", Hidden, Nothing, ""},
};

// What reached the user while one command ran.
struct Seen {
    QStringList said;
    // File dialogs by their titles, other modal windows by their names and titles.
    QStringList dialogs;
    QStringList addresses;
    int mails = 0;
};

// Answers every box with its cautious button, cancels every file dialog, closes
// every other modal window as it opens and keeps addresses from the desktop.
class Answerer {
public:
    explicit Answerer(Seen &seen) : seen_(seen)
    {
        previousBoxes_ = GlobalX::SetMessagePresenter([this](const GlobalX::ComposedMessage &box) {
            seen_.said << CommonTest::FlatText(box.text);
            switch (box.Buttons()) {
            case GlobalX::Msg::OKOnly: return GlobalX::Msg::ResultOK;
            case GlobalX::Msg::AbortRetryIgnore: return GlobalX::Msg::ResultAbort;
            case GlobalX::Msg::YesNo: return GlobalX::Msg::ResultNo;
            default: return GlobalX::Msg::ResultCancel;
            }
        });
        previousDialogs_ = CommonDialog::SetRunner([this](CommonDialog &dialog, bool, QWidget *) {
            seen_.dialogs << dialog.DialogTitle;
            return QString();
        });
        Win32API::DesktopLauncher desktop;
        desktop.openUrl = [this](const QUrl &url) {
            seen_.addresses << url.toString();
            return true;
        };
        desktop.startProgram = [this](const QString &program, const QStringList &, const QString &) {
            seen_.addresses << program;
            return true;
        };
        previousDesktop_ = Win32API::SetDesktopLauncher(desktop);
        closer_.setInterval(20);
        QObject::connect(&closer_, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            seen_.dialogs << modal->objectName() << modal->windowTitle();
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        });
        closer_.start();
    }
    ~Answerer()
    {
        GlobalX::SetMessagePresenter(previousBoxes_);
        CommonDialog::SetRunner(previousDialogs_);
        Win32API::SetDesktopLauncher(previousDesktop_);
    }

private:
    Seen &seen_;
    GlobalX::MessagePresenter previousBoxes_;
    CommonDialog::Runner previousDialogs_;
    Win32API::DesktopLauncher previousDesktop_;
    QTimer closer_;
};

// The export window as the exchange services show it, without the services'
// other answers (publishing stays unavailable here).
class ExportWindowOnly : public ExportPublishing {
public:
    void StartExportWizard(DatabaseControl &control, QObject *owner) override
    {
        ExportCXDataAsMDBWiz wizard;
        wizard.StartWizard(control, qobject_cast<QWidget *>(owner));
    }
};

class CountingMail : public DatabaseSending {
public:
    bool ComposeMail(const DatabaseFileNames::MailMessage &, QString &) override
    {
        ++mails;
        return true;
    }
    bool IsDriveReady(const QString &) override { return true; }
    int mails = 0;
};

class OneStick : public MountedVolumes {
public:
    QList<CommandStateRules::Volume> List() const override
    {
        return {{QStringLiteral("/media/stick"), CommandStateRules::Volume::Removable}};
    }
};

class EveryCommand : public ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        // What start-up makes and installs, and the desktop's side as fakes.
        CreateAppEventHub();
        SetDatabaseDialogs(std::make_shared<DatabaseManagementDialogs>());
        GlobalX::SetWizardFactory(&Wizard::NewHost);
        InstallLabelPublishingPages();
        SetWordPublisherWindows(std::make_shared<WordPublisher::PublisherToolWindows>());
        SetDatabaseSending(mail_);
        SetPrinterCatalogue(printers_);
        SetMountedVolumes(&volumes_);
        SetExportPublishing(std::make_shared<ExportWindowOnly>());
        // Mailing the database packs a real cabinet and reads it back.
        InstallHelpAndInstallation();
        CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_DIR));
        QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT"),
                    folder_.Path(QStringLiteral("program/Templates/Australia - Standard.CXT")));
        // The export template beside the program offers Tools > Export.
        QFile::copy(TestSupport::BinaryDir() + QLatin1Char('/') + ExportSchema::TemplateFileName(),
                    folder_.Path(QStringLiteral("program/") + ExportSchema::TemplateFileName()));
        ShippedDatabaseWindow::SetUp();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));

        // A food of the library, then the food record that eats it.
        bool cancel = false;
        window_->CreateNew(kFood, cancel);
        QTest::keyClicks(Doc()->NameBox(), QStringLiteral("Roast pumpkin"));
        window_->Save(cancel);
        window_->CreateNew(kFoodRecord, cancel);
        Doc()->NameBox()->selectAll();
        QTest::keyClicks(Doc()->NameBox(), QStringLiteral("Monday"));
        Doc()->setView(CiboluxCC1::PaneFoodItems);
        FooditemsArray *grid = Doc()->FoodItemsGrid();
        QTest::mouseClick(grid->Grid()->viewport(), Qt::LeftButton, {},
                          grid->Grid()->CellRectPixels(1, FoodItemsGridCore::Column::Food).center());
        Type(QStringLiteral("pump"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Type(QStringLiteral("200g"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(grid->Core().FoodName(1), QStringLiteral("Roast pumpkin"));
        window_->Save(cancel);
        ASSERT_FALSE(cancel);
        ASSERT_FALSE(Doc()->Dirty());
        record_ = Doc()->docid();
        ASSERT_EQ(Doc()->View(), CiboluxCC1::PaneFoodItems);
        // The document dialogs are the program's own from here on.
        SetOpenSaveAsDialogs(nullptr);
        window_->RefreshCommandState();
    }
    void TearDown() override
    {
        DebugMod::DeveloperMode = false;
        MainModule::ExtendedFeaturesOn = false;
        ShippedDatabaseWindow::TearDown();
        Wizard::RegisterPage(QStringLiteral("PublishLabellingInfoWizard"), {});
        Wizard::RegisterPage(QStringLiteral("PublishXMLDocumentsWizard"), {});
        GlobalX::SetWizardFactory({});
        SetMountedVolumes(nullptr);
        SetPrinterCatalogue(nullptr);
        SetDatabaseSending(nullptr);
        SetDatabaseDialogs(nullptr);
        SetExportPublishing(nullptr);
        SetHelpAndInstallation(nullptr);
        SetWordPublisherWindows(nullptr);
    }

    static void Type(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }

    // The record as the database holds it.
    QString Stored() const
    {
        auto rs = window_->DB()->OpenRecordset(
            QStringLiteral("SELECT Name, DateLastModified, CObj FROM Documents WHERE ID=") + QString::number(record_));
        QString stored;
        for (const char *column : {"Name", "DateLastModified", "CObj"})
            stored += GlobalX::NullToText(rs->FValue(QLatin1String(column))) + QLatin1Char('|');
        rs->CloseRS();
        return stored;
    }

    QStringList FoldersShown() const
    {
        QStringList names;
        auto *tree = window_->View()->Folders()->findChild<QTreeWidget *>();
        // Every folder, those under "All Folders" too.
        if (tree)
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                names << (*it)->text(0);
        return names;
    }

    QAction *Find(const QString &command) const
    {
        static const QRegularExpression entry(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
        const QRegularExpressionMatch m = entry.match(command);
        if (m.hasMatch())
            return window_->ControlArrayEntry(m.captured(1), m.captured(2).toInt());
        const qsizetype dot = command.indexOf(QLatin1Char('.'));
        if (dot > 0)
            return window_->ToolbarButton(command.left(dot), command.mid(dot + 1));
        return Command(command);
    }

    // The menus above a menu item, outermost first.
    static QStringList MenusAbove(const QString &name)
    {
        QStringList chain;
        QString current = name;
        for (bool found = true; found;) {
            found = false;
            for (const MainWinCommandTable::Item &item : MainWinCommandTable::Items())
                if (current.compare(QLatin1String(item.name), Qt::CaseInsensitive) == 0 && *item.parent) {
                    current = QLatin1String(item.parent);
                    chain.prepend(current);
                    found = true;
                    break;
                }
        }
        return chain;
    }

    // Opens the menus above the command as a user does and says how it shows.
    Shows ShownState(const QString &command, QAction *action)
    {
        bool reachable = true;
        bool usable = true;
        const qsizetype dot = command.indexOf(QLatin1Char('.'));
        if (dot > 0)
            reachable = window_->ToolbarNamed(command.left(dot))->isVisible();
        const QString name = command.section(QLatin1Char('('), 0, 0);
        // The Print menu drops from the toolbar's Print button, not from a menu.
        QAction *printButton = window_->ToolbarButton(QStringLiteral("Toolbar"), QStringLiteral("Print"));
        for (const QString &menu : dot > 0 ? QStringList() : MenusAbove(name)) {
            const QAction *opener = menu == QLatin1String("PrintMenu") ? printButton : Command(menu);
            reachable = reachable && opener->isVisible();
            usable = usable && opener->isEnabled();
            emit window_->Menu(menu)->aboutToShow();
        }
        const QAction *shown = name == QLatin1String("PrintMenu") ? printButton : action;
        if (!reachable || !shown->isVisible())
            return Hidden;
        return usable && shown->isEnabled() ? Enabled : Disabled;
    }

    QWidget *Named(const QString &name) const { return window_->findChild<QWidget *>(name); }

    // Runs the command as a user would and checks what the row says it does.
    void Run(const Row &row, QAction *action)
    {
        const QString command = QLatin1String(row.command);
        const QString detail = QLatin1String(row.detail);
        ASSERT_NE(row.does, Nothing) << "an enabled command must do something";
        if (row.does == Menu) {
            emit action->menu()->aboutToShow();
            bool offers = false;
            for (const QAction *entry : action->menu()->actions())
                offers = offers || (entry->isVisible() && !entry->isSeparator());
            EXPECT_TRUE(offers) << "a menu with nothing in it";
            return;
        }
        if (row.does == Saves) {
            Doc()->NameBox()->setFocus();
            QTest::keyClicks(Doc()->NameBox(), QStringLiteral(" lunch"));
            ASSERT_TRUE(Doc()->Dirty());
        }
        if (row.does == Reloads) {
            QString folderName;
            int32_t folder = -1;
            window_->DB()->DBClass()->FolderAddNew(folderName, folder, QStringLiteral("Added Elsewhere"), false);
            ASSERT_FALSE(FoldersShown().contains(QStringLiteral("Added Elsewhere")));
        }
        const QString stored = Stored();
        const QString name = Doc()->NameBox()->text();
        const bool checked = action->isChecked();
        QWidget *toggled = row.does == Toggles ? Named(detail) : nullptr;
        const bool toggledShown = toggled && toggled->isVisible();
        QList<QWidget *> shownBefore;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shownBefore << w;

        Seen seen;
        {
            Answerer answerer(seen);
            action->trigger();
            QTest::qWait(30);
        }
        seen.mails = std::exchange(mail_->mails, 0);
        if (row.does == Closes) {
            EXPECT_TRUE(window_.isNull() || !window_->isVisible());
            return;
        }
        ASSERT_TRUE(window_) << "the window closed";
        QStringList dropped;
        QStringList opened;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *menu = qobject_cast<QMenu *>(w);
            if (menu && menu->isVisible())
                dropped << menu->objectName();
            else if (w->isVisible() && !shownBefore.contains(w))
                opened << w->objectName();
            if (w->isVisible() && !shownBefore.contains(w))
                w->close();
        }
        const QString what = QStringLiteral("said: %1; dialogs: %2; to the desktop: %3")
                                 .arg(seen.said.join(QStringLiteral(" / ")), seen.dialogs.join(QStringLiteral(" / ")),
                                      seen.addresses.join(QStringLiteral(" / ")));
        switch (row.does) {
        case Drops: EXPECT_EQ(dropped, QStringList{detail}) << what.toStdString(); break;
        case Opens: EXPECT_TRUE(seen.dialogs.contains(detail)) << what.toStdString(); break;
        case Window: EXPECT_EQ(opened, QStringList{detail}); break;
        case Says:
            EXPECT_TRUE(!seen.said.isEmpty() && seen.said.first().startsWith(detail)) << what.toStdString();
            break;
        case Toggles:
            ASSERT_NE(toggled, nullptr) << row.detail;
            EXPECT_NE(action->isChecked(), checked);
            EXPECT_NE(toggled->isVisible(), toggledShown) << row.detail;
            action->trigger();
            EXPECT_EQ(action->isChecked(), checked) << "back as it was";
            EXPECT_EQ(toggled->isVisible(), toggledShown) << "back as it was";
            break;
        case NewDocument:
            EXPECT_TRUE(Doc()->isnew());
            EXPECT_EQ(Doc()->DocName(), detail);
            break;
        case Goes:
            EXPECT_FALSE(Doc()->isnew());
            EXPECT_EQ(Doc()->DocName(), detail);
            break;
        case Saves:
            EXPECT_EQ(window_->DB()->DocName(record_), name);
            break;
        case Reloads: EXPECT_TRUE(FoldersShown().contains(QStringLiteral("Added Elsewhere"))); break;
        case Sends: EXPECT_TRUE(seen.mails > 0 || !seen.said.isEmpty()) << what.toStdString(); break;
        case Desktop: EXPECT_EQ(seen.addresses, QStringList{detail}) << what.toStdString(); break;
        case Responds: EXPECT_FALSE(seen.said.isEmpty() && seen.dialogs.isEmpty()) << "did nothing"; break;
        default: break;
        }
        EXPECT_FALSE(Doc()->Dirty()) << "the open document is marked modified";
        if (row.does != Saves) {
            EXPECT_EQ(Stored(), stored) << "the stored record changed";
        }
        // The next command starts from the record's foods again.
        if (Doc()->docid() != record_ || Doc()->isnew()) {
            bool opened = false;
            window_->OpenDocument(record_, opened);
            ASSERT_TRUE(opened);
        }
        if (Doc()->View() != CiboluxCC1::PaneFoodItems)
            Doc()->setView(CiboluxCC1::PaneFoodItems);
    }

    // Each row shown as a user finds it and, when enabled or hidden with work to
    // do, run; a control array's name alone stands for every entry it has loaded.
    void Walk(std::span<const Row> rows)
    {
        for (const Row &row : rows) {
            SCOPED_TRACE(row.command);
            const QString command = QLatin1String(row.command);
            QList<QAction *> actions;
            const bool wholeArray = !command.contains(QLatin1Char('(')) && !command.contains(QLatin1Char('.')) &&
                                    window_->ControlArrayUBound(command) > 0;
            if (!wholeArray) {
                if (QAction *action = Find(command))
                    actions << action;
            } else {
                for (int i = 0; i < window_->ControlArrayUBound(command); ++i)
                    if (QAction *entry = window_->ControlArrayEntry(command, i))
                        actions << entry;
            }
            ASSERT_FALSE(actions.isEmpty()) << "no such command";
            for (QAction *action : actions) {
                const Shows shows = ShownState(command, action);
                EXPECT_EQ(shows, row.shows) << action->text().toStdString();
                if (shows == row.shows && (shows == Enabled || (shows == Hidden && row.does != Nothing)))
                    Run(row, action);
                if (HasFatalFailure())
                    return;
            }
        }
    }

    std::shared_ptr<CountingMail> mail_ = std::make_shared<CountingMail>();
    std::shared_ptr<ReportTest::FakePrinterCatalogue> printers_ =
        std::make_shared<ReportTest::FakePrinterCatalogue>(QStringList{});
    OneStick volumes_;
    int32_t record_ = 0;
};

TEST_F(EveryCommand, TheTableListsEveryMenuItemAndToolbarButton)
{
    QStringList listed;
    for (const Row &row : kCommands)
        listed << QString::fromLatin1(row.command).section(QLatin1Char('('), 0, 0);
    for (const MainWinCommandTable::Item &item : MainWinCommandTable::Items())
        if (QLatin1String(item.caption) != QLatin1String("-")) {
            EXPECT_TRUE(listed.contains(QLatin1String(item.name))) << item.name;
        }
    for (const char *bar : {"Toolbar", "InterviewToolbar", "PrintPreviewToolbar"})
        for (const QAction *button : window_->ToolbarNamed(QLatin1String(bar))->actions())
            if (!button->isSeparator()) {
                EXPECT_TRUE(listed.contains(QLatin1String(bar) + QLatin1Char('.') + button->property("Key").toString()))
                    << bar << "." << button->property("Key").toString().toStdString();
            }
}

TEST_F(EveryCommand, EachShowsAsListedAndDoesVisibleWorkOrSaysWhyNot)
{
    Walk(kCommands);
}

TEST_F(EveryCommand, InDeveloperModeTheMakersToolsShowAndWaitForTheirParts)
{
    DebugMod::DeveloperMode = true;
    MainModule::ExtendedFeaturesOn = true;
    window_->RefreshCommandState();
    Walk(kDeveloperCommands);
}

} // namespace
} // namespace every_command_works_says_why_not_or_is_disabled_gui_test
