// The tree control's output as the user asks for it: the whole grid on the
// clipboard; Save's dialog, an existing file left alone with a message, the
// kinds it refuses, and the web page, RTF, PDF and picture it writes; page
// setup and printing through the printer catalogue, and what they say when
// there is no printer.
#include "TreeControlFixture.h"

#include "links/tree/IngredientTreeOutput.h"
#include "reports/PrinterDialogs.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

namespace TheTreeIsCopiedSavedAndPrintedGuiTest {
namespace {

using namespace TreeControlTest;

// Runs the tree's Copy, Save, PageSetup and PrintDetails over a calculated pie and checks what
// reaches the clipboard, the disk, the message list and the fake printer catalogue. SetUp opens
// the pie, hands its editor to the tree and selects protein, so a test starts from a grid that is
// already rebuilt. The Save tests first install a runner through AnswerSaveWith, which notes the
// dialog's fields in asked and returns a path, then call Save and read the result with Bytes. The
// print tests set the catalogue's answers before the call and look at its dialogs and jobs
// afterwards.
class TreeOutput : public TreeControlFixture {
protected:
    void SetUp() override
    {
        TreeControlFixture::SetUp();
        // A fatal failure in the base SetUp ends that function but not this one, so without the
        // check the lines below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        OpenCalculated(kPie);
        tree->SetDoc(editor);
        int32_t id = kProtein;
        emit editor->SelectedNutrientChanged(id);
        // The tree rebuilds some time after the signal, not within it; a test that did not wait
        // could read the grid as it was before protein was chosen.
        ASSERT_TRUE(WaitForDeferredRebuild());
    }
    // The Save dialog answers with this path and keeps what it was asked.
    void AnswerSaveWith(const QString &path)
    {
        // The runner holds this, so it is valid only as long as the fixture; a test that saves
        // installs its own first.
        IngredientTree::TreeSaveFileDialog::SetRunner([this, path](const IngredientTree::TreeSaveFileDialog &d, QWidget *) {
            // A dialog adds four entries in this order, so the length of asked also tells how
            // often the user was asked.
            asked << d.DialogTitle << d.FileName << d.Filter << QString::number(d.Flags);
            return path;
        });
    }
    static QByteArray Bytes(const QString &path)
    {
        QFile file(path);
        // A missing file and an empty one both give an empty array; a caller that must tell them
        // apart checks that the file exists first.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The test framework builds a new fixture for each test, so the folder starts empty and the
    // checks that nothing was written can look at the whole of it.
    QTemporaryDir folder;
    QStringList asked;
};

TEST_F(TreeOutput, CopyPutsTheHeaderAndEveryRowOnTheClipboard)
{
    // Known text goes in first, so a Copy that did nothing could not pass on what an earlier test
    // left there.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    tree->Copy();
    // The second heading is read from the grid because it depends on the selected nutrient.
    const QString header = QStringLiteral("Food/Recipe\t") + Grid().TextMatrix(0, 1);
    // Tabs part the cells and newlines the rows, with no newline after the last; the whole text is
    // compared, so a missing or extra row fails.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              header + QStringLiteral("\nApple pie is composed from:\t9.000\nPastry\t4.000\nMilk\t4.000\nFlour\t5.000"));
}

TEST_F(TreeOutput, SaveAsksForAFileNamedAfterTheDocument)
{
    // A null path is the runner's way to say that the user cancelled.
    AnswerSaveWith(QString());
    tree->Save();
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Save As"), QStringLiteral("Apple pie"), IngredientTree::kSaveFilter,
                                  QString::number(IngredientTree::TreeSaveFileDialog::HideReadOnly)}));
    EXPECT_TRUE(Messages().isEmpty()) << "a cancel says nothing";
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(TreeOutput, AnExistingFileIsNeverReplaced)
{
    const QString path = folder.filePath(QStringLiteral("tree.htm"));
    {
        // The inner block destroys the QFile, which flushes and closes it, so "kept" is on disk
        // before Save meets the file.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    AnswerSaveWith(path);
    tree->Save();
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("A file with this name already exists.")});
    // front() on an empty container is undefined, hence the fatal check.
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().front().Icon(), GlobalX::Msg::Critical);
    EXPECT_EQ(Bytes(path), QByteArray("kept"));
}

