// A wizard page that offers the New Database dialog's template choice as its
// first step, with a destination file and publishing steps after it. The
// wizard frame carries it under its type name; no command of the program opens
// it, and no step makes a database.
#pragma once

#include "ui/support/widgets/Wizard.h"

#include <QWidget>
#include <cstdint>

class cxObjectsListBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTimer;

class CreateNewDatabaseWizard : public QWidget, public WizardPage {
    Q_OBJECT

public:
    static constexpr char TypeName[] = "CreateNewDatabaseWizard";
    // Makes the page known to the wizard frame under its type name.
    static void Register();

    explicit CreateNewDatabaseWizard(QWidget *parent = nullptr);

    // 1 Next, 2 Back; other codes do nothing.
    void Action(int32_t code) override;
    // The host frame's state, caption and stop request, reached by name.
    void setCurrentState(int32_t state);
    bool IsCancel() const;
    void setWizardCaption(const QString &caption);
    void Init() {}
    Q_INVOKABLE void DisableUI();

    int CurrentStep() const;
    QTabWidget *Panes() const { return panes_; }
    cxObjectsListBox *DBTemplates() const { return templates_; }
    QPlainTextEdit *DBDescription() const { return description_; }
    QLineEdit *DestFileName() const { return destFileName_; }
    QTimer *FileExistsTimer() const { return fileExistsTimer_; }
    void DestFileBrowse();

private:
    void goToStep(int target);
    void showTemplateDescription();
    QWidget *host() const;

    QTabWidget *panes_;
    cxObjectsListBox *templates_;
    QPlainTextEdit *description_;
    QLineEdit *destFileName_;
    QTimer *fileExistsTimer_;
};
