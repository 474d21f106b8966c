// The label window's Print as its user meets it: two copies asked for on the
// PDF writer give a file of two pages, also when the window's deferred refresh
// (started by the last change of the recipe) comes due while the user is still
// choosing the file's name, and rebuilds the label's pages then.
#include "LabelWindowFixture.h"

#include "reports/PrinterDialogs.h"
#include "reports/widgets/CXPrinter.h"
#include "reports/widgets/CXReportsCtl.h"
#include "reports/widgets/LabelPrintDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

namespace the_label_window_prints_the_copies {
namespace {

using namespace LabelWindowTest;

// The user's answers: the PDF writer and two copies in the label print dialog,
// then a file name, chosen while the program's own timers run on.
class UserDialogs : public PrinterDialogs {
public:
    PrinterAndCopies AskPrinterAndCopies(const QString &printerName, QWidget *owner) override
    {
        LabelPrintDialog dialog(owner);
        dialog.SetPrinter(printerName);
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.PrinterName()->setCurrentIndex(dialog.PrinterName()->findText(PrinterCatalogue::PdfPrinterName));
            dialog.Copies()->selectAll();
            QTest::keyClicks(dialog.Copies(), QStringLiteral("2"));
            QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton);
        });
        dialog.exec();
        PrinterAndCopies choice;
        choice.IsCancelled = dialog.IsCancelled();
        if (!choice.IsCancelled) {
            choice.PrinterName = dialog.PrinterName()->currentText();
            choice.NumCopies = dialog.NumCopies();
        }
        return choice;
    }
    QString AskPDFFileName(const QString &, QWidget *) override
    {
        if (whileChoosing)
            whileChoosing();
        return path;
    }
    bool ShowPrintDlg(ReportEditor &, const QString &, QWidget *) override { return false; }
    bool ShowReportDesignWindow(ReportEditor &, QWidget *) override { return false; }

    QString path;
    std::function<void()> whileChoosing;
};

class TheLabelWindowPrints : public LabelWindowFixture {
protected:
    void SetUp() override
    {
        LabelWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            GTEST_SKIP() << "poppler-utils (pdfinfo) is not installed";
        catalogue_->Add(PrinterCatalogue::PdfPrinterName);
        dialogs_->path = folder_.filePath(QStringLiteral("Pancakes label.pdf"));
        SetPrinterDialogs(dialogs_);
    }
    void TearDown() override
    {
        SetPrinterDialogs(nullptr);
        LabelWindowFixture::TearDown();
    }
    void Click(const QString &key)
    {
        CXReportsCtl *viewer = window->CXReport();
        auto *button =
            qobject_cast<QToolButton *>(viewer->Toolbar()->widgetForAction(viewer->ToolbarButton(key)));
        ASSERT_NE(button, nullptr) << key.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void ClickPrint() { Click(QStringLiteral("Print")); }
    static int PdfPages(const QString &path)
    {
        QProcess reader;
        reader.start(QStringLiteral("pdfinfo"), {path});
        reader.waitForFinished();
        for (const QString &line : QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("Pages:")))
                return line.mid(6).trimmed().toInt();
        return -1;
    }

    QTemporaryDir folder_;
    std::shared_ptr<UserDialogs> dialogs_ = std::make_shared<UserDialogs>();
};

TEST_F(TheLabelWindowPrints, TwoCopiesToThePdfWriterAsTwoPages)
{
    MakeWindow();
    ClickPrint();
    EXPECT_EQ(PdfPages(dialogs_->path), 2);
}

TEST_F(TheLabelWindowPrints, TwoCopiesInThePrintViewWhenItsDeferredRefreshComesDueInTheFileDialog)
{
    MakeWindow();
    // The print view: the window's refresh draws the label as it prints.
    if (window->CXReport()->IsScreenView())
        Click(QStringLiteral("ScreenView"));
    ASSERT_FALSE(window->CXReport()->IsScreenView());
    // A change of the recipe refreshes the window, which draws the label again a
    // moment later; the moment passes while the user names the file.
    window->Refresh2();
    QTimer *deferred = window->CXReport()->CXPrinterPrint()->UpdateTimer();
    ASSERT_TRUE(deferred->isActive());
    dialogs_->whileChoosing = [deferred] {
        deferred->stop();
        Fire(deferred);
    };
    ClickPrint();
    EXPECT_EQ(PdfPages(dialogs_->path), 2);
}

} // namespace
} // namespace the_label_window_prints_the_copies
