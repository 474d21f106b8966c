// The help of a compiled help file's name: its folder of pages shown from the
// contents page in a help window of the owner, whatever topic is asked for;
// links inside the folder followed (a topic id to its page), web links handed
// to the desktop, and nothing outside the folder read; missing help said in
// the help's own words.
#include "tests/common/CommonTestSupport.h"
#include "tests/common/PrintQString.h"

#include "common/ShellServices.h"
#include "support/HTMLHelp.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QUrl>

namespace help_topics_shows_the_help_folder_from_its_contents_gui_test {
namespace {

// A failed open is a fatal failure that ends only this helper, so the caller carries on and the
// test is still marked failed. The two-argument arg() fills both places in one pass, so a percent
// sign in the title is not taken for a place of its own. The file is closed when the function
// returns, and the page is complete on disk before any help window reads it.
void writePage(const QString &path, const QString &title, const QString &body)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(QStringLiteral("<html><head><title>%1</title></head><body>%2</body></html>").arg(title, body).toUtf8());
}

// Records what would have reached the desktop.
class DesktopRecorder {
public:
    // The launcher holds a lambda that captures this, so the recorder has to stay where it was
    // built until its destructor puts the previous launcher back. Copying or moving one would
    // leave the installed lambda pointing at the old object.
    DesktopRecorder()
    {
        Win32API::DesktopLauncher recorder;
        recorder.openUrl = [this](const QUrl &url) {
            opened.append(url.toString());
            // True reports the address as opened, although nothing leaves the test.
            return true;
        };
        previous_ = Win32API::SetDesktopLauncher(recorder);
    }
    ~DesktopRecorder() { Win32API::SetDesktopLauncher(previous_); }
    QStringList opened;

private:
    Win32API::DesktopLauncher previous_;
};

// Collects the visible help windows of the whole application, not just those of one owner. A
// window that is hidden but not yet deleted is left out, so a count of one means one window the
// user can see.
QList<HelpContentsWindow *> helpWindows()
{
    QList<HelpContentsWindow *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *help = qobject_cast<HelpContentsWindow *>(w); help && help->isVisible())
            found << help;
    return found;
}

// Clicks inside the link's text, as the user would.
void clickLink(HelpContentsWindow *window, const QString &text)
{
    // The click goes to the viewport because cursorRect() answers in viewport coordinates.
    HelpPageView *view = window->Page();
    const QTextCursor found = view->document()->find(text);
    ASSERT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor inside(view->document());
    // One character in from the start puts the point between the first two letters, as between F
    // and o of "Foods page". At the start itself the point would lie on the edge of the link,
    // where the click might miss it.
    inside.setPosition(found.selectionStart() + 1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cursorRect(inside).center());
}

// Every page written here that a window shows begins with its own paragraph, so the first block is
// enough to tell which page is up.
QString firstLine(HelpContentsWindow *window)
{
    return window->Page()->document()->firstBlock().text();
}

// A program folder with the help of one name beside a page that is not help.
class HelpFolder : public ::testing::Test {
protected:
    // Builds a temporary program directory with the help folder in it and secret.html beside that
    // folder. A fatal failure here keeps GoogleTest from running the test body, though TearDown
    // still runs.
    void SetUp() override
    {
        ASSERT_TRUE(program_.isValid());
        folder_ = program_.filePath(QStringLiteral("CIBOLUXPRO"));
        ASSERT_TRUE(QDir().mkpath(folder_ + QStringLiteral("/topics")));
        // The contents page holds one link for each kind of target: a page, a bare topic id, a
        // page in a subfolder with an anchor, a page above the folder, a page that does not exist,
        // a web address and a file of the machine. The tests find these links by their text, so
        // changing a caption here means changing it there.
        writePage(folder_ + QStringLiteral("/index.html"), QStringLiteral("Cibolux Help"),
                  QStringLiteral("<p>Contents of the help</p>"
                                 "<p><a href=\"foods.html\">Foods page</a></p>"
                                 "<p><a href=\"Energy\">Energy topic</a></p>"
                                 "<p><a href=\"topics/fats.html#saturated\">Fats section</a></p>"
                                 "<p><a href=\"../secret.html\">Secret page</a></p>"
                                 "<p><a href=\"missing.html\">Missing page</a></p>"
                                 "<p><a href=\"https://www.ombrix.example/cibolux/\">Web site</a></p>"
                                 "<p><a href=\"file:///etc/hostname\">Machine file</a></p>"));
        writePage(folder_ + QStringLiteral("/foods.html"), QStringLiteral("Foods"),
                  QStringLiteral("<p>About foods</p><p><a href=\"index.html\">Back to contents</a></p>"));
        writePage(folder_ + QStringLiteral("/Energy.html"), QStringLiteral("Energy"), QStringLiteral("<p>About energy</p>"));
        writePage(folder_ + QStringLiteral("/topics/fats.html"), QStringLiteral("Fats"),
                  QStringLiteral("<p>About fats</p><p><a name=\"saturated\"></a>Saturated fats</p>"));
        // This page really exists, so when a test fails to reach it the cause is its place outside
        // the folder and not a missing file.
        writePage(program_.filePath(QStringLiteral("secret.html")), QStringLiteral("Secret"),
                  QStringLiteral("<p>Not help</p>"));
        // Only the name is set and no such file is written. The help is found through the folder
        // that has the same base name, CIBOLUXPRO.
        helpFile_ = program_.filePath(QStringLiteral("CIBOLUXPRO.CHM"));
        owner_.show();
    }
    void TearDown() override
    {
        // helpWindows() returns a list of its own, so deleting windows inside the loop does not
        // disturb the iteration. Removing them here keeps a window of one test from being counted
        // in the next.
        for (HelpContentsWindow *window : helpWindows())
            delete window;
    }
    // Opens the help and hands back the single visible window. The count is an EXPECT because a
    // fatal assertion cannot be used in a function that returns a value. With no window open,
    // value(0) gives a null pointer, which is why callers check the result before using it.
    HelpContentsWindow *OpenHelp(const QString &topic = QStringLiteral("MAIN"))
    {
        HTMLHelp::ShowHelpContents(&owner_, helpFile_, topic);
        const QList<HelpContentsWindow *> windows = helpWindows();
        EXPECT_EQ(windows.size(), 1);
        return windows.value(0);
    }

