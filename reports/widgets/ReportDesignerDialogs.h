// The two modal dialogs that host the report designer: "Print", which the report
// control shows before it prints and as the preview's options, and "Design
// Report". Neither prints; OK saves the designer's choices and clears Cancelled
// (Print's OK only with a section to print), every other way out (Cancel,
// Escape, the close box) leaves it set.
#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class ReportDesigner;
class ReportEditor;

class PrintDlg : public QDialog {
    Q_OBJECT

public:
    explicit PrintDlg(QWidget *parent = nullptr);

    // Sets the designer up for the editor's document under the caption "Print";
    // OK is enabled only while a printer is chosen.
    void SetDoc(ReportEditor &editor);
    bool Cancelled() const { return cancelled_; }
    Q_INVOKABLE void DisableUI();

    // Loads the dialog over owner, sets it up, captions it, shows it modally and
    // answers whether the user confirmed.
    static bool Ask(ReportEditor &editor, const QString &caption, QWidget *owner);

    ReportDesigner *Designer() const { return designer_; }
    QPushButton *OKCmd() const { return okCmd_; }
    QPushButton *CancelCmd() const { return cancelCmd_; }

protected:
    void reject() override;

private:
    void OKCmd_Click();
    void CancelCmd_Click();
    void ReportDesigner_Changed();
    void run(const QString &procedureName, void (PrintDlg::*handler)());

    ReportDesigner *designer_;
    QPushButton *okCmd_;
    QPushButton *cancelCmd_;
    bool cancelled_ = true;
};

class ReportDesignWindow : public QDialog {
    Q_OBJECT

public:
    explicit ReportDesignWindow(QWidget *parent = nullptr);

    // Sets the designer up for the editor's document; OK stays enabled.
    void SetDoc(ReportEditor &editor);
    bool Cancelled() const { return cancelled_; }
    Q_INVOKABLE void DisableUI();

    static bool Ask(ReportEditor &editor, QWidget *owner);

    ReportDesigner *Designer() const { return designer_; }
    QPushButton *OKCmd() const { return okCmd_; }
    QPushButton *CancelCmd() const { return cancelCmd_; }

protected:
    void reject() override;

private:
    void OKCmd_Click();
    void CancelCmd_Click();
    void run(const QString &procedureName, void (ReportDesignWindow::*handler)());

    ReportDesigner *designer_;
    QPushButton *okCmd_;
    QPushButton *cancelCmd_;
    bool cancelled_ = true;
};
