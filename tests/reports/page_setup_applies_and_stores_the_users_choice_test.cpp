// A report starts from the page setup the user last chose: the printer per
// user, margins, orientation, paper and bin per database and template, with the
// label window's prefix taking every save. A printer that went away or a value
// the page refuses is said plainly and the rest of the setup still applies.
#include "ReportCoreFixture.h"

#include <QPageLayout>
#include <QPrinter>

using namespace ReportTest;

using PageSetupOfAReport = ReportCoreTest;

TEST_F(PageSetupOfAReport, TheLabelPrefixAppliesThePrintingValuesAndThePageSetupSavesUnderItOnly)
{
    store(QStringLiteral("MarginLeft"), QStringLiteral("720"));
    store(QStringLiteral("Orientation"), QStringLiteral("1"));
    // The prefix is set before the first apply, so the 720 and the 1 expected below can only come
    // from the fallback: nothing has been written under LABEL at this point.
    core_.setRegKey(QStringLiteral("LABEL"));

    core_.ApplyPageSetup(core_.vsPrinterCtlA());
    EXPECT_EQ(core_.vsPrinterCtlA().MarginLeft(), 720);
    EXPECT_EQ(core_.vsPrinterCtlA().Orientation(), 1);

    // The callback plays the user inside the dialog. It moves the left margin to 1 inch, so 1 *
    // 1440 = 1440 is expected in the store, and does not touch the orientation.
    catalogue_->onPageSetup = [](QPrinter &printer) { printer.setPageMargins(QMarginsF(1, 0.5, 0.5, 0.5), QPageLayout::Inch); };
    core_.ShowPageSetupDlg();
    EXPECT_EQ(stored(QStringLiteral("LABEL\\12345"), QStringLiteral("MarginLeft")), QStringLiteral("1440"));
    // The orientation was not changed in the dialog, yet it is written under LABEL as well: a save
    // stores the setup as a whole, including values that were read from Printing.
    EXPECT_EQ(stored(QStringLiteral("LABEL\\12345"), QStringLiteral("Orientation")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("Printing\\12345"), QStringLiteral("MarginLeft")), QStringLiteral("720"))
        << "the unprefixed values stay as they were";
    // The dialog set a top margin too, so a value here would mean that the save had leaked into
    // the unprefixed section.
    EXPECT_EQ(stored(QStringLiteral("Printing\\12345"), QStringLiteral("MarginTop")), QStringLiteral("<none>"));
    // The printer name is kept without the template number in its section, but it follows the
    // prefix on a save like the margins do.
    EXPECT_EQ(storedPerUser(QStringLiteral("LABEL"), QStringLiteral("DeviceName")), QStringLiteral("Office Laser"));
    EXPECT_EQ(storedPerUser(QStringLiteral("Printing"), QStringLiteral("DeviceName")), QStringLiteral("<none>"));
}

TEST_F(PageSetupOfAReport, TwoTemplatesKeepTheirOwnMarginsAndThePrinterIsOneForEveryTemplate)
{
    catalogue_->onPageSetup = [](QPrinter &printer) { printer.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Inch); };
    core_.ShowPageSetupDlg();

    FakeReportEditor other;
    // Both editors use the same database control, so the template number, 777 against 12345, is
    // the one thing that separates their margins.
    other.db = &control_;
    other.SetDocument(777);
    ReportCore otherCore;
    otherCore.setDoc(&other);
    otherCore.ApplyPageSetup(otherCore.vsPrinterCtlA());
    EXPECT_EQ(otherCore.vsPrinterCtlA().MarginLeft(), 1080) << "another template: nothing stored for it";
    EXPECT_EQ(otherCore.vsPrinterCtlA().Device(), QStringLiteral("Office Laser"));

    // Saving 360 for template 777 must leave the 1440 of template 12345 alone, while the device
    // saved in the same call replaces the shared printer name.
    otherCore.vsPrinterCtlA().setMarginLeft(360);
    otherCore.vsPrinterCtlA().setDevice(QStringLiteral("PDF"));
    otherCore.SavePageSetup(&otherCore.vsPrinterCtlA());

    // The second surface is used because the first took part in the dialog and could show 1440
    // without any read from the store.
    core_.ApplyPageSetup(core_.vsPrinterCtlB());
    EXPECT_EQ(core_.vsPrinterCtlB().MarginLeft(), 1440);
    EXPECT_EQ(core_.vsPrinterCtlB().Device(), QStringLiteral("PDF")) << "the printer name is per user";
    // The second core lets go of its editor while both locals still exist.
    otherCore.setDoc(nullptr);
}

