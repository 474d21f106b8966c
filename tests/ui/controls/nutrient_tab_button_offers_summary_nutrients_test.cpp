// The nutrient selector as the editor uses it: its button pops up the open
// database's summary nutrients with the weight first, "Other..." asks the
// nutrient chooser, and a choice shows the short name and announces itself.
#include "TestSupport.h"

#include "tests/common/PrintQString.h"
#include "tests/nutrients/model/NutrientTestHelpers.h"
#include "ui/controls/CommandTabButton.h"
#include "ui/controls/NutrientChooserPort.h"
#include "ui/controls/NutrientTabButton.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace NutrientTabButtonOffersSummaryNutrientsTest {
namespace {

// Clicks through a NutrientTabButton in a shown window and checks its popup menu, its caption, the
// selected id and the NutrientChanged signal. collectionOf turns short Definition rows into a
// collection that Init hands to the button; before that no menu opens. The tests read the menu
// through shownEntries, shownEntry and isChecked, and pick from it with choose. For "Other..." an
// InstalledChooser replaces the dialog by a ScriptedChooser, which trades its answer and its
// findings with the test through a shared Script. The last test covers CommandTabButton by itself.
struct Definition {
    int32_t id;
    const char *name;
    const char *shortName;
    bool summary = true;
    bool enabledForDB = true;
    bool enabledForView = true;
    bool energyRatio = false;
    bool pmsFatRatio = false;
};

// Units are not filled in, since the menu is checked by Name and the caption by ShortName. The
// rows are added in the order given, and the tests expect the menu to follow it.
NutrientsRef collectionOf(std::initializer_list<Definition> definitions)
{
    NutrientDictionary dictionary = NewNutrientDictionary();
    for (const Definition &d : definitions) {
        NutrientRef n = MakeDefinition(d.id, QString::fromUtf8(d.name));
        n->ShortName = QString::fromUtf8(d.shortName);
        n->ShowInSummaryView = d.summary;
        n->IsEnabledForDB = d.enabledForDB;
        n->IsEnabledForView = d.enabledForView;
        n->IsEnergyRatio = d.energyRatio;
        n->IsPMSFatRatio = d.pmsFatRatio;
        dictionary.Add(NutrientKey(n->id), n);
    }
    auto nutrients = std::make_shared<Nutrients>();
    nutrients->LoadFrom(dictionary, {});
    return nutrients;
}

// One of each reason to leave a nutrient out of the menu, in collection order.
NutrientsRef summaryCollection()
{
    // Weight is listed although its summary flag is off, while Fat is left out for the same flag.
    // 201 repeats the name just before it and is dropped, but 9 repeats a Protein further up and
    // stays. 5 is off for the database, 27 off for view, and 1001 and 1002 are ratios. Five
    // nutrients remain: Weight, Energy, Protein, Fruit & veg and the second Protein.
    return collectionOf({
        {0, "Weight", "Wt", false},
        {111, "Energy", "Energy"},
        {3, "Protein", "Prot"},
        {4, "Fat", "Fat", false},
        {200, "Fruit & veg", "F&V"},
        {201, "Fruit & veg", "F&V 2"},
        {5, "Carbohydrate", "CHO", true, false},
        {27, "Sugars", "Sug", true, true, false},
        {1001, "Energy from protein", "%EP", true, true, true, true},
        {1002, "P:S ratio", "P:S", true, true, true, false, true},
        {9, "Protein", "Prot 2"},
    });
}

// The menu as the user reads it: the texts of the shown entries, "-" for a separator.
QStringList shownEntries(const QMenu &menu)
{
    QStringList texts;
    // Entries that a shorter collection no longer needs stay in the menu as hidden actions, so
    // visibility has to be checked here.
    for (const QAction *a : menu.actions())
        if (a->isVisible())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

// Compares the raw action text, so an ampersand must be given doubled, as in "Fruit && veg". Of
// two entries with the same text the first one wins: "Protein" finds id 3, not 9. Returns null
// when nothing matches.
QAction *shownEntry(const QMenu &menu, const QString &text)
{
    for (QAction *a : menu.actions())
        if (a->isVisible() && a->text() == text)
            return a;
    return nullptr;
}

// Whether the shown entry is checked; a missing entry fails the test.
bool isChecked(const QMenu &menu, const QString &text)
{
    const QAction *entry = shownEntry(menu, text);
    // ADD_FAILURE is used because a fatal ASSERT works only in functions returning void. The test
    // goes on, and the entry counts as unchecked.
    if (!entry)
        ADD_FAILURE() << "no entry " << text.toStdString();
    return entry && entry->isChecked();
}

// Answers "Other..." as a script says, and remembers what it was asked.
struct ScriptedChooser : NutrientChooserPort {
    // Kept apart from the chooser because the maker gives the chooser away in a unique_ptr; the
    // test can still read this record when that object is gone. As it starts out, it stands for a
    // user who cancels.
    struct Script {
        std::optional<int32_t> chosen; // none: the user cancels
        int uses = 0;
        NutrientsRef askedWith;
        bool excludedRatios = false;
    };
    explicit ScriptedChooser(Script &script) : script_(script) {}
    // Returns at once without opening anything. It keeps the shared pointer itself, so the test
    // can check that the very same collection was passed on.
    void SelectNutrient(const NutrientsRef &nutrients, bool excludeRatios) override
    {
        ++script_.uses;
        script_.askedWith = nutrients;
        script_.excludedRatios = excludeRatios;
    }
    // Both answers come from chosen: without a value the dialog counts as cancelled and the id is
    // 0, with 111 it is not cancelled and the id is 111.
    bool Cancelled() const override { return !script_.chosen; }
    int32_t NutId() const override { return script_.chosen.value_or(0); }
    // Belongs to the test and has to outlive the chooser.
    Script &script_;
};

// Swaps the global chooser maker and puts the previous one back on destruction, so later tests are
// unaffected even when an ASSERT leaves the test early. The maker refers to the script, so declare
// the script first; it is then destroyed last.
class InstalledChooser {
public:
    explicit InstalledChooser(ScriptedChooser::Script &script)
    {
        previous_ = SetNutrientChooserMaker([&script](QWidget *) { return std::make_unique<ScriptedChooser>(script); });
    }
    ~InstalledChooser() { SetNutrientChooserMaker(previous_); }

private:
    NutrientChooserMaker previous_;
};

class NutrientTabButtonMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Owned by host through the parent link, so the fixture does not delete it.
        button = new NutrientTabButton(&host);
        button->setGeometry(10, 10, 200, 24);
        host.resize(400, 300);
        host.show();
        // Mouse clicks need the window on screen, and the menu's position is checked in screen
        // coordinates.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        // The menu has to exist from construction on, as this runs before any Init.
        menu = button->findChild<QMenu *>(QStringLiteral("NutrientMenu"));
        ASSERT_NE(menu, nullptr);
    }
    // Several tests end with the menu still open; the popup is closed before its window goes.
    void TearDown() override { menu->hide(); }

