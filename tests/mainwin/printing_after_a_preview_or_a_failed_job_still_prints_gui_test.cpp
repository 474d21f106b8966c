// Printing through the report control to "PDF", into the files the file dialog
// names: the preview's Print and then File > Print each write their file, a
// file that cannot be written is reported once and the next one prints, and a
// page turned in page setup is the page of the preview and of the next prints;
// Ctrl+P prints once the preview that had its File menu open has closed.
#include "ReportFakes.h"
#include "ShippedDatabaseWindow.h"

#include "common/MessageBoxes.h"
#include "mainwin/MainWin.h"
#include "reports/PrintSettings.h"
#include "reports/PrinterDialogs.h"
#include "reports/widgets/CXPrinter.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>

#include <deque>

namespace printing_after_a_preview_or_a_failed_job_still_prints_gui_test {
namespace {

// The questions as a user answers them: the printer and copies dialog and the
// Print dialog take "PDF", the file dialog the next file name in turn (none left: Cancel).
class PdfFiles : public PrinterDialogs {
public:
    PrinterAndCopies AskPrinterAndCopies(const QString &, QWidget *) override
    {
        ++printDialogs;
        PrinterAndCopies choice;
        choice.IsCancelled = false;
        choice.PrinterName = QStringLiteral("PDF");
        return choice;
    }
    bool ShowPrintDlg(ReportEditor &editor, const QString &, QWidget *) override
    {
        ++printDialogs;
        PrintSettings settings;
        settings.SetEditor(&editor);
        settings.SaveDeviceName(QStringLiteral("PDF"));
        return true;
    }
    bool ShowReportDesignWindow(ReportEditor &editor, QWidget *owner) override
    {
        return ShowPrintDlg(editor, QString(), owner);
    }
    QString AskPDFFileName(const QString &, QWidget *) override
    {
        ++fileDialogs;
        if (files.empty())
            return QString();
        const QString next = files.front();
        files.pop_front();
        return next;
    }

    std::deque<QString> files;
    int printDialogs = 0;
    int fileDialogs = 0;
};

// What a reader of PDF files finds in one: its text, and its first page's
// size in points.
QString PdfText(const QString &path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    reader.waitForFinished();
    return QString::fromUtf8(reader.readAllStandardOutput()).simplified();
}
QSizeF PdfPageSize(const QString &path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdfinfo"), {path});
    reader.waitForFinished();
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"))
                                             .match(QString::fromUtf8(reader.readAllStandardOutput()));
    return size.hasMatch() ? QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) : QSizeF();
}

class PrintingToPdf : public MainWinDocumentTest::ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) is not installed";
        SetPrinterCatalogue(catalogue_);
        ShippedDatabaseWindow::SetUp();
        SetPrinterDialogs(printers_);
        GlobalX::ClearRecordedMessages();
    }
    void TearDown() override
    {
        ShippedDatabaseWindow::TearDown();
        SetPrinterDialogs(nullptr);
        SetPrinterCatalogue(nullptr);
        GlobalX::ClearRecordedMessages();
    }

    QString Pdf(const char *name) const { return folder_.Path(QLatin1String(name)); }
    QStringList Messages() const
    {
        QStringList texts;
        for (const GlobalX::ComposedMessage &box : GlobalX::RecordedMessages())
            texts << CommonTest::FlatText(box.text);
        return texts;
    }
    void Name(const char *name) { Doc()->NameBox()->setText(QLatin1String(name)); }
    void ClickPreviewButton(const char *key)
    {
        QToolBar *bar = window_->ToolbarNamed(QStringLiteral("PrintPreviewToolbar"));
        QAction *action = window_->ToolbarButton(QStringLiteral("PrintPreviewToolbar"), QLatin1String(key));
        QWidget *button = bar->widgetForAction(action);
        ASSERT_NE(button, nullptr) << key;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void TurnPreviewOn()
    {
        Command(QStringLiteral("PrintpreviewCmd"))->trigger();
        ASSERT_TRUE(window_->IsPrintPreview());
    }
    void FilePrint() { Command(QStringLiteral("PrintCmd"))->trigger(); }
    // Opens the menu from the menu bar and clicks its entry, as the user does.
    void ChooseFromMenu(const char *menuName, const QString &caption)
    {
        QMenu *menu = window_->Menu(QLatin1String(menuName));
        ASSERT_TRUE(menu);
        QMenuBar *bar = window_->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
        for (QAction *action : menu->actions())
            if (action->isVisible() && action->text().remove(QLatin1Char('&')) == caption) {
                ASSERT_TRUE(action->isEnabled()) << caption.toStdString();
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000));
                return;
            }
        FAIL() << "no entry " << caption.toStdString();
    }

    std::shared_ptr<ReportTest::FakePrinterCatalogue> catalogue_ =
        std::make_shared<ReportTest::FakePrinterCatalogue>(QStringList{QStringLiteral("PDF")});
    std::shared_ptr<PdfFiles> printers_ = std::make_shared<PdfFiles>();
};

