// The Export window: it asks for the file to write, copies the export template
// there through the export's file steps, runs the table writers with its task
// list, progress bar and Stop, reports what failed, and offers the result to
// Microsoft Access when a program of that name is installed.
#pragma once

#include "exchange/export/ExportWriter.h"

#include <QDialog>
#include <functional>
#include <memory>

class BottomPane;
class DBClass;
class DatabaseControl;
class ProgressBarEx;
class ProgressPane;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

// The export is a SQLite database, so its file takes SQLite's own extension
// rather than Access's ".MDB", which would have Access or an Access reader take
// it for one of theirs.
inline QString ExportFileExtension() { return QStringLiteral("sqlite"); }
// The path the wizard proposes when the database's settings name none: the
// database's folder (the default documents folder for a server database), its
// name and ".sqlite".
QString ProposedExportPath(const QString &databaseFolder, const QString &databaseName, bool isServerDatabase);
// The save dialog's filter: SQLite databases first, then all files.
QString ExportFileFilter();

class ExportCXDataAsMDBWiz : public QDialog,
                             public ExportWriting::ExportTaskList,
                             public ExportWriting::ExportProgressBar,
                             public ExportWriting::ExportPump {
    Q_OBJECT
public:
    explicit ExportCXDataAsMDBWiz(QWidget *parent = nullptr);
    ~ExportCXDataAsMDBWiz() override;

    // Fills the window from the database's settings and shows it modally over
    // the owner; returns once the window is hidden.
    void StartWizard(DatabaseControl &db, QWidget *ownerfrm);
    Q_INVOKABLE void DisableUI();

    // True when the last export did not complete (stopped, failed or cancelled).
    bool ExportStopped() const { return exportStopped_; }

    // The Browse button's Save dialog (owner, title, filter in Qt's form, the
    // current path) -> the chosen path, "" when cancelled. Tests replace it.
    using SaveDialog = std::function<QString(QWidget *, const QString &title, const QString &filter,
                                             const QString &current)>;
    void SetSaveDialog(SaveDialog dialog) { saveDialog_ = std::move(dialog); }

    QLineEdit *ExportFilePathBox() const { return exportFilePathBox_; }
    QPushButton *ExportCmd() const { return exportCmd_; }
    QPushButton *CloseCmd() const { return closeCmd_; }
    ProgressPane *ProgressP() const { return progressP_; }
    ProgressBarEx *ProgressBar() const { return progressBar_; }

    // ExportTaskList, ExportProgressBar, ExportPump
    void SetCurrentTask(int task) override;
    void SetMaximum(int32_t maximum) override;
    void SetValue(int32_t value) override;
    void Pump() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void buildControls();
    void formLoad();
    void browseCmdClick();
    void exportCmdClick();
    void closeCmdClick();
    void cancelCmdClick();
    void testTimerTimer();
    // Creates, fills and closes the export file; leaves exportStopped_ set
    // when it did not complete.
    void ExportData();
    QString TemplatePath() const;

    std::shared_ptr<DBClass> session_;
    bool exportStopped_ = false;
    bool treatUnknownAsKnown_ = false;
    int currentTask_ = 0;
    SaveDialog saveDialog_;

    QLabel *label11_;
    QLabel *label13_;
    QLabel *label12_;
    QLineEdit *exportFilePathBox_;
    QPushButton *browseCmd_;
    QGroupBox *versionFrame_;
    QRadioButton *access2000Btn_;
    QRadioButton *access97Btn_;
    QCheckBox *isV2Compatible_;
    QCheckBox *treatUnknownValuesAsKnown_;
    QCheckBox *check3_;
    QGroupBox *progressFrame_;
    ProgressPane *progressP_;
    ProgressBarEx *progressBar_;
    QWidget *picture1_;
    QPushButton *exportCmd_;
    QPushButton *closeCmd_;
    QPushButton *cancelCmd_;
    BottomPane *bottomPane1_;
    QTimer *testTimer_;
};