TEST_F(PageSetupOfAReport, AStoredPrinterThatWasRemovedIsSaidAndTheSurfaceKeepsItsDevice)
{
    // The printer is in the catalogue while the surface is prepared and is taken out just before
    // the apply, so the stored name points to a device that is no longer there.
    catalogue_->Add(QStringLiteral("Old Inkjet"));
    Win32API::WriteSetting(QStringLiteral("Printing"), QStringLiteral("DeviceName"), Variant(QStringLiteral("Old Inkjet")));
    // A device other than the stored one is set first; the check at the end can then tell a
    // surface left alone from one that was changed.
    core_.vsPrinterCtlA().setDevice(QStringLiteral("Office Laser"));
    catalogue_->Remove(QStringLiteral("Old Inkjet"));

    SessionTest::Boxes boxes;
    core_.ApplyPageSetup(core_.vsPrinterCtlA());
    ASSERT_EQ(boxes.shown.size(), 1u);
    const GlobalX::ComposedMessage &box = boxes.shown.front();
    EXPECT_EQ(box.Icon(), GlobalX::Msg::Information);
    const QString text = SessionTest::Boxes::Flat(box.text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Unable to use device Old Inkjet."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("This device does not exist or is unavailable."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("will use the default device instead."))) << text.toStdString();
    EXPECT_EQ(core_.vsPrinterCtlA().Device(), QStringLiteral("Office Laser"));
    // The failed apply does not rewrite the setting: the user's choice stays stored although it
    // could not be used.
    EXPECT_EQ(storedPerUser(QStringLiteral("Printing"), QStringLiteral("DeviceName")), QStringLiteral("Old Inkjet"));
}

TEST_F(PageSetupOfAReport, NoStoredPrinterIsTheSystemsDefaultOrElsePDFWithoutAWord)
{
    // Each row pairs the system's default printer with the device the surface should end on. "Gone
    // Printer" is a name the catalogue does not have, so PDF takes its place.
    const struct {
        const char *defaultName;
        const char *device;
    } cases[] = {{"Office Laser", "Office Laser"}, {"Gone Printer", "PDF"}, {"", "PDF"}};
    for (const auto &c : cases) {
        catalogue_->defaultName = QString::fromLatin1(c.defaultName);
        // Every pass starts from "Display", which no row expects, so a device left over from the
        // pass before cannot satisfy the check.
        core_.vsPrinterCtlA().setDevice(QStringLiteral("Display"));
        SessionTest::Boxes boxes;
        core_.ApplyPageSetup(core_.vsPrinterCtlA());
        EXPECT_EQ(core_.vsPrinterCtlA().Device(), QString::fromLatin1(c.device)) << c.defaultName;
        EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
    }
}

TEST_F(PageSetupOfAReport, CancellingThePageSetupStillStoresWhatWasApplied)
{
    store(QStringLiteral("MarginTop"), QStringLiteral("2000"));
    // The dialog answers as cancelled. The setup was applied to the surface before that and is
    // still saved, so the stored 2000 comes back as 2000.
    catalogue_->pageSetupAnswer = false;
    core_.ShowPageSetupDlg();
    ASSERT_EQ(catalogue_->dialogs.size(), 1u);
    EXPECT_EQ(catalogue_->dialogs.front().kind, QStringLiteral("PageSetup"));
    EXPECT_EQ(stored(QStringLiteral("Printing\\12345"), QStringLiteral("MarginTop")), QStringLiteral("2000"));
    // No left margin was stored beforehand. The 1080 is the surface's default, which the save
    // turns into a stored value.
    EXPECT_EQ(stored(QStringLiteral("Printing\\12345"), QStringLiteral("MarginLeft")), QStringLiteral("1080"));
    EXPECT_EQ(storedPerUser(QStringLiteral("Printing"), QStringLiteral("DeviceName")), QStringLiteral("Office Laser"));
    EXPECT_TRUE(core_.vsPrinterCtlA().Pages().empty()) << "no preview showing: nothing drawn";
}

TEST_F(PageSetupOfAReport, ARefusedValueIsSaidAndTheLaterStepsStillApply)
{
    // Each row spoils one setting and names the one message it should cause. Orientation "7", for
    // example, leaves the orientation at 0 while the bottom margin still becomes 1000 and the bin
    // 4.
    const struct {
        const char *key;
        const char *value;
        const char *message;
    } cases[] = {
        {"MarginBottom", "-5", "Unable to set bottom margin."},
        {"MarginLeft", "999999", "Unable to set left margin."},
        {"MarginRight", "999999", "Unable to set right margin."},
        {"MarginTop", "999999", "Unable to set top margin."},
        {"Orientation", "7", "Unable to set orientation."},
        {"PaperSize", "-3", "Unable to set paper size."},
    };
    for (const auto &c : cases) {
        // A new core for each row gives a surface with its starting values, so nothing applied for
        // an earlier row can hide a step that was skipped.
        ReportCore fresh;
        fresh.setDoc(&editor_);
        store(QStringLiteral("MarginBottom"), QStringLiteral("1000"));
        store(QStringLiteral("MarginLeft"), QStringLiteral("900"));
        store(QStringLiteral("MarginRight"), QStringLiteral("800"));
        store(QStringLiteral("MarginTop"), QStringLiteral("700"));
        store(QStringLiteral("Orientation"), QStringLiteral("1"));
        store(QStringLiteral("PaperSize"), QString::number(int(QPageSize::A5)));
        store(QStringLiteral("PaperBin"), QStringLiteral("4"));
        // This has to come after the valid values, because it overwrites one of them; the other
        // six stay acceptable.
        store(QLatin1String(c.key), QLatin1String(c.value));

        SessionTest::Boxes boxes;
        PrintSurface &surface = fresh.vsPrinterCtlA();
        // Taken before the apply, since a refused bottom margin must leave the surface with the
        // value it had.
        const double before = surface.MarginBottom();
        fresh.ApplyPageSetup(surface);
        // Exactly one box proves two things: the bad value was reported, and none of the six good
        // ones was refused.
        ASSERT_EQ(boxes.shown.size(), 1u) << c.key << ": " << boxes.All().toStdString();
        EXPECT_EQ(SessionTest::Boxes::Flat(boxes.shown.front().text), QString::fromLatin1(c.message));
        // A refused value is an exclamation, whereas a missing printer is shown as mere
        // information.
        EXPECT_EQ(boxes.shown.front().Icon(), GlobalX::Msg::Exclamation);
        EXPECT_EQ(surface.PaperBin(), 4) << c.key << ": the last step ran";
        EXPECT_EQ(surface.MarginBottom(), QLatin1String(c.key) == QLatin1String("MarginBottom") ? before : 1000)
            << c.key;
        EXPECT_EQ(surface.Orientation(), QLatin1String(c.key) == QLatin1String("Orientation") ? 0 : 1) << c.key;
        fresh.setDoc(nullptr);
    }
}
