// The Print dialog and the Design Report window with their report designer, as a
// user works them over a fake catalogue and the template's print settings: OK
// only with a printer chosen in Print, the stored choices shown again (copies
// always 1), the section rows of the document and their group rules, what the
// Menuvo variant hides but still saves, and every way out but OK saving nothing.
#include "ReportCoreFixture.h"

#include "common/ProductVariant.h"
#include "analysis/graphs/widgets/CXGraph.h"
#include "analysis/graphs/widgets/GraphForm.h"
#include "reports/widgets/ReportDesigner.h"
#include "reports/widgets/ReportDesignerDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

using namespace ReportTest;

class ThePrintDialogs : public ReportCoreTest {
protected:
    void SetUp() override
    {
        ReportCoreTest::SetUp();
        // Style 2 is the diet record. The names of the second and third tabs become the captions
        // of the second and third section rows, so changing them here changes the expected lists
        // below.
        editor_.style = 2;
        editor_.tabNames = {QString(), QStringLiteral("Foods"), QStringLiteral("Method")};
        editor_.tabVisible = {true, true, true};
    }
    void TearDown() override
    {
        // The program name outlives a test, and the Menuvo test changes it. TearDown also runs
        // after a failed ASSERT, so the next test does not start as Menuvo.
        MainModule::SetProgramName(QStringLiteral("cibolux"));
        ReportCoreTest::TearDown();
    }