    // Members are destroyed in reverse order: the owner goes first with any child windows it still
    // has, and the temporary directory goes last, when nothing shows its pages any more.
    QTemporaryDir program_;
    QString folder_;
    QString helpFile_;
    QWidget owner_;
};

} // namespace

TEST_F(HelpFolder, TheHelpOpensAtItsContentsInAWindowOfTheOwnerWhateverTheTopic)
{
    // The last topic is a null string. The window stays open between passes, so the first pass
    // opens it and the later ones ask again with a window already there.
    for (const QString &topic : {QStringLiteral("MAIN"), QStringLiteral("Energy"), QString()}) {
        SCOPED_TRACE(topic.toStdString());
        CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
        HelpContentsWindow *window = OpenHelp(topic);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(boxes.boxes.empty());
        EXPECT_EQ(window->parentWidget(), &owner_);
        // Both sides are compared as canonical paths, since the temporary directory may itself be
        // reached through a symbolic link and a plain path could then differ for the same file.
        EXPECT_EQ(window->ShownPage(), QFileInfo(folder_ + QStringLiteral("/index.html")).canonicalFilePath());
        EXPECT_EQ(firstLine(window), QStringLiteral("Contents of the help"));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Cibolux Help"));
    }
}

TEST_F(HelpFolder, AskingAgainBringsTheOpenWindowBackToItsContents)
{
    HelpContentsWindow *window = OpenHelp();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->ShowTopic(QStringLiteral("foods")));
    EXPECT_EQ(firstLine(window), QStringLiteral("About foods"));
    // The window was moved to the foods page first, so the return to the contents can be told from
    // a window that never left them.
    EXPECT_EQ(OpenHelp(), window) << "one window for one help";
    EXPECT_EQ(firstLine(window), QStringLiteral("Contents of the help"));
}

TEST_F(HelpFolder, LinksInsideTheFolderAreFollowedAndATopicIdGoesToItsPage)
{
    DesktopRecorder desktop;
    HelpContentsWindow *window = OpenHelp();
    ASSERT_NE(window, nullptr);
    // The clicks need a window that is on screen and laid out, or the position of a link would not
    // be settled.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QString index = QFileInfo(folder_ + QStringLiteral("/index.html")).canonicalFilePath();

    // Each row gives the text to click, the page expected afterwards and its first line. Following
    // "Energy topic", for example, turns the bare id Energy into Energy.html.
    const struct {
        const char *link;
        const char *page;
        const char *line;
    } cases[] = {
        {"Foods page", "foods.html", "About foods"},
        {"Energy topic", "Energy.html", "About energy"},
        {"Fats section", "topics/fats.html", "About fats"},
        // Outside the folder, or no page: the contents stay.
        {"Secret page", "index.html", "Contents of the help"},
        {"Missing page", "index.html", "Contents of the help"},
        {"Machine file", "index.html", "Contents of the help"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.link);
        // A link that was followed leaves the page that holds the others, so each pass starts
        // again from the contents.
        window->ShowContents();
        clickLink(window, QLatin1String(c.link));
        EXPECT_EQ(window->ShownPage(), QFileInfo(folder_ + QLatin1Char('/') + QLatin1String(c.page)).canonicalFilePath());
        EXPECT_EQ(firstLine(window), QLatin1String(c.line));
    }
    // This covers the file: link as well: a machine file is neither shown in the help nor passed
    // to the desktop.
    EXPECT_TRUE(desktop.opened.isEmpty());

    // The page's own link back.
    ASSERT_TRUE(window->ShowTopic(QStringLiteral("foods")));
    // Going back also sets up the next step, because the "Web site" link is only on the contents
    // page.
    clickLink(window, QStringLiteral("Back to contents"));
    EXPECT_EQ(window->ShownPage(), index);

    // A web link goes to the desktop's browser; the help stays where it was.
    clickLink(window, QStringLiteral("Web site"));
    EXPECT_EQ(desktop.opened, QStringList{"https://www.ombrix.example/cibolux/"});
    EXPECT_EQ(window->ShownPage(), index);

    // With the extension added, this id would name the existing secret.html, so the refusal comes
    // from the folder limit.
    EXPECT_FALSE(window->ShowTopic(QStringLiteral("../secret"))) << "a topic id stays in the folder too";
    EXPECT_EQ(window->ShownPage(), index);
}

