// What the report control's commands do with the bound document: a build draws
// it on surface A (a screen-view label measured first on surface B), the print
// commands send the kept pages with the copies asked for, the preview renders at
// once or 400 ms after the last request, and without a printer or a binding a
// command says so and draws nothing.
#include "LabelPrintFixture.h"
#include "ReportCoreFixture.h"

#include "TestSupport.h"

#include "reports/NutritionPanel.h"

#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrients.h"
#include "tests/common/PrintQString.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

using namespace ReportTest;
using ReportSurface::DrawnText;
using ReportSurface::ItemRole;

// The tests give commands to a report core and read back what its partners recorded: the texts
// drawn on surfaces A and B, the jobs in the fake catalogue, the dialogs asked for, the message
// boxes, and the host's page changes, timer starts and layouts. Tests that need a label model run
// on LabelPipeline; the others run on ReportPipeline, whose document yields none. Records add up
// within a test, so a loop clears the jobs first or compares with a count taken just before the
// command.
class ReportPipeline : public ReportCoreTest {};
// Tests here also have a label specification, spec_, which each build reads again, and a database,
// db_, that a test can empty and reopen.
class LabelPipeline : public LabelPrintTest {};

TEST_F(LabelPipeline, AScreenViewLabelIsOnePageAsHighAsItsContentAndAsWideAsItsPanel)
{
    // The font differs from the Arial 10 of a standard report's body, so a pass that ignored the
    // label's own font would fail the font check below.
    spec_.setFontNAme(QStringLiteral("Times New Roman"));
    spec_.setFontSize(12);
    spec_.setFontBold(true);
    // Type 1 is the label. Only together with the screen view is the page cut to the height of its
    // content, which is why surface B measures before A draws.
    core_.setReportType(1);
    core_.setIsScreenView(true);

    core_.BuildReport(false, QString(), 0);
    EXPECT_EQ(core_.mLabelSpec(), nullptr) << "the model lives for the build only";
    // The measuring pass and the drawing pass both draw the label of the
    // document's model, in the label's font.
    for (const PrintSurface *surface : {&core_.vsPrinterCtlB(), &core_.vsPrinterCtlA()}) {
        // The panel title is looked for in texts of every role, while fonts are gathered from body
        // items alone, so a header or footer in another font does not disturb the check.
        QStringList fonts;
        bool panel = false;
        for (const DrawnText &t : ReportSurface::DrawnTexts(surface->Pages())) {
            panel = panel || t.text == QStringLiteral("NUTRITION INFORMATION");
            if (t.role == ItemRole::Body)
                fonts << QStringLiteral("%1 %2").arg(t.font.name).arg(t.font.size);
        }
        EXPECT_TRUE(panel) << "the label, not its message for a missing model";
        ASSERT_FALSE(fonts.isEmpty());
        // One entry left after this means that all body texts share one font and size. A single
        // stray text would leave a second entry and fail the comparison.
        fonts.removeDuplicates();
        EXPECT_EQ(fonts, QStringList{QStringLiteral("Times New Roman 12")});
    }
    // One build leaves exactly two entries, false before true, so it ends with the surface shown.
    EXPECT_EQ(host_.shown, (std::vector<bool>{false, true}));

    const PrintSurface &a = core_.vsPrinterCtlA();
    ASSERT_EQ(a.PageCount(), 1);
    EXPECT_EQ(core_.vsPrinterCtlB().PageCount(), 1);
    EXPECT_EQ(a.Device(), QStringLiteral("Display"));
    const ReportSurface::KeptPage &page = a.Pages().front();
    // A fresh surface repeats the measurement apart from the two the core used. It has to carry
    // the label's font first, because the panel width and the line height both depend on it.
    PrintSurface measure;
    measure.setFontName(QStringLiteral("Times New Roman"));
    measure.setFontSize(12);
    measure.setFontBold(true);
    // The width is compared exactly, the height further down only to within 1, as that one is
    // summed from fractional text positions.
    EXPECT_EQ(page.width, LabelLayout::MeasureNIPWidth(&spec_, core_, measure) + 100);
    std::vector<DrawnText> lines;
    for (const DrawnText &t : ReportSurface::DrawnTexts(a.Pages()))
        if (t.role == ItemRole::Body)
            lines.push_back(t);
    // Reading back() of an empty vector is undefined, so the test has to stop here if no body text
    // was drawn.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, QStringLiteral("User Name: Jsmith")) << "the user line ends the label";
    const double lineHeight = measure.TextHeight(QStringLiteral(" "));
    // TextHei answers for the paragraph set last, so this call must come before it is read. A
    // fifth of that one-line paragraph's height is the spacing expected after a paragraph.
    measure.setCalcParagraph(QStringLiteral("A"));
    const double spacing = measure.TextHei() / 5;
    EXPECT_NEAR(page.height, lines.back().top + lineHeight + spacing + lineHeight + 50, 1)
        << "the last line with its paragraph's spacing, one blank line, and the 50-twip margin";
    // The height kept from the measuring pass becomes the height of the drawn page, while surface
    // B's own page stays at its fixed height.
    EXPECT_EQ(page.height, core_.mMeasuredHeight());
    EXPECT_EQ(core_.vsPrinterCtlB().Pages().front().height, 28800) << "the measuring page";

    // Each build makes its model afresh: an option written since the last one shows.
    spec_.setFontSize(14);
    core_.BuildReport(false, QString(), 0);
    bool resized = false;
    for (const DrawnText &t : ReportSurface::DrawnTexts(a.Pages()))
        resized = resized || (t.role == ItemRole::Body && t.font.size == 14);
    EXPECT_TRUE(resized);
}