    // Gives the rows in list order as caption plus + or -, so captions, order and ticks are
    // compared in one go. Any state other than fully checked counts as -.
    QStringList Rows(const ReportDesigner &designer) const
    {
        QStringList out;
        for (int i = 0; i < designer.Sections()->count(); ++i) {
            const QListWidgetItem *item = designer.Sections()->item(i);
            out << item->text() + (item->checkState() == Qt::Checked ? QStringLiteral("+") : QStringLiteral("-"));
        }
        return out;
    }
    // The user ticks or unticks a row with Space on it.
    void Toggle(ReportDesigner &designer, const QString &caption)
    {
        // The match is exact, so a sub-row must be named with its leading dash, as in "- RDI".
        const QList<QListWidgetItem *> found = designer.Sections()->findItems(caption, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << caption.toStdString();
        // Space acts on the current row, so the row has to be made current before the key is sent.
        designer.Sections()->setCurrentItem(found.front());
        QTest::keyClick(designer.Sections(), Qt::Key_Space);
    }
    QString Section(const char *key) { return stored(QStringLiteral("Printing\\12345\\Sections"), QLatin1String(key)); }
    QString Setting(const char *key) { return stored(QStringLiteral("Printing\\12345"), QLatin1String(key)); }
    QString Device() { return storedPerUser(QStringLiteral("Printing"), QStringLiteral("DeviceName")); }
    // Writes the same key that Device reads back, as if an earlier OK had saved this printer.
    void StoreDevice(const QString &name)
    {
        Win32API::WriteSetting(QStringLiteral("Printing"), QStringLiteral("DeviceName"), Variant(name));
    }
};

TEST_F(ThePrintDialogs, WithoutAPrinterOrWithAGoneOnePrintWaitsForOneToBePicked)
{
    for (const QString &name : catalogue_->PrinterNames())
        catalogue_->Remove(name);
    {
        PrintDlg dialog;
        dialog.SetDoc(editor_);
        EXPECT_EQ(dialog.Designer()->PrinterName()->count(), 0);
        // With an empty list there is nothing to select, and Print's OK depends on a selection.
        EXPECT_FALSE(dialog.Designer()->IsPrinterSelected());
        EXPECT_FALSE(dialog.OKCmd()->isEnabled());
    }
    {
        ReportDesignWindow window;
        window.SetDoc(editor_);
        EXPECT_TRUE(window.OKCmd()->isEnabled()) << "the Design Report window needs no printer";
        window.open();
        QTest::mouseClick(window.OKCmd(), Qt::LeftButton);
        EXPECT_FALSE(window.Cancelled());
        EXPECT_EQ(Device(), QString()) << "no printer shown: saved empty";
    }

    catalogue_->Add(QStringLiteral("Office Laser"));
    catalogue_->Add(QStringLiteral("PDF"));
    // The stored name is not among the two listed. The dialog then selects nothing instead of
    // falling back to another printer, which could send a report to the wrong place.
    StoreDevice(QStringLiteral("Gone Printer"));
    PrintDlg dialog;
    dialog.SetDoc(editor_);
    EXPECT_EQ(dialog.Designer()->PrinterName()->count(), 2);
    EXPECT_EQ(dialog.Designer()->PrinterName()->currentIndex(), -1);
    EXPECT_FALSE(dialog.OKCmd()->isEnabled());
    // From no selection, Down moves to the first entry, and that change alone enables OK.
    QTest::keyClick(dialog.Designer()->PrinterName(), Qt::Key_Down);
    EXPECT_EQ(dialog.Designer()->PrinterName()->currentText(), QStringLiteral("Office Laser"));
    EXPECT_TRUE(dialog.OKCmd()->isEnabled()) << "a printer picked";

    StoreDevice(QStringLiteral("PDF"));
    PrintDlg stored;
    stored.SetDoc(editor_);
    EXPECT_EQ(stored.Designer()->PrinterName()->currentText(), QStringLiteral("PDF"));
    EXPECT_TRUE(stored.OKCmd()->isEnabled());
    EXPECT_EQ(stored.windowTitle(), QStringLiteral("Print"));
}

TEST_F(ThePrintDialogs, TheStoredChoicesOpenAgainButTheCopiesStartAtOne)
{
    // The 5 is there to be ignored: the dialog must open with 1 copy whatever was used last time.
    store(QStringLiteral("Copies"), QStringLiteral("5"));
    // Graphs and tables are both stored as off, a pair the dialog does not show; it opens with
    // tables on.
    store(QStringLiteral("NRVGraphs"), QStringLiteral("False"));
    store(QStringLiteral("NRVTables"), QStringLiteral("False"));
    store(QStringLiteral("Collate"), QStringLiteral("True"));
    // Each case pairs a stored value with the button expected to be on. Only "1" picks button 1;
    // "2", "-1" and "0" all end at button 0.
    const struct {
        const char *nutrients;
        int chosen;
    } cases[] = {{"2", 0}, {"-1", 0}, {"0", 0}, {"1", 1}};
    for (const auto &c : cases) {
        store(QStringLiteral("Nutrients"), QLatin1String(c.nutrients));
        PrintDlg dialog;
        dialog.SetDoc(editor_);
        ReportDesigner &d = *dialog.Designer();
        EXPECT_TRUE(d.Nuts(c.chosen)->isChecked()) << c.nutrients;
        // The NRVs/Goals box goes with button 0 and is greyed under button 1.
        EXPECT_EQ(d.IncludeRDIsGoalsCB()->isEnabled(), c.chosen == 0) << c.nutrients;
        EXPECT_EQ(d.Copies()->text(), QStringLiteral("1"));
        EXPECT_FALSE(d.NRVGraphsCB()->isChecked());
        EXPECT_TRUE(d.NRVTablesCB()->isChecked()) << "graphs off: tables on";
        EXPECT_TRUE(d.Collate()->isChecked());
        EXPECT_FALSE(d.AllSections()->isChecked()) << "off after set-up though every row is on";
        EXPECT_EQ(d.Sections()->currentRow(), -1);
        EXPECT_EQ(d.IsCompactLayoutForFoods()->text(), QStringLiteral("Compact layout for Foods"));
    }

    // Choosing the profile's nutrients enables "Also include NRVs/Goals"; all of
    // them disables it and keeps its tick.
    PrintDlg dialog;
    // The loop left Nutrients stored as "1", so this dialog opens on button 1 and the first click
    // below is a real change.
    dialog.SetDoc(editor_);
    ReportDesigner &d = *dialog.Designer();
    // The click lands 5 pixels from the left edge, on the button's indicator. The centre of a wide
    // button can lie beyond its text, where Qt ignores the click.
    QTest::mouseClick(d.Nuts(0), Qt::LeftButton, {}, QPoint(5, d.Nuts(0)->height() / 2));
    EXPECT_TRUE(d.IncludeRDIsGoalsCB()->isEnabled());
    QTest::mouseClick(d.Nuts(1), Qt::LeftButton, {}, QPoint(5, d.Nuts(1)->height() / 2));
    EXPECT_FALSE(d.IncludeRDIsGoalsCB()->isEnabled());
    EXPECT_TRUE(d.IncludeRDIsGoalsCB()->isChecked());

    // Graphs and tables: at least one stays on, and it is Tables that gives way.
    QTest::mouseClick(d.NRVGraphsCB(), Qt::LeftButton, {}, QPoint(5, d.NRVGraphsCB()->height() / 2));
    // Tables was already on, so both are on now and either may be turned off.
    EXPECT_TRUE(d.NRVGraphsCB()->isChecked());
    QTest::mouseClick(d.NRVTablesCB(), Qt::LeftButton, {}, QPoint(5, d.NRVTablesCB()->height() / 2));
    EXPECT_FALSE(d.NRVTablesCB()->isChecked());
    // Tables is off at this point, so turning Graphs off would leave neither; Tables comes back on
    // by itself.
    QTest::mouseClick(d.NRVGraphsCB(), Qt::LeftButton, {}, QPoint(5, d.NRVGraphsCB()->height() / 2));
    EXPECT_FALSE(d.NRVGraphsCB()->isChecked());
    EXPECT_TRUE(d.NRVTablesCB()->isChecked());
}

TEST_F(ThePrintDialogs, BlankOrZeroCopiesAreSavedAsOneAndTypedLettersNeverGetIn)
{
    // Pairs of pasted text and saved text. The test is on the trimmed text and not on its number:
    // " 0 " is saved as 1, while "00" is kept as it is.
    const struct {
        const char *pasted;
        const char *saved;
    } cases[] = {{"", "1"}, {"0", "1"}, {" 0 ", "1"}, {"00", "00"}, {"12", "12"}, {"two", "two"}};
    for (const auto &c : cases) {
        PrintDlg dialog;
        dialog.SetDoc(editor_);
        QLineEdit *copies = dialog.Designer()->Copies();
        // Letters, dash, dot and space are all refused by the field, so the 1 it opened with is
        // still there.
        QTest::keyClicks(copies, QStringLiteral("ab-. "));
        EXPECT_EQ(copies->text(), QStringLiteral("1")) << "typed letters are dropped";
        copies->selectAll();
        // The blank case uses Backspace on the selection, because pasting an empty text might
        // leave the old number in place.
        if (QLatin1String(c.pasted).isEmpty()) {
            QTest::keyClick(copies, Qt::Key_Backspace);
        } else {
            QApplication::clipboard()->setText(QLatin1String(c.pasted));
            QTest::keyClick(copies, Qt::Key_V, Qt::ControlModifier);
        }
        dialog.open();
        QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton);
        EXPECT_FALSE(dialog.Cancelled());
        EXPECT_EQ(Setting("Copies"), QLatin1String(c.saved)) << c.pasted;
        // The field is corrected along with the setting, so the dialog and the store agree after
        // OK.
        EXPECT_EQ(copies->text(), QLatin1String(c.saved)) << c.pasted;
    }
}

