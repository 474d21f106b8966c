// The program's help. Each compiled help file the main window names
// ("<NAME>.CHM") stands for the folder of pages beside it named without the
// extension, which a help window shows from its contents page "index.html".
// Links inside the folder are followed (one that names a topic id goes to
// "<id>.html"), web and mail links go to the desktop's programs, and nothing
// outside the folder is read.
#pragma once

#include <QString>
#include <QTextBrowser>
#include <QWidget>

class QUrl;

namespace HTMLHelp {

// The folder of pages of a help file, in any letter case; empty when there is none.
QString HelpFolder(const QString &helpFile);
// Its contents page, in any letter case; empty when the folder or the page is missing.
QString ContentsPage(const QString &helpFile);
QString CannotOpenHelpFileMessage(const QString &helpFile);

// Opens the help at its contents in a help window of the owner, or brings the
// window already showing it to the front at its contents; the topic is not
// used. Help that cannot be shown is said in an error box, and the call
// returns normally.
void ShowHelpContents(QWidget *owner, const QString &helpFile, const QString &topic = {});

} // namespace HTMLHelp

// The view of the help pages: it reads files only inside its folder.
class HelpPageView : public QTextBrowser {
    Q_OBJECT

public:
    HelpPageView(const QString &folder, QWidget *parent);
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QString folder_;
};

class HelpContentsWindow : public QWidget {
    Q_OBJECT

public:
    // The folder as the file system names it.
    HelpContentsWindow(const QString &folder, QWidget *owner);

    QString Folder() const { return folder_; }
    // The file of the page shown; empty before the first.
    QString ShownPage() const { return shownPage_; }
    HelpPageView *Page() const { return page_; }

    void ShowContents();
    // The page of a topic id, "<id>.html" in the folder; false, and the page
    // shown stays, when there is none.
    bool ShowTopic(const QString &id);

private:
    void followLink(const QUrl &link);
    bool showPage(const QString &path, const QString &fragment = {});

    QString folder_;
    QString shownPage_;
    HelpPageView *page_;
};
