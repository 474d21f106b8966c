// Printing through the report surface itself, to PDF files the print dialog
// names: the preview's Print and then File > Print each write their file, a job
// that fails is reported once and the next one prints, and the preview's Setup
// button opens the page setup, whose page the next print keeps.
#include "ShippedDatabaseWindow.h"

#include "common/MessageBoxes.h"
#include "mainwin/MainWin.h"
#include "mainwin/ToolWindows.h"

#include <QAction>
#include <QFileInfo>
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

// The PDF target and the dialogs as a user answers them: the print dialog
// takes the next file name in turn (none left: Cancel), the page setup dialog
// turns the page when told to.
class PdfFiles : public PrinterList {
public:
    QStringList Printers() const override { return {QStringLiteral("PDF")}; }
    bool ChoosePrinter(QPrinter &printer, QWidget *) override
    {
        ++printDialogs;
        if (files.empty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(files.front());
        files.pop_front();
        return true;
    }
    void SetUpPage(QPrinter &printer, QWidget *) override
    {
        ++pageSetups;
        if (landscape)
            printer.setPageOrientation(QPageLayout::Landscape);
    }

    std::deque<QString> files;
    bool landscape = false;
    int printDialogs = 0;
    int pageSetups = 0;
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
        SetToolWindows(nullptr);
        SetPrinterList(&printers_);
        ShippedDatabaseWindow::SetUp();
        GlobalX::ClearRecordedMessages();
    }
    void TearDown() override
    {
        ShippedDatabaseWindow::TearDown();
        SetPrinterList(nullptr);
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

    PdfFiles printers_;
};

TEST_F(PrintingToPdf, ThePreviewsPrintAndThenFilePrintEachWriteTheirFile)
{
    Name("Apple pie");
    TurnPreviewOn();
    printers_.files = {Pdf("from the preview.pdf"), Pdf("from the menu.pdf")};
    ClickPreviewButton("Print"); // no printer chosen yet: the dialog asks for one
    ClickPreviewButton("Close");
    Name("Apple crumble");
    FilePrint();

    EXPECT_EQ(printers_.printDialogs, 2);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    EXPECT_TRUE(PdfText(Pdf("from the preview.pdf")).contains(QStringLiteral("Apple pie")))
        << PdfText(Pdf("from the preview.pdf")).toStdString();
    EXPECT_TRUE(PdfText(Pdf("from the menu.pdf")).contains(QStringLiteral("Apple crumble")))
        << PdfText(Pdf("from the menu.pdf")).toStdString();

    // The last printer was a file: the preview's Print asks for one again
    // rather than write over it, and a Cancel prints nothing.
    TurnPreviewOn();
    ClickPreviewButton("Print");
    EXPECT_EQ(printers_.printDialogs, 3);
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
        {"no file named at all", QString()},
    };
    Name("Apple pie");
    int printed = 0;
    for (const auto &failure : failures) {
        GlobalX::ClearRecordedMessages();
        const QString good = Pdf("after a failure ") + QString::number(++printed) + QStringLiteral(".pdf");
        printers_.files = {failure.target, good};
        FilePrint();
        EXPECT_EQ(Messages(), QStringList{"Unable to print Apple pie."}) << failure.why;
        ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u) << failure.why;
        EXPECT_EQ(GlobalX::RecordedMessages().front().Icon(), GlobalX::Msg::Critical) << failure.why;

        GlobalX::ClearRecordedMessages();
        FilePrint();
        EXPECT_TRUE(Messages().isEmpty()) << failure.why << ": " << Messages().join('|').toStdString();
        EXPECT_TRUE(PdfText(good).contains(QStringLiteral("Apple pie"))) << failure.why;
    }

    // The preview prints after a failure too.
    printers_.files = {Pdf("missing/again.pdf"), Pdf("previewed.pdf")};
    FilePrint();
    GlobalX::ClearRecordedMessages();
    TurnPreviewOn();
    ClickPreviewButton("Print");
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    EXPECT_TRUE(PdfText(Pdf("previewed.pdf")).contains(QStringLiteral("Apple pie")));
}

TEST_F(PrintingToPdf, ThePreviewsSetupButtonOpensPageSetupWhosePageTheNextPrintKeeps)
{
    Name("Apple pie");
    TurnPreviewOn();
    printers_.landscape = true;
    ClickPreviewButton("Setup");
    EXPECT_EQ(printers_.pageSetups, 1);
    EXPECT_EQ(printers_.printDialogs, 0) << "Setup neither asks for a printer nor prints";
    EXPECT_TRUE(window_->IsPrintPreview());
    EXPECT_EQ(window_->Printer()->PreviewPage(), 1);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();

    printers_.files = {Pdf("landscape.pdf")};
    ClickPreviewButton("Print");
    const QSizeF turned = PdfPageSize(Pdf("landscape.pdf"));
    EXPECT_GT(turned.width(), turned.height()) << "the page the setup turned";

    // Page setup from the File menu, and the print after it.
    printers_.landscape = false;
    Command(QStringLiteral("FilePageSetup"))->trigger();
    EXPECT_EQ(printers_.pageSetups, 2);
    printers_.files = {Pdf("still landscape.pdf")};
    FilePrint();
    const QSizeF kept = PdfPageSize(Pdf("still landscape.pdf"));
    EXPECT_GT(kept.width(), kept.height()) << "a page setup left as it was keeps the page";
    EXPECT_TRUE(PdfText(Pdf("still landscape.pdf")).contains(QStringLiteral("Apple pie")));
}

} // namespace
} // namespace printing_after_a_preview_or_a_failed_job_still_prints_gui_test
