// The tree's Save dialog over the program's one file dialog. Existing names are the tree's own
// affair, so the dialog asks nothing about them.
#include "links/tree/widgets/TreeSaveFileDialog.h"

#include "common/FileFilters.h"
#include "common/widgets/FileDialogs.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace IngredientTree {

namespace {

// The first pattern's extension of a Qt name filter ("Web page (*.htm *.HTM)" -> "htm").
QString treeSaveFilterExtension(const QString &nameFilter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(nameFilter);
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

QString showTreeSaveDialog(const TreeSaveFileDialog &settings, QWidget *owner)
{
    GlobalX::FileDialogRequest request;
    request.title = settings.DialogTitle;
    request.filter = GlobalX::QtFileDialogFilter(settings.Filter);
    request.proposedName = settings.FileName;
    request.save = true;
    const GlobalX::FileDialogAnswer answer = GlobalX::RunFileDialog(request, owner);
    QString path = answer.path;
    const QString extension = treeSaveFilterExtension(answer.nameFilter);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty() && !extension.isEmpty())
        path += QLatin1Char('.') + extension;
    return path;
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
