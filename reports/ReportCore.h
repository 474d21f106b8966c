// The report control without its window: the kind of rendering, the bound
// editor, the print settings and the two print surfaces, with the build that
// draws the document on them, the print, preview and page setup commands, the
// page furniture, the measuring helpers and the exports. The report control
// CXPrinter owns one, shows surface A and answers its Host.
#pragma once

#include "reports/PrintSettings.h"
#include "reports/surface/PrintSurface.h"

#include "common/KeyedCollection.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QObject>
#include <QPicture>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class LabelSpec;
class Nutrient;
class QWidget;
class ReportEditor;

class ReportCore : public QObject {
    Q_OBJECT

public:
    // What the window around the core does for it. CXPrinter answers it; a
    // core without a host keeps surface A's visibility itself and does the rest
    // not at all.
    class Host {
    public:
        virtual ~Host() = default;
        // Shows or hides vsPrinterCtlA, and whether it is shown.
        virtual void ShowSurfaceA(bool visible) = 0;
        virtual bool IsSurfaceAVisible() const = 0;
        // The control's layout (strip at the bottom, surfaces above).
        virtual void Resize() = 0;
        // Raises the control's PageChanged (also when the page stayed).
        virtual void RaisePageChanged() = 0;
        // Stops UpdateTimer, sets its interval and starts it again; its tick
        // calls UpdateTimer_Timer.
        virtual void RestartUpdateTimer(int milliseconds) = 0;
        // The warning strip's SetWarnings (null or empty clears it).
        virtual void SetWarnings(const KeyedCollection<QString> *warnings) = 0;
        // The owner of dialogs that a command without an owner form shows.
        virtual QWidget *OwnerWindow() const = 0;
        // Repaints a form, and shows or ends the hourglass over it.
        virtual void Repaint(QWidget *form) = 0;
        virtual void SetHourglass(QWidget *form, bool busy) = 0;
    };

    // The label block being marked on the page.
    struct LabelHitMapRecord {
        QString OutlinedAreaName;
        double SectionTop = 0;
    };

    // The nutrition panel's options, copied from the label model whenever a
    // panel is printed; False before the first.
    struct PanelCopies {
        bool mIsShowLessThan = false;
        bool mIsShowMMOLS = false;
        bool mIsShowCalories = false;
        bool mIsUseRoundingRules = false;
        bool mIsShowNIPGridlines = false;
    };

    explicit ReportCore(QObject *parent = nullptr);
    ~ReportCore() override;

    // Null: no window (the core's own stand-in).
    void SetHost(Host *host);
    Host *GetHost() const { return host_; }

    PrintSurface &vsPrinterCtlA() { return surfaceA_; }
    PrintSurface &vsPrinterCtlB() { return surfaceB_; }
    PrintSettings &Settings() { return settings_; }
    const PrintSettings &Settings() const { return settings_; }

    // ---- State
    // 0 standard report, 1 food label, 2 custom (drawn as 0).
    int32_t ReportType() const { return reportType_; }
    void setReportType(int32_t New_ReportType) { reportType_ = New_ReportType; }
    bool IsScreenView() const { return isScreenView_; }
    void setIsScreenView(bool New_ScreenView) { isScreenView_ = New_ScreenView; }
    // The job name, the footer's title and the heading; a build puts the
    // document's name in when it is empty.
    QString Title() const { return title_; }
    void setTitle(const QString &title) { title_ = title; }
    // The settings prefix in place of "Printing" ("LABEL" for the label window).
    QString RegKey() const { return settings_.RegKey(); }
    void setRegKey(const QString &value) { settings_.setRegKey(value); }
    // Kept; the let lays the control out again.
    bool ShowDesigner() const { return showDesigner_; }
    void setShowDesigner(bool value);
    // The bound editor (not owned); null unbinds.
    ReportEditor *Doc() const { return mDoc_; }
    void setDoc(ReportEditor *editor);
    // The label model of the bound document, only while a build runs; none when
    // the document has no database to read its label options from.
    LabelSpec *mLabelSpec() const { return labelSpec_.get(); }
    bool mIsWarningsShown() const { return isWarningsShown_; }
    double mMeasuredHeight() const { return measuredHeight_; }
    PanelCopies &Panel() { return panel_; }
    const PanelCopies &Panel() const { return panel_; }
    LabelHitMapRecord &LabelHitMap() { return labelHitMap_; }
    // Today's date for the footer and the label; tests set a clock of their own.
    void setClock(std::function<QDate()> clock) { clock_ = std::move(clock); }
    QDate Today() const;
    // The login name a label's user line prints; tests set a name of their own.
    void setLogonName(std::function<QString()> logonName) { logonName_ = std::move(logonName); }
    QString LogonName() const;
    // The control's own font, which a surface gets back after each rendering.
    void setControlFont(const QFont &font) { controlFont_ = font; }

    // ---- Preview state (of vsPrinterCtlA)
    int16_t PageCount() const;
    int16_t PreviewPage() const;
    // Sets the page shown and raises PageChanged, also for the same page.
    void setPreviewPage(int16_t New_PreviewPage);
    // The page being generated; after a build, its last page.
    int16_t CurrentPage() const;
    // Whether vsPrinterCtlA is shown; the let sets only the surface's own switch.
    bool Preview() const;
    void setPreview(bool New_Preview);