TEST_F(LabelPipeline, LabelOptionsThatCannotBeReadAreSaidAndTheLabelPrintsWithoutThem)
{
    // A read-only database whose options table is empty cannot get its row.
    db_.Execute(QStringLiteral("DELETE FROM LabelProperties"));
    // The order matters: the row is deleted while the database can still be written. Reopened
    // read-only, it has no options to read and no way to add the missing row.
    db_.ReopenReadOnly();
    // The recipe is made after the reopening, and the control and the editor are then pointed at
    // the same database, so that document, control and session agree during the build.
    LabelTest::Recipe locked(db_);
    locked->setDataProperty(QStringLiteral("DocType"), Variant(int32_t(1)));
    control_.setSession(db_.Session().get());
    editor_.document = locked.Doc();
    core_.setReportType(1);
    core_.BuildReport(false, QString(), 0);
    // The failure is said once, although the build carries on and still draws a page.
    EXPECT_EQ(db_.Boxes().shown.size(), 1u) << db_.Boxes().All().toStdString();
    EXPECT_EQ(ReportSurface::PageText(core_.vsPrinterCtlA().Pages(), 1),
              QStringLiteral("No label specifications defined."));
    EXPECT_EQ(core_.mLabelSpec(), nullptr);
}

TEST_F(ReportPipeline, ALabelWithoutAModelIsItsMessageAloneAndExportsWithoutAFailure)
{
    // The fixture's document is in no database: no label model can be made.
    core_.setReportType(1);
    // The second argument of BuildReport names the export file, so the same build that draws the
    // message also writes it out.
    const QString file = settingsFolder_.filePath(QStringLiteral("label.html"));
    core_.BuildReport(false, file, 0);
    EXPECT_EQ(ReportSurface::PageText(core_.vsPrinterCtlA().Pages(), 1), QStringLiteral("No label specifications defined."));
    // The text comparison cannot see areas, so they are checked on their own to show that the
    // message is all there is on the page.
    EXPECT_TRUE(core_.vsPrinterCtlA().Pages().front().areas.isEmpty());
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(boxes_.All().contains(QStringLiteral("Unable to create file"))) << boxes_.All().toStdString();
}

