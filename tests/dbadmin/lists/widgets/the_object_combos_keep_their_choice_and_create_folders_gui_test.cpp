// The folder combo and the drop-down list: the selection found again after a
// folder-changed notice (by id, so a renamed folder stays chosen), id and value
// by the rules of each, the kind taking effect at the next refill, the "..."
// button creating or finding a folder, and the folder combo's layout in twips.
#include "ObjectListsMachine.h"

#include "dbadmin/browser/widgets/NewFolderDlg.h"
#include "dbadmin/lists/widgets/cxObjectsComboBox.h"
#include "dbadmin/lists/widgets/cxObjectsComboDropDownListBox.h"
#include "dbadmin/lists/widgets/cxObjectsListBox.h"
#include "dbadmin/lists/widgets/cxObjectsSelListBox.h"

#include "common/diagnostics/AppEvents.h"
#include "common/widgets/WindowPlacementUi.h"
#include "tests/common/PrintQString.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace TheObjectCombosTest {
namespace {

using ObjectListsTest::FakeDatabaseControl;
using ObjectListsTest::Texts;

// Tests the folder combo, cxObjectsComboBox, and the drop-down list,
// cxObjectsComboDropDownListBox, side by side, as they share a base but follow different rules for
// id, value and text. SetUp writes folders and templates to a database, opens it and hands it to a
// fake control; Place then puts a combo on the form and binds it to that control. Changes made
// through path_ go to the database behind the combos' backs. They show up only after Announce
// sends the folder-changed notice, or when a call such as setId or SetDB fills the list again.
class ObjectCombos : public ObjectListsTest::ObjectListsMachine {
protected:
    void SetUp() override
    {
        ObjectListsMachine::SetUp();
        // The hub has to exist before a combo is placed or a notice sent, as Announce goes through
        // it.
        CreateAppEventHub();
        // With My Documents, which is there as well, the sorted folder list is Meals, My
        // Documents, Recipes. Positions used in the tests count from that.
        path_ = DatabaseWith({{7, QStringLiteral("Recipes")}, {8, QStringLiteral("Meals")}});
        AddTemplate(path_, 501, QStringLiteral("Recipe"), 1, 1);
        AddTemplate(path_, 502, QStringLiteral("Meal"), 0, 2);
        db_ = Open(path_);
        control_.SetSession(db_);
    }

    // A combo placed on the form as a saved design loads it, of the kind given.
    template <class Combo>
    Combo *Place(int32_t kind)
    {
        // The form owns the combo and deletes it at the end of the test.
        auto *combo = new Combo(&form_);
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("ObjectType"), Variant(kind), Variant(int32_t(0)));
        // The kind is loaded before the binding, so the fill done by SetDB already lists the right
        // objects.
        combo->LoadProperties(bag);
        combo->SetDB(&control_);
        return combo;
    }
    // Stands in for the notice sent when folders change elsewhere; the placed combos refill on it.
    static void Announce() { AppEventHub->AdviseFolderChanged(0); }

    // Clicks "..." and, while the prompt shows, types the name and presses OK.
    static void CreateThroughButton(cxObjectsComboBox *combo, const QString &typed)
    {
        bool prompted = false;
        // Queued before the click, because the click does not return until the prompt closes. The
        // timer fires inside the prompt's own event loop. The captured references stay valid,
        // since this function is still waiting in the click.
        QTimer::singleShot(0, combo, [&] {
            NewFolderDlg *prompt = combo->NewFolderPrompt();
            ASSERT_TRUE(prompt);
            prompted = true;
            // The prompt opens with the combo's text filled in and selected, so that typing
            // replaces it.
            EXPECT_EQ(prompt->FolderName()->text(), combo->Text());
            EXPECT_EQ(prompt->FolderName()->selectedText(), combo->Text());
            prompt->FolderName()->setText(typed);
            QTest::mouseClick(prompt->CommandOK(), Qt::LeftButton);
        });
        // A second timer closes a prompt that is still open after two seconds. The test then fails
        // with a message instead of hanging in the click. The combo may be gone by that time,
        // hence the guarded pointer.
        QPointer<cxObjectsComboBox> alive(combo);
        QTimer::singleShot(2000, combo, [alive] {
            if (alive && alive->NewFolderPrompt()) {
                ADD_FAILURE() << "the prompt was still open";
                alive->NewFolderPrompt()->reject();
            }
        });
        QTest::mouseClick(combo->CommandNewFolder(), Qt::LeftButton);
        // Catches the case where no prompt came up and the first timer's checks were therefore cut
        // short.
        EXPECT_TRUE(prompted);
    }

