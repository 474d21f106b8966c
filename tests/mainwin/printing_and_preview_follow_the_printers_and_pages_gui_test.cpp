// Printing, the print preview and page setup as the user drives them over a
// document whose description runs its report over three pages and the printers
// of a fake catalogue: the preview toolbar taking the main toolbar's place, the
// page buttons at the first and last page, the report always titled after the
// document as it is named now, and what happens without a printer or when
// another document opens.
#include "ReportFakes.h"
#include "ShippedDatabaseWindow.h"

#include "common/MessageBoxes.h"
#include "common/widgets/FormsAndBusy.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/MainWin.h"
#include "reports/PrintSettings.h"
#include "reports/PrinterDialogs.h"
#include "reports/ReportCore.h"
#include "reports/ReportDesignerRules.h"
#include "reports/surface/KeptPage.h"
#include "reports/widgets/CXPrinter.h"
#include "reports/widgets/EditorReportAnswers.h"
#include "reports/widgets/SurfacePreview.h"
#include "ui/controls/CxTextBox.h"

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

// The printer-and-copies question and the Print dialog as the user answers
// them: each question noted with the printer it proposed (the Print dialog: its
// caption) and its owner; the Print dialog's OK stores the printer and copies.
class ScriptedPrinterDialogs : public PrinterDialogs {
public:
    // The proposed printer is only noted: the answer names "Office Laser" whatever was proposed,
    // and a refusal is told by IsCancelled alone, with the other fields still filled.
    PrinterAndCopies AskPrinterAndCopies(const QString &printerName, QWidget *owner) override
    {
        asked << printerName;
        owners.push_back(owner);
        PrinterAndCopies choice;
        choice.IsCancelled = !confirm;
        choice.PrinterName = QStringLiteral("Office Laser");
        choice.NumCopies = copies;
        return choice;
    }
    QString AskPDFFileName(const QString &, QWidget *) override { return QString(); }
    bool ShowPrintDlg(ReportEditor &editor, const QString &caption, QWidget *owner) override
    {
        asked << caption;
        owners.push_back(owner);
        // The answer travels through the editor's stored settings, not through the return value,
        // so printer and copies must be saved before true is returned. A refusal leaves the stored
        // choice untouched.
        if (confirm) {
            PrintSettings settings;
            settings.SetEditor(&editor);
            settings.SaveDeviceName(QStringLiteral("Office Laser"));
            settings.SavePrintSetting(QString(), QStringLiteral("Copies"), QString::number(copies));
        }
        return confirm;
    }
    // Noted in the same list as the print questions, so a test that counts them has to count the
    // design window too.
    bool ShowReportDesignWindow(ReportEditor &editor, QWidget *owner) override
    {
        return ShowPrintDlg(editor, QStringLiteral("Design Report"), owner);
    }

    // Both answers are read anew at each question, so a test can change them between two prints.
    bool confirm = true;
    int copies = 1;
    QStringList asked;
    // Grows together with asked: the same index in both lists belongs to the same question.
    std::vector<QWidget *> owners;
};

// Notes the editor's document name each time the watched widget is hidden.
class HideWatch : public QObject {
public:
    // Qt drops an event filter when the filter object is destroyed, so a local HideWatch needs no
    // removal. The editor is only pointed to and must outlive it.
    HideWatch(QWidget *watched, CiboluxCC1 *editor) : editor_(editor) { watched->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The filter runs before the widget handles its own hide event, so the name noted is the
        // one the editor has at that moment, not the one it ends up with. Returning false lets the
        // event go on to the widget.
        if (event->type() == QEvent::Hide)
            names << editor_->DocName();
        return false;
    }
    QStringList names;

private:
    CiboluxCC1 *editor_;
};