TEST_F(ReportPipeline, AStandardReportHasAnInchAtTheBottomWhateverIsStored)
{
    // The stored 500 is less than the 1440 twips (one inch) expected below, so a build that
    // honoured it would be noticed. The left margin is the counterpart: its stored value does
    // apply and becomes the x of the first text.
    store(QStringLiteral("MarginBottom"), QStringLiteral("500"));
    store(QStringLiteral("MarginLeft"), QStringLiteral("1440"));
    core_.BuildReport(false, QString(), 0);
    EXPECT_EQ(core_.vsPrinterCtlA().MarginBottom(), 1440);
    const std::vector<DrawnText> body = texts(ItemRole::Body);
    QStringList drawn;
    for (const DrawnText &t : body)
        drawn << t.text;
    // The title, then the headings of the sections a recipe without foods or
    // nutrients prints.
    ASSERT_EQ(drawn, (QStringList{QStringLiteral("Lunch"), QStringLiteral("ANALYSIS SUMMARY"),
                                  QStringLiteral("ALLERGENS"), QStringLiteral("NUTRITION INFORMATION PANEL"),
                                  QStringLiteral("INGREDIENT LIST")}));
    EXPECT_EQ(body.front().text, QStringLiteral("Lunch")) << "the heading: the title";
    EXPECT_EQ(body.front().x, 1440) << "the stored left margin applies";
    EXPECT_EQ(body.front().font.name, QStringLiteral("Arial"));
    EXPECT_EQ(body.front().font.size, 20) << "twice the body's 10 points";
}

TEST_F(ReportPipeline, ACustomReportDrawsExactlyWhatAStandardOneDraws)
{
    // With two pages the comparison also covers the position of the page break and what follows
    // it.
    DescribeInPages(2);
    // Builds a report of the given type and turns each drawn text into one string of page, x, top
    // and text. Two builds then compare as plain lists, and a mismatch shows the item that moved.
    // Fonts and roles are not part of the string.
    const auto drawn = [this](int32_t type) {
        core_.setReportType(type);
        core_.BuildReport(false, QString(), 0);
        QStringList out;
        for (const DrawnText &t : ReportSurface::DrawnTexts(core_.vsPrinterCtlA().Pages()))
            out << QStringLiteral("%1 %2 %3 %4").arg(t.page).arg(t.x).arg(t.top).arg(t.text);
        return out;
    };
    const QStringList standard = drawn(0);
    EXPECT_EQ(drawn(2), standard);
    // Two empty lists would be equal as well; this makes sure there was something to compare.
    EXPECT_GT(standard.size(), 3);
}

TEST_F(ReportPipeline, TheFirstNameGivenToAnUntitledReportStaysUntilAHostSetsAnother)
{
    core_.BuildReport(false, QString(), 0);
    EXPECT_EQ(core_.Title(), QStringLiteral("Lunch"));
    EXPECT_EQ(core_.vsPrinterCtlA().DocName(), QStringLiteral("Lunch"));

    // A second editor with another name. Binding it does not rename the report: the title taken
    // from the first build, Lunch, still stands in the footer until setTitle replaces it.
    FakeReportEditor dinner;
    dinner.db = &control_;
    dinner.docName = QStringLiteral("Dinner");
    dinner.SetDocument(12345);
    core_.setDoc(&dinner);
    core_.BuildReport(false, QString(), 0);
    EXPECT_EQ(texts(ItemRole::Footer).front().text, QStringLiteral("Lunch"));
    core_.setTitle(QStringLiteral("Dinner"));
    core_.BuildReport(false, QString(), 0);
    EXPECT_EQ(texts(ItemRole::Footer).front().text, QStringLiteral("Dinner"));
    // The core was given a pointer to dinner, which ends with this test. Binding editor_ again
    // while dinner still exists keeps the core from holding a dangling pointer.
    core_.setDoc(&editor_);
}