    QString path_;
    DBClass *db_ = nullptr;
    FakeDatabaseControl control_;
    // Declared after control_, so it is destroyed first, taking along the combos that are bound to
    // control_.
    QWidget form_;
};

TEST_F(ObjectCombos, ARenamedFolderStaysSelectedUnderItsNewNameAndADeletedOneLeavesNone)
{
    auto *combo = Place<cxObjectsComboBox>(4);
    combo->setId(7);
    ASSERT_EQ(combo->Text(), QStringLiteral("Recipes"));
    // Attached after setId, so that only the click caused by the notice is counted.
    QSignalSpy clicks(combo, &cxObjectsComboBox::Click);
    RenameFolder(path_, 7, QStringLiteral("Old recipes"));
    Announce();
    EXPECT_EQ(combo->Text(), QStringLiteral("Old recipes"));
    EXPECT_EQ(combo->id(), 7);
    EXPECT_EQ(clicks.count(), 1) << "finding the selection again tells the host";

    // Now neither the id nor the name can be found again, so the combo ends with id -1 and no
    // text.
    Execute(path_, QStringLiteral("DELETE FROM Folders WHERE ID=7"));
    Announce();
    EXPECT_EQ(Texts(combo->Combo()), (QStringList{"Meals", "My Documents"}));
    EXPECT_EQ(combo->id(), -1);
    EXPECT_FALSE(combo->Selected());
    EXPECT_EQ(combo->Text(), QString());
}

TEST_F(ObjectCombos, AFolderReplacedByOneOfTheSameNameIsFoundByItsName)
{
    auto *combo = Place<cxObjectsComboBox>(4);
    combo->setId(8);
    // The id 8 is gone, but Meals still exists as folder 80. The search by id fails and the one by
    // name succeeds.
    Execute(path_, QStringLiteral("UPDATE Folders SET ID=80 WHERE ID=8"));
    Announce();
    EXPECT_EQ(combo->Text(), QStringLiteral("Meals"));
    EXPECT_EQ(combo->id(), 80);
}

TEST_F(ObjectCombos, MinusOneClearsTheFolderComboAndOnlyRefillsTheDropDownList)
{
    auto *folders = Place<cxObjectsComboBox>(4);
    auto *list = Place<cxObjectsComboDropDownListBox>(4);
    folders->setId(7);
    list->setId(7);
    ASSERT_EQ(list->Text(), QStringLiteral("Recipes"));
    // No notice is sent, so both combos still show the old folders when they are given -1.
    AddFolder(path_, 9, QStringLiteral("Soups"));
    folders->setId(-1);
    list->setId(-1);
    EXPECT_EQ(folders->id(), -1);
    EXPECT_EQ(folders->Text(), QString());
    // Soups appears because setId filled the list again. It sorts after Recipes, so the rows up to
    // the selected one are unchanged and the selection holds.
    EXPECT_EQ(Texts(list->Combo()), (QStringList{"Meals", "My Documents", "Recipes", "Soups"}));
    EXPECT_EQ(list->id(), 7) << "the refill kept the folder it did not change";

    // Breads sorts first, so every row is filled again and the selected one goes with them.
    AddFolder(path_, 10, QStringLiteral("Breads"));
    list->setId(-1);
    EXPECT_EQ(list->id(), -1) << "a refill from the head on leaves nothing selected";
}

