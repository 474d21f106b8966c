// Saving a new document asks for its name in the Save As dialog, which opens
// on the folder the document's Folder box names: the one the user picked on
// the General tab, not the folder the dialog was last left in.
#include "ShippedDatabaseWindow.h"

#include "common/diagnostics/AppEvents.h"
#include "dbadmin/lists/widgets/cxObjectsComboBox.h"
#include "ui/support/widgets/OpenSaveAsDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>

namespace the_save_as_dialog_of_a_new_document_opens_on_its_folder {
namespace {

using namespace MainWinDocumentTest;

class NewDocumentSaveAs : public ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        CreateAppEventHub();
        ShippedDatabaseWindow::SetUp();
        // The program's own document dialogs.
        SetOpenSaveAsDialogs(nullptr);
    }
    // The folder the Save As dialog shows as it opens; it is then cancelled.
    int32_t FolderTheDialogOpensOn()
    {
        int32_t shown = -2;
        QTimer::singleShot(0, window_, [&] {
            auto *dialog = qobject_cast<OpenSaveAsDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = dialog->FolderID();
            dialog->reject();
        });
        bool cancel = false;
        window_->Save(cancel);
        return shown;
    }
};

TEST_F(NewDocumentSaveAs, OpensOnTheFolderTheFolderBoxNames)
{
    bool cancel = false;
    for (const int32_t folder : {kRecipes, int32_t(-1)}) {
        SCOPED_TRACE(folder);
        window_->CreateNew(kRecipe, cancel);
        ASSERT_FALSE(cancel);
        cxObjectsComboBox *box = Doc()->FolderBox();
        // The user picks another folder than the one the new document proposes.
        int32_t chosen = folder;
        if (chosen == -1) {
            for (int i = 0; i < box->Combo()->count() && chosen == -1; ++i)
                if (box->Combo()->itemData(i).toInt() != box->id())
                    chosen = box->Combo()->itemData(i).toInt();
        }
        box->setId(chosen);
        ASSERT_EQ(box->id(), chosen);
        EXPECT_EQ(FolderTheDialogOpensOn(), chosen);
    }
}

} // namespace
} // namespace the_save_as_dialog_of_a_new_document_opens_on_its_folder
