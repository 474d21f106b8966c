// The nutrient button under the ingredient list: its menu offers the weight,
// dry weight and the profile's nutrients, keeps entries a longer profile made,
// and a choice (or "&Other Nutrient...") names the nutrient on the button.
#include "PaneFixture.h"

#include "common/MessageBoxes.h"
#include "ui/controls/NutrientChooserPort.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <optional>

namespace the_view_menu_names_the_ingredient_list_nutrient {

using namespace AnalysisPaneTest;

// Answers "&Other Nutrient..." as scripted.
struct ScriptedChooser : NutrientChooserPort {
    // Empty stands for a cancelled choice.
    std::optional<int32_t> chosen;
    // Points to a flag the test owns. It must be set before the pane uses the chooser, because
    // SelectNutrient writes through it without a null check.
    bool *asked = nullptr;
    void SelectNutrient(const NutrientsRef &, bool excludeRatios) override
    {
        // The pane has to request a list without ratio nutrients; a call with false fails the test
        // from in here.
        EXPECT_TRUE(excludeRatios);
        *asked = true;
    }
    bool Cancelled() const override { return !chosen; }
    // After a cancel this gives 0, which is also the id of the weight entry, so the caller has to
    // look at Cancelled first.
    int32_t NutId() const override { return chosen.value_or(0); }
};

// Installs a maker for as long as it lives.
struct InstalledChooser {
    // SetNutrientChooserMaker hands back the maker it replaces; it is kept here and put back by
    // the destructor, even when a failed ASSERT leaves the test early.
    explicit InstalledChooser(NutrientChooserMaker maker) : previous(SetNutrientChooserMaker(std::move(maker))) {}
    ~InstalledChooser() { SetNutrientChooserMaker(previous); }
    NutrientChooserMaker previous;
};

class NutrientButton : public PaneFixture {
protected:
    void TearDown() override
    {
        // A test may end with the menu still open, so it is closed while the pane still exists.
        pane_->NutrientsMenu()->hide();
        PaneFixture::TearDown();
    }
    void pressNutrientButton()
    {
        // An open popup takes mouse clicks meant for other widgets, so the menu is closed before
        // the button is clicked again.
        pane_->NutrientsMenu()->hide();
        pane_->NutrientBtn()->show();
        QTest::mouseClick(pane_->NutrientBtn(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Index 0 is the weight, 2 the dry weight, and the profile's nutrients start at 3; entry 1
    // stays hidden. The result is null for an index whose entry was never made.
    QAction *entry(int32_t index) const
    {
        return pane_->NutrientsMenu()->findChild<QAction *>(QStringLiteral("ProfileNutrientMenuCmd(%1)").arg(index));
    }
    // The shown entries' texts, "-" for a separator.
    QStringList shownEntries() const
    {
        QStringList texts;
        for (const QAction *a : pane_->NutrientsMenu()->actions())
            if (a->isVisible())
                texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    }
    // Clicks the place where the entry is drawn instead of triggering the action, so the menu must
    // be open and the entry shown for its geometry to mean anything.
    void choose(QAction *action)
    {
        QMenu *menu = pane_->NutrientsMenu();
        ASSERT_TRUE(menu->isVisible());
        ASSERT_TRUE(action->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QCoreApplication::processEvents();
    }
    // Puts exactly the first count nutrients the menu may offer into the profile.
    void profileOf(int count)
    {
        // Every nutrient's flag is written, set or cleared, so nothing of an earlier profile
        // remains. The final check fails when the database has fewer than count eligible
        // nutrients.
        int placed = 0;
        QString last;
        for (int16_t i = 0; i < Nutrients()->count(); ++i) {
            const NutrientRef n = Nutrients()->items(i);
            // Id 0 is left out because the menu already has it as the weight entry. A name equal
            // to the last one placed is skipped, and so is one with an ampersand, whose menu text
            // would differ from the name.
            const bool eligible = n->id != 0 && n->IsEnabledForDB && n->IsEnabledForView && !n->IsEnergyRatio &&
                                  !n->IsPMSFatRatio && n->Name.compare(last, Qt::CaseInsensitive) != 0 &&
                                  !n->Name.contains(QLatin1Char('&'));
            n->ShowInSummaryView = eligible && placed < count;
            if (n->ShowInSummaryView) {
                ++placed;
                last = n->Name;
            }
        }
        ASSERT_EQ(placed, count);
    }
};

TEST_F(NutrientButton, WithoutADatabaseItSaysNoNutrientsAreDefined)
{
    // OpenShippedDatabase is not called here, so there are no nutrients to offer.
    PlaceAndBind();
    // Earlier messages are dropped, so the count of one below belongs to this press.
    GlobalX::ClearRecordedMessages();
    pressNutrientButton();
    EXPECT_FALSE(pane_->NutrientsMenu()->isVisible());
    ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
    EXPECT_EQ(GlobalX::RecordedMessages().front().text, QStringLiteral("No nutrients have been defined."));
    EXPECT_EQ(GlobalX::RecordedMessages().front().Icon(), GlobalX::Msg::Critical);

    // A nutrient the pane cannot name is shown by its id.
    Summaries2TestAccess::SetByNutrient(*pane_, 1045);
    EXPECT_EQ(pane_->NutrientBtn()->text(), QStringLiteral("By Nutrient:1045"));
    EXPECT_EQ(pane_->ByNutrientId(), 1045);
}

TEST_F(NutrientButton, TheMenuOffersWeightDryWeightAndTheProfile)
{
    OpenShippedDatabase();
    EnableAllNutrients();
    PlaceAndBind();
    EXPECT_EQ(pane_->NutrientBtn()->text(), QStringLiteral("By Weight"));
    EXPECT_EQ(pane_->NutrientBtn()->toolTip(), QStringLiteral("Select type of analysis"));
    ASSERT_NO_FATAL_FAILURE(profileOf(3));
    pressNutrientButton();
    QMenu *menu = pane_->NutrientsMenu();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->pos(), pane_->NutrientBtn()->mapToGlobal(QPoint(0, pane_->NutrientBtn()->height())));
    const QStringList shown = shownEntries();
    // Seven entries: weight, dry weight, the three profile nutrients, the separator and "&Other
    // Nutrient...".
    ASSERT_EQ(shown.size(), 7) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shown.at(0), Nutrients()->Item2(0)->Name);
    EXPECT_EQ(shown.at(1), QStringLiteral("Dry Weight"));
    EXPECT_EQ(shown.mid(5), QStringList({QStringLiteral("-"), QStringLiteral("&Other Nutrient...")}));
    EXPECT_FALSE(entry(1)->isVisible());
    EXPECT_TRUE(entry(0)->isChecked());

    // The dry weight is an ordinary choice with its own nutrient id, 1045.
    ASSERT_NO_FATAL_FAILURE(choose(entry(2)));
    EXPECT_EQ(pane_->ByNutrientId(), 1045);
    EXPECT_EQ(pane_->NutrientBtn()->text(), QStringLiteral("By ") + Nutrients()->Item2(1045)->Name);

    pressNutrientButton();
    // The check mark is looked at after the menu has been opened again, with the new choice in
    // force.
    EXPECT_TRUE(entry(2)->isChecked());
    EXPECT_FALSE(entry(0)->isChecked());
    ASSERT_NO_FATAL_FAILURE(choose(entry(0)));
    EXPECT_EQ(pane_->ByNutrientId(), 0);
    EXPECT_EQ(pane_->NutrientBtn()->text(), QStringLiteral("By ") + Nutrients()->Item2(0)->Name);

    pressNutrientButton();
    // An entry carries its nutrient's id as text in data(). Index 4 is the second nutrient of the
    // profile.
    const int32_t third = entry(4)->data().toString().toInt();
    ASSERT_NO_FATAL_FAILURE(choose(entry(4)));
    EXPECT_EQ(pane_->ByNutrientId(), third);
    EXPECT_EQ(pane_->NutrientBtn()->text(), QStringLiteral("By ") + Nutrients()->Item2(third)->Name);
}

TEST_F(NutrientButton, ANameWithAnAmpersandShowsItAsItIs)
{
    OpenShippedDatabase();
    EnableAllNutrients();
    PlaceAndBind();
    // The profile's one nutrient, named as some catalogues name theirs.
    ASSERT_NO_FATAL_FAILURE(profileOf(1));
    NutrientRef named;
    for (int16_t i = 0; i < Nutrients()->count() && !named; ++i)
        if (Nutrients()->items(i)->ShowInSummaryView)
            named = Nutrients()->items(i);
    ASSERT_NE(named, nullptr);
    // Renamed only after profileOf, which would have passed over a name with an ampersand.
    named->Name = QStringLiteral("Fats & oils");
    pressNutrientButton();
    // "&&" shows one ampersand and marks no access key.
    const QString shown = QStringLiteral("Fats && oils");
    EXPECT_EQ(entry(3)->text(), shown);
    ASSERT_NO_FATAL_FAILURE(choose(entry(3)));
    EXPECT_EQ(pane_->ByNutrientId(), named->id);
    // The button's text needs the doubled ampersand as well, since a push button also reads a
    // single one as an access key.
    EXPECT_EQ(pane_->NutrientBtn()->text(), QStringLiteral("By ") + shown);
}

TEST_F(NutrientButton, AShorterProfileLeavesTheLaterEntriesHidden)
{
    OpenShippedDatabase();
    EnableAllNutrients();
    PlaceAndBind();
    ASSERT_NO_FATAL_FAILURE(profileOf(30));
    pressNutrientButton();
    // Thirty nutrients take the indexes 3 to 32.
    for (int32_t index = 3; index < 33; ++index)
        ASSERT_TRUE(entry(index) && entry(index)->isVisible()) << index;

    ASSERT_NO_FATAL_FAILURE(profileOf(10));
    pressNutrientButton();
    for (int32_t index = 3; index < 13; ++index)
        EXPECT_TRUE(entry(index)->isVisible()) << index;
    for (int32_t index = 13; index < 33; ++index) {
        // The entries 13 to 32 still exist after the profile shrinks to ten; they are hidden, not
        // deleted.
        ASSERT_NE(entry(index), nullptr) << index << " is kept";
        EXPECT_FALSE(entry(index)->isVisible()) << index;
    }
    // Weight and dry weight, ten nutrients, then the separator and "&Other Nutrient...": 14 in
    // all.
    EXPECT_EQ(shownEntries().size(), 2 + 10 + 2);
}

TEST_F(NutrientButton, AnOtherNutrientChosenNamesTheButtonAndCancelChangesNothing)
{
    OpenShippedDatabase();
    EnableAllNutrients();
    PlaceAndBind();
    // The maker below captures this by reference, so changing it later changes what the next
    // chooser answers.
    std::optional<int32_t> answer = 18;
    bool asked = false;
    // Declared after answer and asked, so it is destroyed before them and the maker holding
    // references to them is uninstalled in time.
    const InstalledChooser installed([&](QWidget *) {
        // Each call of the maker builds a new chooser and gives its ownership to the pane.
        auto chooser = std::make_unique<ScriptedChooser>();
        chooser->chosen = answer;
        chooser->asked = &asked;
        return std::unique_ptr<NutrientChooserPort>(std::move(chooser));
    });
    QAction *other = pane_->NutrientsMenu()->findChild<QAction *>(QStringLiteral("OtherNutrientMenuCmd"));
    pressNutrientButton();
    ASSERT_NO_FATAL_FAILURE(choose(other));
    EXPECT_TRUE(asked);
    EXPECT_EQ(pane_->ByNutrientId(), 18);
    EXPECT_EQ(pane_->NutrientBtn()->text(), QStringLiteral("By ") + Nutrients()->Item2(18)->Name);

    // From here the chooser reports a cancel, and the nutrient chosen before, 18, has to stay.
    answer.reset();
    pressNutrientButton();
    ASSERT_NO_FATAL_FAILURE(choose(other));
    EXPECT_EQ(pane_->ByNutrientId(), 18);
}

} // namespace the_view_menu_names_the_ingredient_list_nutrient