TEST_F(ObjectCombos, TheKindTakesEffectAtTheNextIdOrBinding)
{
    auto *list = Place<cxObjectsComboDropDownListBox>(4);
    const QStringList folders{"Meals", "My Documents", "Recipes"};
    ASSERT_EQ(Texts(list->Combo()), folders);
    list->setObjectType(9);
    EXPECT_EQ(Texts(list->Combo()), folders) << "storing the kind changes no item";
    // setId first fills the list by the stored kind and then selects. Kind 9 lists Recipe but not
    // Meal, where kind 8 lists both.
    list->setId(501);
    EXPECT_EQ(Texts(list->Combo()), QStringList{"Recipe"});
    EXPECT_EQ(list->Text(), QStringLiteral("Recipe"));
    list->setObjectType(8);
    // Recipe moves from position 0 to 1 in this refill, so it is found again by its text, not by
    // its position.
    list->SetDB(&control_);
    EXPECT_EQ(Texts(list->Combo()), (QStringList{"Meal", "Recipe"}));
    EXPECT_EQ(list->Text(), QStringLiteral("Recipe")) << "the drop-down list finds its text again";
}

TEST_F(ObjectCombos, TheDropDownListsValueIgnoresCaseAndTheLaterMatchWins)
{
    // Added before the combo is placed, so the first fill already has two names that differ only
    // in case.
    AddTemplate(path_, 503, QStringLiteral("RECIPE"), 1, 3);
    auto *list = Place<cxObjectsComboDropDownListBox>(8);
    ASSERT_EQ(Texts(list->Combo()), (QStringList{"Meal", "Recipe", "RECIPE"}));
    // The cases run in sequence on one list. "recipe" fits both 501 and 503, and the later row,
    // 503, is taken; "Bread" fits nothing and leaves 503 selected.
    const struct {
        const char *value;
        int32_t id;
    } cases[] = {{"meal", 502}, {"recipe", 503}, {"Bread", 503}, {"MEAL", 502}};
    for (const auto &c : cases) {
        list->setValue(QString::fromLatin1(c.value));
        EXPECT_EQ(list->id(), c.id) << c.value;
    }
    list->setText(QStringLiteral("Recipe"));
    EXPECT_EQ(list->id(), 501) << "Text selects by the exact text";
    // An unknown text is ignored, and the selection stays on 501.
    list->setText(QStringLiteral("Nothing"));
    EXPECT_EQ(list->id(), 501);
}

TEST_F(ObjectCombos, TheFolderCombosValueSelectsTheExactTextAndIgnoresOtherTexts)
{
    auto *combo = Place<cxObjectsComboBox>(4);
    combo->setValue(QStringLiteral("Meals"));
    EXPECT_EQ(combo->id(), 8);
    // Differs from the listed Recipes only in case. That is no match here, unlike in the drop-down
    // list, so Meals stays chosen.
    combo->setValue(QStringLiteral("recipes"));
    EXPECT_EQ(combo->id(), 8);
    EXPECT_EQ(combo->value(), QStringLiteral("Meals"));
}

TEST_F(ObjectCombos, TheButtonCreatesATrimmedNameDoesNothingForTheShownOneAndFindsAnExistingOne)
{
    auto *combo = Place<cxObjectsComboBox>(4);
    combo->setId(7);
    EXPECT_EQ(combo->CommandNewFolder()->toolTip(), QStringLiteral("Create new folder"));

    CreateThroughButton(combo, QStringLiteral(" Soups "));
    EXPECT_EQ(combo->Text(), QStringLiteral("Soups"));
    // The new folder's id is not known beforehand, so it is compared with what the database
    // returns for the trimmed name.
    const int32_t soups = combo->id();
    EXPECT_EQ(db_->FolderIdFromName(QStringLiteral("Soups")), soups);
    EXPECT_EQ(Texts(combo->Combo()), (QStringList{"Meals", "My Documents", "Recipes", "Soups"}));
    EXPECT_FALSE(combo->NewFolderPrompt()) << "the prompt is unloaded";

    // Typing the name already shown ends quietly: no new folder, no change of selection and no
    // message box.
    CreateThroughButton(combo, QStringLiteral("Soups"));
    EXPECT_EQ(combo->id(), soups);
    EXPECT_EQ(combo->Combo()->count(), 4);
    EXPECT_TRUE(BoxTexts().isEmpty());

    // Trimmed, this is the existing folder 8. The combo selects it and tells the user, and the
    // list stays at four rows.
    CreateThroughButton(combo, QStringLiteral("Meals "));
    EXPECT_EQ(combo->id(), 8);
    EXPECT_EQ(combo->Combo()->count(), 4);
    EXPECT_EQ(BoxTexts(), QStringList{"A folder with this name already exists."});
}

