// The tree's Save dialog over the program's one file dialog. Existing names are the tree's own
// affair, so the dialog asks nothing about them.
#include "links/tree/widgets/TreeSaveFileDialog.h"

#include "common/FileFilters.h"
#include "common/widgets/FileDialogs.h"

namespace IngredientTree {

namespace {

QString showTreeSaveDialog(const TreeSaveFileDialog &settings, QWidget *owner)
{
    GlobalX::FileDialogRequest request;
    request.title = settings.DialogTitle;
    request.filter = GlobalX::QtFileDialogFilter(settings.Filter);
    request.proposedName = settings.FileName;
    request.save = true;
    // A name typed without an extension takes the chosen format's.
    return GlobalX::RunFileDialog(request, owner).path;
}

TreeSaveFileDialog::Runner &treeSaveRunner()
{
    static TreeSaveFileDialog::Runner runner = showTreeSaveDialog;
    return runner;
}

} // namespace

void TreeSaveFileDialog::ShowSave(QWidget *owner)
{
    FileName = treeSaveRunner()(*this, owner);
}

TreeSaveFileDialog::Runner TreeSaveFileDialog::SetRunner(Runner runner)
{
    Runner previous = treeSaveRunner();
    treeSaveRunner() = runner ? std::move(runner) : Runner(showTreeSaveDialog);
    return previous;
}

} // namespace IngredientTree
