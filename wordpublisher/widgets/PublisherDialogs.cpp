// The real dialogs over the word processor's files: Qt's for opening, the
// program's own for saving, which names a file typed without an extension by
// its format and asks before it replaces one.
#include "wordpublisher/widgets/PublisherDialogs.h"

#include "common/widgets/FileDialogs.h"

#include <QFileDialog>
#include <QObject>

namespace WordPublisher {
namespace {

PublisherDialogs &Installed()
{
    static PublisherDialogs dialogs;
    return dialogs;
}

const QString kWordFiles = QStringLiteral("Word documents and templates (*.dotx *.docx)");
const QString kDocuments = QStringLiteral("Word documents (*.docx)");
const QString kTemplates = QStringLiteral("Word templates (*.dotx)");

} // namespace

PublisherDialogs SetPublisherDialogs(PublisherDialogs dialogs)
{
    PublisherDialogs previous = Installed();
    Installed() = std::move(dialogs);
    return previous;
}

PublisherDialogs InstalledPublisherDialogs()
{
    PublisherDialogs d = Installed();
    if (!d.chooseTemplate)
        d.chooseTemplate = [](QWidget *owner, const QString &folder) {
            return QFileDialog::getOpenFileName(owner, QObject::tr("Choose a Template"), folder, kWordFiles);
        };
    if (!d.saveDocument)
        d.saveDocument = [](QWidget *owner, const QString &proposed) {
            return GlobalX::AskSaveFile(owner, QObject::tr("Save the New Document"), proposed, kDocuments);
        };
    if (!d.saveTemplate)
        d.saveTemplate = [](QWidget *owner, const QString &proposed) {
            return GlobalX::AskSaveFile(owner, QObject::tr("Save the New Template"), proposed, kTemplates);
        };
    if (!d.openDocument)
        d.openDocument = [](QWidget *owner, const QString &folder) {
            return QFileDialog::getOpenFileName(owner, QObject::tr("Open"), folder, kWordFiles);
        };
    return d;
}

} // namespace WordPublisher