TEST_F(ObjectCombos, EveryPlacedComboHearsTheNewFolder)
{
    auto *creating = Place<cxObjectsComboBox>(4);
    auto *other = Place<cxObjectsComboDropDownListBox>(4);
    // Announce is not called here: creating the folder sends the notice itself, and the second
    // combo refills without being touched.
    CreateThroughButton(creating, QStringLiteral("Breads"));
    EXPECT_EQ(Texts(other->Combo()), (QStringList{"Breads", "Meals", "My Documents", "Recipes"}));
}

TEST_F(ObjectCombos, TheButtonIsOffWithoutADatabase)
{
    cxObjectsComboBox combo;
    EXPECT_FALSE(combo.CommandNewFolder()->isEnabled());
    // The button needs both a database and an enabled control. Binding turns it on, and
    // SetEnabled(false) turns it off again with the database still bound.
    combo.SetDB(&control_);
    EXPECT_TRUE(combo.CommandNewFolder()->isEnabled());
    combo.SetEnabled(false);
    EXPECT_FALSE(combo.CommandNewFolder()->isEnabled());
}

TEST_F(ObjectCombos, ADropDownListOfReferenceFilesFillsWhenPlacedBeforeAnyBinding)
{
    // The two reference files are listed without their extensions, and notes.txt is left out. They
    // must exist before LoadProperties, which does the filling.
    for (const char *name : {"Nutrient Reference Values.CXX", "older.NDX", "notes.txt"})
        Touch(ProgramDataFolder(), QString::fromLatin1(name));
    auto *list = new cxObjectsComboDropDownListBox(&form_);
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("ObjectType"), Variant(int32_t(1)), Variant(int32_t(0)));
    // Reference files come from a folder, not from a database, so this kind fills on loading,
    // where folders would wait for a binding.
    list->LoadProperties(bag);
    EXPECT_EQ(Texts(list->Combo()), (QStringList{"Nutrient Reference Values", "older"}));
    EXPECT_EQ(list->id(), -1) << "nothing is chosen for the user";
}

TEST_F(ObjectCombos, TheFolderCombosListLeavesRoomForTheButtonAndTheControlIsTenTwipsHigher)
{
    auto *combo = Place<cxObjectsComboBox>(4);
    form_.show();
    const int perX = Win32API::TwipsPerPixelX();
    const int perY = Win32API::TwipsPerPixelY();
    // The last width is smaller than the room kept for the button, which makes the subtraction
    // negative and tests the floor at zero.
    for (int width : {300, 120, 10}) {
        combo->resize(width, combo->height());
        // At 15 twips to the pixel, a width of 300 gives 4500 - 295 = 4205 twips, which rounds to
        // 280 pixels for the list, and the button starts at 4215 twips, pixel 281. A width of 10
        // gives 150 - 295, so the list gets 0 and the button starts at pixel 1.
        const int innerTwips = std::max(0, width * perX - 285 - 10);
        const int inner = int(std::lround(innerTwips / double(perX)));
        EXPECT_EQ(combo->Combo()->width(), inner) << width;
        EXPECT_EQ(combo->Combo()->pos(), QPoint(0, 0)) << width;
        // The ten extra twips are less than a pixel at that scale: a list 22 pixels high gives 340
        // twips, which rounds to 23.
        EXPECT_EQ(combo->height(), int(std::lround((combo->Combo()->height() * perY + 10) / double(perY)))) << width;
        EXPECT_EQ(combo->CommandNewFolder()->x(), int(std::lround((innerTwips + 10) / double(perX)))) << width;
    }
}