class Printing : public MainWinDocumentTest::ShippedDatabaseWindow {
protected:
    // The order matters: the catalogue is in place before the window starts, and the description
    // can be typed only once the window has a document. Messages are cleared last, so each test
    // counts only its own.
    void SetUp() override
    {
        SetPrinterCatalogue(printers_);
        ShippedDatabaseWindow::SetUp();
        // After the window, which installs the program's own questions.
        SetPrinterDialogs(dialogs_);
        DescribeOverThreePages();
        GlobalX::ClearRecordedMessages();
    }
    void TearDown() override
    {
        // The window goes down while the fake printers and questions are still installed, so
        // nothing it does on closing meets a missing one.
        ShippedDatabaseWindow::TearDown();
        SetPrinterDialogs(nullptr);
        SetPrinterCatalogue(nullptr);
        GlobalX::ClearRecordedMessages();
    }

    // Leaves only the description ticked in the report's sections and types
    // one of numbered lines into the document, the fewest that the report prints
    // onto a third page, found on a report core of the test's own.
    void DescribeOverThreePages()
    {
        {
            // The settings point at these answers, so the answers are declared first and destroyed
            // last. The block ends the pair before the probing reports are built.
            EditorReportAnswers answers(Doc());
            PrintSettings settings;
            settings.SetEditor(&answers);
            // The designer's rows, and those it offers only beside a shown
            // foods pane: the sections print without one.
            QStringList captions = ReportDesignerRules::SectionRowCaptions(answers);
            captions << QStringLiteral("Nutrient Information Panel") << QStringLiteral("Ingredient Statement")
                     << QStringLiteral("Ingredient List (Percentages)") << QStringLiteral("Allergens");
            // Description itself is not written, so it keeps the choice it has; every other row is
            // stored as "False" under the key made from its caption.
            for (const QString &caption : captions)
                if (caption != QStringLiteral("Description"))
                    settings.SavePrintSetting(QStringLiteral("Sections"), ReportDesignerRules::SectionKey(caption),
                                              QStringLiteral("False"));
        }
        const auto describe = [this](int count) {
            QStringList lines;
            for (int i = 1; i <= count; ++i)
                lines << QStringLiteral("Line %1").arg(i);
            Doc()->DescriptionBox()->setText(lines.join(QStringLiteral("\r\n")));
        };
        // Each call renders with a core of its own, so the window's report control stays undrawn;
        // the test without a printer relies on its page count still being 0. The pages are
        // returned by value and outlive the core, which is detached from the answers before both
        // go.
        const auto build = [this] {
            EditorReportAnswers answers(Doc());
            ReportCore probe;
            probe.setDoc(&answers);
            probe.BuildReport(false, QString(), 0);
            probe.setDoc(nullptr);
            return probe.vsPrinterCtlA().Pages();
        };
        int few = 1;
        int enough = 400;
        describe(enough);
        // The search below needs an upper end that is known to reach page 3; without it the loop
        // would settle on 400 whether or not that was enough.
        ASSERT_GE(build().size(), 3u) << "400 lines reach page 3";
        // Halves the range, taking it that more lines never give fewer pages. "enough" reaches
        // page 3 throughout, and counts below "few" do not. From 1 and 400 the first try is 200:
        // if it reaches page 3, enough becomes 200, otherwise few becomes 201. At most nine builds
        // bring the two together.
        while (few < enough) {
            const int middle = (few + enough) / 2;
            describe(middle);
            if (build().size() >= 3)
                enough = middle;
            else
                few = middle + 1;
        }
        // The blank line under the description may be what starts page 3: a
        // few lines more bring the description itself there.
        for (int more = 0; more < 5; ++more, ++enough) {
            // Tries the count found and up to four more. The break comes before the increment, so
            // the document and lastLine_ agree: if 120 lines fail and 121 succeed, both end at
            // 121.
            describe(enough);
            lastLine_ = QStringLiteral("Line %1").arg(enough);
            if (ReportSurface::PageText(build(), 3).contains(lastLine_))
                break;
        }
        // Built once more from the text that stays in the document. Exactly three pages are
        // required, since the tests name page 3 as the last and expect jobs of three pages.
        const auto pages = build();
        ASSERT_EQ(pages.size(), 3u);
        ASSERT_TRUE(ReportSurface::PageText(pages, 3).contains(lastLine_))
            << "the description's last line on page 3: " << ReportSurface::PageText(pages, 3).toStdString();
        // Typing the description marked the document as changed; the tests start from an unchanged
        // one.
        Doc()->setDirty(false);
    }