    QPushButton *tabButton() const { return button->findChild<QPushButton *>(QStringLiteral("Command")); }
    QLabel *label() const { return button->findChild<QLabel *>(QStringLiteral("Label")); }

    // The click comes back while the menu is still open, which lets the tests inspect it and
    // choose from it.
    void clickTheButton()
    {
        QTest::mouseClick(tabButton(), Qt::LeftButton);
        QApplication::processEvents();
    }
    // Opens the menu and chooses the entry the user reads as text.
    void choose(const QString &text)
    {
        clickTheButton();
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well.
        ASSERT_TRUE(menu->isVisible());
        QAction *entry = shownEntry(*menu, text);
        ASSERT_NE(entry, nullptr) << text.toStdString();
        // Clicks where the entry is drawn instead of triggering the action, so the menu's own
        // mouse handling is covered too.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        QApplication::processEvents();
    }

    QWidget host;
    NutrientTabButton *button = nullptr;
    QMenu *menu = nullptr;
};

TEST_F(NutrientTabButtonMenu, NoMenuOpensBeforeInit)
{
    clickTheButton();
    EXPECT_FALSE(menu->isVisible());
    // Init must accept a null collection, and the button must then go on opening no menu.
    button->Init(nullptr);
    clickTheButton();
    EXPECT_FALSE(menu->isVisible()) << "no database open";
}

