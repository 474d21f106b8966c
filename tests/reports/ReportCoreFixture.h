// A report core as its tests drive it: bound to the fake editor over a database
// made by code (the print settings live there), the fake catalogue installed, a
// host that records what the window was asked to do, scripted printer dialogs
// and a report body that prints as many paragraphs as a test asks for.
#pragma once

#include "DatabaseWithDocuments.h"
#include "ReportFakes.h"

#include "common/SettingsStore.h"
#include "reports/PrinterDialogs.h"
#include "reports/ReportBody.h"
#include "reports/ReportCore.h"
#include "reports/surface/KeptPage.h"

#include <QTemporaryDir>
#include <memory>

namespace ReportTest {

class RecordingHost : public ReportCore::Host {
public:
    void ShowSurfaceA(bool visible) override
    {
        visible_ = visible;
        shown.push_back(visible);
    }
    bool IsSurfaceAVisible() const override { return visible_; }
    void Resize() override { ++layouts; }
    void RaisePageChanged() override { ++pageChanges; }
    void RestartUpdateTimer(int milliseconds) override { timerStarts.push_back(milliseconds); }
    void SetWarnings(const KeyedCollection<QString> *warnings) override
    {
        warningCounts.push_back(warnings ? int(warnings->Count()) : -1);
    }
    QWidget *OwnerWindow() const override { return nullptr; }
    void Repaint(QWidget *) override { ++repaints; }
    void SetHourglass(QWidget *, bool busy) override { hourglass.push_back(busy); }

    bool visible_ = false;
    std::vector<bool> shown;
    int layouts = 0;
    int pageChanges = 0;
    std::vector<int> timerStarts;
    std::vector<int> warningCounts;
    int repaints = 0;
    std::vector<bool> hourglass;
};

class ScriptedPrinterDialogs : public PrinterDialogs {
public:
    PrinterAndCopies AskPrinterAndCopies(const QString &printerName, QWidget *) override
    {
        asked.push_back(printerName);
        return answer;
    }
    QString AskPDFFileName(const QString &docName, QWidget *) override
    {
        pdfAsked.push_back(docName);
        return pdfFile;
    }
    // The Print dialog and the Design Report window: OK or Cancel, nothing saved.
    bool ShowPrintDlg(ReportEditor &editor, const QString &caption, QWidget *) override
    {
        captions.push_back(caption);
        editors.push_back(&editor);
        return optionsOk;
    }
    bool ShowReportDesignWindow(ReportEditor &editor, QWidget *) override
    {
        captions.push_back(QStringLiteral("Design Report"));
        editors.push_back(&editor);
        return optionsOk;
    }
    PrinterAndCopies answer;
    bool optionsOk = true;
    QStringList captions;
    std::vector<ReportEditor *> editors;
    QString pdfFile;
    QStringList asked;
    QStringList pdfAsked;
};

// The heading as the least body prints it, then numbered lines until the
// page `pages` has started (none for 1).
class ParagraphsBody : public ReportBody {
public:
    void PrintReportSections(ReportCore &, PrintSurface &surface) override
    {
        for (int i = 1; surface.CurrentPage() < pages; ++i)
            surface.setParagraph(QStringLiteral("Line %1").arg(i));
    }
    int pages = 1;
};

// Installs a stand-in for the scope.
template <class Service, void (*Set)(std::shared_ptr<Service>)>
class Installed {
public:
    explicit Installed(std::shared_ptr<Service> service) { Set(std::move(service)); }
    ~Installed() { Set(nullptr); }
    Installed(const Installed &) = delete;
    Installed &operator=(const Installed &) = delete;
};

class ReportCoreTest : public SessionTest::DatabaseWithDocuments {
protected:
    void SetUp() override
    {
        Win32API::SetSettingsFolders(settingsFolder_.filePath(QStringLiteral("user")),
                                     settingsFolder_.filePath(QStringLiteral("machine")));
        DatabaseWithDocuments::SetUp();
        open();
        control_.setSession(&session_);
        editor_.db = &control_;
        editor_.docName = QStringLiteral("Lunch");
        editor_.SetDocument(12345);
        core_.SetHost(&host_);
        core_.setDoc(&editor_);
    }
    void TearDown() override
    {
        core_.setDoc(nullptr);
        session_.CloseDB();
    }

    QString stored(const QString &section, const QString &key)
    {
        return Win32API::ReadSetting(session_.UserSettingsSection(section), key, Variant(QStringLiteral("<none>")),
                                     Win32API::SettingType::Text);
    }
    QString storedPerUser(const QString &section, const QString &key)
    {
        return Win32API::ReadSetting(section, key, Variant(QStringLiteral("<none>")), Win32API::SettingType::Text);
    }
    void store(const QString &key, const QString &value, const QString &section = QStringLiteral("Printing\\12345"))
    {
        Win32API::WriteSetting(session_.UserSettingsSection(section), key, Variant(value));
    }
    std::vector<ReportSurface::DrawnText> texts(ReportSurface::ItemRole role, int32_t page = 0)
    {
        std::vector<ReportSurface::DrawnText> found;
        for (const ReportSurface::DrawnText &t : ReportSurface::DrawnTexts(core_.vsPrinterCtlA().Pages()))
            if (t.role == role && (page == 0 || t.page == page))
                found.push_back(t);
        return found;
    }

    QTemporaryDir settingsFolder_;
    std::shared_ptr<FakePrinterCatalogue> catalogue_ = std::make_shared<FakePrinterCatalogue>();
    CatalogueInstalled installedCatalogue_{catalogue_};
    std::shared_ptr<ScriptedPrinterDialogs> dialogs_ = std::make_shared<ScriptedPrinterDialogs>();
    Installed<PrinterDialogs, &SetPrinterDialogs> installedDialogs_{dialogs_};
    std::shared_ptr<ParagraphsBody> body_ = std::make_shared<ParagraphsBody>();
    Installed<ReportBody, &SetReportBody> installedBody_{body_};
    FakeDatabaseControl control_;
    FakeReportEditor editor_;
    RecordingHost host_;
    ReportCore core_;
};

} // namespace ReportTest