TEST_F(ReportPipeline, ThePrintDialogPrintsTheStoredCopiesOfTheKeptPagesOnce)
{
    DescribeInPages(2);
    // The settings are stored as text. "3" gives one job of 3 copies, "0" gives no job, and "x",
    // which is no number, gives one job of 1 copy. More copies never mean more jobs, as the count
    // goes along with the single job.
    const struct {
        const char *copies;
        const char *collate;
        int jobs;
    } cases[] = {{"3", "True", 1}, {"0", "True", 0}, {"2", "False", 1}, {"x", "True", 1}};
    for (const auto &c : cases) {
        store(QStringLiteral("Copies"), QLatin1String(c.copies));
        store(QStringLiteral("Collate"), QLatin1String(c.collate));
        // The catalogue appends to its jobs and the host keeps its visible flag, so both are reset
        // before each case.
        catalogue_->jobs.clear();
        host_.visible_ = false;
        core_.PrintDoc(nullptr, true, true);
        EXPECT_TRUE(host_.visible_) << c.copies << ": the preview is shown, printed or not";
        EXPECT_EQ(core_.PageCount(), 2) << c.copies;
        ASSERT_EQ(int(catalogue_->jobs.size()), c.jobs) << c.copies;
        if (c.jobs) {
            const FakePrinterCatalogue::Job &job = catalogue_->jobs.front();
            EXPECT_EQ(job.printer, QStringLiteral("Office Laser"));
            EXPECT_EQ(job.docName, QStringLiteral("Lunch"));
            // toInt returns 0 for "x", so 1 is expected there, while "3" and "2" are expected as
            // they stand. The "0" case does not get here, having no job.
            EXPECT_EQ(job.copies, QString::fromLatin1(c.copies).toInt() > 0 ? QString::fromLatin1(c.copies).toInt() : 1);
            EXPECT_EQ(job.collate, QLatin1String(c.collate) == QLatin1String("True"));
            EXPECT_EQ(job.pageCount, 2) << "the kept pages, not a page per copy";
        }
        EXPECT_EQ(core_.vsPrinterCtlA().Copies(), 1) << "set back after the print";
    }
    // Four cases give four pairs of on and off. The "0" case has its pair too, since its pages are
    // built even though nothing is printed.
    EXPECT_EQ(host_.hourglass, (std::vector<bool>{true, false, true, false, true, false, true, false}));
    EXPECT_EQ(editor_.refreshes.size(), 4u) << "each print recalculates first";

    // The user now cancels the dialog. The earlier builds have already raised the host's count, so
    // it is read first and must not move.
    dialogs_->optionsOk = false;
    catalogue_->jobs.clear();
    const int pageChanges = host_.pageChanges;
    core_.PrintDoc(nullptr, true, true);
    EXPECT_TRUE(catalogue_->jobs.empty());
    EXPECT_EQ(host_.pageChanges, pageChanges) << "cancelled: no build";
}

TEST_F(ReportPipeline, ThePrintDialogIsShownForTheBoundEditorAndWithoutOneInstalledSaysSo)
{
    store(QStringLiteral("Copies"), QStringLiteral("2"));
    core_.PrintDoc(nullptr, true, false);
    EXPECT_EQ(dialogs_->captions, QStringList{QStringLiteral("Print")});
    ASSERT_EQ(dialogs_->editors.size(), 1u);
    EXPECT_EQ(dialogs_->editors.front(), &editor_);
    EXPECT_TRUE(dialogs_->asked.isEmpty()) << "not the printer-and-copies question";
    ASSERT_EQ(catalogue_->jobs.size(), 1u);
    EXPECT_EQ(catalogue_->jobs.front().copies, 2) << "the copies the dialog stored";

    // No window has installed its dialogs: the command says so and prints nothing.
    SetPrinterDialogs(nullptr);
    catalogue_->jobs.clear();
    // A recorder opened here starts empty, so the counts below belong to the three commands that
    // follow.
    SessionTest::Boxes boxes;
    core_.PrintDoc(nullptr, true, false);
    core_.ShowPrintDlg();
    core_.ShowReportDesignerWindow();
    // PrintDoc and ShowPrintDlg say this once each, which makes 2; the design command has a text
    // of its own.
    EXPECT_EQ(boxes.Count(QStringLiteral("The print dialog is not available yet.")), 2) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("The Design Report window is not available yet.")), 1)
        << boxes.All().toStdString();
    EXPECT_TRUE(catalogue_->jobs.empty());
    // SetPrinterDialogs is a free function and its setting is not tied to this core, so the
    // fixture's dialogs are put back for whatever runs next.
    SetPrinterDialogs(dialogs_);
}

