// A user's way through the report of a recipe, on a fresh copy of the standard
// template with the shipped sample foods, a fake printer catalogue and a
// scripted file dialog: a recipe of milk and butter saved; File > Print Preview
// shows its first page with the title and the footer; Page Setup with a
// one-inch left margin is kept for the template and moves the next preview's
// title; Ctrl+P to "PDF" in the Print dialog writes a file that names the
// recipe; the preview's Print sends three copies of the pages to the printer in
// one job. A recipe with a description, three foods, a yield, serves and a method
// previews every section of the standard report, loses its method when Setup
// unticks it, and prints the same sections to a PDF file. A recipe's label
// in the label viewer, as the label window holds it, is published to Word and
// Excel as files the desktop opens.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "ReportFakes.h"
#include "SampleFoodRows.h"

#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "document/gridcalc/widgets/MeasuresListBox.h"
#include "foods/widgets/FoodList2.h"
#include "mainwin/CommonDialog.h"
#include "reports/PrinterCatalogue.h"
#include "reports/surface/KeptPage.h"
#include "reports/widgets/CXPrinter.h"
#include "reports/widgets/CXReportsCtl.h"
#include "reports/widgets/LabelPrintDialog.h"
#include "reports/widgets/ReportDesigner.h"
#include "reports/widgets/ReportDesignerDialogs.h"
#include "reports/widgets/SurfacePreview.h"
#include "ui/controls/CxTextBox.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"
#include "tests/docx/PackageReader.h"
#include "tests/reports/widgets/WorkbookCells.h"

