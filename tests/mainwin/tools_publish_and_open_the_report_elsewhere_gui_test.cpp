// The commands that hand the document to other programs and tools: the
// preview's Edit opening the report as a Word document through the desktop
// (and saying where it lies when the desktop's handler fails), Word
// publishing offering a save for a new document, the program's log and the
// keyword editor.
#include "ReportFakes.h"
#include "ShippedDatabaseWindow.h"
#include "DesktopHandler.h"
#include "tests/docx/PackageReader.h"

#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "common/ShellServices.h"
#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/FormsAndBusy.h"
#include "curation/keywords/widgets/EditKeywordsFrm.h"
#include "curation/keywords/widgets/KeyWordList.h"
#include "editor/widgets/CiboluxCC1.h"
#include "editor/widgets/TransferFileImport.h"
#include "editor/widgets/WordPublisherWindow.h"
#include "mainwin/MainWin.h"
#include "mainwin/rules/CommandAvailability.h"
#include "reports/PrinterCatalogue.h"
#include "session/DBClass.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>

namespace tools_publish_and_open_the_report_elsewhere_gui_test {
namespace {

// The desktop as a test sees it: every address it was asked to open, and
// whether anything opened it.
class RecordingDesktop {
public:
    // The launcher captures this object, so it must not stay installed after the object is gone.
    // The one it replaces is kept for the destructor to put back.
    RecordingDesktop()
    {
        previous_ = Win32API::SetDesktopLauncher({[this](const QUrl &url) {
                                                      opened << url;
                                                      if (url.isLocalFile()) {
                                                          QFile file(url.toLocalFile());
                                                          // Read while the address is being opened, so the
                                                          // bytes are those the desktop would have been given.
                                                          // A file that can't be read adds nothing, which
                                                          // leaves contents shorter than opened.
                                                          if (file.open(QIODevice::ReadOnly))
                                                              contents << file.readAll();
                                                      }
                                                      // Looked up at each call, so a test can set opens to
                                                      // false after the object is built.
                                                      return opens;
                                                  },
                                                  {}});
    }
    ~RecordingDesktop() { Win32API::SetDesktopLauncher(previous_); }
    bool opens = true;
    QList<QUrl> opened;
    QList<QByteArray> contents;

private:
    Win32API::DesktopLauncher previous_;
};

// Reports the Word publishing command as available whatever the base class would say, and leaves
// every other name to the base class.
class PublishingAvailable : public CommandAvailability {
public:
    bool IsAvailable(const QString &name) const override
    {
        return name.compare(QLatin1String("Word97PublishCmd"), Qt::CaseInsensitive) == 0 ||
               CommandAvailability::IsAvailable(name);
    }
};

// The publisher's window as the editor starts it: it notes the document and
// refuses to stay, so the editor unloads it again.
struct PublisherLog {
    QStringList published;
};
class NotingPublisher : public Word97PublisherToolWindow {
public:
    // Keeps a reference to the log, because the window is unloaded after each attempt while the
    // log in the fixture stays to be read.
    explicit NotingPublisher(PublisherLog &log) : log_(log) {}
    void SetCXDoc(CiboluxCC1 *editor, bool, bool &success) override
    {
        log_.published << editor->DocName();
        success = false;
    }

private:
    PublisherLog &log_;
};
class NotingPublishers : public WordPublisherWindows {
public:
    explicit NotingPublishers(PublisherLog &log) : log_(log) {}
    // A new window for each request. The factory keeps no pointer to it, so disposing of it is
    // left to the caller.
    Word97PublisherToolWindow *NewToolWindow() override { return new NotingPublisher(log_); }

private:
    PublisherLog &log_;
};

// The reports the preview's Edit wrote, named after the document.
QStringList reportFilesIn(const QString &folder)
{
    // Looks for .rtf as well as .docx, so a report written in the older format would be counted
    // too. The names come without their folder, and callers put TempFolder() in front.
    return QDir(folder).entryList({QStringLiteral("Apple pie*.docx"), QStringLiteral("Apple pie*.rtf")}, QDir::Files);
}

class Tools : public MainWinDocumentTest::ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        SetPrinterCatalogue(std::make_shared<ReportTest::FakePrinterCatalogue>());
        SetCommandAvailability(&available_);
        SetWordPublisherWindows(std::make_shared<NotingPublishers>(publisher_));
        for (const QString &name : reportFilesIn(Win32API::TempFolder()))
            QFile::remove(Win32API::TempFolder() + name);
        ShippedDatabaseWindow::SetUp();
        GlobalX::ClearRecordedMessages();
    }
    void TearDown() override
    {
        ShippedDatabaseWindow::TearDown();
        SetPrinterCatalogue(nullptr);
        SetCommandAvailability(nullptr);
        SetWordPublisherWindows(nullptr);
        GlobalX::ClearRecordedMessages();
        for (const QString &name : reportFilesIn(Win32API::TempFolder()))
            QFile::remove(Win32API::TempFolder() + name);
    }
    QStringList Messages() const
    {
        QStringList texts;
        for (const GlobalX::ComposedMessage &box : GlobalX::RecordedMessages())
            texts << CommonTest::FlatText(box.text);
        return texts;
    }
    // Can be called again in the same test: the preview command is triggered only when the preview
    // isn't already showing. The ASSERT returns only from this helper, so callers check the
    // outcome themselves.
    void ClickEdit()
    {
        Doc()->NameBox()->setText(QStringLiteral("Apple pie"));
        if (!window_->IsPrintPreview())
            Command(QStringLiteral("PrintpreviewCmd"))->trigger();
        ASSERT_TRUE(window_->IsPrintPreview());
        window_->ToolbarButton(QStringLiteral("PrintPreviewToolbar"), QStringLiteral("Edit"))->trigger();
    }