TEST_F(ReportPipeline, ThePrinterAndCopiesDialogPrintsOneCopyForNoneAndStoresThePrinter)
{
    catalogue_->Add(QStringLiteral("Label Writer"));
    // A count of 0 is printed as 1 copy, 3 stays 3, and a cancelled answer prints nothing whatever
    // its count. This differs from the stored "0" of the print dialog, which makes no job.
    const struct {
        bool cancelled;
        int32_t copies;
        int jobCopies; // 0: no job
    } cases[] = {{false, 0, 1}, {false, 3, 3}, {true, 3, 0}};
    for (const auto &c : cases) {
        catalogue_->jobs.clear();
        host_.visible_ = false;
        // The count is taken anew for each case, because the two accepted cases before the
        // cancelled one each build a report.
        const int pageChanges = host_.pageChanges;
        dialogs_->answer = PrinterAndCopies{c.cancelled, QStringLiteral("Label Writer"), c.copies};
        core_.PrintDoc(nullptr, false, false);
        EXPECT_FALSE(host_.visible_) << "this print leaves the surface as it was";
        if (c.jobCopies == 0) {
            EXPECT_TRUE(catalogue_->jobs.empty());
            EXPECT_EQ(host_.pageChanges, pageChanges) << "cancelled: no build";
            continue;
        }
        ASSERT_EQ(catalogue_->jobs.size(), 1u) << c.copies;
        EXPECT_EQ(catalogue_->jobs.front().printer, QStringLiteral("Label Writer")) << "the chosen printer applies";
        EXPECT_EQ(catalogue_->jobs.front().copies, c.jobCopies);
        // The choice outlasts its job: it is stored for the user, and later questions come up with
        // Label Writer preselected.
        EXPECT_EQ(storedPerUser(QStringLiteral("Printing"), QStringLiteral("DeviceName")), QStringLiteral("Label Writer"));
    }
    EXPECT_EQ(dialogs_->asked.first(), QStringLiteral("Office Laser")) << "the surface's device is preselected";
    EXPECT_EQ(dialogs_->asked.last(), QStringLiteral("Label Writer"));
    // The print dialog's path records an hourglass on and off for each print; this path does not
    // touch it.
    EXPECT_TRUE(host_.hourglass.empty());
}

