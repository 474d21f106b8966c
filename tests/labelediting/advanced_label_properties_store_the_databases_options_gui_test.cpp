// The advanced label properties dialog driven as a user drives it, on a label
// database built by code: it opens on "Name" with OK and Apply off, Cancel
// keeps the row, OK and Apply store every option through the label engine,
// the font comes from a scripted chooser, the printer from the settings.
#include "LabelListsFixture.h"

#include "common/ProductVariant.h"
#include "common/SettingsStore.h"
#include "dbadmin/lists/widgets/CaseCombo.h"
#include "labelediting/widgets/EditLabelDBPropertiesDlg.h"
#include "labelediting/widgets/LabelFontChooser.h"
#include "session/DatabaseDialogs.h"
#include "tests/reports/ReportFakes.h"
#include "ui/controls/ListBoxEx.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <deque>
#include <map>
#include <optional>

namespace {

using namespace LabelListsTest;

// Tests the dialog by opening it modally and running each case's user steps from inside its event
// loop. The fakes stand in for what the dialog reaches outside itself: the editor counts
// refreshes, the font chooser plays back answers, and the database dialogs record requests. Open
// keeps the closed dialog in dlg, so its result can still be read, while Spec and Row read the
// stored label row afresh. A case therefore sets values through Spec, acts in Open, and checks
// through a new Spec what was really stored.
class FakeEditor : public LabelOptionsEditor {
public:
    FakeEditor(std::shared_ptr<DocumentClass> doc, DBClass *session) : doc_(std::move(doc)), session_(session) {}
    std::shared_ptr<DocumentClass> Document() const override { return doc_; }
    DBClass *Session() const override { return session_; }
    void RefreshEditor() override { ++refreshes; }
    int refreshes = 0;

private:
    std::shared_ptr<DocumentClass> doc_;
    DBClass *session_;
};

// The user's answers to the font chooser, one an opening: a font, or Cancel.
class ScriptedFontChooser : public LabelFontChooser {
public:
    // The font goes in as the dialog's current one and comes out as the user's choice, so it is
    // recorded before it is overwritten. With answers of Times and then nullopt, the first call
    // returns true with Times and the second returns false with the font untouched; further calls
    // also count as Cancel.
    bool ChooseFont(QWidget *, QFont &font) override
    {
        offered.push_back(font);
        if (answers.empty() || !answers.front()) {
            // An empty queue also means Cancel, and pop_front on an empty deque is undefined, so
            // only a scripted Cancel is taken off.
            if (!answers.empty())
                answers.pop_front();
            return false;
        }
        font = *answers.front();
        answers.pop_front();
        return true;
    }
    std::deque<std::optional<QFont>> answers;
    std::vector<QFont> offered;
};

// What the database properties dialog was asked to show.
class RecordingDatabaseDialogs : public DatabaseDialogs {
public:
    // Shows nothing and reports the dialog as not cancelled, so the caller goes on as after a
    // normal close.
    void ShowPropertiesDialog(DatabaseControl *, QObject *, int32_t tab, const QString &group,
                              bool &cancelled) override
    {
        shown.push_back({tab, group});
        cancelled = false;
    }
    std::vector<std::pair<int32_t, QString>> shown;
};

class AdvancedLabelProperties : public LabelListsFixture {
protected:
    AdvancedLabelProperties()
    {
        editor = std::make_shared<FakeEditor>(recipe.Doc(), db.Session().get());
        SetLabelFontChooser(fonts);
        SetDatabaseDialogs(dialogs);
        SetPrinterCatalogue(printers);
        // The current printer is static and outlives a dialog, so each case starts from the same
        // name.
        EditLabelDBPropertiesDlg::SetCurrentPrinterName(QStringLiteral("PDF"));
        // The row the engine adds, with the options the cases read.
        LabelSpec spec;
        spec.setDoc(recipe.Doc());
    }
    // These settings outlive the fixture, so they are put back here for every case, even after a
    // failed one. The executable name is reset too, though only the Menuvo case overrides it.
    ~AdvancedLabelProperties() override
    {
        SetLabelFontChooser(nullptr);
        SetDatabaseDialogs(nullptr);
        SetPrinterCatalogue(nullptr);
        MainModule::SetExeNameOverride(QString());
    }

