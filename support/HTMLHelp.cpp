// The help windows over the help folders. A page is looked up by its exact
// name first and then in any letter case, since help pages often come from
// Windows; a page is held to the folder only once its path is resolved on disk,
// so no link or symbolic link leads out of it.
#include "support/HTMLHelp.h"

#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/ShellServices.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kHelpContentsPage = QStringLiteral("index.html");
const QString kHelpTopicSuffix = QStringLiteral(".html");
const QString kHelpWindowModule = QStringLiteral("HTMLHelp");
// The help window's size on opening, in twips.
constexpr int kHelpWindowWidthTwips = 9000;
constexpr int kHelpWindowHeightTwips = 7200;
// Room between the window's edge and the text.
constexpr int kHelpPageMarginPixels = 12;

// The existing file of that name in the folder, in any letter case; empty when none.
QString helpFileIn(const QString &folder, const QString &name)
{
    if (name.isEmpty())
        return QString();
    const QString found = GlobalX::LocateNamedFile(folder, name);
    return !found.isEmpty() && QFileInfo(found).isFile() ? found : QString();
}

// The page's path as the file system resolves it, when it lies inside the folder.
bool helpPageInside(const QString &path, const QString &folder)
{
    const QString resolved = QFileInfo(path).canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    return !resolved.isEmpty() && !root.isEmpty() && resolved.startsWith(root + QLatin1Char('/'));
}

bool isWebOrMailLink(const QUrl &link)
{
    const QString scheme = link.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

HelpContentsWindow *openHelpWindow(const QString &folder)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *help = qobject_cast<HelpContentsWindow *>(window); help && help->Folder() == folder)
            return help;
    return nullptr;
}

} // namespace

namespace HTMLHelp {

QString HelpFolder(const QString &helpFile)
{
    const QFileInfo file(helpFile);
    const QString name = file.completeBaseName();
    if (name.isEmpty())
        return QString();
    const QString found = GlobalX::LocateNamedFile(file.path(), name);
    return !found.isEmpty() && QFileInfo(found).isDir() ? QDir::cleanPath(found) : QString();
}

QString ContentsPage(const QString &helpFile)
{
    const QString folder = HelpFolder(helpFile);
    return folder.isEmpty() ? QString() : helpFileIn(folder, kHelpContentsPage);
}

QString CannotOpenHelpFileMessage(const QString &helpFile)
{
    return QStringLiteral("Error: Cannot open help file ") + helpFile + QLatin1Char('.');
}

void ShowHelpContents(QWidget *owner, const QString &helpFile, const QString &topic)
{
    // The help always opens at its contents, whatever topic the caller names.
    (void)topic;
    if (ContentsPage(helpFile).isEmpty()) {
        GlobalX::ErrorBox(CannotOpenHelpFileMessage(helpFile));
        return;
    }
    const QString folder = HelpFolder(helpFile);
    HelpContentsWindow *window = openHelpWindow(folder);
    if (!window)
        window = new HelpContentsWindow(folder, owner);
    window->ShowContents();
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace HTMLHelp

HelpPageView::HelpPageView(const QString &folder, QWidget *parent) : QTextBrowser(parent), folder_(folder)
{
    setReadOnly(true);
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

// Pictures and style sheets come only from the folder; an empty answer, not a
// null one, since on a null one the document would read the file itself.
QVariant HelpPageView::loadResource(int type, const QUrl &name)
{
    const QUrl resolved = name.isRelative() ? source().resolved(name) : name;
    if (resolved.isLocalFile() && helpPageInside(resolved.toLocalFile(), folder_))
        return QTextBrowser::loadResource(type, resolved);
    return QVariant(QByteArray());
}

HelpContentsWindow::HelpContentsWindow(const QString &folder, QWidget *owner)
    : QWidget(owner, Qt::Window), folder_(folder)
{
    setObjectName(QStringLiteral("HelpContentsWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(GlobalX::ProductTitle() + QStringLiteral(" Help"));
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, kHelpWindowWidthTwips, kHelpWindowHeightTwips)).size());
    page_ = new HelpPageView(folder_, this);
    page_->setObjectName(QStringLiteral("HelpPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page_);
    connect(page_, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) {
        DebugMod::RunEntryPoint(-1, kHelpWindowModule, QStringLiteral("Page_LinkClicked"), [&] { followLink(link); });
    });
}

void HelpContentsWindow::ShowContents()
{
    showPage(helpFileIn(folder_, kHelpContentsPage));
}

bool HelpContentsWindow::ShowTopic(const QString &id)
{
    return showPage(helpFileIn(folder_, id + kHelpTopicSuffix));
}

void HelpContentsWindow::followLink(const QUrl &link)
{
    if (isWebOrMailLink(link)) {
        Win32API::OpenUrl(link.toString());
        return;
    }
    const QString fragment = link.fragment();
    if (link.path().isEmpty()) {
        if (!fragment.isEmpty())
            page_->scrollToAnchor(fragment);
        return;
    }
    const QUrl target = link.isRelative() ? QUrl::fromLocalFile(shownPage_).resolved(link) : link;
    if (!target.isLocalFile())
        return;
    const QFileInfo named(target.toLocalFile());
    // A link that names a topic id, without a file's extension, is that topic's page.
    const QString fileName = named.suffix().isEmpty() ? named.fileName() + kHelpTopicSuffix : named.fileName();
    showPage(helpFileIn(named.path(), fileName), fragment);
}

bool HelpContentsWindow::showPage(const QString &path, const QString &fragment)
{
    if (path.isEmpty() || !helpPageInside(path, folder_))
        return false;
    shownPage_ = QFileInfo(path).canonicalFilePath();
    page_->setSource(QUrl::fromLocalFile(shownPage_));
    page_->document()->setDocumentMargin(kHelpPageMarginPixels);
    if (!fragment.isEmpty())
        page_->scrollToAnchor(fragment);
    const QString title = page_->documentTitle().trimmed();
    setWindowTitle(title.isEmpty() ? GlobalX::ProductTitle() + QStringLiteral(" Help") : title);
    return true;
}