TEST_F(ReportPipeline, APDFPrintWritesTheKeptPagesToTheFileTheUserNames)
{
    // PDF is picked like a printer, but it leads to a question for a file name and not to a job in
    // the catalogue.
    dialogs_->answer = PrinterAndCopies{false, QStringLiteral("PDF"), 1};
    dialogs_->pdfFile = folder_.Path(QStringLiteral("Lunch.pdf"));
    core_.PrintDoc(nullptr, false, false);
    ASSERT_TRUE(QFile::exists(dialogs_->pdfFile));
    EXPECT_TRUE(catalogue_->jobs.empty()) << "no printer: the file";
    EXPECT_EQ(storedPerUser(QStringLiteral("Printing"), QStringLiteral("DeviceName")), QStringLiteral("PDF"));
    // The tool is optional. Where it is not installed, the test proves only that the file exists
    // and leaves its text unchecked.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (!pdftotext.isEmpty()) {
        QProcess process;
        // The dash makes pdftotext write to its standard output, where the process object can read
        // it.
        process.start(pdftotext, {dialogs_->pdfFile, QStringLiteral("-")});
        // waitForFinished also returns false when the program could not be started or takes more
        // than 30 seconds; the test then stops before it judges an incomplete output.
        ASSERT_TRUE(process.waitForFinished(30000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        EXPECT_TRUE(text.contains(QStringLiteral("Lunch"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Page 1"))) << text.toStdString();
    }

    // A file that cannot be written is said.
    dialogs_->pdfFile = folder_.Path(QStringLiteral("no such folder/Lunch.pdf"));
    SessionTest::Boxes boxes;
    core_.PrintDoc(nullptr, false, false);
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to create file: ")), 1) << boxes.All().toStdString();
    EXPECT_FALSE(QFile::exists(dialogs_->pdfFile));
}

TEST_F(ReportPipeline, WithoutAPrinterNothingIsPrintedOrPreviewedAndTheUserIsTold)
{
    for (const QString &name : catalogue_->PrinterNames())
        catalogue_->Remove(name);
    SessionTest::Boxes boxes;
    core_.PrintDoc(nullptr, true, true);
    core_.PrintDoc(nullptr, false, true);
    core_.PreviewDoc(true, false);
    // Both print commands give the longer message, hence 2, and the preview gives the shorter one.
    // The longer text has a small "no", so it is not counted as the shorter one.
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to print: no printer is installed.")), 2) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("No printer is installed.")), 1) << boxes.All().toStdString();
    for (const GlobalX::ComposedMessage &box : boxes.shown)
        EXPECT_EQ(box.Icon(), GlobalX::Msg::Critical);
    // The printer is looked for before anything else happens: no page is drawn, the surface is
    // neither shown nor hidden, and no question is asked.
    EXPECT_TRUE(core_.vsPrinterCtlA().Pages().empty());
    EXPECT_TRUE(host_.shown.empty());
    EXPECT_TRUE(dialogs_->asked.isEmpty());
}

TEST_F(ReportPipeline, WithoutADocumentTheDialogsSayTheBindingIsInvalidAndAPreviewDrawsNothing)
{
    core_.setDoc(nullptr);
    SessionTest::Boxes boxes;
    core_.PrintDoc(nullptr, true, true);
    core_.ShowPrintDlg();
    core_.ShowReportDesignerWindow();
    // Each of the three commands says it once and then stops before opening its dialog.
    EXPECT_EQ(boxes.Count(QStringLiteral("DataSource property is invalid.")), 3) << boxes.All().toStdString();
    for (const GlobalX::ComposedMessage &box : boxes.shown)
        EXPECT_EQ(box.Icon(), GlobalX::Msg::Critical);
    EXPECT_TRUE(dialogs_->captions.isEmpty());

    // Previews stay silent without a document. They start no timer, and a tick that arrives all
    // the same draws nothing, so the total is still 3 boxes at the end.
    core_.PreviewDoc(false, false);
    core_.PreviewDoc(true, true);
    core_.UpdateTimer_Timer();
    EXPECT_TRUE(host_.timerStarts.empty());
    EXPECT_TRUE(core_.vsPrinterCtlA().Pages().empty());
    EXPECT_EQ(boxes.shown.size(), 3u);
}

TEST_F(ReportPipeline, ThePrintOptionsOutsideThePreviewDrawNothingAndInsideItDrawAgain)
{
    // Accepting and cancelling are both tried, as neither may draw while the preview is not shown.
    for (bool ok : {true, false}) {
        dialogs_->optionsOk = ok;
        core_.ShowPrintDlg();
        core_.ShowReportDesignerWindow();
    }
    EXPECT_EQ(dialogs_->captions, (QStringList{QStringLiteral("Print"), QStringLiteral("Design Report"),
                                              QStringLiteral("Print"), QStringLiteral("Design Report")}));
    EXPECT_TRUE(core_.vsPrinterCtlA().Pages().empty());
    EXPECT_EQ(host_.pageChanges, 0);

    // With the surface shown the print options carry another caption, and each accepted dialog
    // leads to one build: the page changes go from 0 to 1 to 2.
    host_.visible_ = true;
    dialogs_->optionsOk = true;
    core_.ShowPrintDlg();
    EXPECT_EQ(dialogs_->captions.last(), QStringLiteral("Print Preview"));
    EXPECT_EQ(host_.pageChanges, 1);
    core_.ShowReportDesignerWindow();
    EXPECT_EQ(host_.pageChanges, 2);
    // Two in all, so the four dialogs answered outside the preview recalculated nothing.
    EXPECT_EQ(editor_.refreshes.size(), 2u) << "each drawing again recalculates";
}

TEST_F(ReportPipeline, APreviewRequestWithoutRecalculationWaitsForTheTimersTick)
{
    // Each request starts the 400 ms timer again and draws nothing. One tick then makes one build
    // for all three, so a burst of changes costs a single drawing.
    core_.PreviewDoc(false, false);
    core_.PreviewDoc(false, false);
    core_.PreviewDoc(false, false);
    EXPECT_EQ(host_.timerStarts, (std::vector<int>{400, 400, 400}));
    EXPECT_TRUE(core_.vsPrinterCtlA().Pages().empty());
    // The surface is shown at once, although it has no pages until the tick.
    EXPECT_TRUE(host_.visible_);

    // The host only notes the timer's starts, so the test delivers the tick itself by calling the
    // handler.
    core_.UpdateTimer_Timer();
    EXPECT_EQ(host_.pageChanges, 1);
    EXPECT_EQ(core_.PageCount(), 1);
    EXPECT_TRUE(editor_.refreshes.empty()) << "the tick draws without recalculating";

    // Either flag makes the preview draw at once: page changes go from 1 to 3 while the timer
    // starts stay at three. Of the two calls, just one recalculates, with an immediate refresh
    // that is not a database refresh.
    core_.PreviewDoc(false, true);
    core_.PreviewDoc(true, false);
    EXPECT_EQ(host_.timerStarts.size(), 3u);
    EXPECT_EQ(host_.pageChanges, 3);
    EXPECT_EQ(editor_.refreshes, (std::vector<std::pair<bool, bool>>{{false, true}}));
    EXPECT_EQ(editor_.cancelSelectionCalls, 1);
}

TEST_F(ReportPipeline, AWarningOfTheDocumentShowsTheStripAndNoneHidesIt)
{
    editor_.nutrients = std::make_shared<Nutrients>();
    auto analysis = std::make_shared<Composition>();
    analysis->AddWarning(QStringLiteral("Sodium is missing for Bread."));
    editor_.analysis = analysis;
    core_.BuildReport(false, QString(), 0);
    EXPECT_TRUE(core_.mIsWarningsShown());
    EXPECT_EQ(host_.warningCounts, std::vector<int>{1});
    EXPECT_EQ(host_.layouts, 1);

    core_.BuildReport(false, QString(), 0);
    EXPECT_EQ(host_.layouts, 1) << "no change: no layout";

    editor_.analysis.reset();
    core_.BuildReport(false, QString(), 0);
    EXPECT_FALSE(core_.mIsWarningsShown());
    // Each build reports the count, even when it has not changed, whereas the layout runs only
    // when the strip appears or goes. Without an analysis the count is -1, not 0.
    EXPECT_EQ(host_.warningCounts, (std::vector<int>{1, 1, -1}));
    EXPECT_EQ(host_.layouts, 2);
}

TEST_F(ReportPipeline, ABuildOutsideItsInvariantsIsAnAssertionReportWithItsTag)
{
    // Runs one step and returns the signatures of the assertion reports it raised. ExpectReports
    // lives for that step alone, so a report from one step is not counted in the next.
    const auto signaturesOf = [](const std::function<void()> &run) {
        TestSupport::ExpectReports reports;
        run();
        return reports.Signatures();
    };
    // The other builds use types 0, 1 and 2; 5 is none of them.
    core_.setReportType(5);
    QStringList reports = signaturesOf([this] { core_.BuildReport(false, QString(), 0); });
    ASSERT_EQ(reports.size(), 1) << reports.join(", ").toStdString();
    EXPECT_TRUE(reports.front().endsWith(QStringLiteral("A-CXP991"))) << reports.front().toStdString();
    EXPECT_TRUE(texts(ItemRole::Body).empty()) << "an unknown kind draws nothing";
    // Back to a known type, so the steps below fail for their own reason and not for this one.
    core_.setReportType(0);

    // A control made without a session returns null from DBClass, and that is how the timer's
    // handler meets a closed database.
    ReportTest::FakeDatabaseControl closed;
    editor_.db = &closed;
    const int pageChanges = host_.pageChanges;
    reports = signaturesOf([this] { core_.UpdateTimer_Timer(); });
    ASSERT_EQ(reports.size(), 1) << reports.join(", ").toStdString();
    EXPECT_EQ(host_.pageChanges, pageChanges) << "no build on a closed database";
    EXPECT_TRUE(reports.front().endsWith(QStringLiteral("A-CXP8273872"))) << reports.front().toStdString();
    // The editor holds a plain pointer to the local control, so the lasting one is put back before
    // the local ends.
    editor_.db = &control_;

    // A preview without a document does nothing, but BuildReport called directly treats the
    // missing binding as a broken precondition and reports it.
    core_.setDoc(nullptr);
    reports = signaturesOf([this] { core_.BuildReport(false, QString(), 0); });
    ASSERT_EQ(reports.size(), 1) << reports.join(", ").toStdString();
    EXPECT_TRUE(reports.front().endsWith(QStringLiteral("A-93493211w"))) << reports.front().toStdString();
    core_.setDoc(&editor_);
}
