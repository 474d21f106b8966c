// The tool window stays on top of the program's windows while the program is
// in use, yet each box and dialog that its commands raise is its own and
// stands above it: while one is up the tool window is not kept on top, and it
// is again once the user has answered. The boxes are the program's real ones,
// shown modally and answered as a user answers them.
#include "ToolWindowFixture.h"

#include "wordpublisher/DocumentUpdate.h"

#include "common/ProgramFolders.h"
#include "common/widgets/MessageBoxPresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace every_box_and_dialog_the_tool_window_raises_stands_above_it_gui_test {
namespace {

using namespace ToolWindowTest;
using namespace PublishedFile;

bool KeptOnTop(QWidget *window)
{
    return window && window->windowHandle() && window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// Watches for the program's modal windows and, once one is up, notes what it
// is and whether the tool window was kept on top then, and answers it: a box
// with No where it asks, else its default button; a file dialog with the
// path the test gives, pasted into its name and entered, or Cancel.
class ModalWindows {
public:
    ModalWindows()
    {
        previousPresenter_ = GlobalX::SetMessagePresenter(&GlobalX::PresentWithMessageBox);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(5);
    }
    ~ModalWindows() { GlobalX::SetMessagePresenter(previousPresenter_); }
    ModalWindows(const ModalWindows &) = delete;
    ModalWindows &operator=(const ModalWindows &) = delete;

    struct Seen {
        QString what;         // a box's text, a dialog's title
        bool toolKeptOnTop;   // while it was up
        bool overTheTool;     // the tool window's own, which stands above it
    };
    std::vector<Seen> seen;
    QString fileToChoose;

private:
    void Poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal->property("answered").toBool())
            return;
        modal->setProperty("answered", true);
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen.push_back({Flat(box->text()), KeptOnTop(ToolWindowFixtureAccess()), OverTheTool(box)});
            QAbstractButton *answer = box->button(QMessageBox::No) ? box->button(QMessageBox::No) : box->defaultButton();
            QTest::mouseClick(answer, Qt::LeftButton);
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            seen.push_back({dialog->windowTitle(), KeptOnTop(ToolWindowFixtureAccess()), OverTheTool(dialog)});
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (fileToChoose.isEmpty() || !name) {
                dialog->reject();
                return;
            }
            // Set whole, as a paste: typed, the name's completer would take the Return.
            name->setText(fileToChoose);
            QTest::keyClick(name, Qt::Key_Return);
        } else {
            seen.push_back({modal->windowTitle(), KeptOnTop(ToolWindowFixtureAccess()), OverTheTool(modal)});
            modal->close();
        }
    }
    static bool OverTheTool(QWidget *modal)
    {
        QWidget *tool = ToolWindowFixtureAccess();
        return tool && modal->windowHandle() && modal->windowHandle()->transientParent() == tool->windowHandle();
    }
    static QWidget *ToolWindowFixtureAccess()
    {
        return GlobalX::FindLoadedForm(QStringLiteral("Word97PublisherToolWindow"));
    }

    QTimer timer_;
    GlobalX::MessagePresenter previousPresenter_;
};

class BoxesOverTheToolWindow : public ToolWindowFixture {
protected:
    void PublishCard()
    {
        PublishEggCustard();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(ToolWindow()->isVisible());
        ASSERT_TRUE(KeptOnTop(ToolWindow())) << "shown on top of the program's windows";
    }
    QPushButton *Command(const QString &name) const { return ToolWindow()->findChild<QPushButton *>(name); }
};

