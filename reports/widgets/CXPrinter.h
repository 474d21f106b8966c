// The report control "CXPrinter": it draws the standard report or the food label
// of the document of one editor on its print surfaces, shows the pages as a
// preview, prints them and exports them. The pipeline is the report core, which
// the control owns and answers as its host: the preview, the warning strip
// along the bottom and the deferred-preview timer are the control's.
#pragma once

#include "editor/widgets/CiboluxCC1.h"
#include "reports/ReportCore.h"
#include "ui/controls/UserControl.h"

#include <QPicture>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class EditorReportAnswers;
class QTimer;
class SurfacePreview;
class WarningsCtl;

class CXPrinter : public UserControl, private ReportCore::Host {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)

public:
    // The deferred preview waits this long after the last request.
    static constexpr int kUpdateIntervalMs = 400;

    explicit CXPrinter(QWidget *parent = nullptr);
    ~CXPrinter() override;

    // ---- The members hosts call by name
    // 0 standard report, 1 food label, 2 custom (drawn as 0).
    int32_t ReportType() const;
    void setReportType(int32_t New_ReportType);
    // Render for the screen: two passes, the page sized to the content.
    bool IsScreenView() const;
    void setIsScreenView(bool New_ScreenView);
    // The pages of the visible surface and the one shown; setting the page
    // raises PageChanged even when it does not change.
    int16_t PageCount() const;
    int16_t PreviewPage() const;
    void setPreviewPage(int16_t New_PreviewPage);
    // The name of the document editor on the host form ("Doc" on the main
    // window); the full print dialog prints the editor of that name.
    QString DataSource() const { return dataSource_; }
    void setDataSource(const QString &name);
    // Prints: with the full print dialog (report options, printer, copies) or
    // the small printer-and-copies one, owned by f.
    void PrintDoc(QWidget *f, bool IsShowDlg = true, bool IsRecalcDoc = true);
    // The print dialog as the preview's report options; redraws on OK.
    void ShowPrintDlg();
    void ShowReportDesignerWindow();
    QString GetPrinterName() const;
    void ShowPageSetupDlg();
    void ShowLabelPrintDlg();
    // Renders the preview now, or 400 ms after the last request when a document
    // is bound and neither argument is true.
    void PreviewDoc(bool IsRecalcDoc = true, bool IsImmediate = false);
    // The page being generated; after a build, its last page.
    int16_t CurrentPage() const;
    // Whether the visible surface shows; the let sets only the surface's own
    // preview switch.
    bool Preview() const;
    void setPreview(bool New_Preview);
    void setTitle(const QString &title);
    // The report of the bound document as RTF text ("" when none was made);
    // the argument is not read.
    QString RTFStr(QObject *doc = nullptr);
    bool ShowDesigner() const;
    void setShowDesigner(bool value);
    // Binds the editor whose document is rendered (null unbinds).
    void setDoc(CiboluxCC1 *editor);
    CiboluxCC1 *Doc() const { return editor_; }
    QString RegKey() const;
    void setRegKey(const QString &value);
    // Element 0 is no nutrient; the ids of the report's nutrients follow.
    void GetNutrientList(std::vector<int32_t> &nl, bool IsAll, bool IsIncludeRDIsAndGoals) const;
    // The page the visible surface shows.
    QPicture Pic() const;
    void SaveAsHTMLFile(const QString &HTMLFIle);
    void SaveAsRTFFile(const QString &RTFFIle);
    void SaveAsEMFFile(const QString &EMFFIle);
    void SaveAsWMFFile(const QString &WMFFIle);
    void SaveAsPDFFile(const QString &PDFFIle);
    // One styled paragraph (braced allergen keywords in bold) shown alone on
    // this control, sized to it: the allergen bolding dialog shows its statement
    // with it. Needs no bound document.
    void PrintText(const QString &text);

    // The pipeline behind the members, for the hosts' own readings.
    ReportCore &Core() { return core_; }

    // The visible surface, the measuring one, the strip and the timer.
    SurfacePreview *vsPrinterCtlA() const { return vsPrinterCtlA_; }
    QWidget *vsPrinterCtlB() const { return vsPrinterCtlB_; }
    WarningsCtl *WarningMsg() const { return warningMsg_; }
    QTimer *UpdateTimer() const { return updateTimer_; }

signals:
    // The page shown or the pages changed.
    void PageChanged();

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) override;
    void Layout() override;

private:
    // ReportCore::Host
    void ShowSurfaceA(bool visible) override;
    bool IsSurfaceAVisible() const override;
    void Resize() override;
    void RaisePageChanged() override;
    void RestartUpdateTimer(int milliseconds) override;
    void SetWarnings(const KeyedCollection<QString> *warnings) override;
    QWidget *OwnerWindow() const override;
    void Repaint(QWidget *form) override;
    void SetHourglass(QWidget *form, bool busy) override;

    void UpdateTimer_Timer();
    void setWhiteBackground();

    SurfacePreview *vsPrinterCtlA_;
    QWidget *vsPrinterCtlB_;
    WarningsCtl *warningMsg_;
    QTimer *updateTimer_;

    ReportCore core_;
    std::unique_ptr<EditorReportAnswers> answers_;
    QString dataSource_;
    QPointer<CiboluxCC1> editor_;
};