    // Opens the dialog modally; user runs while it is up and must end it.
    void Open(const std::function<void(EditLabelDBPropertiesDlg &)> &user)
    {
        // The dialog is a member rather than a local, so IsCancelled can be asked after it closes;
        // the next Open replaces it.
        dlg = std::make_unique<EditLabelDBPropertiesDlg>();
        EditLabelDBPropertiesDlg *d = dlg.get();
        // Queued before Edit, because Edit blocks until the dialog ends; the zero timer fires once
        // the modal event loop runs.
        QTimer::singleShot(0, d, [d, user] {
            user(*d);
            // Ends a dialog the user steps left open, as in the omega box case; otherwise Edit
            // would never return.
            if (d->isVisible())
                d->reject();
        });
        dlg->Edit(false, editor);
    }

    template <class T>
    static T *Find(EditLabelDBPropertiesDlg &d, const char *name)
    {
        // The lookup goes by object name and type together, so a renamed control or one of another
        // class fails here with its name in the message.
        T *w = d.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void Click(EditLabelDBPropertiesDlg &d, const char *name)
    {
        QTest::mouseClick(Find<QAbstractButton>(d, name), Qt::LeftButton);
    }
    // Not the opposite of Unchanged: with only one of the two buttons on, both return false, so a
    // case that expects either one also checks that OK and Apply switch together.
    static bool Changed(EditLabelDBPropertiesDlg &d)
    {
        return Find<QPushButton>(d, "OKButton")->isEnabled() && Find<QPushButton>(d, "ApplyCmd")->isEnabled();
    }
    static bool Unchanged(EditLabelDBPropertiesDlg &d)
    {
        return !Find<QPushButton>(d, "OKButton")->isEnabled() && !Find<QPushButton>(d, "ApplyCmd")->isEnabled();
    }
    // A click on the box itself, where its indicator is drawn.
    static void ClickBox(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
    // Positions count from 0: 0 is Name, 8 is User Name & Date and 9 is Other Options. The
    // sections share the one SectionCB box, so select a section before clicking it.
    static void Select(EditLabelDBPropertiesDlg &d, int position) { Find<ListBoxEx>(d, "Sections")->SetListIndex(position); }

    // Every column the dialog edits, as text.
    std::map<QString, QString> Row() const
    {
        std::map<QString, QString> row;
        for (const LabelOptionInfo &info : LabelOptionTable()) {
            // The default tells a missing row from a column that is stored but empty.
            const QStringList v = db.Column(QStringLiteral("SELECT %1 FROM LabelProperties").arg(info.Column), info.Column);
            row[info.Column] = v.value(0, QStringLiteral("<none>"));
        }
        return row;
    }
    LabelSpec &Spec()
    {
        // A new spec on each call makes the engine read the row again instead of answering from an
        // older object. It also destroys the one before, so a reference kept from Spec() must not
        // be used after the next call.
        spec_ = std::make_unique<LabelSpec>();
        spec_->setDoc(recipe.Doc());
        return *spec_;
    }

    std::shared_ptr<FakeEditor> editor;
    std::shared_ptr<ScriptedFontChooser> fonts = std::make_shared<ScriptedFontChooser>();
    std::shared_ptr<RecordingDatabaseDialogs> dialogs = std::make_shared<RecordingDatabaseDialogs>();
    std::shared_ptr<ReportTest::FakePrinterCatalogue> printers =
        std::make_shared<ReportTest::FakePrinterCatalogue>(QStringList{"Office", "Basement", "PDF"});
    std::unique_ptr<EditLabelDBPropertiesDlg> dlg;

private:
    std::unique_ptr<LabelSpec> spec_;
};

TEST_F(AdvancedLabelProperties, OpensOnNameWithOKAndApplyOffAndCancelKeepsTheRow)
{
    // Stored as off so that the unchecked box below shows the dialog read the row.
    Spec().setShowTitle(false);
    const auto before = Row();
    Open([&](EditLabelDBPropertiesDlg &d) {
        EXPECT_EQ(Find<ListBoxEx>(d, "Sections")->ListIndex(), 0);
        EXPECT_EQ(Find<QLabel>(d, "Label12")->text(), QStringLiteral("Name"));
        EXPECT_EQ(Find<QCheckBox>(d, "SectionCB")->text(), QStringLiteral("Show Name"));
        EXPECT_FALSE(Find<QCheckBox>(d, "SectionCB")->isChecked());
        int visiblePanes = 0;
        // The section panes share one object name and differ by their Index property, so they are
        // counted, and the single visible one must have index 0.
        for (QWidget *pane : d.findChildren<QWidget *>(QStringLiteral("Frames")))
            if (pane->isVisible()) {
                ++visiblePanes;
                EXPECT_EQ(pane->property("Index").toInt(), 0);
            }
        EXPECT_EQ(visiblePanes, 1);
        EXPECT_TRUE(Unchanged(d));
        // A real change is made before Cancel; without it, an unchanged row would prove little.
        ClickBox(Find<QCheckBox>(d, "SectionCB"));
        EXPECT_TRUE(Changed(d));
        Click(d, "CancelButton");
    });
    EXPECT_TRUE(dlg->IsCancelled());
    EXPECT_EQ(Row(), before);
    EXPECT_EQ(editor->refreshes, 0);
}

TEST_F(AdvancedLabelProperties, OKStoresTheChangedOptionsAndMillimolesOff)
{
    // Millimoles start on because OK is expected to switch them off, although the user steps touch
    // no control for them.
    Spec().setIsShowMMOLS(true);
    Spec().setIsShowCalories(false);
    Open([&](EditLabelDBPropertiesDlg &d) {
        Select(d, 2);
        ClickBox(Find<QCheckBox>(d, "ShowCaloriesCB"));
        Find<CaseCombo>(d, "NIPCaps")->SetCaps(1);
        Select(d, 3);
        QTest::keyClicks(Find<QLineEdit>(d, "ContaminantsStatement"), QStringLiteral("Traces of"));
        Click(d, "OKButton");
    });
    EXPECT_FALSE(dlg->IsCancelled());
    LabelSpec &spec = Spec();
    EXPECT_TRUE(spec.IsShowCalories());
    EXPECT_EQ(spec.NutrientCase(), 1);
    EXPECT_EQ(spec.ContaminantsStatementPhrase(), QStringLiteral("Traces of"));
    EXPECT_FALSE(spec.IsShowMMOLS());
}

TEST_F(AdvancedLabelProperties, ApplyStoresAtOnceAndACancelAfterItKeepsWhatWasApplied)
{
    Open([&](EditLabelDBPropertiesDlg &d) {
        Select(d, 6);
        // The box starts on, so the click switches storage instructions off; the same click in
        // section 7 is the change that Cancel must drop.
        ClickBox(Find<QCheckBox>(d, "SectionCB"));
        Click(d, "ApplyCmd");
        EXPECT_TRUE(Unchanged(d));
        // Read while the dialog is still open, which shows that Apply stores without waiting for
        // the close.
        EXPECT_FALSE(Spec().ShowStorageInstructions());
        EXPECT_EQ(editor->refreshes, 1);
        Select(d, 7);
        ClickBox(Find<QCheckBox>(d, "SectionCB"));
        Click(d, "CancelButton");
    });
    EXPECT_FALSE(Spec().ShowStorageInstructions());
    EXPECT_TRUE(Spec().ShowLabelFootnotes());
}

TEST_F(AdvancedLabelProperties, ApplyThenOKStoresEveryOptionAgainAfterTheDialogCloses)
{
    Open([&](EditLabelDBPropertiesDlg &d) {
        Select(d, 0);
        Find<CaseCombo>(d, "NameCaps")->SetCaps(1);
        Click(d, "ApplyCmd");
        // Written behind the dialog's back: only a second save puts it right.
        Spec().setIsShowMMOLS(true);
        Spec().setIsAppendCCToIS(false);
        // Apply has switched OK off, and a click on a disabled button does nothing, so another
        // change is needed to make OK work again.
        Find<CaseCombo>(d, "NameCaps")->SetCaps(0);
        Click(d, "OKButton");
        // Still true right after the click: OK only ends the dialog, and the save follows before
        // Edit returns. That is why the same option is expected to be false below.
        EXPECT_TRUE(Spec().IsShowMMOLS());
    });
    EXPECT_FALSE(Spec().IsShowMMOLS());
    EXPECT_TRUE(Spec().IsAppendCCToIS());
    EXPECT_EQ(Spec().NameCase(), 0);
    // The one refresh comes from Apply; the save after OK adds none.
    EXPECT_EQ(editor->refreshes, 1);
}

TEST_F(AdvancedLabelProperties, EachSectionKeepsItsOwnShowFlagAndOtherOptionsHasNone)
{
    Open([&](EditLabelDBPropertiesDlg &d) {
        auto *box = Find<QCheckBox>(d, "SectionCB");
        Select(d, 1);
        // Switches section 1 off, so that its flag differs from the one section 8 shows in the
        // same box.
        ClickBox(box);
        Select(d, 9);
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(Find<QLabel>(d, "Label12")->text(), QStringLiteral("Other Options"));
        Select(d, 8);
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(box->isChecked());
        // A check box takes a single ampersand as a shortcut mark, so its text needs two to show
        // one; the heading label holds just one.
        EXPECT_EQ(box->text(), QStringLiteral("Show User Name && Date"));
        EXPECT_EQ(Find<QLabel>(d, "Label12")->text(), QStringLiteral("User Name & Date"));
        Select(d, 1);
        // Back in section 1 the shared box must show that section's own flag again, not the
        // checked state left by section 8.
        EXPECT_FALSE(box->isChecked());
        Click(d, "OKButton");
    });
    EXPECT_FALSE(Spec().ShowLabelDescription());
    EXPECT_TRUE(Spec().ShowUserInfo());
    EXPECT_TRUE(Spec().ShowTitle());
}

TEST_F(AdvancedLabelProperties, AChosenFontIsDescribedShownAndStored)
{
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(12);
    arial.setBold(true);
    // A single answer, so a second opening of the chooser would count as Cancel.
    fonts->answers = {arial};
    Open([&](EditLabelDBPropertiesDlg &d) {
        Select(d, 9);
        Click(d, "FontCmd");
        EXPECT_EQ(Find<QLineEdit>(d, "FontInfo")->text(), QStringLiteral("Arial  12pt, Bold"));
        EXPECT_TRUE(Find<QLabel>(d, "FontSample")->font().bold());
        EXPECT_EQ(Find<QLabel>(d, "FontSample")->font().pointSizeF(), 12.0);
        EXPECT_TRUE(Changed(d));
        Click(d, "OKButton");
    });
    ASSERT_EQ(fonts->offered.size(), 1u);
    EXPECT_EQ(fonts->offered[0].family(), QStringLiteral("Arial"));
    // The chooser was offered the font in force before the choice, at 10 points, and not the 12
    // points the user picked.
    EXPECT_EQ(fonts->offered[0].pointSizeF(), 10.0);
    EXPECT_EQ(Spec().FontSize(), 12.0f);
    EXPECT_TRUE(Spec().FontBold());
    EXPECT_FALSE(Spec().FontItalic());
}

TEST_F(AdvancedLabelProperties, ACancelledFontChooserChangesNothingAndWritesNoFont)
{
    Spec().setFontNAme(QStringLiteral("Courier"));
    // With no size stored, the dialog falls back to showing 10pt. That fallback must not reach the
    // row, which is what the count at the end checks.
    db.Execute(QStringLiteral("UPDATE LabelProperties SET FontSize = NULL"));
    fonts->answers = {std::nullopt};
    Open([&](EditLabelDBPropertiesDlg &d) {
        Select(d, 9);
        const QString shown = Find<QLineEdit>(d, "FontInfo")->text();
        EXPECT_EQ(shown, QStringLiteral("Courier  10pt"));
        // The state is compared with what it was before the chooser opened, so the case doesn't
        // depend on whether the buttons were on by then.
        const bool changedBefore = Changed(d);
        Click(d, "FontCmd");
        EXPECT_EQ(Find<QLineEdit>(d, "FontInfo")->text(), shown);
        EXPECT_EQ(Changed(d), changedBefore);
        Select(d, 0);
        Find<CaseCombo>(d, "NameCaps")->SetCaps(0);
        Click(d, "OKButton");
    });
    // One row still has a NULL size after OK, so saving the other options wrote no font.
    EXPECT_EQ(db.Column(QStringLiteral("SELECT COUNT(*) AS N FROM LabelProperties WHERE FontSize IS NULL"),
                        QStringLiteral("N")),
              QStringList{QStringLiteral("1")});
}

TEST_F(AdvancedLabelProperties, AFontChosenThenACancelledSecondChooserIsStillStored)
{
    QFont times(QStringLiteral("Times"));
    times.setPointSizeF(14);
    times.setItalic(true);
    // The second opening is cancelled; it must leave the first choice waiting to be stored rather
    // than drop it.
    fonts->answers = {times, std::nullopt};
    Open([&](EditLabelDBPropertiesDlg &d) {
        Select(d, 9);
        Click(d, "FontCmd");
        Click(d, "FontCmd");
        EXPECT_EQ(Find<QLineEdit>(d, "FontInfo")->text(), QStringLiteral("Times  14pt, Italic"));
        Click(d, "OKButton");
    });
    EXPECT_EQ(Spec().FontNAme(), QStringLiteral("Times"));
    EXPECT_EQ(Spec().FontSize(), 14.0f);
    EXPECT_TRUE(Spec().FontItalic());
}

TEST_F(AdvancedLabelProperties, HiddenOptionsAndTheAdvisoryCaseKeepTheirValues)
{
    Spec().setIsV338Label(true);
    Spec().setAdvisoryCase(0);
    Open([&](EditLabelDBPropertiesDlg &d) {
        // isVisibleTo leaves out whether that parent is itself shown, so the box must be hidden on
        // its own account and not just because the dialog's outer parts are.
        EXPECT_FALSE(Find<QCheckBox>(d, "IsV338LabelCB")->isVisibleTo(Find<QWidget>(d, "BPane")->parentWidget()));
        // An unrelated change gives OK something to save; the two values set above must come
        // through that save as they were.
        Select(d, 0);
        Find<CaseCombo>(d, "NameCaps")->SetCaps(1);
        Click(d, "OKButton");
    });
    EXPECT_TRUE(Spec().IsV338Label());
    EXPECT_EQ(Spec().AdvisoryCase(), 0);
    EXPECT_EQ(Spec().NameCase(), 1);
}

TEST_F(AdvancedLabelProperties, ACaseCodeNoChooserCarriesComesBackAsTwo)
{
    // No entry of the chooser carries 7, so it reports 2, and OK then stores that 2 although the
    // user never touched the chooser.
    Spec().setInfoCase(7);
    Open([&](EditLabelDBPropertiesDlg &d) {
        Select(d, 8);
        EXPECT_EQ(Find<CaseCombo>(d, "UserInfoCaps")->Caps(), 2);
        // Clicking the section's box is the change that makes OK available; the case code is left
        // alone.
        ClickBox(Find<QCheckBox>(d, "SectionCB"));
        Click(d, "OKButton");
    });
    EXPECT_EQ(Spec().InfoCase(), 2);
}

TEST_F(AdvancedLabelProperties, UnderMenuvoSixBoxesAreHiddenAndKeepTheirValues)
{
    // Set before Open, which creates the dialog, so the dialog is built under this name.
    MainModule::SetExeNameOverride(QStringLiteral("mv"));
    Spec().setIsUseFSANZLessThanValues(true);
    Spec().setIsRoundVerySmallValuesToZero(true);
    Spec().setIsUseRoundingRules(false);
    Spec().setIsShowLessThan(false);
    Spec().setIgnoreMissingValuesForVitamins(true);
    Spec().setIsExcludeAllergenProductStatements(true);
    Open([&](EditLabelDBPropertiesDlg &d) {
        Select(d, 2);
        for (const char *hidden : {"IsUseFSANZLessThanValuesCB", "IsRoundVerySmallValuesToZeroCB",
                                   "UseRoundingRulesCB", "ShowLessThanCB", "IgnoreMissingValuesCB"})
            EXPECT_FALSE(Find<QCheckBox>(d, hidden)->isVisible()) << hidden;
        // These boxes are in the same section and stay visible, so the five above are hidden one
        // by one and not because their section isn't selected.
        for (const char *shown : {"ShowCaloriesCB", "ShowNIPGridlinesCB", "ShowOmegaFAInG"})
            EXPECT_TRUE(Find<QCheckBox>(d, shown)->isVisible()) << shown;
        Select(d, 3);
        EXPECT_FALSE(Find<QCheckBox>(d, "IsExcludeAllergenProductStatementsCB")->isVisible());
        // The click makes a change to save and switches the contains statement off, which shows
        // below that the save ran while the six hidden options kept their values.
        ClickBox(Find<QCheckBox>(d, "ShowContainsCB"));
        Click(d, "OKButton");
    });
    LabelSpec &spec = Spec();
    EXPECT_TRUE(spec.IsUseFSANZLessThanValues());
    EXPECT_TRUE(spec.IsRoundVerySmallValuesToZero());
    EXPECT_FALSE(spec.IsUseRoundingRules());
    EXPECT_FALSE(spec.IsShowLessThan());
    EXPECT_TRUE(spec.IgnoreMissingValuesForVitamins());
    EXPECT_TRUE(spec.IsExcludeAllergenProductStatements());
    EXPECT_FALSE(spec.IsShowContainsStatement());
}

TEST_F(AdvancedLabelProperties, TheOmegaBoxIsInertAndTypingThePrefixSwitchesTheChangedStateOn)
{
    Open([&](EditLabelDBPropertiesDlg &d) {
        Select(d, 2);
        // The click must not count as a change, so OK and Apply stay off; typing one letter in the
        // next section is what switches them on.
        ClickBox(Find<QCheckBox>(d, "ShowOmegaFAInG"));
        EXPECT_TRUE(Unchanged(d));
        Select(d, 3);
        QTest::keyClick(Find<QLineEdit>(d, "ContaminantsStatement"), Qt::Key_M);
        EXPECT_TRUE(Changed(d));
    });
}

TEST_F(AdvancedLabelProperties, TheDatabasePropertiesCommandsLeaveTheChangedState)
{
    // Only a labelling-edition database lists the two categories.
    db.Session()->setDatabaseApplicationEdition(3);
    Open([&](EditLabelDBPropertiesDlg &d) {
        Select(d, 3);
        Click(d, "CommandAllergens");
        // The first command is used with nothing changed and the second after a change, so
        // together they show that a command neither sets nor clears the changed state.
        EXPECT_TRUE(Unchanged(d));
        Select(d, 4);
        ClickBox(Find<QCheckBox>(d, "AppendCCToISCB"));
        Click(d, "CommandCC");
        EXPECT_TRUE(Changed(d));
    });
    // ASSERT, because the lines below index the list and would read past its end if a click had
    // recorded nothing.
    ASSERT_EQ(dialogs->shown.size(), 2u);
    // The 3 here is the tab asked for, not the edition set above, which happens to have the same
    // number.
    EXPECT_EQ(dialogs->shown[0], std::make_pair(int32_t(3), QStringLiteral("Allergens")));
    EXPECT_EQ(dialogs->shown[1], std::make_pair(int32_t(3), QStringLiteral("Characterising Components")));
}

TEST_F(AdvancedLabelProperties, TheCategoryButtonsOpenTheDatabasePropertiesOnlyWhereTheyAreListed)
{
    // The Database Properties list allergens and characterising components in a
    // labelling-edition (VRT) database only; the shipped template's databases are
    // Professional, where a click would open the properties on "General".
    const struct {
        int32_t edition;
        bool enabled;
        const char *allergensTip;
        const char *componentsTip;
    } cases[] = {
        {4, false,
         "Only a VRT (labelling edition) database lists allergens in its Database Properties; this database is "
         "Professional.",
         "Only a VRT (labelling edition) database lists characterising components in its Database Properties; this "
         "database is Professional."},
        {1, false,
         "Only a VRT (labelling edition) database lists allergens in its Database Properties; this database is Menuvo.",
         "Only a VRT (labelling edition) database lists characterising components in its Database Properties; this "
         "database is Menuvo."},
        {3, true, "", ""},
    };
    for (const auto &c : cases) {
        db.Session()->setDatabaseApplicationEdition(c.edition);
        // The recorder is shared by the three rounds, so it is emptied to make the count at the
        // end belong to one edition.
        dialogs->shown.clear();
        Open([&](EditLabelDBPropertiesDlg &d) {
            Select(d, 3);
            auto *allergens = Find<QPushButton>(d, "CommandAllergens");
            EXPECT_EQ(allergens->isEnabled(), c.enabled) << c.edition;
            EXPECT_EQ(allergens->toolTip(), QString::fromUtf8(c.allergensTip)) << c.edition;
            // Clicked even when disabled: in editions 4 and 1 the click must have no effect, which
            // the count of 0 confirms, while edition 3 records one request for each button.
            Click(d, "CommandAllergens");
            Select(d, 4);
            auto *components = Find<QPushButton>(d, "CommandCC");
            EXPECT_EQ(components->isEnabled(), c.enabled) << c.edition;
            EXPECT_EQ(components->toolTip(), QString::fromUtf8(c.componentsTip)) << c.edition;
            Click(d, "CommandCC");
        });
        EXPECT_EQ(dialogs->shown.size(), c.enabled ? 2u : 0u) << c.edition;
    }
}

TEST_F(AdvancedLabelProperties, TheStoredPrinterBecomesCurrentOnlyWhenInstalled)
{
    const struct {
        const char *stored;
        const char *current;
    } cases[] = {{"Basement", "Basement"}, {"Nowhere", "PDF"}, {"office", "PDF"}};
    for (const auto &c : cases) {
        // Reset in each round; otherwise Basement from the first would still be current when the
        // second expects PDF.
        EditLabelDBPropertiesDlg::SetCurrentPrinterName(QStringLiteral("PDF"));
        Win32API::WriteSetting(QStringLiteral("Printing"), QStringLiteral("DeviceName"),
                               Variant(QString::fromLatin1(c.stored)));
        // The dialog is only opened and cancelled, so the stored printer is taken up without OK.
        // The name must match exactly: Basement is in the catalogue and becomes current, while
        // office differs from Office by its capital and leaves PDF in place.
        Open([](EditLabelDBPropertiesDlg &d) { Click(d, "CancelButton"); });
        EXPECT_EQ(EditLabelDBPropertiesDlg::CurrentPrinterName(), QString::fromLatin1(c.current)) << c.stored;
    }
}

} // namespace