TEST_F(BoxesOverTheToolWindow, EachBoxAndDialogItRaisesIsItsOwnAndUpWhileTheToolWindowIsNotKeptOnTop)
{
    PublishCard();
    if (HasFatalFailure())
        return;
    QTemporaryDir noHelp;
    const QString damaged = files_.filePath(QStringLiteral("Damaged.docx"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a package");
    }
    const QString lock = files_.filePath(QStringLiteral(".~lock.Egg custard.docx#"));
    // The fixture's answers, but the real dialog for Open.
    const WordPublisher::PublisherDialogs answered = WordPublisher::SetPublisherDialogs({});
    WordPublisher::PublisherDialogs withRealOpen = answered;
    withRealOpen.openDocument = nullptr;
    WordPublisher::SetPublisherDialogs(withRealOpen);

    const struct Case {
        const char *name;
        std::function<void()> act;
        std::function<void()> undo;
        QStringList raised; // the boxes' texts and the dialogs' titles, in order
    } cases[] = {
        {"the open-elsewhere box",
         [&] {
             QFile mark(lock);
             ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
             QTest::mouseClick(FieldButton(QStringLiteral("DOCNAME")), Qt::LeftButton);
         },
         [&] { QFile::remove(lock); },
         {Docx::OpenInAnotherProgramMessage(answers_.savedAs)}},
        {"the saved-as box of an update nothing opens",
         [&] {
             desktop_.opens = false;
             QTest::mouseClick(Command(QStringLiteral("UpdateCmd")), Qt::LeftButton);
         },
         [&] { desktop_.opens = true; },
         {QStringLiteral("Saved as ") + answers_.savedAs + QStringLiteral("; no program is set to open .docx files.")}},
        {"the view's box when nothing opens the document",
         [&] {
             desktop_.opens = false;
             QTest::mouseClick(Command(QStringLiteral("ViewDocumentCmd")), Qt::LeftButton);
         },
         [&] { desktop_.opens = true; },
         {QStringLiteral("Unable to open ") + answers_.savedAs + QStringLiteral(": no program is set to open .docx files.")}},
        {"the box of places an update could not write",
         [&] {
             Docx::DocxPackage published = Read(ReadFileBytes(answers_.savedAs));
             std::vector<std::pair<QString, QString>> variables;
             for (const QString &name : published.CustomPropertyNames())
                 variables.emplace_back(name, published.CustomProperty(name));
             ASSERT_TRUE(WriteFile(
                 answers_.savedAs,
                 Package(Paragraph(Control(QStringLiteral("DOCNAME"), QStringLiteral("Egg custard"), 1)) +
                             Paragraph(TextRun(QStringLiteral("Serve: ")) +
                                       QStringLiteral("<w:bookmarkStart w:id=\"7\" w:name=\"SERVEWT\"/>") +
                                       TextRun(QStringLiteral("60"))) +
                             Paragraph(TextRun(QStringLiteral("g")) + QStringLiteral("<w:bookmarkEnd w:id=\"7\"/>")),
                         variables)));
             QTest::mouseClick(Command(QStringLiteral("UpdateCmd")), Qt::LeftButton);
         },
         [] {},
         {Flat(WordPublisher::UnwrittenPlacesMessage({QStringLiteral("SERVEWT")}, QStringLiteral("Egg custard.docx")))}},
        {"the no-places box",
         [&] {
             Docx::DocxPackage published = Read(ReadFileBytes(answers_.savedAs));
             std::vector<std::pair<QString, QString>> variables;
             for (const QString &name : published.CustomPropertyNames())
                 variables.emplace_back(name, published.CustomProperty(name));
             ASSERT_TRUE(WriteFile(answers_.savedAs, Package(Paragraph(TextRun(QStringLiteral("Egg custard"))), variables)));
             QTest::mouseClick(Command(QStringLiteral("UpdateCmd")), Qt::LeftButton);
         },
         [] {},
         {Flat(WordPublisher::NoPublishedNamesMessage(QStringLiteral("Egg custard.docx")))}},
        {"the open dialog and its unable-to-open box",
         [&] { QTest::mouseClick(Command(QStringLiteral("OpenCmd")), Qt::LeftButton); },
         [] {},
         {QStringLiteral("Open"), QStringLiteral("Unable to open Damaged.docx: ")}},
        {"help's error box",
         [&] {
             GlobalX::SetProgramFolderOverride(noHelp.path());
             QTest::mouseClick(Command(QStringLiteral("HelpCmd")), Qt::LeftButton);
         },
         [] { GlobalX::SetProgramFolderOverride(TestSupport::BinaryDir()); },
         {QStringLiteral("Unable to open help: the help file PublishInfo.Doc was not found in ")}},
        {"the close box's question, answered No",
         [&] { ClickCloseBox(ToolWindow()); },
         [] {},
         {QStringLiteral("Are you sure you want to close the connection to Microsoft Word?")}},
    };
    for (const Case &c : cases) {
        ModalWindows modals;
        modals.fileToChoose = damaged;
        c.act();
        c.undo();
        ASSERT_EQ(modals.seen.size(), size_t(c.raised.size())) << c.name;
        for (size_t i = 0; i < modals.seen.size(); ++i) {
            EXPECT_TRUE(modals.seen[i].what.startsWith(c.raised[int(i)]))
                << c.name << ": " << modals.seen[i].what.toStdString();
            EXPECT_FALSE(modals.seen[i].toolKeptOnTop) << c.name << ": " << c.raised[int(i)].toStdString();
            EXPECT_TRUE(modals.seen[i].overTheTool) << c.name << ": " << c.raised[int(i)].toStdString();
        }
        ASSERT_TRUE(ToolWindow()) << c.name;
        EXPECT_TRUE(ToolWindow()->isVisible()) << c.name;
        EXPECT_TRUE(KeptOnTop(ToolWindow())) << c.name << ": on top again once answered";
    }
    WordPublisher::SetPublisherDialogs(answered);
}

} // namespace
} // namespace every_box_and_dialog_the_tool_window_raises_stands_above_it_gui_test
