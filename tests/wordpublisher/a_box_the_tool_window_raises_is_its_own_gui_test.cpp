// The boxes the tool window's commands raise are the tool window's own, among
// them those that come only when the desktop's handler ends: a box of no
// window is the whole program's, and the window manager raises the main window
// with it over the tool window, hiding all but a corner of it until the box is
// answered. The boxes are the program's real ones, answered as a user does.
#include "ToolWindowFixture.h"

#include "DesktopHandler.h"

#include "wordpublisher/DocumentUpdate.h"

#include "common/ProgramFolders.h"
#include "common/widgets/MessageBoxPresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace a_box_the_tool_window_raises_is_its_own_gui_test {
namespace {

using namespace ToolWindowTest;
using namespace PublishedFile;
using TestSupport::DesktopHandler;

// Each real box as it comes up: its text and the window it stands over; then
// it is answered with No where it asks, else its default button.
class RealBoxes {
public:
    RealBoxes()
    {
        previous_ = GlobalX::SetMessagePresenter(&GlobalX::PresentWithMessageBox);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(5);
    }
    ~RealBoxes() { GlobalX::SetMessagePresenter(previous_); }
    RealBoxes(const RealBoxes &) = delete;
    RealBoxes &operator=(const RealBoxes &) = delete;

    struct Seen {
        QString text;
        QWidget *over;
    };
    std::vector<Seen> seen;

private:
    void Poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        seen.push_back({Flat(box->text()), box->parentWidget()});
        QAbstractButton *answer = box->button(QMessageBox::No) ? box->button(QMessageBox::No) : box->defaultButton();
        QTest::mouseClick(answer, Qt::LeftButton);
    }

    QTimer timer_;
    GlobalX::MessagePresenter previous_;
};

class TheToolWindowsBoxes : public ToolWindowFixture {
protected:
    QPushButton *ToolCommand(const QString &name) const { return ToolWindow()->findChild<QPushButton *>(name); }
};

TEST_F(TheToolWindowsBoxes, StandOverTheToolWindowAlsoWhenTheyComeAfterTheHandler)
{
    PublishEggCustard();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(ToolWindow()->isVisible());
    const QString document = answers_.savedAs;
    const QString damaged = files_.filePath(QStringLiteral("Damaged.docx"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a package");
    }
    QTemporaryDir noHelp;
    const QString lock = files_.filePath(QStringLiteral(".~lock.Egg custard.docx#"));
    const auto writeOnePlaceTheUpdateCannotWrite = [&] {
        Docx::DocxPackage published = Read(ReadFileBytes(document));
        std::vector<std::pair<QString, QString>> variables;
        for (const QString &name : published.CustomPropertyNames())
            variables.emplace_back(name, published.CustomProperty(name));
        ASSERT_TRUE(WriteFile(document, Package(Paragraph(Control(QStringLiteral("DOCNAME"), QStringLiteral("Egg custard"), 1)) +
                                                    Paragraph(TextRun(QStringLiteral("Serve: ")) +
                                                              QStringLiteral("<w:bookmarkStart w:id=\"7\" w:name=\"SERVEWT\"/>") +
                                                              TextRun(QStringLiteral("60"))) +
                                                    Paragraph(TextRun(QStringLiteral("g")) +
                                                              QStringLiteral("<w:bookmarkEnd w:id=\"7\"/>")),
                                                variables)));
    };

    const struct Case {
        const char *name;
        std::function<void()> act;
        std::function<void()> undo;
        QString box;
    } cases[] = {
        {"the saved-as box when the handler fails after Update",
         [&] { QTest::mouseClick(ToolCommand(QStringLiteral("UpdateCmd")), Qt::LeftButton); }, [] {},
         QStringLiteral("Saved as ") + document + QStringLiteral("; no program is set to open .docx files.")},
        {"the view's box when the handler fails",
         [&] { QTest::mouseClick(ToolCommand(QStringLiteral("ViewDocumentCmd")), Qt::LeftButton); }, [] {},
         QStringLiteral("Unable to open ") + document + QStringLiteral(": no program is set to open .docx files.")},
        {"the open-elsewhere box of a field button",
         [&] {
             QFile mark(lock);
             ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
             QTest::mouseClick(FieldButton(QStringLiteral("DOCNAME")), Qt::LeftButton);
         },
         [&] { QFile::remove(lock); },
         Docx::OpenInAnotherProgramMessage(document)},
        {"the box of places an update could not write",
         [&] {
             writeOnePlaceTheUpdateCannotWrite();
             QTest::mouseClick(ToolCommand(QStringLiteral("UpdateCmd")), Qt::LeftButton);
         },
         [] {}, Flat(WordPublisher::UnwrittenPlacesMessage({QStringLiteral("SERVEWT")}, QStringLiteral("Egg custard.docx")))},
        {"the box of a file Open… cannot read",
         [&] {
             answers_.opened = damaged;
             QTest::mouseClick(ToolCommand(QStringLiteral("OpenCmd")), Qt::LeftButton);
         },
         [] {}, QStringLiteral("Unable to open Damaged.docx: ")},
        {"help's box",
         [&] {
             GlobalX::SetProgramFolderOverride(noHelp.path());
             QTest::mouseClick(ToolCommand(QStringLiteral("HelpCmd")), Qt::LeftButton);
         },
         [] { GlobalX::SetProgramFolderOverride(TestSupport::BinaryDir()); },
         QStringLiteral("Unable to open help: the help file PublishInfo.Doc was not found in ")},
        {"the close box's question", [&] { ClickCloseBox(ToolWindow()); }, [] {},
         QStringLiteral("Are you sure you want to close the connection to Microsoft Word?")},
    };
    for (const Case &c : cases) {
        DesktopHandler handler(3);
        RealBoxes boxes;
        c.act();
        ASSERT_TRUE(DesktopHandler::WaitForHandOvers()) << c.name;
        c.undo();
        ASSERT_EQ(boxes.seen.size(), 1u) << c.name;
        EXPECT_TRUE(boxes.seen[0].text.startsWith(c.box)) << c.name << ": " << boxes.seen[0].text.toStdString();
        ASSERT_TRUE(ToolWindow()) << c.name;
        EXPECT_EQ(boxes.seen[0].over, ToolWindow()) << c.name;
        EXPECT_TRUE(ToolWindow()->isVisible()) << c.name;
    }
}

TEST_F(TheToolWindowsBoxes, StandOverItWhenATemplateItOpensFindsNoProgram)
{
    SaveRecipe(QStringLiteral("Egg custard"), QStringLiteral("60"));
    if (HasFatalFailure())
        return;
    const QString fresh = files_.filePath(QStringLiteral("Fresh.dotx"));
    answers_.savedAs = fresh;
    DesktopHandler handler(3);
    RealBoxes boxes;
    Command(QStringLiteral("PublishCreateWordTemplateCmd"))->trigger();
    ASSERT_TRUE(DesktopHandler::WaitForHandOvers());
    ASSERT_TRUE(ToolWindow());
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text,
              QStringLiteral("Saved as ") + fresh + QStringLiteral("; no program is set to open .dotx files."));
    EXPECT_EQ(boxes.seen[0].over, ToolWindow());
}

} // namespace
} // namespace a_box_the_tool_window_raises_is_its_own_gui_test