TEST_F(ThePrintDialogs, ASubRowTurnsItsGroupAndAllSectionsOffAndAGroupRowTurnsItsSubRows)
{
    PrintDlg dialog;
    dialog.SetDoc(editor_);
    ReportDesigner &d = *dialog.Designer();
    // The order matters, since rows are picked by position below: 2 is Method, 4 the NRVs group, 6
    // its RDI and 7 its AI.
    const QStringList allOn{"Description+", "Foods+", "Method+", "Analysis Summary+", "NRVs+", "- EAR+", "- RDI+",
                            "- AI+", "- UL+", "- SDTs+", "Ratios+", "Goals+", "Food List (Percentages)+",
                            "Contributions by Day/Meal+", "Contributions by Food+"};
    EXPECT_EQ(Rows(d), allOn) << Rows(d).join(',').toStdString();

    // The box starts off even with all rows on. It is ticked here so that the next step can be
    // seen to turn it off.
    d.AllSections()->click();
    EXPECT_TRUE(d.AllSections()->isChecked());
    Toggle(d, QStringLiteral("- RDI"));
    // One sub-row going off changes two rows, itself and its group; the other four sub-rows keep
    // their ticks.
    QStringList expected = allOn;
    expected[4] = QStringLiteral("NRVs-");
    expected[6] = QStringLiteral("- RDI-");
    EXPECT_EQ(Rows(d), expected) << Rows(d).join(',').toStdString();
    EXPECT_FALSE(d.AllSections()->isChecked());

    Toggle(d, QStringLiteral("NRVs"));
    EXPECT_EQ(Rows(d), allOn) << "the group row gives its state to its five sub-rows";

    // The box is off here, because turning the group row back on did not tick it again. The first
    // click therefore ticks all rows and the second clears them.
    d.AllSections()->click();
    d.AllSections()->click();
    for (const QString &row : Rows(d))
        EXPECT_TRUE(row.endsWith(QLatin1Char('-'))) << row.toStdString();
    EXPECT_EQ(d.Sections()->currentRow(), -1);

    Toggle(d, QStringLiteral("Method"));
    // Ticking one sub-row does not tick its group, so NRVs is saved as False while AI is saved as
    // True.
    Toggle(d, QStringLiteral("- AI"));
    QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton);
    EXPECT_EQ(Section("Method"), QStringLiteral("True"));
    // A sub-row is saved without its leading dash: "- AI" is stored as AI.
    EXPECT_EQ(Section("AI"), QStringLiteral("True"));
    EXPECT_EQ(Section("NRVs"), QStringLiteral("False"));
    EXPECT_EQ(Section("RDI"), QStringLiteral("False"));
    EXPECT_EQ(Section("Contributions by Food"), QStringLiteral("False"));
    EXPECT_EQ(Setting("Analyses"), QStringLiteral("True"));

    // A new dialog reads the saved ticks back, with on and off rows mixed, so a default of all on
    // would fail here.
    PrintDlg again;
    again.SetDoc(editor_);
    EXPECT_EQ(Rows(*again.Designer())[2], QStringLiteral("Method+"));
    EXPECT_EQ(Rows(*again.Designer())[7], QStringLiteral("- AI+"));
    EXPECT_EQ(Rows(*again.Designer())[0], QStringLiteral("Description-"));
}