    PublishingAvailable available_;
    PublisherLog publisher_;
};

TEST_F(Tools, EditOpensTheReportAsAWordDocumentThroughTheDesktop)
{
    RecordingDesktop desktop;
    ClickEdit();
    ASSERT_EQ(desktop.opened.size(), 1);
    const QUrl url = desktop.opened.front();
    ASSERT_TRUE(url.isLocalFile());
    const QFileInfo file(url.toLocalFile());
    EXPECT_EQ(file.suffix(), QStringLiteral("docx")) << "a Word document, no longer an RTF file";
    // absolutePath() ends without a slash and TempFolder() has one, hence the slash added for the
    // comparison.
    EXPECT_EQ(file.absolutePath() + QLatin1Char('/'), Win32API::TempFolder()) << "in the user's own temporary folder";
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    // Edit also leaves the report on the clipboard as RTF, although the file it opens is a .docx.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QString report = QString::fromUtf8(data->data(QStringLiteral("text/rtf")));
    EXPECT_TRUE(report.startsWith(QStringLiteral("{\\rtf1"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Apple pie"))) << "the report of the document shown";

    ASSERT_EQ(desktop.contents.size(), 1);
    // A .docx is a zip package whose text lies in word/document.xml, so the bytes taken at the
    // moment of opening are unpacked and not the file on disk.
    const std::map<QString, QByteArray> parts = PackageReader::Entries(desktop.contents.front());
    ASSERT_TRUE(parts.count(QStringLiteral("word/document.xml"))) << "a Word package";
    const QByteArray &xml = parts.at(QStringLiteral("word/document.xml"));
    EXPECT_EQ(PackageReader::XMLError(xml), QString());
    // Word text sits in w:t elements. Joined with spaces, a phrase is still found when it is split
    // between its words, but not when a word itself is split.
    const QString text = PackageReader::Texts(xml, QStringLiteral("w:t")).join(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QStringLiteral("Apple pie"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ANALYSIS SUMMARY"), Qt::CaseSensitive)) << text.toStdString();

    // A second Edit never writes over the first file.
    ClickEdit();
    ASSERT_EQ(desktop.opened.size(), 2);
    EXPECT_NE(desktop.opened[0], desktop.opened[1]);
    // Both files remain, so the second report took a new name and did not replace the first.
    EXPECT_EQ(reportFilesIn(Win32API::TempFolder()).size(), 2);
}

TEST_F(Tools, WhenNothingOpensTheReportEditKeepsItAndSaysWhereItIs)
{
    RecordingDesktop desktop;
    desktop.opens = false;
    ClickEdit();
    ASSERT_EQ(desktop.opened.size(), 1);
    const QString path = desktop.opened.front().toLocalFile();
    // Comparing the whole list also shows that there was exactly one message, and that it gives
    // the full path.
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Saved as ") + path +
                                      QStringLiteral("; no program is set to open .docx files.")});
    ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
    EXPECT_EQ(GlobalX::RecordedMessages().front().Icon(), GlobalX::Msg::Information);
    EXPECT_EQ(reportFilesIn(Win32API::TempFolder()), QStringList{QFileInfo(path).fileName()}) << "the file is kept";
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // Here the plain text form is read, where the test above reads text/rtf: the RTF source is on
    // the clipboard in both forms.
    EXPECT_TRUE(data->text().startsWith(QStringLiteral("{\\rtf1")) && data->text().contains(QStringLiteral("Apple pie")))
        << "the clipboard keeps the report its copy put there";
}

// The desktop's own handler: one that fails (3, "no method available") gets
// the word no handler gets, one that opens the report none.
TEST_F(Tools, WhenTheDesktopsHandlerFailsEditSaysWhereTheReportIsAsWithNoHandler)
{
    // Three desktops in turn: a handler that fails with 3, one that succeeds with 0, and none at
    // all.
    for (const std::optional<int> status : {std::optional<int>(3), std::optional<int>(0), std::optional<int>()}) {
        TestSupport::DesktopHandler handler(status);
        const std::string what = handler.Name().toStdString();
        // Removes the previous round's report, so the single file expected below can only be this
        // round's.
        for (const QString &name : reportFilesIn(Win32API::TempFolder()))
            QFile::remove(Win32API::TempFolder() + name);
        GlobalX::ClearRecordedMessages();
        ClickEdit();
        ASSERT_TRUE(TestSupport::DesktopHandler::WaitForHandOvers()) << what;
        const QStringList written = reportFilesIn(Win32API::TempFolder());
        ASSERT_EQ(written.size(), 1) << what << ": the report is kept";
        const QString path = Win32API::TempFolder() + written.front();
        // Tests whether there is a status, not its value: an optional holding 0 counts as true, so
        // both handlers must have been handed the path and only the empty case expects nothing.
        EXPECT_EQ(handler.Handed(), status ? QStringList{path} : QStringList{}) << what;
        // This compares the value instead. An empty optional never equals 0, so both "no handler"
        // and the failing 3 expect the message, and only 0 expects silence.
        EXPECT_EQ(Messages(), status == 0 ? QStringList{}
                                          : QStringList{QStringLiteral("Saved as ") + path +
                                                        QStringLiteral("; no program is set to open .docx files.")})
            << what;
    }
}

// Tries the same command four times: refused, accepted but with the save cancelled, accepted and
// saved, and then on the saved document. Only the last two reach the publisher.
TEST_F(Tools, PublishingANewDocumentOffersToSaveItFirst)
{
    window_->RefreshCommandState();
    QAction *publish = Command(QStringLiteral("Word97PublishCmd"));
    ASSERT_TRUE(publish->isEnabled());
    Doc()->NameBox()->setText(QStringLiteral("APPLE PIE"));

    {
        // The answer holds only inside this block; each later step sets up its own.
        CommonTest::AnswerBoxes no(GlobalX::Msg::ResultNo);
        publish->trigger();
        ASSERT_EQ(no.boxes.size(), 1u);
        // The question shows the name as "Apple pie" although "APPLE PIE" was typed, while the
        // publisher further down receives the typed form.
        EXPECT_EQ(CommonTest::FlatText(no.boxes[0].text),
                  QStringLiteral("You must save Apple pie before it can be published for the first time. Save now?"));
        EXPECT_EQ(no.boxes[0].Buttons(), GlobalX::Msg::YesNo);
    }
    EXPECT_TRUE(Doc()->isnew());
    EXPECT_TRUE(publisher_.published.isEmpty()) << "No publishes nothing";

    {
        // Yes, but the save does not complete: the user cancels its dialog.
        CommonTest::AnswerBoxes yes(GlobalX::Msg::ResultYes);
        saveAs_.cancel = true;
        // Without a name the save has to bring up its dialog, which is where the cancel takes
        // effect.
        Doc()->NameBox()->clear();
        publish->trigger();
        EXPECT_EQ(yes.boxes.size(), 1u);
        EXPECT_EQ(saveAs_.shown, 1);
    }
    EXPECT_TRUE(Doc()->isnew());
    EXPECT_TRUE(publisher_.published.isEmpty());

    {
        Doc()->NameBox()->setText(QStringLiteral("APPLE PIE"));
        CommonTest::AnswerBoxes yes(GlobalX::Msg::ResultYes);
        // saveAs_.cancel is still set, so this save can complete only because a named document
        // doesn't need the dialog.
        publish->trigger();
        EXPECT_EQ(yes.boxes.size(), 1u);
    }
    EXPECT_FALSE(Doc()->isnew());
    EXPECT_EQ(publisher_.published, QStringList{"APPLE PIE"});

    // Saved now: published at once, without a question.
    publish->trigger();
    // One entry more, from a fresh publisher window, since the one before refused to stay.
    EXPECT_EQ(publisher_.published, (QStringList{"APPLE PIE", "APPLE PIE"}));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(Tools, TheWebAccessLogOpensWithTheDesktopsHandler)
{
    // Writes a line first so that there is a log to open; the refresh below then finds the command
    // enabled.
    DebugMod::LogLine(QStringLiteral("Opened"), false, true);
    RecordingDesktop desktop;
    QAction *log = Command(QStringLiteral("WebAccessLogCmd"));
    window_->RefreshCommandState();
    ASSERT_TRUE(log->isEnabled());
    log->trigger();
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.front().toLocalFile(), DebugMod::DiagnosticsFolder() + QStringLiteral("Cibolux.log"));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(Tools, EditKeywordsBindsOneModelessWindowToTheOpenDatabase)
{
    DBClass *session = window_->DB()->DBClass();
    // The name is in two parts parted by a comma, and the first, "Drink", is what the keyword list
    // must show.
    session->ExecuteSQL(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType) "
                                       "VALUES (?, ?, ?, ?, 1)"),
                        {Variant(int32_t(770001)), Variant(QStringLiteral("Drink,Cold")), Variant(MainWinDocumentTest::kRecipes),
                         Variant(MainWinDocumentTest::kRecipe)});
    // The keyword editor is one of the extended features.
    MainModule::ExtendedFeaturesOn = true;
    // The flag is on only during the refresh, which settles whether the command shows. It stays
    // visible after the flag is off again, and a failed check further down can't leave the flag on
    // for other tests.
    window_->RefreshCommandState();
    MainModule::ExtendedFeaturesOn = false;
    emit window_->Menu(QStringLiteral("ToolsMenu"))->aboutToShow();
    QAction *keywords = Command(QStringLiteral("EditKeyWordsCmd"));
    ASSERT_TRUE(keywords->isVisible());
    ASSERT_TRUE(keywords->isEnabled());
    keywords->trigger();
    auto *editor = window_->findChild<EditKeywordsFrm *>(QStringLiteral("EditKeywordsFrm"));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Edit Keywords"));
    EXPECT_FALSE(editor->isModal());
    EXPECT_EQ(editor->parentWidget(), window_.data());
    EXPECT_EQ(editor->DB(), session);
    const QListWidget *list = editor->KeyWordListPane()->List();
    EXPECT_EQ(list->findItems(QStringLiteral("Drink"), Qt::MatchExactly).size(), 1) << "the open database's keywords";

    // Unbinds the window and empties its list, so the keywords can come back only if the second
    // command binds it again.
    editor->SetDB(nullptr);
    ASSERT_EQ(list->count(), 0);
    keywords->trigger();
    EXPECT_EQ(window_->findChildren<EditKeywordsFrm *>().size(), 1) << "the open window is used again";
    EXPECT_EQ(editor->DB(), session) << "and bound again";
    EXPECT_EQ(list->findItems(QStringLiteral("Drink"), Qt::MatchExactly).size(), 1);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    editor->close();
}

TEST_F(Tools, WithoutTheExtendedFeaturesEditKeywordsIsNotShown)
{
    // Set here and not assumed, since the flag is shared by every test in the process.
    MainModule::ExtendedFeaturesOn = false;
    window_->RefreshCommandState();
    emit window_->Menu(QStringLiteral("ToolsMenu"))->aboutToShow();
    EXPECT_FALSE(Command(QStringLiteral("EditKeyWordsCmd"))->isVisible());
}

// Notes what the window showed while it read the file, and leaves a menu
// command out of step, as a change to the database would.
class NotingTransferImport : public TransferFileImport {
public:
    explicit NotingTransferImport(MainWin *window) : window_(window) {}
    void ImportCASTTransferData(CiboluxCC1 &, const QString &path) override
    {
        // Records the status text at the moment of reading, as "path while message", because it is
        // cleared again by the time the import returns.
        seen << path + QStringLiteral(" while ") + window_->StatusMsg();
        busy = GlobalX::BusyCount();
        // Hidden on purpose: the command can be visible at the end only if the window refreshed
        // its commands after the import.
        window_->Command(QStringLiteral("PublishLabelInfoCmd"))->setVisible(false);
    }
    QStringList seen;
    int busy = 0;

private:
    MainWin *window_;
};

TEST_F(Tools, ATransferFileIsReadUnderTheHourglassThenTheWindowIsRefreshed)
{
    auto import = std::make_shared<NotingTransferImport>(window_.data());
    // The test keeps its own share of the importer, so seen and busy can still be read after it is
    // withdrawn below.
    SetTransferFileImport(import);
    window_->RefreshCommandState();
    ASSERT_TRUE(Command(QStringLiteral("PublishLabelInfoCmd"))->isVisible());
    const int busyBefore = GlobalX::BusyCount();

    // No such file is needed, as the importer above only notes the path.
    window_->ImportCASTTransferData(QStringLiteral("/home/user/Lunch.CXV"));
    SetTransferFileImport(nullptr);
    EXPECT_EQ(import->seen, QStringList{"/home/user/Lunch.CXV while Importing CAST data..."});
    // The count is above its starting value during the import and back to it afterwards, so the
    // hourglass was both raised and released.
    EXPECT_GT(import->busy, busyBefore);
    EXPECT_EQ(GlobalX::BusyCount(), busyBefore);
    EXPECT_EQ(window_->StatusMsg(), QString());
    EXPECT_TRUE(Command(QStringLiteral("PublishLabelInfoCmd"))->isVisible()) << "the command state was refreshed";
}

} // namespace
} // namespace tools_publish_and_open_the_report_elsewhere_gui_test