    // ---- Commands
    // f owns the dialogs and shows the hourglass (null: the host's window).
    void PrintDoc(QWidget *f, bool IsShowDlg = true, bool IsRecalcDoc = true);
    void ShowPrintDlg();
    void ShowReportDesignerWindow();
    void PreviewDoc(bool IsRecalcDoc = true, bool IsImmediate = false);
    // The deferred preview's tick.
    void UpdateTimer_Timer();

    // ---- Printer and page settings
    QString GetPrinterName() const;
    void ApplyPageSetup(PrintSurface &surface);
    void SavePageSetup(PrintSurface *surface);
    void ShowPageSetupDlg();
    void ShowLabelPrintDlg();

    // ---- Pipeline
    void BuildReport(bool recalculate, const QString &exportFile, int32_t exportKind);
    // The five-argument form: preview flag, a text the exports leave empty,
    // recalculate, export file, export format.
    void BuildReport(bool preview, const QString &unused, bool recalculate, const QString &exportFile,
                     int32_t exportFormat);
    void RenderPass(PrintSurface &surface, bool recalculate, const QString &exportFile, int32_t exportKind,
                    bool measuring, double height);
    void RenderDocument(PrintSurface &surface);

    // ---- Page furniture
    void SetPageFooter(PrintSurface &surface);
    // On every page a surface starts: the border, and the Menuvo margin mark.
    void MarkNewPage(PrintSurface &surface);
    void FitLabelZoom(PrintSurface &surface);

    // ---- Helpers of the report and label blocks
    int32_t TextHeightOf(const PrintSurface &surface, const QString &text) const;
    int32_t TextWidthOf(const PrintSurface &surface, const QString &text) const;
    // 0 lower, 1 upper, 2 sentence, 3 title case; any other code leaves it.
    // The label model's own rule, so that a report and a label agree.
    static QString ApplyCase(QString &text, int32_t caseCode);
    static bool IsOldLayout() { return false; }
    // Registers the area of the label block just drawn; -1 for a value not given.
    void MarkSectionArea(PrintSurface &surface, const QString &name, double width, double top, double bottom);
    int32_t MeasureNIPWidth(PrintSurface &surface);
    void PrintLabel(PrintSurface &surface);
    void PrintNutritionPanel(PrintSurface &surface, double width);
    // The height in twips the panel takes when printed width twips wide in the
    // surface's font and page width, measured on a page of its own that nothing
    // breaks; 0 without a label model.
    double NutritionPanelHeight(const PrintSurface &surface, double width);
    void PrintReportHeading(PrintSurface &surface);
    // "|" and the reference value, "|" and the amount as a percentage of it.
    // Values are encoded (NutVal); an unknown reference leaves both cells empty.
    static void AppendReferenceCells(QString &row, const Nutrient &nutrient, float amount, float reference);
    static QColor HeaderShade() { return QColor(220, 220, 220); }
    bool IsSectionSelected(const QString &caption) const { return settings_.IsSectionSelected(caption); }

    // ---- Exports and what the hosts read
    // Element 0 is no nutrient; the ids follow in the collection's order.
    void GetNutrientList(std::vector<int32_t> &nl, bool IsAll, bool IsIncludeRDIsAndGoals) const;
    // The page vsPrinterCtlA shows.
    QPicture Pic() const;
    // The rendering as RTF text, through a file of its own in the temporary folder.
    QString RTFStr();
    void SaveAsHTMLFile(const QString &HTMLFIle);
    void SaveAsRTFFile(const QString &RTFFIle);
    void SaveAsEMFFile(const QString &EMFFIle);
    void SaveAsWMFFile(const QString &WMFFIle);
    void SaveAsPDFFile(const QString &PDFFIle);

private:
    class NoHost;
    bool hasPrinter() const;
    std::unique_ptr<LabelSpec> newLabelSpec() const;
    QWidget *owner(QWidget *f) const;
    void refreshWarnings();
    // Before the print options and the report design: the binding checked
    // (false when there is none, after saying so) and, outside the preview,
    // the stored page setup applied to both surfaces.
    bool readyForOptionsDialog();
    void printKeptPages(QWidget *owner, int32_t copies);
    void showSurfaceA(bool visible);

    PrintSurface surfaceA_;
    PrintSurface surfaceB_;
    PrintSettings settings_;
    std::unique_ptr<Host> noHost_;
    Host *host_;
    ReportEditor *mDoc_ = nullptr;
    int32_t reportType_ = 0;
    bool isScreenView_ = false;
    QString title_;
    bool showDesigner_ = false;
    std::unique_ptr<LabelSpec> labelSpec_;
    bool isWarningsShown_ = false;
    double measuredHeight_ = 0;
    PanelCopies panel_;
    LabelHitMapRecord labelHitMap_;
    std::function<QDate()> clock_;
    std::function<QString()> logonName_;
    QFont controlFont_{QStringLiteral("Arial"), 8};
    bool lastExportFailed_ = false;
};
