// Printing, the print preview and page setup as the user drives them over a
// three-page report and the printers a test sets: the preview toolbar taking
// the main toolbar's place, the page buttons at the first and last page, the
// report always titled after the document as it is named now, and what
// happens without a printer or when another document opens.
#include "ShippedDatabaseWindow.h"

#include "common/MessageBoxes.h"
#include "common/widgets/FormsAndBusy.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/MainWin.h"
#include "mainwin/ToolWindows.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QToolBar>

namespace printing_and_preview_follow_the_printers_and_pages_gui_test {
namespace {

using MainWinDocumentTest::kRecipe;

// What the report surface was asked to do, oldest first.
struct ReportLog {
    QStringList calls;
    QWidget *printOwner = nullptr;
};

// A report of three pages that notes each call with the title it was given.
class ThreePageReport : public ReportControl {
public:
    ThreePageReport(QWidget *parent, ReportLog &log) : ReportControl(parent), log_(log) {}
    void PrintDoc(QWidget *owner, bool isShowDlg, bool isRecalcDoc) override
    {
        log_.printOwner = owner;
        log_.calls << QStringLiteral("print %1%2%3")
                          .arg(Title(), isShowDlg ? QStringLiteral(" with the dialog") : QString(),
                               isRecalcDoc ? QStringLiteral(", recalculated") : QString());
    }
    void ShowPrintDlg() override { log_.calls << QStringLiteral("print dialog ") + Title(); }
    void PreviewDoc(bool, bool) override
    {
        log_.calls << QStringLiteral("preview ") + Title();
        pages_ = 3;
        setPreviewPage(1);
    }
    void setPreview(bool on) override
    {
        const auto *editor = qobject_cast<CiboluxCC1 *>(Doc());
        log_.calls << QStringLiteral("preview %1 over %2").arg(on ? QStringLiteral("on") : QStringLiteral("off"),
                                                              editor ? editor->DocName() : QString());
        ReportControl::setPreview(on);
    }
    void ShowPageSetupDlg() override { log_.calls << QStringLiteral("page setup ") + Title(); }
    int PageCount() const override { return pages_; }
    int CurrentPage() const override { return pages_; }
    QString RTFStr(QObject *) override { return QStringLiteral("{\\rtf1 ") + Title() + QStringLiteral("\\par}"); }

private:
    ReportLog &log_;
    int pages_ = 0;
};

class ThreePageReports : public ToolWindowMaker {
public:
    ReportControl *NewReportControl(QWidget *parent) override { return new ThreePageReport(parent, log); }
    ReportLog log;
};

class ScriptedPrinters : public PrinterList {
public:
    QStringList Printers() const override { return names; }
    QStringList names{QStringLiteral("Office Laser"), QStringLiteral("PDF")};
};

class Printing : public MainWinDocumentTest::ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        SetToolWindows(&reports_);
        SetPrinterList(&printers_);
        ShippedDatabaseWindow::SetUp();
        GlobalX::ClearRecordedMessages();
    }
    void TearDown() override
    {
        ShippedDatabaseWindow::TearDown();
        SetToolWindows(nullptr);
        SetPrinterList(nullptr);
        GlobalX::ClearRecordedMessages();
    }

