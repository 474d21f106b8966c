// The wizard page that publishes the label information of the recipes in the
// chosen folders into a label database or two tab-separated files, then into
// the program database's own label tables, which hold the last published state
// that "Show Changes Since Last Published" compares with. The rows, tables and
// files are written by the publishing run; the page chooses, checks and drives.
#pragma once

#include "labelpublishing/widgets/LabelWizardPage.h"

#include <memory>

class DBClass;
class MyDatabase;
class ProgressBarEx;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class cxObjectsSelListBox;

class PublishLabellingInfoWizard : public LabelWizardPage {
    Q_OBJECT

public:
    static constexpr char TypeName[] = "PublishLabellingInfoWizard";
    static constexpr char SettingsSection[] = "PLI";

    explicit PublishLabellingInfoWizard(QWidget *parent = nullptr);
    ~PublishLabellingInfoWizard() override;

    // 1 Next, 2 Back; other codes do nothing.
    void Action(int32_t code) override;
    // Binds the page to the session and shows the folders step; the flag is
    // the database control's and changes nothing.
    Q_INVOKABLE void Init(DBClass *session, bool unused = false);
    // The changes since the last publication, as a text report the desktop opens.
    void ShowChangesSincelastPublished();

    // The step shown after a page change; the checks of the destination step.
    void ValidatePublishPage(int n);

    cxObjectsSelListBox *FoldersToPublish() const { return foldersToPublish_; }
    QPushButton *CommandShowChanges() const { return commandShowChanges_; }
    ProgressBarEx *ShowChangesProgressBar() const { return showChangesProgressBar_; }
    QRadioButton *OptionMSAccess() const { return optionMSAccess_; }
    QRadioButton *OptionTabFiles() const { return optionTabFiles_; }
    QWidget *PictureMSAccess() const { return pictureMSAccess_; }
    QWidget *PictureTabFiles() const { return pictureTabFiles_; }
    QLineEdit *DestFileName() const { return destFileName_; }
    QPushButton *DestFileBrowse() const { return destFileBrowse_; }
    QGroupBox *VersionFrame() const { return versionFrame_; }
    QRadioButton *Access2000Btn() const { return access2000Btn_; }
    QRadioButton *Access97Btn() const { return access97Btn_; }
    QTimer *FileExistsTimer() const { return fileExistsTimer_; }
    QLineEdit *FolderPath() const { return folderPath_; }
    QPushButton *CommandFolderBrowse() const { return commandFolderBrowse_; }
    ProgressBarEx *Progress() const { return progress_; }
    QLineEdit *Msg() const { return msg_; }
    QLabel *FinishedText() const { return finishedText_; }
    QPushButton *ViewResultsCmd() const { return viewResultsCmd_; }
    // Where the last changes report was written; empty before the first.
    QString ChangesReportPath() const { return reportPath_; }

private:
    // The driver of one publication. False when it stopped short of
    // publishing (No to the retry, a refused file, files that could not be made).
    bool PublishLabellingInfo();
    void storeFolderTicks();
    void saveSettings();
    void showDestinationPanel();
    void fileExistsTimerFired();
    void destFileBrowseClicked();
    void commandFolderBrowseClicked();
    void viewResultsClicked();

    DBClass *session_ = nullptr;
    std::shared_ptr<MyDatabase> destination_;
    QString reportPath_;

    cxObjectsSelListBox *foldersToPublish_;
    QPushButton *commandShowChanges_;
    ProgressBarEx *showChangesProgressBar_;
    QRadioButton *optionMSAccess_;
    QRadioButton *optionTabFiles_;
    QWidget *pictureMSAccess_;
    QWidget *pictureTabFiles_;
    QLineEdit *destFileName_;
    QPushButton *destFileBrowse_;
    QGroupBox *versionFrame_;
    QRadioButton *access2000Btn_;
    QRadioButton *access97Btn_;
    QTimer *fileExistsTimer_;
    QLineEdit *folderPath_;
    QPushButton *commandFolderBrowse_;
    ProgressBarEx *progress_;
    QLineEdit *msg_;
    QLabel *finishedText_;
    QPushButton *viewResultsCmd_;
};
