// The wizard page that publishes the recipes of chosen folders for the web: it
// marks the folders, refreshes the stored food names and the program
// database's label tables, then hands the database, the folders and an output
// folder to the XML documentor and shows its progress.
#pragma once

#include "labelpublishing/widgets/LabelWizardPage.h"

#include <memory>

class DBClass;
class FoldersLB;
class ProgressBarEx;
class QLabel;
class QLineEdit;
class XMLDocumentor;

class PublishXMLDocumentsWizard : public LabelWizardPage {
    Q_OBJECT

public:
    static constexpr char TypeName[] = "PublishXMLDocumentsWizard";
    static constexpr char SettingsSection[] = "XMLPublisher";

    explicit PublishXMLDocumentsWizard(QWidget *parent = nullptr);
    ~PublishXMLDocumentsWizard() override;

    void Action(int32_t code) override;
    Q_INVOKABLE void Init(DBClass *session);
    void ValidatePublishPage(int n);

    FoldersLB *FoldersToPublish() const { return foldersToPublish_; }
    QLineEdit *FolderPath() const { return folderPath_; }
    QLineEdit *Msg() const { return msg_; }
    ProgressBarEx *Progress() const { return progress_; }
    QLabel *FinishedText() const { return finishedText_; }
    // True from the documentor's creation to the publication's end.
    bool IsPublishing() const { return publishing_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // False when a message ended the publication before the documentor ran.
    bool PublishXMLDocuments();
    void storeSettings();

    DBClass *session_ = nullptr;
    std::shared_ptr<XMLDocumentor> documentor_;
    bool publishing_ = false;

    FoldersLB *foldersToPublish_;
    QLineEdit *folderPath_;
    QLineEdit *msg_;
    ProgressBarEx *progress_;
    QLabel *finishedText_;
};