TEST_F(ObjectCombos, TheUsersChoiceRaisesClickAndTheListTakesNoTyping)
{
    auto *combo = Place<cxObjectsComboBox>(4);
    QSignalSpy clicks(combo, &cxObjectsComboBox::Click);
    QSignalSpy changes(combo, &cxObjectsComboBox::Change);
    EXPECT_FALSE(combo->Combo()->isEditable());
    // Chooses in the inner list, as the user does. Position 2 is Recipes, folder 7, and the host
    // hears Click but no Change.
    combo->Combo()->setCurrentIndex(2);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(combo->id(), 7);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(ObjectCombos, TheContainersFontReachesTheListsAndEachComboTakesItsListsHeight)
{
    auto *folders = Place<cxObjectsComboBox>(4);
    auto *list = Place<cxObjectsComboDropDownListBox>(4);
    form_.show();
    QFont large = form_.font();
    large.setPointSizeF(large.pointSizeF() + 6);
    // Read before the font grows, as the later comparison needs the old height.
    const int listHeightBefore = list->Combo()->height();
    // Only the form's font is set; Qt passes it down to the combos, which must hand it on to their
    // inner lists and adjust their own height.
    form_.setFont(large);
    for (cxObjectsComboControl *combo : {static_cast<cxObjectsComboControl *>(folders),
                                         static_cast<cxObjectsComboControl *>(list)}) {
        EXPECT_EQ(combo->InnerFont().pointSizeF(), large.pointSizeF()) << combo->objectName().toStdString();
        EXPECT_EQ(combo->Combo()->height(), combo->Combo()->sizeHint().height()) << combo->objectName().toStdString();
    }
    EXPECT_GT(list->Combo()->height(), listHeightBefore);
    // The drop-down list is exactly as high as its inner list, while the folder combo adds its ten
    // twips.
    EXPECT_EQ(list->height(), list->Combo()->height());
    const int perY = Win32API::TwipsPerPixelY();
    EXPECT_EQ(folders->height(), int(std::lround((folders->Combo()->height() * perY + 10) / double(perY))));
}

TEST_F(ObjectCombos, TheSavedDesignKeepsTheKindAndOnlyTheFolderCombosText)
{
    auto *folders = Place<cxObjectsComboBox>(4);
    auto *list = Place<cxObjectsComboDropDownListBox>(4);
    folders->setId(7);
    list->setId(7);
    const PropertyBag folderBag = folders->SaveProperties();
    const PropertyBag listBag = list->SaveProperties();
    EXPECT_EQ(folderBag.ReadProperty(QStringLiteral("ObjectType")).ToInt32(), 4);
    EXPECT_EQ(folderBag.ReadProperty(QStringLiteral("Text")).ToString(), QStringLiteral("Recipes"));
    EXPECT_EQ(listBag.ReadProperty(QStringLiteral("ObjectType")).ToInt32(), 4);
    // The drop-down list has Recipes selected as well, but its text is not part of the saved
    // design.
    EXPECT_FALSE(listBag.Contains(QStringLiteral("Text")));
    folders->setDataSource(QStringLiteral("DB"));
    auto *again = new cxObjectsComboBox(&form_);
    // Saves again, because the data source was set after folderBag was taken.
    again->LoadProperties(folders->SaveProperties());
    EXPECT_EQ(again->ObjectType(), 4);
    EXPECT_EQ(again->DataSource(), QStringLiteral("DB"));
}

TEST_F(ObjectCombos, DisableUISwitchesEveryObjectControlAndWhatIsOnItOff)
{
    // The two combos are bound to a database and the two list boxes are not, so the switch is
    // checked in both states.
    std::vector<cxObjectsControl *> controls{Place<cxObjectsComboBox>(4), Place<cxObjectsComboDropDownListBox>(4),
                                             new cxObjectsListBox(&form_), new cxObjectsSelListBox(&form_)};
    form_.show();
    for (cxObjectsControl *control : controls) {
        ASSERT_TRUE(control->isEnabled());
        // Calls DisableUI by name through Qt's meta-object system, so it must stay a slot or
        // invokable method. A misspelt or renamed one would still compile and only fail when run.
        QMetaObject::invokeMethod(control, "DisableUI");
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        // Enabled is checked apart from isEnabled because it reports on the inner list, not on the
        // control itself.
        EXPECT_FALSE(control->Enabled()) << control->objectName().toStdString() << ": the inner list";
        for (QWidget *child : control->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            EXPECT_FALSE(child->isEnabled()) << child->objectName().toStdString();
    }
}

} // namespace
} // namespace TheObjectCombosTest
