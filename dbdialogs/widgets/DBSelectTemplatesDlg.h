// "Select Templates": the templates whose documents may pick foods of the
// selected data sources, one tick each. The caller copies the page's ticks in
// and, unless the dialog was cancelled, back out.
#pragma once

#include <QDialog>

class cxObjectsSelListBox;
class DatabaseControl;
class QPushButton;

class DBSelectTemplatesDlg : public QDialog {
    Q_OBJECT

public:
    explicit DBSelectTemplatesDlg(QWidget *owner = nullptr);

    void SetDB(DatabaseControl *control);
    cxObjectsSelListBox *TemplatesLB() const { return templates_; }
    QPushButton *OKButton() const { return ok_; }
    QPushButton *CancelButton() const { return cancel_; }
    // True until OK: Cancel, Esc and the title bar's close leave it so.
    bool IsCancelled = true;

    void DisableUI();

private:
    cxObjectsSelListBox *templates_;
    QPushButton *ok_;
    QPushButton *cancel_;
};