TEST_F(NutrientTabButtonMenu, TheMenuListsTheSummaryNutrientsAfterTheCheckedWeight)
{
    button->Init(summaryCollection());
    clickTheButton();
    ASSERT_TRUE(menu->isVisible());
    // The menu's top left corner meets the control's bottom left corner.
    EXPECT_EQ(menu->pos(), button->mapToGlobal(QPoint(0, button->height())));
    // "&&" shows one ampersand and marks no access key.
    EXPECT_EQ(shownEntries(*menu),
              QStringList({"Weight", "Energy", "Protein", "Fruit && veg", "Protein", "-", "Other..."}));

    // This list holds hidden actions and the separator as well, so none of those may be checked
    // either.
    const QList<QAction *> entries = menu->actions();
    ASSERT_TRUE(entries.at(0)->isChecked());
    for (const QAction *a : entries.mid(1))
        EXPECT_FALSE(a->isChecked()) << a->text().toStdString();
}

TEST_F(NutrientTabButtonMenu, AChosenNutrientShowsItsShortNameAndIsCheckedNextTime)
{
    button->Init(summaryCollection());
    QSignalSpy changes(button, &NutrientTabButton::NutrientChanged);
    ASSERT_NO_FATAL_FAILURE(choose(QStringLiteral("Fruit && veg")));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(button->NutrientId(), 200);
    EXPECT_EQ(button->Caption(), QStringLiteral("F&V / 100g"));
    EXPECT_EQ(label()->text(), QStringLiteral("F&V / 100g  "));

    // The menu is opened again because the check mark is expected at the next opening.
    clickTheButton();
    EXPECT_TRUE(isChecked(*menu, "Fruit && veg"));
    EXPECT_FALSE(isChecked(*menu, "Weight"));
}

TEST_F(NutrientTabButtonMenu, OtherAsksTheChooserWithoutRatiosAndShowsTheShortNameAlone)
{
    const NutrientsRef nutrients = summaryCollection();
    button->Init(nutrients);
    ScriptedChooser::Script script;
    script.chosen = 111;
    InstalledChooser installed(script);
    QSignalSpy changes(button, &NutrientTabButton::NutrientChanged);

    ASSERT_NO_FATAL_FAILURE(choose(QStringLiteral("Other...")));
    EXPECT_EQ(script.uses, 1);
    // Compares pointers: the chooser must be given the collection from Init, not a copy with equal
    // contents.
    EXPECT_EQ(script.askedWith, nutrients);
    EXPECT_TRUE(script.excludedRatios);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(button->NutrientId(), 111);
    EXPECT_EQ(button->Caption(), QStringLiteral("Energy"));

    // Energy is already selected, yet picking it from the menu must still rewrite the caption,
    // this time with "/ 100g", which a choice through the chooser leaves off.
    ASSERT_NO_FATAL_FAILURE(choose(QStringLiteral("Energy")));
    EXPECT_EQ(button->Caption(), QStringLiteral("Energy / 100g")) << "the same nutrient through the menu";
}

