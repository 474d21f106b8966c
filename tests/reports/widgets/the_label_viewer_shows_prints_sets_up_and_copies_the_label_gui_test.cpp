// The label viewer as a user meets it in the label window: it opens in the
// screen view with one page as wide as the panel, keeps the view the user
// switches to, prints the chosen copies on the chosen printer, sets the
// label's page up apart from the reports and copies the label as RTF and as an
// image; and the edges: a refresh before any document, the tab strip asked
// for, a control lower than its toolbar, no printer, no picture.
#include "LabelViewerFixture.h"

#include "common/SettingsStore.h"
#include "reports/PrinterCatalogue.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPrinter>
#include <QSignalSpy>

namespace {

class TheLabelViewer : public LabelViewerTest::LabelViewerFixture {
protected:
    QString StoredView() const
    {
        return Win32API::ReadSetting(QStringLiteral("Label"), QStringLiteral("ScreenView"),
                                     Variant(QStringLiteral("<none>")), Win32API::SettingType::Text);
    }
    QString DatabaseSetting(const QString &section, const QString &key) const
    {
        return control->GetUserSetting(section, key, Variant(QStringLiteral("<none>")), Win32API::SettingType::Text);
    }
};

TEST_F(TheLabelViewer, ItOpensInTheScreenViewWithOnePageAsWideAsThePanelAndItsMargins)
{
    // Nothing may be stored yet, or the view seen below could be a remembered choice instead of
    // the default.
    ASSERT_EQ(StoredView(), QStringLiteral("<none>"));
    CXReportsCtl &viewer = ShowViewer();
    EXPECT_TRUE(viewer.ToolbarButton(QStringLiteral("ScreenView"))->isChecked());
    EXPECT_TRUE(viewer.CXPrinterScreen()->isVisible());
    EXPECT_FALSE(viewer.CXPrinterPrint()->isVisible());
    EXPECT_TRUE(viewer.CXPrinterScreen()->IsScreenView());
    EXPECT_FALSE(viewer.CXPrinterPrint()->IsScreenView());
    // Both renderers carry the same key and report type, so the label's settings are looked up
    // alike whichever of them draws.
    for (CXPrinter *renderer : {viewer.CXPrinterScreen(), viewer.CXPrinterPrint()}) {
        EXPECT_EQ(renderer->RegKey(), QStringLiteral("LABEL"));
        EXPECT_EQ(renderer->ReportType(), 1);
        EXPECT_TRUE(renderer->ShowDesigner());
    }
    EXPECT_TRUE(viewer.ShowDesigner());

    ASSERT_TRUE(Rendered(viewer.CXPrinterScreen())) << "the screen renderer draws after its short delay";
    const PrintSurface &surface = viewer.CXPrinterScreen()->Core().vsPrinterCtlA();
    EXPECT_EQ(surface.PageCount(), 1);
    const int32_t panel = PanelWidth(viewer.CXPrinterScreen());
    ASSERT_GT(panel, 0);
    // The page is 100 units wider than the panel, so a panel of 6000 gives a page of 6100.
    EXPECT_EQ(surface.Pages().front().width, panel + 100);
    EXPECT_EQ(viewer.CXPrinterPrint()->Core().vsPrinterCtlA().PageCount(), 0) << "the hidden view draws nothing";
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

TEST_F(TheLabelViewer, TheToolbarCarriesItsKeyedButtonsWithoutCaptionsAndTheWebPageOneGreyed)
{
    CXReportsCtl &viewer = ShowViewer();
    const struct {
        const char *key;
        const char *tip;
        bool enabled;
        bool checkable;
    } buttons[] = {
        {"Print", "Print", true, false},         {"Setup", "Page Setup", true, false},
        {"Copy", "Copy to clipboard", true, false}, {"Edit", "Publish to Word", true, false},
        {"Excel", "Publish to Excel", true, false}, {"DisplayinBrowser", "Publish as web page", false, false},
        {"ScreenView", "Screen View", true, true},
    };
    // The bar is flattened into one string with | for a separator, so a wrong order, a wrong group
    // or an extra button fails the same comparison.
    QStringList keys;
    for (QAction *action : viewer.Toolbar()->actions())
        keys << (action->isSeparator() ? QStringLiteral("|") : action->property("Key").toString());
    EXPECT_EQ(keys.join(' '), QStringLiteral("Print Setup | Copy | Edit Excel DisplayinBrowser | ScreenView"));
    for (const auto &b : buttons) {
        QAction *action = viewer.ToolbarButton(QString::fromLatin1(b.key));
        // Stops the test on a missing key, because the lines below use the pointer.
        ASSERT_NE(action, nullptr) << b.key;
        EXPECT_EQ(action->toolTip(), QString::fromLatin1(b.tip)) << b.key;
        EXPECT_EQ(action->isEnabled(), b.enabled) << b.key;
        EXPECT_EQ(action->isCheckable(), b.checkable) << b.key;
        EXPECT_TRUE(action->text().isEmpty()) << b.key << ": no caption";
        EXPECT_EQ(viewer.Toolbar()->iconSize(), QSize(24, 24));
    }
    EXPECT_FALSE(viewer.ToolbarButton(QStringLiteral("Print"))->icon().isNull()) << "images by their keys";
}

TEST_F(TheLabelViewer, ScreenViewClickedIsKeptAndTheNextViewerStartsInThePrintView)
{
    CXReportsCtl &viewer = ShowViewer();
    ASSERT_TRUE(Rendered(viewer.CXPrinterScreen()));
    Click(viewer, QStringLiteral("ScreenView"));
    EXPECT_FALSE(viewer.ToolbarButton(QStringLiteral("ScreenView"))->isChecked());
    // The click itself writes the new state, as the word False; the viewer need not be closed
    // first.
    EXPECT_EQ(StoredView(), QStringLiteral("False"));
    EXPECT_TRUE(viewer.CXPrinterPrint()->isVisible());
    EXPECT_FALSE(viewer.CXPrinterScreen()->isVisible());
    ASSERT_TRUE(Rendered(viewer.CXPrinterPrint())) << "the print renderer draws the label";

    // Nothing is clicked on this second viewer before the checks, so its print view can come only
    // from the stored False.
    CXReportsCtl &next = ShowViewer();
    EXPECT_FALSE(next.ToolbarButton(QStringLiteral("ScreenView"))->isChecked());
    EXPECT_TRUE(next.CXPrinterPrint()->isVisible());
    EXPECT_FALSE(next.CXPrinterScreen()->isVisible());

    Click(next, QStringLiteral("ScreenView"));
    EXPECT_EQ(StoredView(), QStringLiteral("True"));
    EXPECT_TRUE(next.CXPrinterScreen()->isVisible());
}

TEST_F(TheLabelViewer, PrintAsksForThePrinterAndCopiesAndKeepsThePrinterUnderTheLabelsSection)
{
    printers_->Add(QStringLiteral("Label Writer"));
    // Plays the user in the print dialog. The copies are selected first so that the typed 2
    // replaces the number there instead of being added to it.
    dialogs_->answer = [](LabelPrintDialog &dialog) {
        dialog.PrinterName()->setCurrentIndex(dialog.PrinterName()->findText(QStringLiteral("Label Writer")));
        dialog.Copies()->selectAll();
        QTest::keyClicks(dialog.Copies(), QStringLiteral("2"));
        QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton);
    };
    CXReportsCtl &viewer = ShowViewer();
    Click(viewer, QStringLiteral("Print"));
    EXPECT_EQ(dialogs_->asked, 1);
    // Stops here if no job was made, since jobs[0] is read next.
    ASSERT_EQ(printers_->jobs.size(), 1u) << Messages().join('|').toStdString();
    EXPECT_EQ(printers_->jobs[0].printer, QStringLiteral("Label Writer"));
    EXPECT_EQ(printers_->jobs[0].copies, 2);
    EXPECT_EQ(Win32API::ReadSetting(QStringLiteral("LABEL"), QStringLiteral("DeviceName"), Variant(QString()),
                                    Win32API::SettingType::Text),
              QStringLiteral("Label Writer"));
    // The reports' own section still gives the fallback, so choosing a label printer does not
    // change the printer used for reports.
    EXPECT_EQ(Win32API::ReadSetting(QStringLiteral("Printing"), QStringLiteral("DeviceName"),
                                    Variant(QStringLiteral("<none>")), Win32API::SettingType::Text),
              QStringLiteral("<none>"));

    // Cancelled: nothing prints.
    dialogs_->answer = nullptr;
    Click(viewer, QStringLiteral("Print"));
    // The count of 2 shows that the dialog did come up again, so the unchanged job count is due to
    // the cancel and not to a dead click.
    EXPECT_EQ(dialogs_->asked, 2);
    EXPECT_EQ(printers_->jobs.size(), 1u);
}

TEST_F(TheLabelViewer, SetupKeepsTheLabelsPageUnderItsOwnSectionAndLeavesTheReportsAlone)
{
    // Left and top get different margins so that a mix-up of the two would show in the saved
    // values.
    printers_->onPageSetup = [](QPrinter &printer) {
        printer.setPageMargins(QMarginsF(0.5, 0.75, 0.5, 0.75), QPageLayout::Inch);
    };
    CXReportsCtl &viewer = ShowViewer();
    Click(viewer, QStringLiteral("Setup"));
    ASSERT_EQ(printers_->dialogs.size(), 1u);
    EXPECT_EQ(printers_->dialogs[0].kind, QStringLiteral("PageSetup"));
    // The section is the renderer's key, a backslash and the template's number, so page set-up is
    // kept for each template separately.
    const QString label = QStringLiteral("LABEL\\") + QString::number(EditorTest::kRecipeTemplate);
    const QString printing = QStringLiteral("Printing\\") + QString::number(EditorTest::kRecipeTemplate);
    // Margins are saved in twips, 1440 to the inch: 0.5 inch gives 720 and 0.75 inch gives 1080.
    EXPECT_EQ(DatabaseSetting(label, QStringLiteral("MarginLeft")), QStringLiteral("720"));
    EXPECT_EQ(DatabaseSetting(label, QStringLiteral("MarginTop")), QStringLiteral("1080"));
    EXPECT_EQ(DatabaseSetting(printing, QStringLiteral("MarginLeft")), QStringLiteral("<none>"));
    EXPECT_EQ(DatabaseSetting(printing, QStringLiteral("MarginTop")), QStringLiteral("<none>"));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

TEST_F(TheLabelViewer, CopyPutsThePrintRenderingsRtfAndTheScreenPageOnTheClipboard)
{
    CXReportsCtl &viewer = ShowViewer();
    // There is no wait for Rendered before this click, so Copy has to see to the drawing it needs
    // by itself.
    Click(viewer, QStringLiteral("Copy"));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QString rtf = QString::fromUtf8(data->data(QStringLiteral("text/rtf")));
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1"))) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains(LabelTitle())) << "the label, not a report";
    EXPECT_FALSE(rtf.contains(QStringLiteral("ANALYSIS SUMMARY"), Qt::CaseInsensitive));
    ASSERT_TRUE(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    // Twips become pixels by a division rounded up: a panel of 6000 gives 6100 / 15 = 406.7, so
    // 407 pixels.
    EXPECT_EQ(image.width(), qCeil((PanelWidth(viewer.CXPrinterScreen()) + 100) / 15.0))
        << "the screen page at 15 twips a pixel";
    // Looks for one pixel darker than mid-grey and stops both loops at the first. A blank picture
    // of the right width would pass the check above and fail here.
    bool inked = false;
    for (int y = 0; y < image.height() && !inked; ++y)
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = qGray(image.pixel(x, y)) < 128;
    EXPECT_TRUE(inked) << "the label's text is on the picture";
}

TEST_F(TheLabelViewer, CopyInThePrintViewStillDrawsTheHiddenScreenRenderer)
{
    CXReportsCtl &viewer = ShowViewer();
    // The click follows at once, before the screen renderer's delayed drawing. That leaves it
    // hidden with no pages, which the test needs: pages already drawn would prove nothing about
    // Copy.
    Click(viewer, QStringLiteral("ScreenView"));
    ASSERT_FALSE(viewer.IsScreenView());
    ASSERT_EQ(viewer.CXPrinterScreen()->Core().vsPrinterCtlA().PageCount(), 0) << "its deferred preview is not due";
    Click(viewer, QStringLiteral("Copy"));
    // Copy draws the page at the panel's width but leaves the renderer hidden, so the user's view
    // does not change.
    EXPECT_EQ(viewer.CXPrinterScreen()->Core().vsPrinterCtlA().PageCount(), 1);
    EXPECT_FALSE(viewer.CXPrinterScreen()->isVisible());
    EXPECT_EQ(viewer.CXPrinterScreen()->Core().vsPrinterCtlA().Pages().front().width,
              PanelWidth(viewer.CXPrinterScreen()) + 100);
    ASSERT_NE(QGuiApplication::clipboard()->mimeData(), nullptr);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
}

TEST_F(TheLabelViewer, ARefreshBeforeAnyDocumentClearsBothTitlesAndDrawsNothing)
{
    LabelViewerTest::LabelHost host;
    CXReportsCtl &viewer = *host.viewer;
    // Titles are filled first, so that finding them empty later proves that the refresh cleared
    // them.
    viewer.CXPrinterScreen()->setTitle(QStringLiteral("old"));
    viewer.CXPrinterPrint()->setTitle(QStringLiteral("old"));
    // The spies are attached before the host is shown, so a drawing started by the show would be
    // counted as well.
    QSignalSpy screenDrawn(viewer.CXPrinterScreen(), &CXPrinter::PageChanged);
    QSignalSpy printDrawn(viewer.CXPrinterPrint(), &CXPrinter::PageChanged);
    host.show();
    viewer.Refresh2();
    EXPECT_EQ(viewer.CXPrinterScreen()->Core().Title(), QString());
    EXPECT_EQ(viewer.CXPrinterPrint()->Core().Title(), QString());
    // Gives a delayed drawing time to happen; a check made at once would pass even with one still
    // pending.
    QTest::qWait(500);
    EXPECT_EQ(screenDrawn.count() + printDrawn.count(), 0);
    EXPECT_EQ(viewer.CXPrinterScreen()->Core().vsPrinterCtlA().PageCount(), 0);
    EXPECT_TRUE(viewer.CXPrinterScreen()->isVisible()) << "the renderer of the current view still shows";
    EXPECT_FALSE(viewer.CXPrinterPrint()->isVisible());
}

TEST_F(TheLabelViewer, TheRenderersCoverTheAreaUnderTheToolbarWhateverTheTabsAndHeight)
{
    CXReportsCtl &viewer = ShowViewer();
    // The request for tabs is not taken up, so the layout below has no strip to leave room for.
    viewer.setShowReportTabs(true);
    EXPECT_FALSE(viewer.ShowReportTabs());
    const int toolbar = viewer.Toolbar()->height();
    ASSERT_GT(toolbar, 0);
    EXPECT_EQ(viewer.Toolbar()->geometry(), QRect(0, 0, viewer.width(), toolbar));
    EXPECT_EQ(viewer.CXPrinterScreen()->geometry(),
              QRect(0, toolbar, viewer.width(), viewer.height() - toolbar));
    EXPECT_EQ(viewer.CXPrinterPrint()->geometry(), viewer.CXPrinterScreen()->geometry());

    // The viewer is now lower than its toolbar. With a toolbar of 40 and a viewer of 20 the space
    // left would be -20, and the renderers must get a height of 0 instead.
    viewer.resize(300, toolbar / 2);
    EXPECT_EQ(viewer.CXPrinterScreen()->geometry(), QRect(0, toolbar, 300, 0));
    EXPECT_EQ(viewer.CXPrinterPrint()->height(), 0);
}

TEST_F(TheLabelViewer, WithoutAPrinterSetupSaysSoAndRedrawsNothing)
{
    CXReportsCtl &viewer = ShowViewer();
    // The first drawing must be over before the spies are attached, or it would be counted as a
    // redraw.
    ASSERT_TRUE(Rendered(viewer.CXPrinterScreen()));
    QSignalSpy drawn(viewer.CXPrinterPrint(), &CXPrinter::PageChanged);
    QSignalSpy screenDrawn(viewer.CXPrinterScreen(), &CXPrinter::PageChanged);
    // Printers go only after the viewer has drawn, so what follows is the effect of Setup alone.
    printers_->printers.clear();
    Click(viewer, QStringLiteral("Setup"));
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("No printer is installed.")});
    EXPECT_EQ(Icons(), std::vector<int>{GlobalX::Msg::Information});
    EXPECT_TRUE(printers_->dialogs.empty());
    QTest::qWait(500);
    EXPECT_EQ(drawn.count() + screenDrawn.count(), 0) << "the label is not redrawn";
}

TEST_F(TheLabelViewer, WithoutAPictureCopySaysSoAndKeepsTheRtf)
{
    printers_->printers.clear();
    CXReportsCtl &viewer = ShowViewer();
    // Drops whatever opening without a printer reported, so the list below holds the messages of
    // Copy alone.
    ClearMessages();
    Click(viewer, QStringLiteral("Copy"));
    // The comparison includes the order: the missing printer is reported first, then the failed
    // picture.
    EXPECT_EQ(Messages(), (QStringList{QStringLiteral("No printer is installed."),
                                       QStringLiteral("Unable to copy image data to clipboard (E23131).")}));
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // The RTF stays on the clipboard although the picture failed; one format does not depend on
    // the other.
    EXPECT_TRUE(QString::fromUtf8(data->data(QStringLiteral("text/rtf"))).contains(LabelTitle()));
    EXPECT_FALSE(data->hasImage());
}

} // namespace