#include "common/ProgramFolders.h"
#include "common/ShellServices.h"
#include "document/DocumentClass.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace a_saved_recipe_previews_sets_up_its_page_and_prints_gui_test {
namespace {

using namespace MainWinDocumentTest;
using Column = FoodItemsGridCore::Column;
using ReportSurface::ItemRole;
using ReportSurface::KeptPage;

// Stands as the typed name, the Save As name, the report's title, the first part of the footer and
// the print job's name, so one constant ties those checks together.
const QString kRecipeName = QStringLiteral("Milk and butter");
const QString kWholeRecipeName = QStringLiteral("Egg custard");

// The caption is taken by value because `remove` edits the string in place. Every '&' goes, so a
// menu text of "&Print..." compares equal to "Print...".
QString plain(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

// The "-" makes pdftotext write to standard output instead of to a file beside the PDF.
// `simplified` turns each run of blanks and line breaks into one blank and trims both ends, so
// text expected from a PDF must be written with single blanks even where the preview draws
// several. If the tool fails, the result is an empty string, and the checks that look for words in
// it fail.
QString PdfText(const QString &path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    reader.waitForFinished();
    return QString::fromUtf8(reader.readAllStandardOutput()).simplified();
}

// The fixture swaps two program-wide services, the printer catalogue and the runner of the file
// dialogs, for ones the test controls, and drives the window with mouse clicks and keys. What the
// dialogs did is collected in `fileDialogs`, `printDialogs` and the fake catalogue. A dialog
// opened by a click blocks that click until it is closed, so whatever is to answer it must be
// started before the click.
class ARecipesReport : public ShippedSampleWindow {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp and the test's body is then not run. The tool is looked
        // for here because four steps further on, in the PDF checks, its absence would look like a
        // report without text.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "poppler-utils (pdftotext) is not installed";
        SetPrinterCatalogue(catalogue_);
        // The runner answers a save dialog with the value `pdfTarget` has when the dialog is asked
        // for, so a test sets `pdfTarget` before it prints. An open dialog gets an empty name. The
        // lambda holds `this`, so the runner must not outlive the fixture, and TearDown puts the
        // earlier one back.
        previousRunner_ = CommonDialog::SetRunner([this](CommonDialog &dialog, bool save, QWidget *) {
            fileDialogs << dialog.DialogTitle;
            return save ? pdfTarget : QString();
        });
        // The base class's SetUp runs after both fakes are in place, so they already serve
        // whatever it starts. Messages recorded up to then are dropped below, which leaves
        // `Messages()` with only those of the test itself.
        ShippedSampleWindow::SetUp();
        GlobalX::ClearRecordedMessages();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the base class takes its own things down while the fakes are still
        // installed, and only then are the runner and the catalogue put back.
        ShippedSampleWindow::TearDown();
        CommonDialog::SetRunner(previousRunner_);
        SetPrinterCatalogue(nullptr);
        GlobalX::ClearRecordedMessages();
    }

    // Opens a menu as a user does, by a click on the spot of the menu bar where its title is
    // drawn. A function that returns a value cannot use ASSERT, so a missing menu is recorded with
    // EXPECT and answered with null, which the caller has to check. A menu that does not show
    // within two seconds is recorded as a failure but still returned.
    QMenu *OpenMenu(const QString &name)
    {
        QMenu *menu = window_->Menu(name);
        EXPECT_TRUE(menu) << name.toStdString();
        if (!menu)
            return nullptr;
        QMenuBar *bar = window_->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) << name.toStdString();
        return menu;
    }
    // Clicks the entry of the File menu with that caption.
    void FileMenu(const QString &caption)
    {
        QMenu *file = OpenMenu(QStringLiteral("Filemenu"));
        ASSERT_TRUE(file);
        // Hidden entries are passed over, and the caption must match whole, dots included: "Page
        // Setup..." is found, "Page Setup" is not.
        for (QAction *action : file->actions())
            if (action->isVisible() && plain(action->text()) == caption) {
                // A click on a disabled entry would do nothing and the test would fail later for a
                // less obvious reason. A fatal failure here ends only this helper, so the callers
                // go on to their own check, such as `IsPrintPreview`.
                ASSERT_TRUE(action->isEnabled()) << caption.toStdString();
                QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(action).center());
                return;
            }
        // Reached only when no visible entry had the caption, since a match returns from inside
        // the loop.
        FAIL() << "no entry " << caption.toStdString();
    }
    // The key names an action, but a mouse click needs the widget that the toolbar made for it,
    // and `widgetForAction` gives null when there is none. The click returns only after the action
    // has run, including any modal dialog the action opens.
    void ClickPreviewButton(const char *key)
    {
        QToolBar *bar = window_->ToolbarNamed(QStringLiteral("PrintPreviewToolbar"));
        QAction *action = window_->ToolbarButton(QStringLiteral("PrintPreviewToolbar"), QLatin1String(key));
        QWidget *button = bar->widgetForAction(action);
        ASSERT_NE(button, nullptr) << key;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The grid is asked of the current document on each call, so it follows the document when
    // `CreateNew` brings another one.
    FooditemsArray *Grid() const { return Doc()->FoodItemsGrid(); }
    // A food of the sample found by typing into the row's Food cell, then grams.
    void AddFood(int32_t row, const QString &typed, const QString &name, const QString &grams)
    {
        AddSampleFood(Grid(), row, typed, name, grams);
    }
    void SaveRecipeOfTwoFoods()
    {
        bool cancel = false;
        window_->CreateNew(kRecipe, cancel);
        ASSERT_FALSE(cancel);
        // Selecting everything first makes the typed name replace the one the new document came
        // with instead of being added to it.
        Doc()->NameBox()->selectAll();
        QTest::keyClicks(Doc()->NameBox(), kRecipeName);
        Doc()->setView(CiboluxCC1::PaneFoodItems);
        // The pane has just been switched, and the foods are typed into the grid with keys, so the
        // grid has to be on screen first.
        ASSERT_TRUE(QTest::qWaitFor([this] { return Grid()->isVisible(); }, 2000));
        AddFood(1, QStringLiteral("milk"), QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d"),
                QStringLiteral("200"));
        AddFood(2, QStringLiteral("butter"), QStringLiteral("Butter,salted"), QStringLiteral("10"));
        // The answer to the Save As question is laid down before `Save` is called, because the
        // question is asked and answered within that call.
        saveAs_.cancel = false;
        saveAs_.name = kRecipeName;
        window_->Save(cancel);
        ASSERT_FALSE(cancel);
        // A saved document no longer counts as new, so this shows that the recipe was stored and
        // not merely that nobody cancelled.
        ASSERT_FALSE(Doc()->isnew());
    }

    // The Print dialog (Ctrl+P) or the printer-and-copies dialog (the preview's
    // Print), answered once it shows: the printer chosen, the copies typed, OK.
    void AnswerPrintDialog(const QString &printer, const QString &copies)
    {
        // The dialog runs its own event loop inside the click or key that opens it, and timers
        // still fire in that loop. A poll every 20 ms can therefore find the dialog and answer it
        // while the test's own code is blocked. The lambda takes the printer and the copies by
        // value, because this helper has returned long before the first tick.
        auto *watch = new QTimer(window_);
        watch->setInterval(20);
        QObject::connect(watch, &QTimer::timeout, watch, [this, watch, printer, copies] {
            QWidget *modal = QApplication::activeModalWidget();
            QComboBox *printers = nullptr;
            QLineEdit *copiesBox = nullptr;
            QPushButton *ok = nullptr;
            // The two dialogs keep their boxes in different places: the label dialog holds them
            // itself, the report's Print dialog has them in its designer. With no modal window, or
            // another kind of window, the lambda returns and the timer tries again at the next
            // tick.
            if (auto *label = qobject_cast<LabelPrintDialog *>(modal)) {
                printers = label->PrinterName();
                copiesBox = label->Copies();
                ok = label->OKCmd();
            } else if (auto *print = qobject_cast<PrintDlg *>(modal)) {
                printers = print->Designer()->PrinterName();
                copiesBox = print->Designer()->Copies();
                ok = print->OKCmd();
            } else {
                return;
            }
            // The timer is stopped before anything is typed or clicked, as those steps can let
            // events run and a second tick would answer the dialog twice. `deleteLater` is used
            // because the timer is the sender of the signal being handled and cannot be deleted at
            // this point.
            watch->stop();
            watch->deleteLater();
            // An entry reads as the object name, a blank and the title, for example "PrintDlg
            // Print", so a test can tell which of the two dialogs came up and in which order.
            printDialogs << modal->objectName() + QLatin1Char(' ') + modal->windowTitle();
            const int index = printers->findText(printer);
            printers->setCurrentIndex(index);
            // `setCurrentIndex` does not emit `activated`, which a QComboBox keeps for a choice
            // made by the user. It is emitted by hand so that code listening for that choice runs.
            emit printers->activated(index);
            // The box already holds a number. Without the selection, typing "3" beside a "1" would
            // ask for 13 or 31 copies.
            copiesBox->selectAll();
            QTest::keyClicks(copiesBox, copies);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        // Starting the timer returns at once, so this helper must be called before the step that
        // opens the dialog. Called after it, the dialog would wait for an answer with nobody there
        // to give it.
        watch->start();
    }

    // Types into a text box of the editor's panes.
    void TypeInto(CxTextBox *box, const QString &text)
    {
        ASSERT_TRUE(box);
        // A pane's box becomes visible only when its pane is shown, so the caller switches the
        // pane first. Nothing is selected here, so the text goes in at the cursor beside whatever
        // the box holds. The boxes filled this way belong to new recipes.
        ASSERT_TRUE(QTest::qWaitFor([box] { return box->isVisible(); }, 2000));
        box->Editor()->setFocus();
        QTest::keyClicks(box->Editor(), text);
    }
    void TypeIntoBox(const char *name, const QString &text)
    {
        auto *box = Grid()->findChild<QLineEdit *>(QLatin1String(name));
        ASSERT_TRUE(box) << name;
        ASSERT_TRUE(box->isVisible()) << name;
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        // The Tab takes the focus out of the box, which makes a QLineEdit report that editing is
        // finished. Without it the number could stand in the box with nothing told to take it
        // over.
        QTest::keyClick(box, Qt::Key_Tab);
    }
    // The serves box in its number-of-serves mode, then the number typed.
    void TypeServes(const QString &serves)
    {
        // The button is clicked only when the grid is in its other mode, and the mode is checked
        // again afterwards, so a number of serves is never typed into a box that expects something
        // else.
        if (!Grid()->Core().IsNumberOfServes()) {
            auto *mode = Grid()->findChild<QPushButton *>(QStringLiteral("ServesButton"));
            ASSERT_TRUE(mode);
            QTest::mouseClick(mode, Qt::LeftButton);
            ASSERT_TRUE(Grid()->Core().IsNumberOfServes());
        }
        TypeIntoBox("Serves", serves);
    }
    // A new recipe "Fruit salad" of apples 200 g and bananas 100 g, 2 serves, not saved.
    void FruitSaladOfTwoServes()
    {
        // The numbers are chosen to be easy to follow: 200 g and 100 g make 300 g, two serves of
        // 150 g each, with shares of 66.7 and 33.3 percent. The recipe is left unsaved so that a
        // test can set the label's properties first.
        bool cancel = false;
        window_->CreateNew(kRecipe, cancel);
        ASSERT_FALSE(cancel);
        Doc()->NameBox()->selectAll();
        QTest::keyClicks(Doc()->NameBox(), QStringLiteral("Fruit salad"));
        Doc()->setView(CiboluxCC1::PaneFoodItems);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Grid()->isVisible(); }, 2000));
        AddFood(1, QStringLiteral("apples"), QStringLiteral("Apples,raw,with skin"), QStringLiteral("200"));
        AddFood(2, QStringLiteral("bananas"), QStringLiteral("Bananas,raw"), QStringLiteral("100"));
        TypeServes(QStringLiteral("2"));
    }
    // The whole recipe: a description, three foods, 3 serves, a yield of 90 %
    // and a method, saved.
    void SaveWholeRecipe()
    {
        // The foods weigh 200 + 10 + 50 = 260 g. A yield of 90 % leaves 234 g, and 3 serves make
        // that 78 g each; the report test expects exactly these figures. The panes are shown one
        // after another because a box has to be visible to be typed into.
        bool cancel = false;
        window_->CreateNew(kRecipe, cancel);
        ASSERT_FALSE(cancel);
        Doc()->NameBox()->selectAll();
        QTest::keyClicks(Doc()->NameBox(), kWholeRecipeName);
        Doc()->setView(CiboluxCC1::PaneGeneral);
        TypeInto(Doc()->DescriptionBox(), QStringLiteral("A custard for two afternoons."));
        Doc()->setView(CiboluxCC1::PaneFoodItems);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Grid()->isVisible(); }, 2000));
        AddFood(1, QStringLiteral("milk"), QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d"),
                QStringLiteral("200"));
        AddFood(2, QStringLiteral("butter"), QStringLiteral("Butter,salted"), QStringLiteral("10"));
        AddFood(3, QStringLiteral("egg"), QStringLiteral("Egg,whole,raw,fresh"), QStringLiteral("50"));
        TypeServes(QStringLiteral("3"));
        TypeIntoBox("Yield", QStringLiteral("90"));
        Doc()->setView(CiboluxCC1::PaneMethod);
        TypeInto(Doc()->MethodBox(), QStringLiteral("Whisk the egg into warm milk and butter."));
        saveAs_.cancel = false;
        saveAs_.name = kWholeRecipeName;
        window_->Save(cancel);
        ASSERT_FALSE(cancel);
        ASSERT_FALSE(Doc()->isnew());
    }
    // Every text of the preview's pages but the footers, with the page each
    // stands on.
    std::vector<ReportSurface::DrawnText> PageTexts() const
    {
        // Footers come once per page and would stand between the texts of a section that runs over
        // a page end. Without them, a neighbour in this list is the next text of the report, which
        // checks such as `description + 1` rely on.
        std::vector<ReportSurface::DrawnText> found;
        for (const ReportSurface::DrawnText &t : ReportSurface::DrawnTexts(Report()->Core().vsPrinterCtlA().Pages()))
            if (t.role != ItemRole::Footer)
                found.push_back(t);
        return found;
    }
    // The index of the first text equal to `text` at or after `from`; -1 when none.
    static int IndexOf(const std::vector<ReportSurface::DrawnText> &texts, const QString &text, int from = 0)
    {
        // A `from` of -1, the result of an earlier search that found nothing, starts at the
        // beginning instead of reading before the list. The search includes `from` itself. The
        // whole text has to match, so "Milk" does not find "Milk,whole,3.25% milkfat,with added
        // vitamin d".
        for (int i = std::max(from, 0); i < int(texts.size()); ++i)
            if (texts[size_t(i)].text == text)
                return i;
        return -1;
    }
    // For lines whose first words are fixed and whose rest is worked out, such as "Yields " before
    // the weights. The whole line can then be compared separately, which gives a clearer failure
    // than a search that finds nothing.
    static int IndexStarting(const std::vector<ReportSurface::DrawnText> &texts, const QString &start, int from = 0)
    {
        for (int i = std::max(from, 0); i < int(texts.size()); ++i)
            if (texts[size_t(i)].text.startsWith(start))
                return i;
        return -1;
    }

    CXPrinter *Report() const { return window_->Printer(); }
    // Takes the texts of one role from the first page only; pages are counted from 1. A later page
    // has a footer of its own, which would otherwise be mixed into the list.
    std::vector<ReportSurface::DrawnText> Texts(ItemRole role) const
    {
        std::vector<ReportSurface::DrawnText> found;
        for (const ReportSurface::DrawnText &t : ReportSurface::DrawnTexts(Report()->Core().vsPrinterCtlA().Pages()))
            if (t.role == role && t.page == 1)
                found.push_back(t);
        return found;
    }
    QString StoredPrintSetting(const QString &key) const
    {
        const QString section = QStringLiteral("Printing\\") + QString::number(kRecipe);
        return window_->findChild<DBCC *>(QStringLiteral("DB"))
            ->GetUserSetting(section, key, Variant(QStringLiteral("<none>")), Win32API::SettingType::Text);
    }
    // The message boxes recorded since SetUp, as flat text. Tests end by expecting this list to be
    // empty, and they print it when an earlier step fails, since a box often says why.
    QStringList Messages() const
    {
        QStringList texts;
        for (const GlobalX::ComposedMessage &box : GlobalX::RecordedMessages())
            texts << CommonTest::FlatText(box.text);
        return texts;
    }

    // Ownership is shared with the program's catalogue setting, so a test can set `onPageSetup`
    // and read `dialogs` and `jobs` through this pointer while the program uses the same object.
    std::shared_ptr<ReportTest::FakePrinterCatalogue> catalogue_ = std::make_shared<ReportTest::FakePrinterCatalogue>();
    CommonDialog::Runner previousRunner_;
    // Where the next save dialog will point. It is empty until a test sets it.
    QString pdfTarget;
    QStringList fileDialogs;
    QStringList printDialogs;
};