TEST_F(TreeOutput, AKindOfFileTheTreeCannotBeIsRefused)
{
    // A picture kind that is not offered, plain text, and a name without any extension.
    for (const char *name : {"tree.gif", "tree.txt", "tree"}) {
        SCOPED_TRACE(name);
        // Messages add up over calls; without this the second name would be compared with two
        // messages.
        ClearMessages();
        AnswerSaveWith(folder.filePath(QString::fromLatin1(name)));
        tree->Save();
        EXPECT_EQ(Messages(), QStringList{QStringLiteral("Cibolux cannot save the tree as this kind of file.")});
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "nothing written";
}

TEST_F(TreeOutput, SaveWritesTheTreeByTheFilesExtension)
{
    const struct {
        const char *name;
        std::function<void(const QByteArray &)> check;
    } cases[] = {
        {"tree.htm",
         [](const QByteArray &bytes) {
             const QString html = QString::fromUtf8(bytes);
             EXPECT_TRUE(html.contains(QStringLiteral("Apple pie is composed from:"))) << html.toStdString();
             EXPECT_TRUE(html.contains(QStringLiteral("Pastry")));
             EXPECT_TRUE(html.contains(QStringLiteral("9.000")));
         }},
        {"tree.RTF",
         [](const QByteArray &bytes) {
             // The upper-case extension of this case shows that the kind is chosen without regard
             // to case.
             EXPECT_TRUE(bytes.startsWith("{\\rtf"));
             EXPECT_TRUE(bytes.contains("Apple pie is composed from:"));
             EXPECT_TRUE(bytes.contains("Flour"));
         }},
        {"tree.pdf", [](const QByteArray &bytes) { EXPECT_TRUE(bytes.startsWith("%PDF")); }},
        {"tree.png",
         [this](const QByteArray &bytes) {
             const QImage picture = QImage::fromData(bytes, "PNG");
             // A fatal failure here leaves just this lambda; the loop below goes on with its next
             // statement.
             ASSERT_FALSE(picture.isNull());
             EXPECT_GE(picture.width(), tree->Grid()->ColWidthPixels(0) + tree->Grid()->ColWidthPixels(1));
             int rows = 0;
             // The sum starts at row 0, so the heading's height is counted too.
             for (int32_t r = 0; r < Grid().Rows(); ++r)
                 rows += tree->Grid()->RowHeightPixels(r);
             EXPECT_GE(picture.height(), rows) << "every row, not only those in view";
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ClearMessages();
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        AnswerSaveWith(path);
        tree->Save();
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join(QLatin1Char('/')).toStdString();
        // Bytes would turn a missing file into an empty array, and the check would then fail for a
        // less obvious reason.
        ASSERT_TRUE(QFile::exists(path));
        c.check(Bytes(path));
    }
}

TEST_F(TreeOutput, PageSetupAndPrintGoThroughThePrinterCatalogue)
{
    tree->PageSetup();
    ASSERT_EQ(printers->dialogs.size(), 1u);
    EXPECT_EQ(printers->dialogs[0].kind, QStringLiteral("PageSetup"));
    EXPECT_EQ(printers->dialogs[0].printer, QStringLiteral("Office Laser")) << "the default printer";

    // The page set up is the page printed.
    printers->onPageSetup = [](QPrinter &printer) { printer.setPageOrientation(QPageLayout::Landscape); };
    // Starts as the opposite of what page setup chooses, so Landscape can come only from the
    // printer handed to the print dialog.
    QPageLayout::Orientation printed = QPageLayout::Portrait;
    printers->onPrinterDialog = [&printed](QPrinter &printer) { printed = printer.pageLayout().orientation(); };
    tree->PageSetup();
    tree->PrintDetails();
    EXPECT_EQ(printed, QPageLayout::Landscape);
    // Two page setups and one print dialog, which is therefore at index 2.
    ASSERT_EQ(printers->dialogs.size(), 3u);
    EXPECT_EQ(printers->dialogs[2].kind, QStringLiteral("Printer"));
    ASSERT_EQ(printers->jobs.size(), 1u);
    EXPECT_EQ(printers->jobs[0].printer, QStringLiteral("Office Laser"));
    EXPECT_EQ(printers->jobs[0].docName, QStringLiteral("Apple pie"));
    EXPECT_EQ(printers->jobs[0].pageCount, 1);
    EXPECT_FALSE(printers->jobs[0].pages.front().boundingRect().isEmpty()) << "the grid is drawn";

    // The earlier job stays in the list, so a cancelled print leaves the count at 1.
    printers->printerDialogAnswer = false;
    tree->PrintDetails();
    EXPECT_EQ(printers->jobs.size(), 1u) << "the user cancelled the print dialog";
    EXPECT_TRUE(Messages().isEmpty());
}

// The PDF entry's file, asked for at each print.
class TreePdfFiles : public PrinterDialogs {
public:
    PrinterAndCopies AskPrinterAndCopies(const QString &, QWidget *) override { return {}; }
    QString AskPDFFileName(const QString &docName, QWidget *) override
    {
        asked << docName;
        return answer;
    }
    bool ShowPrintDlg(ReportEditor &, const QString &, QWidget *) override { return false; }
    bool ShowReportDesignWindow(ReportEditor &, QWidget *) override { return false; }
    QStringList asked;
    QString answer;
};

TEST_F(TreeOutput, PrintingToThePdfEntryAsksForTheFileEachTime)
{
    // The test keeps its own shared pointer, so asked can still be read after the dialogs are
    // taken back.
    auto files = std::make_shared<TreePdfFiles>();
    SetPrinterDialogs(files);
    printers->defaultName = ReportTest::FakePrinterCatalogue::PdfPrinterName;
    files->answer = folder.filePath(QStringLiteral("tree.pdf"));
    tree->PrintDetails();
    // An empty answer stands for a user who gave no file: the name is asked for again, but no
    // second job follows.
    files->answer.clear();
    tree->PrintDetails();
    // Taken back before the checks, because a failing ASSERT would leave the test early with these
    // dialogs still installed.
    SetPrinterDialogs(nullptr);
    EXPECT_EQ(files->asked, (QStringList{QStringLiteral("Apple pie"), QStringLiteral("Apple pie")}));
    ASSERT_EQ(printers->jobs.size(), 1u) << "the second file was not given";
    EXPECT_EQ(printers->jobs[0].printer, QStringLiteral("PDF"));
    EXPECT_EQ(printers->jobs[0].outputFile, folder.filePath(QStringLiteral("tree.pdf")));
}

TEST_F(TreeOutput, WithoutAPrinterPageSetupAndPrintSaySo)
{
    printers->printers.clear();
    tree->PageSetup();
    tree->PrintDetails();
    // One message from each of the two calls, and neither gets as far as a dialog.
    EXPECT_EQ(Messages(), (QStringList{QStringLiteral("No printer is installed."), QStringLiteral("No printer is installed.")}));
    for (const GlobalX::ComposedMessage &m : Shown())
        EXPECT_EQ(m.Icon(), GlobalX::Msg::Information);
    EXPECT_TRUE(printers->dialogs.empty());

    // A PDF file counts as a printer.
    printers->Add(ReportTest::FakePrinterCatalogue::PdfPrinterName);
    printers->defaultName = ReportTest::FakePrinterCatalogue::PdfPrinterName;
    ClearMessages();
    tree->PageSetup();
    EXPECT_TRUE(Messages().isEmpty());
    ASSERT_EQ(printers->dialogs.size(), 1u);
    EXPECT_EQ(printers->dialogs[0].printer, QStringLiteral("PDF"));
}

} // namespace
} // namespace TheTreeIsCopiedSavedAndPrintedGuiTest
