// The label window's report viewer "CXReportsCtl": a toolbar over two report
// controls on the same rectangle, one drawing the label as it prints and one as
// it reads on screen, only the one of the current view shown. It prints the
// label, sets its page up, copies it and hands it to a word processor or a
// spreadsheet as a .docx or .xlsx file that the desktop opens.
#pragma once

#include "reports/surface/KeptPage.h"
#include "ui/controls/UserControl.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class CiboluxCC1;
class CXPrinter;
class QAction;
class QToolBar;
class ToolBarImageLists;

class CXReportsCtl : public UserControl {
    Q_OBJECT

public:
    explicit CXReportsCtl(QWidget *parent = nullptr);
    ~CXReportsCtl() override;

    // ---- The members the label window calls
    // Redraws the label in the renderer of the current view (after its delay).
    void Refresh2();
    // Binds the editor to the print renderer, then to the screen renderer.
    void SetDoc(CiboluxCC1 *editor);
    bool ShowDesigner() const;
    void setShowDesigner(bool value);
    // There is no tab strip to show: setting True lays the control out and
    // reads back False.
    bool ShowReportTabs() const { return showReportTabs_; }
    void setShowReportTabs(bool value);
    void setReportType(int32_t value);

    // ---- The toolbar's commands
    // The print renderer's RTF and the screen renderer's page as an image.
    void CopyReportToClipboard();
    void PasteReportIntoWord();
    void ExportReportToExcel();

    // ---- What the window holds
    QToolBar *Toolbar() const { return toolbar_; }
    // The button of a key ("Print", "ScreenView" ...); null for any other.
    QAction *ToolbarButton(const QString &key) const;
    CXPrinter *CXPrinterPrint() const { return printRenderer_; }
    CXPrinter *CXPrinterScreen() const { return screenRenderer_; }
    CiboluxCC1 *Doc() const { return editor_; }
    // The view the "ScreenView" button shows.
    bool IsScreenView() const;
    // The size at which the control shows the label as the renderer in view
    // drew it, whole, with its toolbar: empty before anything is drawn.
    QSize NeededSize() const;

signals:
    // The renderer in view shows pages anew (a new rendering, zoom or page).
    void PagesShown();

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void InitProperties() override;
    void Layout() override;
    void showEvent(QShowEvent *event) override;

private:
    void loadViewMode();
    void Toolbar_ButtonClick(const QString &key);
    void ScreenView_Click();
    void Setup_Click();
    void Print_Click();
    void showCurrentRenderer();
    // The print rendering written as a .docx or an .xlsx and opened by the desktop.
    void publish(bool toExcel);
    ReportSurface::FontSpec labelFont() const;

    QToolBar *toolbar_;
    CXPrinter *printRenderer_;
    CXPrinter *screenRenderer_;
    std::unique_ptr<ToolBarImageLists> toolbarImages_;
    QPointer<CiboluxCC1> editor_;
    bool showReportTabs_ = false;
};