TEST_F(HelpFolder, NothingOutsideTheFolderIsReadNotEvenThroughALink)
{
    writePage(folder_ + QStringLiteral("/inside.html"), QStringLiteral("Inside"), QStringLiteral("<p>Inside</p>"));
    // The link's own path lies inside the folder and only its target lies outside, so a check of
    // the name alone would let it through. The path has to be resolved before it is compared.
    ASSERT_TRUE(QFile::link(program_.filePath(QStringLiteral("secret.html")), folder_ + QStringLiteral("/linked.html")));
    HelpContentsWindow *window = OpenHelp();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->ShowTopic(QStringLiteral("linked")));
    EXPECT_EQ(firstLine(window), QStringLiteral("Contents of the help"));

    HelpPageView *view = window->Page();
    // Asks the view for a resource directly, without going through a topic or a click. A refused
    // resource comes out as an empty byte array.
    const auto read = [view](const QString &name) {
        return view->loadResource(QTextDocument::HtmlResource, QUrl(name)).toByteArray();
    };
    // The page that may be read comes first and shows that the reader works, so the empty answers
    // after it mean a refusal.
    EXPECT_TRUE(read(QStringLiteral("inside.html")).contains("Inside"));
    EXPECT_TRUE(read(QStringLiteral("../secret.html")).isEmpty());
    EXPECT_TRUE(read(QStringLiteral("linked.html")).isEmpty());
    // The full file: address is tried too, since it does not depend on how relative names are
    // resolved.
    EXPECT_TRUE(read(QUrl::fromLocalFile(program_.filePath(QStringLiteral("secret.html"))).toString()).isEmpty());
}

TEST_F(HelpFolder, HelpFromWindowsIsFoundInAnyLetterCase)
{
    // The help file name stays CIBOLUXPRO.CHM while the folder becomes CiboluxPro, so on a file
    // system that tells case apart an exact match would find nothing.
    QDir(program_.path()).rename(QStringLiteral("CIBOLUXPRO"), QStringLiteral("CiboluxPro"));
    const QString folder = program_.filePath(QStringLiteral("CiboluxPro"));
    QFile::rename(folder + QStringLiteral("/index.html"), folder + QStringLiteral("/INDEX.HTML"));
    QFile::rename(folder + QStringLiteral("/Energy.html"), folder + QStringLiteral("/ENERGY.HTML"));
    // The answers carry the spelling found on disk and not the one asked for, so the paths can be
    // opened as they are.
    EXPECT_EQ(HTMLHelp::HelpFolder(helpFile_), folder);
    EXPECT_EQ(HTMLHelp::ContentsPage(helpFile_), folder + QStringLiteral("/INDEX.HTML"));
    HelpContentsWindow *window = OpenHelp();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(firstLine(window), QStringLiteral("Contents of the help"));
    // The id Energy now has to find ENERGY.HTML, where both the name and the extension differ in
    // case.
    EXPECT_TRUE(window->ShowTopic(QStringLiteral("Energy")));
    EXPECT_EQ(firstLine(window), QStringLiteral("About energy"));
}

TEST_F(HelpFolder, HelpThatIsNotThereIsSaidAndNoWindowOpens)
{
    // Three ways to have no help: a compiled file with no folder beside it, a folder with no
    // contents page, and a directory that does not exist.
    const QString otherName = program_.filePath(QStringLiteral("CIBOLUXNL.CHM"));
    const QString noContents = program_.filePath(QStringLiteral("EMPTY.CHM"));
    ASSERT_TRUE(QDir().mkpath(program_.filePath(QStringLiteral("EMPTY"))));
    // A compiled help file itself is no help here.
    QFile chm(otherName);
    ASSERT_TRUE(chm.open(QIODevice::WriteOnly));
    chm.close();
    for (const QString &path : {otherName, noContents, program_.filePath(QStringLiteral("nowhere/CIBOLUXPRO.CHM"))}) {
        SCOPED_TRACE(path.toStdString());
        CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
        HTMLHelp::ShowHelpContents(&owner_, path, QStringLiteral("MAIN"));
        // Fatal on purpose, because the next lines read the first box and would go past the end of
        // an empty list.
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(CommonTest::FlatText(boxes.boxes[0].text), QStringLiteral("Error: Cannot open help file ") + path + QLatin1Char('.'));
        EXPECT_EQ(boxes.boxes[0].Icon(), GlobalX::Msg::Critical);
        EXPECT_TRUE(helpWindows().isEmpty());
        // The lookup reports the missing page as an empty path, and the message box belongs to
        // ShowHelpContents alone.
        EXPECT_EQ(HTMLHelp::ContentsPage(path), QString());
    }
}

} // namespace help_topics_shows_the_help_folder_from_its_contents_gui_test
