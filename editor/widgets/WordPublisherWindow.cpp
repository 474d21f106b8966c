// The tool window's form name, and the least window where no publisher is
// installed: it says publishing is not available, reports failure and binds
// nothing.
#include "editor/widgets/WordPublisherWindow.h"

#include "common/MessageBoxes.h"

namespace {

class LeastWordPublisherWindow : public Word97PublisherToolWindow {
public:
    void SetCXDoc(CiboluxCC1 *editor, bool automatic, bool &success) override
    {
        (void)editor;
        (void)automatic;
        GlobalX::InformationBox(
            QStringLiteral("Publishing with Microsoft Word is not available in this version of the program."), QString());
        success = false;
    }
};

std::shared_ptr<WordPublisherWindows> &wordPublisherWindowsSlot()
{
    static std::shared_ptr<WordPublisherWindows> makers = std::make_shared<WordPublisherWindows>();
    return makers;
}

} // namespace

Word97PublisherToolWindow::Word97PublisherToolWindow(QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("Word97PublisherToolWindow"));
}

Word97PublisherToolWindow *WordPublisherWindows::NewToolWindow()
{
    return new LeastWordPublisherWindow();
}

WordPublisherWindows &InstalledWordPublisherWindows()
{
    return *wordPublisherWindowsSlot();
}

void SetWordPublisherWindows(std::shared_ptr<WordPublisherWindows> makers)
{
    wordPublisherWindowsSlot() = makers ? std::move(makers) : std::make_shared<WordPublisherWindows>();
}
