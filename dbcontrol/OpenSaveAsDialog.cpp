// The default document form: the UI support library's Open and Save As dialog
// behind the interface the database control drives.
#include "dbcontrol/OpenSaveAsDialog.h"

#include "dbcontrol/DBCC.h"
#include "ui/support/widgets/OpenSaveAsDialog.h"

#include <QPointer>

namespace {

class OpenSaveAsDialogForm : public OpenSaveAsForm {
public:
    ~OpenSaveAsDialogForm() override { delete dialog_; }
    QWidget *Form() override { return dialog_; }
    QString DocName() const override { return dialog_->DocName(); }
    void setDocName(const QString &name) override { dialog_->setDocName(name); }
    int32_t FolderID() const override { return dialog_->FolderID(); }
    void setFolderID(int32_t id) override { dialog_->setFolderID(id); }
    int32_t docid() const override { return dialog_->docid(); }
    bool Cancelled() const override { return !dialog_ || dialog_->Cancelled(); }
    void ShowSaveAsDialog(DBCC &control, QWidget *owner) override { dialog_->ShowSaveAsDialog(&control, owner); }
    void ShowOpenDialog(DBCC &control, QWidget *owner) override { dialog_->ShowOpenDialog(&control, owner); }

private:
    // Shown over its owner it becomes the owner's child; should the owner go
    // first, it takes the dialog with it.
    QPointer<::OpenSaveAsDialog> dialog_ = new ::OpenSaveAsDialog;
};

} // namespace

std::unique_ptr<OpenSaveAsForm> OpenSaveAsDialogs::NewOpenSaveAsDialog()
{
    return std::make_unique<OpenSaveAsDialogForm>();
}
