// The Word publisher's tool window as the editor starts it: a top-level window
// named "Word97PublisherToolWindow" that binds itself to one editor. The part
// that builds the publisher installs its maker at start-up; until then the least
// window refuses to start, so the editor unloads it again at once.
#pragma once

#include <QWidget>
#include <memory>

class CiboluxCC1;

class Word97PublisherToolWindow : public QWidget {
    Q_OBJECT
public:
    // A top-level window under the form name the editor looks for.
    explicit Word97PublisherToolWindow(QWidget *parent = nullptr);
    // Places the window, starts or attaches the word processor and binds the
    // window to the editor; success says whether all of that worked.
    virtual void SetCXDoc(CiboluxCC1 *editor, bool automatic, bool &success) = 0;
    // The main window's template commands: a new, empty template to fill with
    // fields, or one to modify. The least window offers neither.
    virtual void CreateTemplate(CiboluxCC1 *editor, bool &success)
    {
        (void)editor;
        success = false;
    }
    virtual void OpenTemplate(CiboluxCC1 *editor, bool &success)
    {
        (void)editor;
        success = false;
    }
};

// The maker of the tool window; the least window until the publisher installs its own.
class WordPublisherWindows {
public:
    virtual ~WordPublisherWindows() = default;
    virtual Word97PublisherToolWindow *NewToolWindow();
};

WordPublisherWindows &InstalledWordPublisherWindows();
// Null goes back to the least window.
void SetWordPublisherWindows(std::shared_ptr<WordPublisherWindows> makers);