    QToolBar *Bar(const char *name) const { return window_->ToolbarNamed(QLatin1String(name)); }
    QAction *PreviewButton(const char *key) const
    {
        return window_->ToolbarButton(QStringLiteral("PrintPreviewToolbar"), QLatin1String(key));
    }
    ReportControl *Report() const { return window_->Printer(); }
    QStringList Messages() const
    {
        QStringList texts;
        for (const GlobalX::ComposedMessage &box : GlobalX::RecordedMessages())
            texts << CommonTest::FlatText(box.text);
        return texts;
    }
    void ClickPreviewButton(const char *key)
    {
        QWidget *button = Bar("PrintPreviewToolbar")->widgetForAction(PreviewButton(key));
        ASSERT_NE(button, nullptr) << key;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void TurnPreviewOn()
    {
        Command(QStringLiteral("PrintpreviewCmd"))->trigger();
        ASSERT_TRUE(window_->IsPrintPreview());
    }

    ThreePageReports reports_;
    ScriptedPrinters printers_;
};

TEST_F(Printing, ThePreviewTakesTheMainToolbarsPlaceUntilItIsClosed)
{
    Doc()->NameBox()->setText(QStringLiteral("Apple pie"));
    TurnPreviewOn();
    EXPECT_TRUE(Command(QStringLiteral("PrintpreviewCmd"))->isChecked());
    EXPECT_TRUE(Bar("PrintPreviewToolbar")->isVisible());
    EXPECT_FALSE(Bar("Toolbar")->isVisible());
    EXPECT_TRUE(Report()->isVisible());
    EXPECT_EQ(Report()->DataSource(), QStringLiteral("Doc"));
    EXPECT_EQ(Report()->Doc(), Doc()) << "the report renders the editor's document";
    EXPECT_EQ(reports_.log.calls, QStringList{"preview Apple pie"});
    EXPECT_EQ(window_->StatusMsg(), QString());
    EXPECT_EQ(GlobalX::BusyCount(), 0);
    EXPECT_GT(Report()->width(), 0);
    EXPECT_GT(Report()->height(), 0);

    ClickPreviewButton("Close");
    EXPECT_FALSE(window_->IsPrintPreview());
    EXPECT_TRUE(Bar("Toolbar")->isVisible());
    EXPECT_FALSE(Bar("PrintPreviewToolbar")->isVisible());
    EXPECT_FALSE(Report()->isVisible());
    EXPECT_FALSE(Report()->Preview());
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

TEST_F(Printing, PageButtonsStopAtTheFirstAndTheLastPage)
{
    TurnPreviewOn();
    EXPECT_EQ(Report()->PreviewPage(), 1);
    EXPECT_FALSE(PreviewButton("PreviousPage")->isEnabled()) << "page 1";
    EXPECT_TRUE(PreviewButton("NextPage")->isEnabled());
    ClickPreviewButton("PreviousPage");
    window_->PrintPreviewToolbar_ButtonClick(QStringLiteral("PreviousPage"));
    EXPECT_EQ(Report()->PreviewPage(), 1) << "Previous does nothing on page 1";

    ClickPreviewButton("NextPage");
    EXPECT_EQ(Report()->PreviewPage(), 2);
    EXPECT_TRUE(PreviewButton("PreviousPage")->isEnabled());
    EXPECT_TRUE(PreviewButton("NextPage")->isEnabled());

    ClickPreviewButton("NextPage");
    EXPECT_EQ(Report()->PreviewPage(), 3);
    EXPECT_FALSE(PreviewButton("NextPage")->isEnabled()) << "the last page";
    ClickPreviewButton("NextPage");
    window_->PrintPreviewToolbar_ButtonClick(QStringLiteral("nextpage"));
    EXPECT_EQ(Report()->PreviewPage(), 3) << "Next does nothing on the last page";

    ClickPreviewButton("PreviousPage");
    EXPECT_EQ(Report()->PreviewPage(), 2);
    EXPECT_TRUE(PreviewButton("NextPage")->isEnabled());
}

TEST_F(Printing, FilePrintAsksWithTheDialogThePreviewsPrintPrintsAtOnce)
{
    Doc()->NameBox()->setText(QStringLiteral("Apple pie"));
    Command(QStringLiteral("PrintCmd"))->trigger();
    EXPECT_EQ(reports_.log.printOwner, window_.data());
    Command(QStringLiteral("PrintCmd2"))->trigger();

    TurnPreviewOn();
    // Renamed in the editor while the preview shows: the next job takes the new name.
    Doc()->NameBox()->setText(QStringLiteral("Apple crumble"));
    ClickPreviewButton("Print");
    ClickPreviewButton("Setup");
    EXPECT_EQ(reports_.log.calls, (QStringList{"print Apple pie with the dialog, recalculated",
                                               "print Apple pie with the dialog, recalculated", "preview Apple pie",
                                               "print Apple crumble, recalculated", "print dialog Apple crumble"}));
    EXPECT_EQ(window_->StatusMsg(), QString());
    EXPECT_EQ(GlobalX::BusyCount(), 0);
}

TEST_F(Printing, PageSetupFromTheFileMenuAndThePrintButtonsMenu)
{
    Doc()->NameBox()->setText(QStringLiteral("Apple pie"));
    Command(QStringLiteral("FilePageSetup"))->trigger();
    Doc()->NameBox()->setText(QStringLiteral("Apple crumble"));
    Command(QStringLiteral("PageSetupCmd2"))->trigger();
    EXPECT_EQ(reports_.log.calls, (QStringList{"page setup Apple pie", "page setup Apple crumble"}));

    // The Print button's menu opens the same preview as the File menu.
    Command(QStringLiteral("PrintPreviewCmd2"))->trigger();
    EXPECT_TRUE(window_->IsPrintPreview());
    EXPECT_TRUE(Command(QStringLiteral("PrintpreviewCmd"))->isChecked());
    Command(QStringLiteral("PrintPreviewCmd2"))->trigger();
    EXPECT_FALSE(window_->IsPrintPreview());
}

TEST_F(Printing, WithoutAPrinterNothingStartsButThePreviewStillCloses)
{
    printers_.names.clear();
    for (const char *command : {"PrintCmd", "PrintpreviewCmd", "FilePageSetup", "PrintCmd2", "PageSetupCmd2"}) {
        GlobalX::ClearRecordedMessages();
        Command(QLatin1String(command))->trigger();
        EXPECT_EQ(Messages(), QStringList{"No printer is installed."}) << command;
        ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
        EXPECT_EQ(GlobalX::RecordedMessages().front().Icon(), GlobalX::Msg::Information);
        EXPECT_EQ(GlobalX::RecordedMessages().front().title, QStringLiteral("Cibolux"));
    }
    EXPECT_TRUE(reports_.log.calls.isEmpty());
    EXPECT_FALSE(window_->IsPrintPreview());
    EXPECT_FALSE(Command(QStringLiteral("PrintpreviewCmd"))->isChecked());
    EXPECT_TRUE(Bar("Toolbar")->isVisible());

    // The printer goes while the preview shows: closing needs none.
    printers_.names = QStringList{QStringLiteral("PDF")};
    TurnPreviewOn();
    printers_.names.clear();
    GlobalX::ClearRecordedMessages();
    ClickPreviewButton("Print");
    EXPECT_EQ(Messages(), QStringList{"No printer is installed."}) << "nothing to print to";
    ClickPreviewButton("NextPage");
    EXPECT_EQ(Report()->PreviewPage(), 2) << "the pages still turn";
    GlobalX::ClearRecordedMessages();
    Command(QStringLiteral("PrintpreviewCmd"))->trigger();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_FALSE(window_->IsPrintPreview());
    EXPECT_TRUE(Bar("Toolbar")->isVisible());
    EXPECT_FALSE(Bar("PrintPreviewToolbar")->isVisible());
    EXPECT_FALSE(Report()->isVisible());
}

TEST_F(Printing, OpeningAnotherDocumentEndsThePreviewFirst)
{
    const int32_t pie = SavedRecipe(QStringLiteral("Apple pie"));
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    ASSERT_FALSE(cancel);
    Doc()->NameBox()->setText(QStringLiteral("Scones"));
    Doc()->setDirty(false);
    TurnPreviewOn();

    bool success = false;
    window_->OpenDocument(pie, success);
    ASSERT_TRUE(success);
    EXPECT_EQ(Doc()->DocName(), QStringLiteral("Apple pie"));
    EXPECT_EQ(reports_.log.calls.last(), QStringLiteral("preview off over Scones")) << "before the document changed";
    EXPECT_FALSE(window_->IsPrintPreview());
    EXPECT_TRUE(Bar("Toolbar")->isVisible());
    EXPECT_FALSE(Bar("PrintPreviewToolbar")->isVisible());
    EXPECT_FALSE(Report()->isVisible());

    // A new document from a template ends it too.
    TurnPreviewOn();
    window_->CreateNew(kRecipe, cancel);
    EXPECT_FALSE(window_->IsPrintPreview());
    EXPECT_EQ(reports_.log.calls.last(), QStringLiteral("preview off over Apple pie"));
}

TEST_F(Printing, TheMainToolbarComesBackAsTheViewMenuLeftIt)
{
    Command(QStringLiteral("ToolBarCmd"))->trigger();
    ASSERT_FALSE(Bar("Toolbar")->isVisible());
    TurnPreviewOn();
    EXPECT_TRUE(Bar("PrintPreviewToolbar")->isVisible());
    Command(QStringLiteral("PrintpreviewCmd"))->trigger();
    EXPECT_FALSE(Bar("Toolbar")->isVisible()) << "View > Toolbar is still unchecked";
    EXPECT_FALSE(Bar("PrintPreviewToolbar")->isVisible());
    Command(QStringLiteral("ToolBarCmd"))->trigger();
    EXPECT_TRUE(Bar("Toolbar")->isVisible());
}

TEST_F(Printing, CopyPutsTheReportOnTheClipboardAsRichAndPlainText)
{
    Doc()->NameBox()->setText(QStringLiteral("Apple pie"));
    TurnPreviewOn();
    ClickPreviewButton("Copy");
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(QString::fromUtf8(data->data(QStringLiteral("text/rtf"))), QStringLiteral("{\\rtf1 Apple pie\\par}"));
    EXPECT_EQ(data->text(), QStringLiteral("{\\rtf1 Apple pie\\par}")) << "a plain paste receives the RTF source";
    EXPECT_EQ(GlobalX::BusyCount(), 0);

    window_->PrintPreviewToolbar_ButtonClick(QStringLiteral("Zoom"));
    EXPECT_EQ(Messages(), QStringList{"Command Zoom not yet implemented."});
}

} // namespace
} // namespace printing_and_preview_follow_the_printers_and_pages_gui_test