TEST_F(PrintingToPdf, ThePreviewsPrintAndThenFilePrintEachWriteTheirFile)
{
    Name("Apple pie");
    TurnPreviewOn();
    printers_->files = {Pdf("from the preview.pdf"), Pdf("from the menu.pdf")};
    ClickPreviewButton("Print");
    ClickPreviewButton("Close");
    Name("Apple crumble");
    FilePrint();

    EXPECT_EQ(printers_->printDialogs, 2);
    EXPECT_EQ(printers_->fileDialogs, 2);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    EXPECT_TRUE(PdfText(Pdf("from the preview.pdf")).contains(QStringLiteral("Apple pie")))
        << PdfText(Pdf("from the preview.pdf")).toStdString();
    EXPECT_TRUE(PdfText(Pdf("from the menu.pdf")).contains(QStringLiteral("Apple crumble")))
        << PdfText(Pdf("from the menu.pdf")).toStdString();
    EXPECT_TRUE(catalogue_->jobs.empty()) << "a PDF is written by the program, not sent to a printer";

    // Each print asks for its file again rather than write over the last one,
    // and a Cancel there writes nothing.
    TurnPreviewOn();
    ClickPreviewButton("Print");
    EXPECT_EQ(printers_->fileDialogs, 3);
    EXPECT_TRUE(PdfText(Pdf("from the menu.pdf")).contains(QStringLiteral("Apple crumble")));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

TEST_F(PrintingToPdf, AFailedJobIsReportedOnceAndTheNextOnePrints)
{
    ASSERT_TRUE(QDir(folder_.Path(QString())).mkdir(QStringLiteral("a folder.pdf")));
    const struct {
        const char *why;
        QString target;
    } failures[] = {
        {"a folder that does not exist", Pdf("missing/report.pdf")},
        {"a name that is a folder", Pdf("a folder.pdf")},
    };
    Name("Apple pie");
    int printed = 0;
    for (const auto &failure : failures) {
        GlobalX::ClearRecordedMessages();
        const QString good = Pdf("after a failure ") + QString::number(++printed) + QStringLiteral(".pdf");
        printers_->files = {failure.target, good};
        FilePrint();
        ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u) << failure.why;
        EXPECT_TRUE(Messages().front().startsWith(QStringLiteral("Unable to create file: "))) << failure.why;
        EXPECT_EQ(GlobalX::RecordedMessages().front().Icon(), GlobalX::Msg::Critical) << failure.why;
        EXPECT_TRUE(QFileInfo(failure.target).isDir() || !QFileInfo::exists(failure.target)) << failure.why;

        GlobalX::ClearRecordedMessages();
        FilePrint();
        EXPECT_TRUE(Messages().isEmpty()) << failure.why << ": " << Messages().join('|').toStdString();
        EXPECT_TRUE(PdfText(good).contains(QStringLiteral("Apple pie"))) << failure.why;
    }

    // The preview prints after a failure too.
    printers_->files = {Pdf("missing/again.pdf"), Pdf("previewed.pdf")};
    FilePrint();
    GlobalX::ClearRecordedMessages();
    TurnPreviewOn();
    ClickPreviewButton("Print");
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    EXPECT_TRUE(PdfText(Pdf("previewed.pdf")).contains(QStringLiteral("Apple pie")));
}