// A report of no section would print its heading alone: Print's OK says so,
// saves nothing and leaves the dialog up for a choice.
TEST_F(ThePrintDialogs, PrintWithNoSectionChosenSaysSoSavesNothingAndWaitsForAChoice)
{
    PrintDlg dialog;
    dialog.SetDoc(editor_);
    ReportDesigner &d = *dialog.Designer();
    dialog.open();
    // The box opens unticked, so two clicks are needed: one to tick everything, one to clear it.
    d.AllSections()->click();
    d.AllSections()->click();
    ASSERT_FALSE(d.IsSectionChosen());
    // Empties the record so that the single box counted below is the one raised by OK.
    boxes_.shown.clear();
    QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(SessionTest::Boxes::Flat(boxes_.shown.front().text), QStringLiteral("Choose at least one section to print."));
    EXPECT_EQ(boxes_.shown.front().Icon(), GlobalX::Msg::Exclamation);
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays for a choice";
    // Cancelled stays true until an OK goes through, so a refused OK does not count as a confirmed
    // print.
    EXPECT_TRUE(dialog.Cancelled());
    EXPECT_EQ(Section("Description"), QStringLiteral("<none>")) << "nothing saved";
    EXPECT_EQ(Device(), QStringLiteral("<none>"));

    // One row ticked, OK prints it.
    boxes_.shown.clear();
    Toggle(d, QStringLiteral("Analysis Summary"));
    QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton);
    EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.Cancelled());
    EXPECT_EQ(Section("Analysis Summary"), QStringLiteral("True"));
    EXPECT_EQ(Section("Description"), QStringLiteral("False"));

    // The Design Report window prints nothing: its OK keeps any choice.
    ReportDesignWindow design;
    design.SetDoc(editor_);
    design.open();
    // Clears all rows again. Analysis Summary was saved as True just before, so reading False
    // afterwards proves that this window saved an empty choice.
    design.Designer()->AllSections()->click();
    design.Designer()->AllSections()->click();
    QTest::mouseClick(design.OKCmd(), Qt::LeftButton);
    EXPECT_FALSE(design.Cancelled());
    EXPECT_EQ(Section("Analysis Summary"), QStringLiteral("False"));
}