// One recipe goes through preview, page setup, PDF and printer in turn, and the later steps lean
// on the earlier ones: the margin set in Page Setup shows in the next preview, and the dialogs add
// up in `printDialogs`.
TEST_F(ARecipesReport, PreviewPageSetupPdfAndThreeCopies)
{
    // Keys and shortcuts go to the active window. Ctrl+P below would not reach its action if the
    // window were shown but not active.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    SaveRecipeOfTwoFoods();

    // File > Print Preview: page 1, the title at its head, the footer below.
    FileMenu(QStringLiteral("Print Preview"));
    ASSERT_TRUE(window_->IsPrintPreview());
    ASSERT_TRUE(Report()->isVisible());
    ASSERT_TRUE(Report()->vsPrinterCtlA()->isVisible());
    EXPECT_GT(Report()->vsPrinterCtlA()->width(), 200);
    EXPECT_EQ(Report()->PreviewPage(), 1);
    // The widget that shows the pages and the report that built them each have a page count, and
    // the two must agree.
    EXPECT_EQ(Report()->vsPrinterCtlA()->pageCount(), Report()->PageCount());
    const std::vector<ReportSurface::DrawnText> body = Texts(ItemRole::Body);
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(body.front().text, kRecipeName);
    QStringList footer;
    for (const ReportSurface::DrawnText &t : Texts(ItemRole::Footer))
        footer << t.text;
    // The date is formatted with the same locale and pattern as is expected of the footer, because
    // the month's short name depends on the language of the machine.
    const QString today = QLocale().toString(QDate::currentDate(), QStringLiteral("dd-MMM-yy"));
    EXPECT_EQ(footer, (QStringList{kRecipeName, today, QStringLiteral(" Page 1")})) << footer.join('|').toStdString();

    // Page Setup with a one-inch left margin, stored for the recipe template.
    catalogue_->onPageSetup = [](QPrinter &printer) {
        // Plays the user's part in the page setup dialog. The present margins are read in inches
        // and only the left one is changed, so the other three go back as they were.
        QMarginsF margins = printer.pageLayout().margins(QPageLayout::Inch);
        margins.setLeft(1.0);
        printer.setPageMargins(margins, QPageLayout::Inch);
    };
    ClickPreviewButton("Close");
    FileMenu(QStringLiteral("Page Setup..."));
    EXPECT_EQ(catalogue_->dialogs.size(), 1u);
    // One inch is stored as 1440, so the unit is a twip, 1440 to the inch. The preview's
    // coordinates are in the same unit, which is why the title's x is compared with 1440 further
    // down.
    EXPECT_EQ(StoredPrintSetting(QStringLiteral("MarginLeft")), QStringLiteral("1440"));
    FileMenu(QStringLiteral("Print Preview"));
    ASSERT_TRUE(window_->IsPrintPreview());
    ASSERT_FALSE(Texts(ItemRole::Body).empty());
    EXPECT_DOUBLE_EQ(Texts(ItemRole::Body).front().x, 1440.0) << "the title starts an inch in";
    ClickPreviewButton("Close");

    // Ctrl+P, "PDF" in the print dialog, and the file the file dialog names.
    pdfTarget = folder_.Path(QStringLiteral("Milk and butter.pdf"));
    // Armed before the key press, since Ctrl+P does not return until the dialog has been answered.
    AnswerPrintDialog(QStringLiteral("PDF"), QStringLiteral("1"));
    QTest::keyClick(window_, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QFile::exists(pdfTarget); }, 5000));
    EXPECT_EQ(printDialogs, QStringList{"PrintDlg Print"}) << "the report's Print dialog";
    // Choosing "PDF" asks for a file name once. Printing to the printer further down asks for
    // none.
    EXPECT_EQ(fileDialogs.size(), 1);
    const QString text = PdfText(pdfTarget);
    EXPECT_TRUE(text.contains(kRecipeName)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1"))) << text.toStdString();
    EXPECT_EQ(Report()->Core().Settings().DeviceName(), QStringLiteral("PDF"));
    // The PDF is written to the file directly and does not pass through the printer catalogue, so
    // no job is recorded. That makes the later printer job the first and only one.
    EXPECT_TRUE(catalogue_->jobs.empty());

    // The preview's Print: the printer-and-copies dialog, Office Laser, three copies.
    FileMenu(QStringLiteral("Print Preview"));
    ASSERT_TRUE(window_->IsPrintPreview());
    // The count is taken from the preview before printing, so the job's pages are held against
    // what the user was looking at.
    const int32_t pages = Report()->PageCount();
    // The spy is made once the preview stands, so it counts only the builds that printing causes
    // and not the one that drew the preview.
    QSignalSpy builds(Report(), &CXPrinter::PageChanged);
    AnswerPrintDialog(QStringLiteral("Office Laser"), QStringLiteral("3"));
    ClickPreviewButton("Print");
    // No wait is needed: the click returns after the dialog is answered and the job is handed
    // over.
    ASSERT_EQ(catalogue_->jobs.size(), 1u);
    const ReportTest::FakePrinterCatalogue::Job &job = catalogue_->jobs.front();
    EXPECT_EQ(job.printer, QStringLiteral("Office Laser"));
    EXPECT_EQ(job.copies, 3) << "the kept pages with a copy count, not three renderings";
    EXPECT_EQ(job.pageCount, pages);
    EXPECT_EQ(job.docName, kRecipeName);
    EXPECT_EQ(builds.count(), 1) << "one build for the job";
    EXPECT_EQ(printDialogs, (QStringList{"PrintDlg Print", "LabelPrintDialog Print"}));
    EXPECT_EQ(Report()->Core().Settings().DeviceName(), QStringLiteral("Office Laser"));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

// Setup opens the same dialog class as Ctrl+P, but under another caption and without printing. The
// test reads the dialog while it is open and, after it closes, checks what was stored and that the
// preview was built again.
TEST_F(ARecipesReport, ThePreviewsSetupIsTheReportsPrintDialogAndKeepsItsChoicesForTheTemplate)
{
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    SaveRecipeOfTwoFoods();
    FileMenu(QStringLiteral("Print Preview"));
    ASSERT_TRUE(window_->IsPrintPreview());

    // Setup: the Print dialog captioned for the preview; "Method" unticked, OK.
    QStringList rows;
    QString caption;
    auto *watch = new QTimer(window_);
    watch->setInterval(20);
    // `rows` and `caption` are captured by reference and filled while the click on Setup is still
    // blocked. They are read only after that click returns, when the dialog is gone.
    QObject::connect(watch, &QTimer::timeout, watch, [watch, &rows, &caption] {
        auto *dialog = qobject_cast<PrintDlg *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        watch->stop();
        watch->deleteLater();
        caption = dialog->windowTitle();
        QListWidget *sections = dialog->Designer()->Sections();
        // The section names are collected before anything is changed, as the dialog offers them
        // for this kind of document.
        for (int i = 0; i < sections->count(); ++i)
            rows << sections->item(i)->text();
        const QList<QListWidgetItem *> method = sections->findItems(QStringLiteral("Method"), Qt::MatchExactly);
        if (method.size() == 1) {
            sections->setCurrentItem(method.front());
            // The space key toggles the check box of the current row, so the row has to be made
            // current first. If "Method" were not found exactly once, nothing would be toggled and
            // the stored value checked below would not be "False".
            QTest::keyClick(sections, Qt::Key_Space);
        }
        QTest::mouseClick(dialog->OKCmd(), Qt::LeftButton);
    });
    watch->start();
    QSignalSpy builds(Report(), &CXPrinter::PageChanged);
    ClickPreviewButton("Setup");
    EXPECT_EQ(caption, QStringLiteral("Print Preview"));
    EXPECT_TRUE(rows.contains(QStringLiteral("Method"))) << rows.join('|').toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("Nutrient Information Panel"))) << "a recipe's label rows";
    EXPECT_FALSE(rows.contains(QStringLiteral("NRVs"))) << "no reference-value rows for a recipe";
    // The sections have a subsection of their own below the template's print settings, with one
    // entry per section under the name the dialog shows.
    const QString sections = QStringLiteral("Printing\\") + QString::number(kRecipe) + QStringLiteral("\\Sections");
    EXPECT_EQ(window_->findChild<DBCC *>(QStringLiteral("DB"))
                  ->GetUserSetting(sections, QStringLiteral("Method"), Variant(QStringLiteral("<none>")),
                                   Win32API::SettingType::Text),
              QStringLiteral("False"));
    // OK stores the dialog's other choices along with the sections, here the number of copies that
    // nobody touched.
    EXPECT_EQ(StoredPrintSetting(QStringLiteral("Copies")), QStringLiteral("1"));
    EXPECT_GE(builds.count(), 1) << "the preview is drawn again";
    EXPECT_TRUE(catalogue_->jobs.empty()) << "the options print nothing";
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