TEST_F(PrintingToPdf, APageTurnedInPageSetupIsKeptForThePreviewAndTheNextPrints)
{
    Name("Apple pie");
    catalogue_->onPageSetup = [](QPrinter &printer) { printer.setPageOrientation(QPageLayout::Landscape); };
    Command(QStringLiteral("FilePageSetup"))->trigger();
    ASSERT_EQ(catalogue_->dialogs.size(), 1u);
    EXPECT_EQ(catalogue_->dialogs.front().printer, QStringLiteral("PDF"));
    EXPECT_EQ(printers_->printDialogs, 0) << "page setup neither asks for a printer nor prints";

    TurnPreviewOn();
    const PrintSurface &shown = window_->Printer()->Core().vsPrinterCtlA();
    ASSERT_GE(shown.PageCount(), 1) << "the record's sections may take several pages";
    for (const ReportSurface::KeptPage &page : shown.Pages())
        EXPECT_GT(page.width, page.height) << "the preview shows the turned page";

    printers_->files = {Pdf("landscape.pdf")};
    ClickPreviewButton("Print");
    const QSizeF turned = PdfPageSize(Pdf("landscape.pdf"));
    EXPECT_GT(turned.width(), turned.height()) << "the page the setup turned";

    // The preview's Setup asks for the report's options, prints nothing and
    // keeps the preview showing.
    ClickPreviewButton("Setup");
    EXPECT_EQ(printers_->fileDialogs, 1);
    EXPECT_TRUE(window_->IsPrintPreview());
    EXPECT_EQ(window_->Printer()->PreviewPage(), 1);
    ClickPreviewButton("Close");

    // Page setup cancelled from the File menu keeps the page, and the print after it.
    catalogue_->onPageSetup = nullptr;
    catalogue_->pageSetupAnswer = false;
    Command(QStringLiteral("FilePageSetup"))->trigger();
    printers_->files = {Pdf("still landscape.pdf")};
    FilePrint();
    const QSizeF kept = PdfPageSize(Pdf("still landscape.pdf"));
    EXPECT_GT(kept.width(), kept.height()) << "a page setup left as it was keeps the page";
    EXPECT_TRUE(PdfText(Pdf("still landscape.pdf")).contains(QStringLiteral("Apple pie")));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

TEST_F(PrintingToPdf, CtrlPPrintsAfterPageSetupFromThePreviewAndItsClose)
{
    Name("Apple pie");
    window_->activateWindow();
    ChooseFromMenu("Filemenu", QStringLiteral("Print Preview"));
    ASSERT_TRUE(window_->IsPrintPreview());
    // Page Setup from the File menu while the preview shows, where Print is off.
    ChooseFromMenu("Filemenu", QStringLiteral("Page Setup..."));
    ASSERT_EQ(catalogue_->dialogs.size(), 1u);
    ClickPreviewButton("Close");
    ASSERT_FALSE(window_->IsPrintPreview());

    printers_->files = {Pdf("after the preview.pdf")};
    QTest::keyClick(window_, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printers_->printDialogs, 1) << "Ctrl+P asks for the printer";
    EXPECT_EQ(printers_->fileDialogs, 1);
    EXPECT_TRUE(PdfText(Pdf("after the preview.pdf")).contains(QStringLiteral("Apple pie")));

    // While the preview shows, Ctrl+P is File > Print's, which is off there.
    ClickPreviewButton("Close");
    TurnPreviewOn();
    QTest::keyClick(window_, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printers_->printDialogs, 1) << "no print from Ctrl+P during the preview";
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

} // namespace
} // namespace printing_after_a_preview_or_a_failed_job_still_prints_gui_test