TEST_F(ThePrintDialogs, ARecipeAQPKDatabaseAndMenuvoEachShowTheirOwnRowsAndControls)
{
    // Style 1 is the recipe; its second tab is renamed to match, as that name is also the row's
    // caption.
    editor_.style = 1;
    editor_.tabNames[1] = QStringLiteral("Ingredients");
    {
        PrintDlg dialog;
        dialog.SetDoc(editor_);
        const ReportDesigner &d = *dialog.Designer();
        EXPECT_EQ(Rows(d), (QStringList{"Description+", "Ingredients+", "Method+", "Analysis Summary+",
                                        "Nutrient Information Panel+", "Ingredient Statement+",
                                        "Ingredient List (Percentages)+", "Allergens+", "Contributions by Food+"}));
        // The dialog has not been shown, so isVisible would be false for all its controls.
        // isHidden is true only for those hidden on purpose.
        EXPECT_TRUE(d.NRVFrame()->isHidden());
        EXPECT_TRUE(d.GraphDesignCmd()->isHidden());
        EXPECT_FALSE(d.CopiesFrame()->isHidden());
        EXPECT_FALSE(d.IsCompactLayoutForFoods()->isHidden());
    }

    editor_.style = 2;
    // The database edition takes the NRVs row away but leaves the NRV frame and the graph button,
    // so rows and controls are decided separately.
    session_.setDatabaseApplicationEdition(2);
    {
        PrintDlg dialog;
        dialog.SetDoc(editor_);
        const ReportDesigner &d = *dialog.Designer();
        EXPECT_FALSE(Rows(d).contains(QStringLiteral("NRVs+")));
        EXPECT_FALSE(d.NRVFrame()->isHidden());
        EXPECT_FALSE(d.GraphDesignCmd()->isHidden());
        EXPECT_TRUE(d.GraphDesignCmd()->isEnabled()) << "the graphs are built";
    }
    // The edition is changed again before the Menuvo part, so that what is missing there comes
    // from the program name and not from edition 2.
    session_.setDatabaseApplicationEdition(4);

    // The name must be set before the dialog is made, since the variant decides which controls it
    // hides.
    MainModule::SetProgramName(QStringLiteral("menuvo"));
    PrintDlg dialog;
    dialog.SetDoc(editor_);
    ReportDesigner &d = *dialog.Designer();
    EXPECT_TRUE(d.CopiesFrame()->isHidden());
    EXPECT_TRUE(d.GraphDesignCmd()->isHidden());
    EXPECT_TRUE(d.IsCompactLayoutForFoods()->isHidden());
    EXPECT_TRUE(d.Nutrients()->isHidden());
    EXPECT_FALSE(Rows(d).contains(QStringLiteral("Food List (Percentages)+")));
    // Hidden controls still hold their values, and OK writes them like the visible ones, so the
    // settings are complete under either variant.
    QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton);
    EXPECT_EQ(Setting("Copies"), QStringLiteral("1")) << "saved though hidden";
    EXPECT_EQ(Setting("Collate"), QStringLiteral("False"));
    EXPECT_EQ(Setting("Nutrients"), QStringLiteral("1"));
    EXPECT_EQ(Setting("CompactLayoutForFoods"), QStringLiteral("False"));
}

