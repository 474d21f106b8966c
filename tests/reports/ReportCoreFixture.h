// A report core as its tests drive it: bound to the fake editor over a database
// made by code (the print settings live there), the fake catalogue installed, a
// host that records what the window was asked to do, scripted printer dialogs
// and a document whose description runs over as many pages as a test asks for.
#pragma once

#include "DatabaseWithDocuments.h"
#include "ReportFakes.h"

#include "common/SettingsStore.h"
#include "reports/PrinterDialogs.h"
#include "reports/ReportCore.h"
#include "reports/surface/KeptPage.h"

#include <QStringList>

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

// A description of numbered lines ("Line 1", "Line 2" ...) that runs the
// editor's report until page `pages` has started: the fewest lines that give
// the report so many pages with the last of them on the last page, found by
// building it on a core of its own (none for 1, nor when the report never gets
// there). The editor keeps its description.
inline QString DescriptionUntilPage(FakeReportEditor &editor, int pages)
{
    if (pages <= 1)
        return QString();
    const QString kept = editor.description;
    const auto described = [](int count) {
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines << QStringLiteral("Line %1").arg(i);
        return lines.join(QLatin1Char('\n'));
    };
    const auto build = [&](int count) {
        editor.description = described(count);
        ReportCore probe;
        probe.setDoc(&editor);
        probe.BuildReport(false, QString(), 0);
        probe.setDoc(nullptr);
        editor.description = kept;
        return probe.vsPrinterCtlA().Pages();
    };
    const auto pagesOf = [&](int count) { return int(build(count).size()); };
    int enough = 100 * pages;
    while (pagesOf(enough) < pages)
        if ((enough *= 2) > 1600 * pages)
            return QString();
    // Fewer lines than `few` give fewer pages; `enough` give them all.
    int few = 1;
    while (few < enough) {
        const int middle = (few + enough) / 2;
        if (pagesOf(middle) >= pages)
            enough = middle;
        else
            few = middle + 1;
    }
    // The blank line under the description may be what starts the page: a few
    // lines more bring the description itself there.
    for (int more = 0; more < 5; ++more, ++enough)
        if (ReportSurface::PageText(build(enough), pages).contains(QStringLiteral("Line %1").arg(enough)))
            break;
    return described(enough);
}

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
    // The report's own sections make `pages` pages: the description fills them.
    void DescribeInPages(int pages) { editor_.description = DescriptionUntilPage(editor_, pages); }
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
    FakeDatabaseControl control_;
    FakeReportEditor editor_;
    RecordingHost host_;
    ReportCore core_;
};

} // namespace ReportTest