TEST_F(NutrientTabButtonMenu, ACancelledChooserChangesNothing)
{
    button->Init(summaryCollection());
    // Starts from Protein because the default Weight would hide a fault: a cancel that reset the
    // selection would give id 0 instead of 3.
    ASSERT_NO_FATAL_FAILURE(choose(QStringLiteral("Protein")));
    ScriptedChooser::Script script;
    InstalledChooser installed(script);
    QSignalSpy changes(button, &NutrientTabButton::NutrientChanged);

    ASSERT_NO_FATAL_FAILURE(choose(QStringLiteral("Other...")));
    EXPECT_EQ(script.uses, 1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(button->NutrientId(), 3);
    EXPECT_EQ(button->Caption(), QStringLiteral("Prot / 100g"));
}

TEST_F(NutrientTabButtonMenu, InitSelectsTheWeightAgainAndAShorterListHidesTheEntriesLeftOver)
{
    button->Init(summaryCollection());
    ASSERT_NO_FATAL_FAILURE(choose(QStringLiteral("Energy")));
    QSignalSpy changes(button, &NutrientTabButton::NutrientChanged);

    // Init puts the id back to 0 but leaves the caption of the last choice standing and sends no
    // signal. The list shrinks from five nutrients to two, so three entries have to disappear.
    button->Init(collectionOf({{0, "Weight", "Wt"}, {3, "Protein", "Prot"}}));
    EXPECT_EQ(button->NutrientId(), 0);
    EXPECT_EQ(button->Caption(), QStringLiteral("Energy / 100g"));
    EXPECT_EQ(changes.count(), 0);

    clickTheButton();
    EXPECT_EQ(shownEntries(*menu), QStringList({"Weight", "Protein", "-", "Other..."}));
    EXPECT_TRUE(isChecked(*menu, "Weight"));

    // An id set from code leaves caption and signal count alone, unlike a choice from the menu.
    button->SetNutrientId(3);
    EXPECT_EQ(button->Caption(), QStringLiteral("Energy / 100g"));
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(NutrientTabButtonMenu, TheCaptionShowsTwoTrailingBlanksAndReadsWithoutThem)
{
    EXPECT_EQ(button->Caption(), QStringLiteral("Label1"));
    // Writing adds two blanks and reading trims both ends: " Energy " is shown with one blank
    // before it and three after it, and reads back as "Energy".
    const struct {
        const char *written;
        const char *shown;
        const char *read;
    } cases[] = {{"Energy", "Energy  ", "Energy"}, {" Energy ", " Energy   ", "Energy"}, {"", "  ", ""}};
    for (const auto &c : cases) {
        button->SetCaption(QString::fromUtf8(c.written));
        EXPECT_EQ(label()->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(button->Caption(), QString::fromUtf8(c.read));
    }
}

TEST_F(NutrientTabButtonMenu, TheCaptionEndsBesideTheButtonAtTheRightEdge)
{
    auto *tab = button->findChild<CommandTabButton *>(QStringLiteral("Button"));
    ASSERT_NE(tab, nullptr);
    // The button is 19 pixels wide, which is 285 twips at 15 to the pixel. At width 200 it starts
    // at 181 and the caption ends at 180. At width 30 the caption does not fit and starts at 0,
    // with the button at 11. At width 10 the button would start at -9 and is held at 0.
    const struct {
        int width;
        const char *caption;
        bool fits;
    } cases[] = {{200, "Energy / 100g", true}, {250, "Ca", true}, {30, "Energy / 100g", false}, {10, "", false}};
    for (const auto &c : cases) {
        button->resize(c.width, 24);
        button->SetCaption(QString::fromUtf8(c.caption));
        SCOPED_TRACE(c.width);
        EXPECT_EQ(tab->width(), 19) << "285 twips";
        EXPECT_EQ(tab->height(), 24);
        EXPECT_TRUE(label()->isVisible());
        if (c.fits) {
            EXPECT_EQ(tab->geometry().right(), button->width() - 1);
            EXPECT_EQ(label()->geometry().right() + 1, tab->x());
            EXPECT_EQ(label()->y(), (24 - label()->height()) / 2);
        } else {
            EXPECT_EQ(label()->x(), 0);
            EXPECT_EQ(tab->x(), c.width < 19 ? 0 : c.width - 19);
        }
    }
}

TEST_F(NutrientTabButtonMenu, DisablingSwitchesOffTheButtonTheCaptionAndTheMenu)
{
    auto *tab = button->findChild<CommandTabButton *>(QStringLiteral("Button"));
    button->DisableUI();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(tab->isEnabled());
    // isEnabledTo leaves out the state of the named ancestor, so false here means that something
    // below it was switched off, not just that the parent was.
    EXPECT_FALSE(tab->isEnabledTo(button)) << "its own DisableUI switched the tab button off";
    EXPECT_FALSE(tabButton()->isEnabledTo(tab));
    EXPECT_FALSE(label()->isEnabledTo(button));
    EXPECT_FALSE(menu->isEnabled());
}

TEST(CommandTabButtonLooksLikeATab, ItsButtonReachesBelowTheControlAndAnnouncesClicks)
{
    QWidget host;
    auto *tab = new CommandTabButton(&host);
    tab->setGeometry(5, 5, 60, 20);
    tab->SetCaption(QStringLiteral("Go"));
    host.resize(100, 60);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    auto *command = tab->findChild<QPushButton *>(QStringLiteral("Command"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), QStringLiteral("Go"));
    EXPECT_EQ(tab->Caption(), QStringLiteral("Go"));
    // The button is 3 pixels taller than its 20 pixel control. Qt clips a child to its parent, so
    // the lower edge stays out of sight.
    EXPECT_EQ(command->geometry(), QRect(0, 0, 60, 23));

    QSignalSpy clicks(tab, &CommandTabButton::Click);
    QTest::mouseClick(command, Qt::LeftButton, {}, QPoint(30, 10));
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
} // namespace NutrientTabButtonOffersSummaryNutrientsTest
