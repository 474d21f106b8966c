// The label window: the label editing pane on the left, the label preview on
// the right and a splitter bar between them. It works on the document editor
// of the program's first main window, which owns it, refreshes it after every
// analysis change and drops it when it raises Unloaded.
#pragma once

#include "ui/support/widgets/ToolWindow.h"

#include <functional>

class CiboluxCC1;
class CXReportsCtl;
class EditLabelsUserControl;
class HResizer;

class LabelForm : public ToolWindow {
    Q_OBJECT
public:
    explicit LabelForm(QWidget *owner);
    ~LabelForm() override;

    // The caption and the preview brought up to the editor's current document.
    void Refresh2();
    Q_INVOKABLE void DisableUI();

    EditLabelsUserControl *EditLabels() const { return editLabels_; }
    ::HResizer *HResizer() const { return resizer_; }
    CXReportsCtl *CXReport() const { return report_; }

    // The editor "Doc" of the program's first main window; null when none is open.
    static CiboluxCC1 *MainEditor();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Form_Load();
    void ArrangePanes();
    void FitToLabel();
    void HResizer_Moved();
    void run(const QString &procedure, const std::function<void()> &body);

    EditLabelsUserControl *editLabels_;
    ::HResizer *resizer_;
    CXReportsCtl *report_;
    bool unloaded_ = false;
    // The window's size is the program's own (no placement stored, or the one
    // stored was the program's fit): it grows to its label whenever the label
    // is drawn wider or higher, until the user gives it a size.
    bool fitsItsLabel_ = false;
    // The size the program last gave the window; another one is the user's.
    QSize fittedSize_;
};