TEST_F(ThePrintDialogs, CancelEscapeAndTheCloseBoxSaveNothing)
{
    // The ways out share one signature, taking the dialog and its Cancel button, so the loop can
    // run each of them on both dialogs.
    const std::function<void(QDialog &, QPushButton *)> ways[] = {
        [](QDialog &, QPushButton *cancel) { QTest::mouseClick(cancel, Qt::LeftButton); },
        [](QDialog &d, QPushButton *) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](QDialog &d, QPushButton *) { d.close(); },
    };
    for (const auto &way : ways) {
        PrintDlg print;
        print.SetDoc(editor_);
        print.open();
        // Changes a choice first, so that a wrongful save would leave a mark in the settings.
        print.Designer()->Collate()->click();
        way(print, print.CancelCmd());
        EXPECT_FALSE(print.isVisible());
        EXPECT_TRUE(print.Cancelled());

        ReportDesignWindow design;
        design.SetDoc(editor_);
        design.open();
        design.Designer()->ForceLandscape()->click();
        way(design, design.CancelCmd());
        EXPECT_FALSE(design.isVisible());
        EXPECT_TRUE(design.Cancelled());
    }
    EXPECT_EQ(Setting("Collate"), QStringLiteral("<none>"));
    EXPECT_EQ(Setting("ForceLandscape"), QStringLiteral("<none>"));
    EXPECT_EQ(Device(), QStringLiteral("<none>"));
}

TEST_F(ThePrintDialogs, DesignReportSavesEveryChoiceAndItsWindowShowsTheWholeDesigner)
{
    ReportDesignWindow window;
    window.SetDoc(editor_);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Design Report"));
    ReportDesigner &d = *window.Designer();
    const QRect inside(QPoint(0, 0), window.size());
    // Each control's position is mapped up through its parents to the window's own coordinates. A
    // window smaller than the designer would cut a control off and fail here.
    for (QWidget *control : {static_cast<QWidget *>(d.CopiesFrame()), static_cast<QWidget *>(d.AllSections()),
                             static_cast<QWidget *>(d.ForceLandscape()), static_cast<QWidget *>(window.OKCmd())})
        EXPECT_TRUE(inside.contains(QRect(control->mapTo(&window, QPoint(0, 0)), control->size())))
            << control->objectName().toStdString();

    d.Collate()->click();
    d.IsCompactLayoutForFoods()->click();
    d.ForceLandscape()->click();
    // Selecting first makes the 4 replace the opening 1.
    d.Copies()->selectAll();
    QTest::keyClicks(d.Copies(), QStringLiteral("4"));
    window.open();
    QTest::mouseClick(window.OKCmd(), Qt::LeftButton);
    EXPECT_FALSE(window.Cancelled());
    EXPECT_EQ(Device(), QStringLiteral("Office Laser")) << "the system's default, shown and saved";
    EXPECT_EQ(Setting("Copies"), QStringLiteral("4"));
    EXPECT_EQ(Setting("Collate"), QStringLiteral("True"));
    EXPECT_EQ(Setting("CompactLayoutForFoods"), QStringLiteral("True"));
    // The click saved False, so this box opens ticked, while Collate and the compact layout open
    // unticked and end as True.
    EXPECT_EQ(Setting("ForceLandscape"), QStringLiteral("False"));
    // These choices were not touched; OK saves what the designer shows, not just what the user
    // changed.
    EXPECT_EQ(Setting("Nutrients"), QStringLiteral("1"));
    EXPECT_EQ(Setting("IncludeRDIsGoals"), QStringLiteral("True"));
    EXPECT_EQ(Setting("NRVGraphs"), QStringLiteral("True"));
    EXPECT_EQ(Setting("NRVTables"), QStringLiteral("True"));
    EXPECT_EQ(Section("Description"), QStringLiteral("True"));
}