    QToolBar *Bar(const char *name) const { return window_->ToolbarNamed(QLatin1String(name)); }
    QAction *PreviewButton(const char *key) const
    {
        return window_->ToolbarButton(QStringLiteral("PrintPreviewToolbar"), QLatin1String(key));
    }
    CXPrinter *Report() const { return window_->Printer(); }
    // The first page's texts as the preview shows them.
    QString FirstPage() const { return ReportSurface::PageText(Report()->Core().vsPrinterCtlA().Pages(), 1); }
    // Gives the texts only, in the order recorded; a test that needs the icon or title reads the
    // recorded messages themselves.
    QStringList Messages() const
    {
        QStringList texts;
        for (const GlobalX::ComposedMessage &box : GlobalX::RecordedMessages())
            texts << CommonTest::FlatText(box.text);
        return texts;
    }
    void ClickPreviewButton(const char *key)
    {
        // A real mouse click on the button's widget, so a disabled button ignores it as it would
        // for the user. Calling PrintPreviewToolbar_ButtonClick goes past that state.
        QWidget *button = Bar("PrintPreviewToolbar")->widgetForAction(PreviewButton(key));
        ASSERT_NE(button, nullptr) << key;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void TurnPreviewOn()
    {
        // The command is a toggle, so this must be called with the preview off; a second call
        // would close the preview and fail the assertion.
        Command(QStringLiteral("PrintpreviewCmd"))->trigger();
        ASSERT_TRUE(window_->IsPrintPreview());
    }

    // Held jointly with the program, so a test can empty the printer list or read the jobs while
    // the window is running.
    std::shared_ptr<ReportTest::FakePrinterCatalogue> printers_ = std::make_shared<ReportTest::FakePrinterCatalogue>();
    std::shared_ptr<ScriptedPrinterDialogs> dialogs_ = std::make_shared<ScriptedPrinterDialogs>();
    // The description's last line, which the report prints on page 3.
    QString lastLine_;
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
    EXPECT_TRUE(Report()->vsPrinterCtlA()->isVisible());
    EXPECT_EQ(Report()->PageCount(), 3);
    EXPECT_TRUE(FirstPage().contains(QStringLiteral("Apple pie"))) << FirstPage().toStdString();
    // Drawing is over by now, so no status text may be left behind and each busy state taken must
    // have been given back.
    EXPECT_EQ(window_->StatusMsg(), QString());
    EXPECT_EQ(GlobalX::BusyCount(), 0);
    EXPECT_GT(Report()->width(), 0);
    EXPECT_GT(Report()->height(), 0);

    ClickPreviewButton("Close");
    EXPECT_FALSE(window_->IsPrintPreview());
    EXPECT_TRUE(Bar("Toolbar")->isVisible());
    EXPECT_FALSE(Bar("PrintPreviewToolbar")->isVisible());
    EXPECT_FALSE(Report()->isVisible());
    EXPECT_FALSE(Report()->Core().vsPrinterCtlA().Preview()) << "the surface's preview switch is off";
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

TEST_F(Printing, PageButtonsStopAtTheFirstAndTheLastPage)
{
    TurnPreviewOn();
    EXPECT_EQ(Report()->PreviewPage(), 1);
    EXPECT_FALSE(PreviewButton("PreviousPage")->isEnabled()) << "page 1";
    EXPECT_TRUE(PreviewButton("NextPage")->isEnabled());
    ClickPreviewButton("PreviousPage");
    // The click above stops at the disabled button. This call goes straight to the handler, which
    // must therefore keep to the first page by itself; the pair at the last page does the same for
    // Next.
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

TEST_F(Printing, FilePrintAndThePreviewsPrintEachSendTheRenderedPagesUnderTheDocumentsName)
{
    Doc()->NameBox()->setText(QStringLiteral("Apple pie"));
    Command(QStringLiteral("PrintCmd"))->trigger();
    ASSERT_EQ(dialogs_->owners.size(), 1u);
    EXPECT_EQ(dialogs_->owners.front(), window_.data()) << "the window owns the print dialog";
    // The second print command is expected to give the same job as the first, so the loop below
    // checks jobs 0 and 1 with the same values.
    Command(QStringLiteral("PrintCmd2"))->trigger();

    TurnPreviewOn();
    // Renamed in the editor while the preview shows: the next job takes the new name.
    Doc()->NameBox()->setText(QStringLiteral("Apple crumble"));
    // Set after the first two jobs, so only the preview's job carries 2 copies while the others
    // keep 1.
    dialogs_->copies = 2;
    ClickPreviewButton("Print");
    ASSERT_EQ(printers_->jobs.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(printers_->jobs[i].docName, QStringLiteral("Apple pie")) << i;
        EXPECT_EQ(printers_->jobs[i].printer, QStringLiteral("Office Laser")) << i;
        EXPECT_EQ(printers_->jobs[i].pageCount, 3) << i;
        EXPECT_EQ(printers_->jobs[i].copies, 1) << i;
    }
    EXPECT_EQ(printers_->jobs[2].docName, QStringLiteral("Apple crumble"));
    EXPECT_EQ(printers_->jobs[2].copies, 2) << "the copies the preview's Print asked for";
    EXPECT_EQ(printers_->jobs[2].pageCount, 3);

    // Setup asks for the report's options and prints nothing.
    ClickPreviewButton("Setup");
    // Four questions: one for each of the two print commands, one for the preview's Print and one
    // for Setup. The job count stays at 3 because Setup adds a question but no job.
    EXPECT_EQ(dialogs_->asked.size(), 4);
    EXPECT_EQ(printers_->jobs.size(), 3u);
    EXPECT_TRUE(window_->IsPrintPreview());
    EXPECT_TRUE(FirstPage().contains(QStringLiteral("Apple crumble"))) << "drawn again";
    EXPECT_EQ(window_->StatusMsg(), QString());
    EXPECT_EQ(GlobalX::BusyCount(), 0);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

TEST_F(Printing, PageSetupFromTheFileMenuAndThePrintButtonsMenu)
{
    Doc()->NameBox()->setText(QStringLiteral("Apple pie"));
    QStringList titles;
    // The title is read while the page setup dialog is being answered, which shows that it was
    // brought up to date before the dialog opened and not after. The rename between the two
    // commands makes a stale title visible.
    printers_->onPageSetup = [this, &titles](QPrinter &) { titles << Report()->Core().Title(); };
    Command(QStringLiteral("FilePageSetup"))->trigger();
    Doc()->NameBox()->setText(QStringLiteral("Apple crumble"));
    Command(QStringLiteral("PageSetupCmd2"))->trigger();
    EXPECT_EQ(titles, (QStringList{"Apple pie", "Apple crumble"}));
    ASSERT_EQ(printers_->dialogs.size(), 2u);
    EXPECT_EQ(printers_->dialogs[0].kind, QStringLiteral("PageSetup"));
    EXPECT_EQ(printers_->dialogs[0].printer, QStringLiteral("Office Laser")) << "the default printer's page";

    // The Print button's menu opens the same preview as the File menu.
    Command(QStringLiteral("PrintPreviewCmd2"))->trigger();
    // Started from one command and seen as checked on the other, so the two share one state, and
    // triggering the same command again ends the preview.
    EXPECT_TRUE(window_->IsPrintPreview());
    EXPECT_TRUE(Command(QStringLiteral("PrintpreviewCmd"))->isChecked());
    Command(QStringLiteral("PrintPreviewCmd2"))->trigger();
    EXPECT_FALSE(window_->IsPrintPreview());
}

TEST_F(Printing, WithoutAPrinterNothingStartsButThePreviewStillCloses)
{
    printers_->printers.clear();
    for (const char *command : {"PrintCmd", "PrintpreviewCmd", "FilePageSetup", "PrintCmd2", "PageSetupCmd2"}) {
        // Cleared on each round, so the size of 1 below means one message for each command, not
        // one for the whole loop.
        GlobalX::ClearRecordedMessages();
        Command(QLatin1String(command))->trigger();
        EXPECT_EQ(Messages(), QStringList{"No printer is installed."}) << command;
        ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
        EXPECT_EQ(GlobalX::RecordedMessages().front().Icon(), GlobalX::Msg::Information);
        EXPECT_EQ(GlobalX::RecordedMessages().front().title, QStringLiteral("Cibolux"));
    }
    EXPECT_TRUE(printers_->jobs.empty());
    EXPECT_TRUE(printers_->dialogs.empty());
    EXPECT_TRUE(dialogs_->asked.isEmpty());
    // Holds although the setup rendered the report many times, because those renderings used cores
    // of their own.
    EXPECT_EQ(Report()->PageCount(), 0) << "nothing was drawn";
    EXPECT_FALSE(window_->IsPrintPreview());
    EXPECT_FALSE(Command(QStringLiteral("PrintpreviewCmd"))->isChecked());
    EXPECT_TRUE(Bar("Toolbar")->isVisible());

    // The printer goes while the preview shows: closing needs none.
    printers_->Add(QStringLiteral("PDF"));
    TurnPreviewOn();
    // Taken away only after the preview is up, since starting it needs a printer. What follows
    // separates the actions that still need one (Print) from those that do not (turning a page,
    // closing).
    printers_->printers.clear();
    GlobalX::ClearRecordedMessages();
    ClickPreviewButton("Print");
    EXPECT_EQ(Messages(), QStringList{"No printer is installed."}) << "nothing to print to";
    // The check for a printer comes before the question, so the user is not asked to choose from
    // an empty list.
    EXPECT_TRUE(dialogs_->asked.isEmpty());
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
    // Leaves no unsaved change to deal with when the next document opens.
    Doc()->setDirty(false);
    // The name the editor shows when the report control goes away.
    HideWatch watch(Report(), Doc());
    TurnPreviewOn();

    bool success = false;
    window_->OpenDocument(pie, success);
    ASSERT_TRUE(success);
    EXPECT_EQ(Doc()->DocName(), QStringLiteral("Apple pie"));
    // The document is "Apple pie" by now, yet the hide was noted under "Scones". Had the editor
    // changed first, the entry would read "Apple pie". The single entry also shows that the
    // control was hidden just once.
    EXPECT_EQ(watch.names, QStringList{"Scones"}) << "the preview ended before the document changed";
    EXPECT_FALSE(Report()->Core().vsPrinterCtlA().Preview());
    EXPECT_FALSE(window_->IsPrintPreview());
    EXPECT_TRUE(Bar("Toolbar")->isVisible());
    EXPECT_FALSE(Bar("PrintPreviewToolbar")->isVisible());
    EXPECT_FALSE(Report()->isVisible());

    // A new document from a template ends it too.
    TurnPreviewOn();
    window_->CreateNew(kRecipe, cancel);
    EXPECT_FALSE(window_->IsPrintPreview());
    // The second preview ran over "Apple pie", so that name is added when the new document ends
    // it; the same order holds for both ways of changing the document.
    EXPECT_EQ(watch.names, (QStringList{"Scones", "Apple pie"}));
}

TEST_F(Printing, TheMainToolbarComesBackAsTheViewMenuLeftIt)
{
    // Switched off before the preview starts, so closing the preview has to restore the earlier
    // state and not simply show the toolbar.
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
    // The clipboard owns this object, so it is only read here and not deleted.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QString rtf = QString::fromUtf8(data->data(QStringLiteral("text/rtf")));
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1"))) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains(QStringLiteral("Apple pie"))) << rtf.toStdString();
    // The preview stands on page 1 and this line is printed on page 3, so finding it shows that
    // the copy takes in more than the page on view.
    EXPECT_TRUE(rtf.contains(lastLine_)) << "the whole report: " << lastLine_.toStdString();
    EXPECT_EQ(data->text(), rtf) << "a plain paste receives the RTF source";
    EXPECT_EQ(GlobalX::BusyCount(), 0);

    // Sent straight to the handler, to reach its answer for a key it does not carry out. The list
    // holds just this one message, so the Copy before it reported nothing.
    window_->PrintPreviewToolbar_ButtonClick(QStringLiteral("Zoom"));
    EXPECT_EQ(Messages(), QStringList{"Command Zoom not yet implemented."});
}

} // namespace
} // namespace printing_and_preview_follow_the_printers_and_pages_gui_test
