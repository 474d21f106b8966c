// The wizard that brings the first version's document files into the open
// database: welcome, the volume to search, the folders found with a tick each,
// ready, and the import's progress. A thin window over Version1Import, which
// does the search and the run; installed as the database control's importer.
#pragma once

#include "exchange/import/Version1Import.h"

#include <QDialog>
#include <cstdint>

class DBCC;
class ProgressBarEx;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;

class ImportCXVersion1Wiz : public QDialog,
                            private Version1CancelFlag,
                            private ImportEventPump,
                            private ImportProgressBar {
    Q_OBJECT

public:
    explicit ImportCXVersion1Wiz(QWidget *parent = nullptr);
    ~ImportCXVersion1Wiz() override;

    bool Cancelled() const override { return cancelled_; }
    // The start checks, then the wizard shown modally over owner; returns when
    // it has been hidden or closed, or at once when a check fails.
    void StartWizard(DBCC &control, QWidget *owner);
    Q_INVOKABLE void DisableUI();
    // The page shown, 0 to 4.
    int Page() const;

    // What the database control's command runs: true when the wizard was cancelled.
    static bool Run(DBCC &control, QWidget *owner);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    int32_t TemplateID(const QString &name);
    void SetPane(int page);
    void NextBtn_Click();
    void PreviousBtn_Click();
    void FinishCmd_Click();
    void CancelCmd_Click();
    void searchFolders();
    void importDocuments();
    bool anyTicked() const;

    void Pump() override;
    void Show(int32_t max) override;
    void Increment() override;
    void Repaint() override;

    DBCC *control_ = nullptr;
    bool cancelled_ = false;
    QTabWidget *panes_ = nullptr;
    QComboBox *drive_ = nullptr;
    QLineEdit *searchLabel_ = nullptr;
    QListWidget *folders_ = nullptr;
    ProgressBarEx *bar_ = nullptr;
    QLineEdit *info_ = nullptr;
    QPushButton *finish_ = nullptr;
    QPushButton *previous_ = nullptr;
    QPushButton *next_ = nullptr;
    QPushButton *cancel_ = nullptr;
};
