// The tree's Save dialog over QFileDialog. Existing names are the tree's own
// affair, so the dialog asks nothing about them.
#include "links/tree/widgets/TreeSaveFileDialog.h"

#include "common/FileFilters.h"

#include <QFileDialog>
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
    QFileDialog dialog(owner, settings.DialogTitle, QString(), GlobalX::QtFileDialogFilter(settings.Filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!settings.FileName.isEmpty())
        dialog.selectFile(settings.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString path = dialog.selectedFiles().constFirst();
    const QString extension = treeSaveFilterExtension(dialog.selectedNameFilter());
    if (QFileInfo(path).suffix().isEmpty() && !extension.isEmpty())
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