TEST_F(ThePrintDialogs, DesignGraphsOpensTheGraphsWindowModallyForThePrintedGraphs)
{
    PrintDlg dialog;
    dialog.SetDoc(editor_);
    QPushButton *design = dialog.Designer()->GraphDesignCmd();
    ASSERT_TRUE(design->isEnabled());
    // What the open window shows is looked at from inside its modal loop, and
    // the user then closes it.
    struct Seen {
        int windows = 0;
        QWidget *owner = nullptr;
        bool modal = false;
        bool visible = false;
        QString regName;
        int tabs = 0;
    } seen;
    // The timer has to be set before the click, because the click does not return while the graphs
    // window is open. It fires inside that window's event loop, the one place where the window can
    // be looked at and closed.
    QTimer::singleShot(0, [&seen] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<GraphForm *>(widget);
            // The application's top-level widgets include other windows and hidden ones, so only a
            // visible graphs window is counted.
            if (!window || !window->isVisible())
                continue;
            ++seen.windows;
            // Everything is copied out to seen here, as the window no longer exists when the
            // checks run.
            seen.owner = window->parentWidget();
            seen.modal = window->windowModality() == Qt::ApplicationModal;
            seen.visible = window->isVisible();
            seen.regName = window->Graph()->RegName();
            seen.tabs = window->TabStrip()->count();
            // Ends the modal loop; without this the click below would not return and the test
            // would hang.
            window->close();
        }
    });
    QTest::mouseClick(design, Qt::LeftButton);
    EXPECT_EQ(seen.windows, 1) << "the click returns once the window has closed";
    EXPECT_EQ(seen.owner, dialog.Designer());
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(seen.visible);
    EXPECT_EQ(seen.regName, QStringLiteral("PRINT"));
    EXPECT_EQ(seen.tabs, 10) << "a diet record's ten graph kinds";
    // A window that was merely hidden would still be in this list, so the check shows that it was
    // destroyed.
    for (QWidget *widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<GraphForm *>(widget)) << "the window is gone once closed";
}

TEST_F(ThePrintDialogs, PropertiesOpensThePrintersDialogAndKeepsTheListedDevice)
{
    // Added before SetDoc so that the designer's list includes it.
    catalogue_->Add(QStringLiteral("Label Writer"));
    PrintDlg dialog;
    dialog.SetDoc(editor_);
    ReportDesigner &d = *dialog.Designer();
    // Picks a printer other than the default, Office Laser, so the name passed to the dialog must
    // come from the list.
    d.PrinterName()->setCurrentIndex(d.PrinterName()->findText(QStringLiteral("Label Writer")));
    QTest::mouseClick(d.PrinterPropertiesCmd(), Qt::LeftButton);
    ASSERT_EQ(catalogue_->dialogs.size(), 1u);
    EXPECT_EQ(catalogue_->dialogs.front().kind, QStringLiteral("Printer"));
    EXPECT_EQ(catalogue_->dialogs.front().printer, QStringLiteral("Label Writer"));
    // Coming back from the properties must not reset the list to the default or the stored
    // printer.
    EXPECT_EQ(d.PrinterName()->currentText(), QStringLiteral("Label Writer"));
}

TEST_F(ThePrintDialogs, TheSectionListHasACurrentRowOnlyWhileItHasTheFocus)
{
    PrintDlg dialog;
    dialog.SetDoc(editor_);
    dialog.show();
    // Focus changes reach the controls only in an active window, so the test waits for activation
    // before it moves the focus.
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ReportDesigner &d = *dialog.Designer();
    EXPECT_EQ(d.Sections()->currentRow(), -1);
    // Taking the focus makes the first row current, which gives Space a row to act on; losing it
    // clears the current row again.
    d.Sections()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(d.Sections()->currentRow(), 0);
    d.Copies()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(d.Sections()->currentRow(), -1);
}

TEST_F(ThePrintDialogs, DisablingTheDialogDisablesTheDesignerAndEveryControlOnIt)
{
    PrintDlg dialog;
    dialog.SetDoc(editor_);
    dialog.DisableUI();
    EXPECT_FALSE(dialog.isEnabled());
    ReportDesigner &d = *dialog.Designer();
    // isEnabledTo leaves the dialog's own state out of account. A plain isEnabled would be false
    // for every child of a disabled dialog, so this shows that the controls, or a parent inside
    // the dialog, were disabled themselves.
    for (QWidget *control : std::initializer_list<QWidget *>{d.PrinterName(), d.Sections(), d.AllSections(), d.Copies(),
                                                             d.Collate(), dialog.OKCmd(), dialog.CancelCmd()})
        EXPECT_FALSE(control->isEnabledTo(&dialog)) << control->objectName().toStdString();
}
