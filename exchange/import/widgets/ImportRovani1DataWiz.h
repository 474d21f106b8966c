// The older program's import wizard: the source page asks for its database
// file, the ready page starts the import, and the progress page shows the
// conversion run, which this form drives through its status text, progress
// bar, event pump and cancel flag. Cancel or the close box stop a running
// conversion at its next look; the form is deleted only once Import returns.
// The older form's character replacement and sentence casing, which no step
// used, are left out.
#pragma once

#include "exchange/import/RovaniConversion.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

class DBCC;
class DBClass;
class ProgressBarEx;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;

class ImportRovani1DataWiz : public QDialog,
                             public Rovani::StatusText,
                             public Rovani::Progress,
                             public Rovani::EventPump,
                             public Rovani::CancelFlag {
    Q_OBJECT

public:
    static constexpr const char *kSettingsSection = "RVImport";
    enum Page { SourcePage = 0, ReadyPage = 3, ProgressPage = 4 };

    explicit ImportRovani1DataWiz(QWidget *parent = nullptr);
    ~ImportRovani1DataWiz() override;

    // Keeps the session, shows the form modally and drops the session again.
    void StartWizard(DBClass &session);
    void SetPane(int page);
    int CurrentPane() const { return currentPane_; }
    void DeleteTempFiles();
    // The two files proposed before the saved source, newest program first.
    static QStringList DefaultSources();

    // The open-file dialog: title, start file and filter in; the chosen file or "".
    std::function<QString(QWidget *, const QString &, const QString &, const QString &)> openDialog;
    // The converter's command; by default from the settings file and the program folder.
    std::function<QStringList()> converterCommand;

    // Conversion run's view of the form.
    void SetStatus(const QString &text) override;
    void SetVisible(bool visible) override;
    void Start(int maximum) override;
    void SetValue(int value) override;
    void Pump() override;
    bool Cancelled() const override { return cancelled_; }
    void Cancel() override { cancelled_ = true; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void CancelCmd_Click();
    void FinishCmd_Click();
    void RunImport();
    void SourceBrowse_Click();
    void Source_Change();
    void SaveSource();

    DBClass *session_ = nullptr;
    std::unique_ptr<RovaniConversion> run_;
    bool cancelled_ = false;
    int currentPane_ = -1;
    QStackedWidget *pages_ = nullptr;
    QLineEdit *source_ = nullptr;
    QPushButton *sourceBrowse_ = nullptr;
    QCheckBox *runMorvane_ = nullptr;
    ProgressBarEx *progressBar_ = nullptr;
    QLineEdit *info_ = nullptr;
    QPushButton *cancelCmd_ = nullptr;
    QPushButton *finishCmd_ = nullptr;
    QPushButton *previousBtn_ = nullptr;
    QPushButton *nextBtn_ = nullptr;
};

// Loads the form, runs it over the control's session and unloads it.
void RunImportRovani1DataWiz(DBCC &control);