// Reads the report as one list of texts and searches for each section from the place of the one
// before, so a section that is present but out of order fails too. The PDF is then read the same
// way, after the method has been switched off.
TEST_F(ARecipesReport, AWholeRecipePreviewsEverySectionAndPrintsThemToAPdf)
{
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    SaveWholeRecipe();

    FileMenu(QStringLiteral("Print Preview"));
    ASSERT_TRUE(window_->IsPrintPreview());
    std::vector<ReportSurface::DrawnText> texts = PageTexts();
    QStringList all;
    for (const ReportSurface::DrawnText &t : texts)
        all << t.text;
    // All texts in one line, shown by the failing checks, because an index of -1 alone says
    // nothing about what was drawn instead.
    const std::string dump = all.join('|').toStdString();

    // The sections in their order, each where the recipe puts it.
    const int description = IndexOf(texts, QStringLiteral("DESCRIPTION"));
    ASSERT_GE(description, 0) << dump;
    // The text must come directly after its heading. The looser checks below only ask that a text
    // comes somewhere after its heading.
    EXPECT_EQ(IndexOf(texts, QStringLiteral("A custard for two afternoons."), description), description + 1) << dump;
    const int ingredients = IndexOf(texts, QStringLiteral("INGREDIENTS"), description);
    ASSERT_GT(ingredients, description) << dump;
    EXPECT_GT(IndexOf(texts, QStringLiteral("Egg,whole,raw,fresh"), ingredients), ingredients) << dump;
    const int yield = IndexStarting(texts, QStringLiteral("Yields "), ingredients);
    ASSERT_GT(yield, ingredients) << dump;
    // The foods weigh 260 g together and 90 % of that is 234 g.
    EXPECT_EQ(texts[size_t(yield)].text, QStringLiteral("Yields 234g   (90% of 260g)")) << "three blanks before the parenthesis";
    // 234 g shared by 3 serves gives 78 g.
    EXPECT_EQ(texts[size_t(yield) + 1].text, QStringLiteral("Makes 3 Serves (78g per serve)"));
    const int method = IndexOf(texts, QStringLiteral("METHOD"), yield);
    ASSERT_GT(method, yield) << dump;
    EXPECT_EQ(texts[size_t(method) + 1].text, QStringLiteral("Whisk the egg into warm milk and butter."));
    const int summary = IndexOf(texts, QStringLiteral("ANALYSIS SUMMARY"), method);
    ASSERT_GT(summary, method) << dump;
    EXPECT_GT(IndexOf(texts, QStringLiteral("Quantity per Serving"), summary), summary) << dump;
    EXPECT_GT(IndexOf(texts, QStringLiteral("Quantity per 100g"), summary), summary) << dump;
    const int allergens = IndexOf(texts, QStringLiteral("ALLERGENS"), summary);
    ASSERT_GT(allergens, summary) << dump;
    const int presence = IndexOf(texts, QStringLiteral("Presence"), allergens);
    EXPECT_GT(presence, allergens) << dump;
    // The search asks for the exact word, so the ingredient's long name, which also begins with
    // "Milk", cannot pass for the allergen.
    EXPECT_GT(IndexOf(texts, QStringLiteral("Milk"), presence), presence) << "an enabled allergen under Presence: " << dump;
    const int panel = IndexOf(texts, QStringLiteral("NUTRITION INFORMATION PANEL"), allergens);
    EXPECT_GT(panel, allergens) << dump;
    const int list = IndexOf(texts, QStringLiteral("INGREDIENT LIST"), panel);
    EXPECT_GT(list, panel) << dump;
    const int contributions = IndexOf(texts, QStringLiteral("CONTRIBUTIONS BY FOOD"), list);
    ASSERT_GT(contributions, list) << dump;
    const std::vector<KeptPage> &pages = Report()->Core().vsPrinterCtlA().Pages();
    // A text's page number counts from 1 and the list of pages from 0, hence the subtraction. `at`
    // throws when the number is out of range instead of reading past the end.
    const KeptPage &landscape = pages.at(size_t(texts[size_t(contributions)].page) - 1);
    EXPECT_GT(landscape.width, landscape.height) << "the contributions on a landscape page";
    const KeptPage &first = pages.front();
    EXPECT_LT(first.width, first.height) << "the report starts portrait";
    EXPECT_GT(texts[size_t(contributions)].page, texts[size_t(list)].page) << "the contributions start a new page";
    // Searches the whole report from its start, since a section that does not belong to a recipe
    // must be absent everywhere and not only after some heading.
    EXPECT_EQ(IndexOf(texts, QStringLiteral("FOOD LIST")), -1) << "no food list for a recipe";
    EXPECT_EQ(IndexOf(texts, QStringLiteral("CONTRIBUTIONS BY DAY AND MEAL")), -1) << "no days for a recipe";

    // Setup: "Method" unticked and OK redraw the preview without it.
    auto *watch = new QTimer(window_);
    watch->setInterval(20);
    QObject::connect(watch, &QTimer::timeout, watch, [watch] {
        // The dialog is found by its class, so the timer keeps waiting while there is no modal
        // window or another one is in front.
        auto *dialog = qobject_cast<PrintDlg *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        watch->stop();
        watch->deleteLater();
        QListWidget *sections = dialog->Designer()->Sections();
        const QList<QListWidgetItem *> found = sections->findItems(QStringLiteral("Method"), Qt::MatchExactly);
        if (found.size() == 1) {
            sections->setCurrentItem(found.front());
            QTest::keyClick(sections, Qt::Key_Space);
        }
        QTest::mouseClick(dialog->OKCmd(), Qt::LeftButton);
    });
    watch->start();
    ClickPreviewButton("Setup");
    // `texts` is a copy of what the earlier pages held, so it has to be read again after the
    // preview is redrawn. Both the heading and the text of the method are looked for, as one could
    // go without the other.
    texts = PageTexts();
    EXPECT_EQ(IndexOf(texts, QStringLiteral("METHOD")), -1);
    EXPECT_EQ(IndexOf(texts, QStringLiteral("Whisk the egg into warm milk and butter.")), -1);
    EXPECT_GE(IndexOf(texts, QStringLiteral("ANALYSIS SUMMARY")), 0) << "the other sections stay";
    const QString sectionsKey = QStringLiteral("Printing\\") + QString::number(kRecipe) + QStringLiteral("\\Sections");
    // The choice is stored for the template, and that is what the print to PDF below has to
    // follow: there the section is not unticked again.
    EXPECT_EQ(window_->findChild<DBCC *>(QStringLiteral("DB"))
                  ->GetUserSetting(sectionsKey, QStringLiteral("Method"), Variant(QStringLiteral("<none>")),
                                   Win32API::SettingType::Text),
              QStringLiteral("False"));
    ClickPreviewButton("Close");

    // Ctrl+P to "PDF": the file reads back the same sections, Method left out.
    pdfTarget = folder_.Path(QStringLiteral("Egg custard.pdf"));
    AnswerPrintDialog(QStringLiteral("PDF"), QStringLiteral("1"));
    FileMenu(QStringLiteral("Print..."));
    ASSERT_TRUE(QTest::qWaitFor([this] { return QFile::exists(pdfTarget); }, 5000))
        << printDialogs.join('|').toStdString() << " / " << fileDialogs.join('|').toStdString() << " / "
        << Messages().join('|').toStdString();
    const QString pdf = PdfText(pdfTarget);
    // These are the preview's texts with single blanks, because `PdfText` folds the three blanks
    // before "(90% of 260g)" into one.
    QStringList expected = {QStringLiteral("DESCRIPTION"), QStringLiteral("A custard for two afternoons."),
                            QStringLiteral("INGREDIENTS"), QStringLiteral("Egg,whole,raw,fresh"),
                            QStringLiteral("Yields 234g (90% of 260g)"), QStringLiteral("Makes 3 Serves (78g per serve)"),
                            QStringLiteral("ANALYSIS SUMMARY"), QStringLiteral("Quantity per Serving"),
                            QStringLiteral("ALLERGENS"), QStringLiteral("Presence"),
                            QStringLiteral("NUTRITION INFORMATION PANEL"), QStringLiteral("INGREDIENT LIST"),
                            QStringLiteral("CONTRIBUTIONS BY FOOD")};
    // Each text is searched from the place where the last one was found, which proves the order.
    // When a text is missing, `at` stays where it was, so the remaining texts are still checked
    // and one gap does not fail them all.
    qsizetype at = 0;
    for (const QString &text : expected) {
        const qsizetype found = pdf.indexOf(text, at);
        EXPECT_GE(found, at) << text.toStdString() << " in order in " << pdf.toStdString();
        if (found >= 0)
            at = found;
    }
    // The search minds upper and lower case, so only the section's heading in capitals is ruled
    // out.
    EXPECT_FALSE(pdf.contains(QStringLiteral("METHOD"))) << pdf.toStdString();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

// The label is checked three ways: as texts drawn on the pages, as the table blocks the report was
// built from, where cells can be compared row by row, and as the text of a printed label.
TEST_F(ARecipesReport, ARecipesLabelPrintsItsPanelAndStatementsInTheReportAndAsAFoodLabel)
{
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    FruitSaladOfTwoServes();
    bool cancel = false;
    // The label's name and its daily-intake column, as the label window sets them.
    ASSERT_TRUE(Doc()->setProperty("LabelName", QStringLiteral("morning fruit")));
    // `setProperty` returns true only for a property the class declares, so a misspelt name fails
    // here and does not quietly become a dynamic property. This flag adds the daily-intake column,
    // so the panel has four columns in this test and three in the viewer's test, which leaves it
    // unset.
    ASSERT_TRUE(Doc()->setProperty("IsShowDIInNIP", true));
    saveAs_.cancel = false;
    saveAs_.name = QStringLiteral("Fruit salad");
    window_->Save(cancel);
    ASSERT_FALSE(cancel);

    FileMenu(QStringLiteral("Print Preview"));
    ASSERT_TRUE(window_->IsPrintPreview());
    const std::vector<ReportSurface::DrawnText> texts = PageTexts();
    QStringList all;
    for (const ReportSurface::DrawnText &t : texts)
        all << t.text;
    const std::string dump = all.join('|').toStdString();

    // The panel section: the boxed title with its servings lines, the caption
    // row, a row per panel nutrient with children under "  - ", the message.
    const int panel = IndexOf(texts, QStringLiteral("NUTRITION INFORMATION PANEL"));
    ASSERT_GE(panel, 0) << dump;
    EXPECT_EQ(IndexOf(texts, QStringLiteral("NUTRITION INFORMATION"), panel), panel + 1) << dump;
    EXPECT_EQ(IndexOf(texts, QStringLiteral("Servings per package:   ?"), panel), panel + 2) << dump;
    // Two serves of 300 g of fruit give 150 g each.
    EXPECT_EQ(IndexOf(texts, QStringLiteral("Serving size:   150g"), panel), panel + 3) << dump;
    using ReportSurface::FlowBlock;
    auto cells = [](const std::vector<ReportSurface::FlowCell> &row) {
        QStringList out;
        for (const ReportSurface::FlowCell &c : row)
            out << c.text;
        return out;
    };
    // The flow is held by reference, and `nutrients` and `ingredients` point into it. They may be
    // used only while this preview stands, so every check on them comes before the preview is
    // closed and another report is built.
    const std::vector<FlowBlock> &flow = Report()->Core().vsPrinterCtlA().Flow();
    const FlowBlock *nutrients = nullptr;
    const FlowBlock *ingredients = nullptr;
    QStringList paragraphs;
    for (const FlowBlock &block : flow) {
        // The tables are recognised by their captions and not by their position, so further blocks
        // in the report do not disturb the search. If two tables matched, the later one would be
        // kept.
        if (block.kind == FlowBlock::Kind::Table && cells(block.caption).contains(QStringLiteral("% Daily Intake (per Serving)")))
            nutrients = &block;
        if (block.kind == FlowBlock::Kind::Table && cells(block.caption) == QStringList{"Ingredient", "Weight(%)"})
            ingredients = &block;
        // One sentence can be split into several runs where its format changes, so the runs are
        // joined before the text is compared.
        if (block.kind == FlowBlock::Kind::Paragraph) {
            QString text;
            for (const ReportSurface::FlowRun &run : block.runs)
                text += run.text;
            paragraphs << text;
        }
        // A table of one cell is a box around a text. It is counted as a paragraph so that the
        // message is found whether it is boxed or not.
        if (block.kind == FlowBlock::Kind::Table && block.rows.size() == 1 && block.rows.front().size() == 1)
            paragraphs << block.rows.front().front().text;
    }
    ASSERT_TRUE(nutrients) << dump;
    EXPECT_EQ(cells(nutrients->caption), (QStringList{"", "Average Quantity per Serving", "% Daily Intake (per Serving)",
                                                      "Average Quantity per 100g"}));
    QStringList names;
    for (const auto &row : nutrients->rows)
        names << row.front().text;
    EXPECT_EQ(names, (QStringList{"Energy", "Protein", "Fat, Total", "  - Saturated", "Carbohydrate", "  - Sugars",
                                  "Sodium"}));
    ASSERT_EQ(nutrients->rows.size(), 7u);
    // The cells hold the name, the amount per serving, the share of the daily intake and the
    // amount per 100 g. With a serving of 150 g the last is the second divided by 1.5: 0.8 g of
    // protein gives 0.5 g, and 16.5 g of sugars gives 11.0 g.
    EXPECT_EQ(cells(nutrients->rows[1]), (QStringList{"Protein", "0.8g", "2%", "0.5g"}));
    EXPECT_EQ(cells(nutrients->rows[5]), (QStringList{"  - Sugars", "16.5g", "18%", "11.0g"}));
    EXPECT_TRUE(paragraphs.contains(QStringLiteral(
        "Percentage Daily Intakes are based on an average adult diet of 8700 kJ. Your daily intakes may be higher "
        "or lower depending on your energy needs.")))
        << paragraphs.join('|').toStdString();

    // The ingredient list section: the table of shares and the statement in
    // the statement's case (title case while unset).
    const int list = IndexOf(texts, QStringLiteral("INGREDIENT LIST"), panel);
    ASSERT_GT(list, panel) << dump;
    ASSERT_TRUE(ingredients) << dump;
    ASSERT_EQ(ingredients->rows.size(), 2u);
    // 200 g of 300 g is 66.7 percent and 100 g is 33.3. The food "Apples,raw,with skin" stands on
    // the label as "Apples" only.
    EXPECT_EQ(cells(ingredients->rows[0]), (QStringList{"Apples", "66.7"}));
    EXPECT_EQ(cells(ingredients->rows[1]), (QStringList{"Bananas", "33.3"}));
    EXPECT_GT(IndexStarting(texts, QStringLiteral("Ingredients: Apples, Bananas."), list), list) << dump;
    ClickPreviewButton("Close");

    // The food label itself, printed to a PDF file: the same panel, the
    // statement and the user line.
    Report()->setReportType(1);
    pdfTarget = folder_.Path(QStringLiteral("Fruit salad label.pdf"));
    AnswerPrintDialog(QStringLiteral("PDF"), QStringLiteral("1"));
    FileMenu(QStringLiteral("Print..."));
    ASSERT_TRUE(QTest::qWaitFor([this] { return QFile::exists(pdfTarget); }, 5000))
        << printDialogs.join('|').toStdString() << " / " << Messages().join('|').toStdString();
    const QString pdf = PdfText(pdfTarget);
    // The label shows the name "morning fruit" with capitals. The blank at the end of "Date: "
    // matters: `PdfText` trims the end of the text, so it matches only when something follows the
    // colon.
    const QStringList inOrder = {QStringLiteral("Morning Fruit"), QStringLiteral("NUTRITION INFORMATION"),
                                 QStringLiteral("Servings per package: ?"), QStringLiteral("Serving size: 150g"),
                                 QStringLiteral("Protein"), QStringLiteral("0.8g"), QStringLiteral("Sodium"),
                                 QStringLiteral("Percentage Daily Intakes"),
                                 QStringLiteral("Ingredients: Apples, Bananas."), QStringLiteral("Date: ")};
    qsizetype at = 0;
    for (const QString &text : inOrder) {
        const qsizetype found = pdf.indexOf(text, at);
        EXPECT_GE(found, at) << text.toStdString() << " in order in " << pdf.toStdString();
        if (found >= 0)
            at = found;
    }
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

// Publishing ends with the desktop being asked to open a file. The test takes the place of the
// desktop, keeps the bytes of each file and reads them back as a Word document and as a workbook,
// so neither program is needed.
TEST_F(ARecipesReport, ARecipesLabelInTheViewerGoesToWordAndExcelAsFilesTheDesktopOpens)
{
    QList<QByteArray> opened;
    QStringList paths;
    // Each file is read at the moment it is handed over, so the checks see what the desktop would
    // have seen. A file that cannot be opened adds an empty entry, which keeps `opened` and
    // `paths` in step. The call returns the launcher that was set before, which is needed to put
    // it back.
    const Win32API::DesktopLauncher previous = Win32API::SetDesktopLauncher({[&](const QUrl &url) {
                                                                                 paths << url.toLocalFile();
                                                                                 QFile file(url.toLocalFile());
                                                                                 opened << (file.open(QIODevice::ReadOnly)
                                                                                                ? file.readAll()
                                                                                                : QByteArray());
                                                                                 return true;
                                                                             },
                                                                             {}});
    FruitSaladOfTwoServes();
    // The label's name and a statement that marks its allergen, as the label window sets them.
    ASSERT_TRUE(Doc()->setProperty("LabelName", QStringLiteral("morning fruit")));
    // The braces mark the allergen. In the published statement they are gone and the word stands
    // as "Milk" in bold, which the loop over the runs checks below.
    Doc()->DocC()->setIngredientStatementOverride(QStringLiteral("Apples, bananas, {milk} powder."));

    // The label window's part: the viewer loaded with the main window's editor, then refreshed.
    QWidget host;
    // The viewer is a child of `host`, which deletes it when the test's scope ends.
    auto *viewer = new CXReportsCtl(&host);
    viewer->LoadProperties(PropertyBag());
    viewer->setShowDesigner(true);
    viewer->setShowReportTabs(true);
    viewer->setReportType(1);
    viewer->SetDoc(Doc());
    host.resize(600, 700);
    viewer->setGeometry(host.rect());
    host.show();
    viewer->SetDoc(Doc());
    viewer->Refresh2();
    auto click = [viewer](const char *key) {
        QTest::mouseClick(viewer->Toolbar()->widgetForAction(viewer->ToolbarButton(QLatin1String(key))),
                          Qt::LeftButton);
    };
    // "Edit" publishes to Word and "Excel" to a workbook. The order of the clicks decides the
    // order of the lists: entry 0 is the document and entry 1 the workbook.
    click("Edit");
    click("Excel");
    // The launcher refers to this test's local lists, so it is put back as soon as both clicks are
    // done, ahead of the checks on the files.
    Win32API::SetDesktopLauncher(previous);
    ASSERT_EQ(opened.size(), 2) << Messages().join('|').toStdString();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();

    // A Word file is a zip package of parts, and the text of the document is in the part
    // "word/document.xml".
    const std::map<QString, QByteArray> parts = PackageReader::Entries(opened[0]);
    ASSERT_TRUE(parts.count(QStringLiteral("word/document.xml")));
    const PackageReader::WordBody body = PackageReader::ReadWordBody(parts.at(QStringLiteral("word/document.xml")));
    // The first table is the title box, the second the panel's heading and the third the panel
    // itself. The size is asserted because the next lines index all three.
    ASSERT_GE(body.tables.size(), 3u);
    EXPECT_EQ(body.tables[0], std::vector<QStringList>{QStringList{QStringLiteral("Morning Fruit")}})
        << "the label's name in its title box";
    EXPECT_EQ(body.tables[1].front(), QStringList{QStringLiteral("NUTRITION INFORMATION")});
    const std::vector<QStringList> &panel = body.tables[2];
    // One row of captions and seven nutrients.
    ASSERT_EQ(panel.size(), 8u);
    EXPECT_EQ(panel[0], (QStringList{"", "Average Quantity per Serving", "Average Quantity per 100g"}));
    QStringList names;
    for (size_t row = 1; row < panel.size(); ++row) {
        names << panel[row].front();
        EXPECT_EQ(panel[row].size(), 3) << row;
    }
    EXPECT_EQ(names, (QStringList{"Energy", "Protein", "Fat, Total", "  - Saturated", "Carbohydrate", "  - Sugars",
                                  "Sodium"}));
    // The flag for the allergen starts as false, so a document without an "Ingredients: "
    // paragraph, or without a run that is exactly "Milk", fails. The flag for the rest starts as
    // true, and one bold run beside the allergen is enough to clear it.
    bool allergenBold = false, restPlain = true;
    for (const auto &paragraph : body.paragraphs) {
        QString text;
        for (const PackageReader::WordRun &run : paragraph)
            text += run.text;
        if (!text.startsWith(QStringLiteral("Ingredients: ")))
            continue;
        for (const PackageReader::WordRun &run : paragraph) {
            if (run.text == QStringLiteral("Milk"))
                allergenBold = run.bold;
            else if (!run.text.trimmed().isEmpty())
                restPlain = restPlain && !run.bold;
        }
    }
    EXPECT_TRUE(allergenBold) << "the allergen keyword in a bold run";
    EXPECT_TRUE(restPlain);

    const std::map<QString, QString> cells = WorkbookCells::SheetCells(opened[1]);
    const auto cell = [&cells](const char *ref) {
        const auto it = cells.find(QLatin1String(ref));
        return it == cells.end() ? QStringLiteral("<none>") : it->second;
    };
    EXPECT_EQ(cell("A1"), QStringLiteral("Morning Fruit")) << "the title in A1";
    EXPECT_EQ(cell("A2"), QStringLiteral("NUTRITION INFORMATION")) << "a second heading in A2";
    EXPECT_EQ(cell("B5"), QStringLiteral("Average Quantity per Serving")) << "the captions in row 5 from B";
    EXPECT_EQ(cell("C5"), QStringLiteral("Average Quantity per 100g"));
    EXPECT_EQ(cell("A6"), QStringLiteral("Energy")) << "the rows from row 6";
    // The captions are in row 5, so entry n of the Word panel is in sheet row n + 5: Protein,
    // entry 2, is in row 7 and Sodium, entry 7, in row 12. Column B holds the amount per serving
    // and C the amount per 100 g, so both files must show the same figures.
    EXPECT_EQ(cell("B7"), panel[2][1]);
    EXPECT_EQ(cell("C12"), panel[7][2]);
    for (const QString &path : paths) {
        // `absolutePath` gives a folder without a slash at its end, while `TempFolder` is expected
        // to have one.
        EXPECT_EQ(QFileInfo(path).absolutePath() + QLatin1Char('/'), Win32API::TempFolder());
        EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("Fruit salad"))) << path.toStdString();
    }
    EXPECT_EQ(QFileInfo(paths[0]).suffix(), QStringLiteral("docx"));
    EXPECT_EQ(QFileInfo(paths[1]).suffix(), QStringLiteral("xlsx"));
    // The files were published to the temporary folder and are removed by the paths the launcher
    // was given.
    for (const QString &path : paths)
        QFile::remove(path);
}

} // namespace
} // namespace a_saved_recipe_previews_sets_up_its_page_and_prints_gui_test
