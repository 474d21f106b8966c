// The recipe's serves and yield boxes: their modes and captions, what they store
// in the document and read back, the keys they let through, and the serves,
// serve weight and volume, and yield they give with the document total.
#include "GridCalcFixture.h"

#include "tests/common/CommonTestSupport.h"

#include "document/DocumentClass.h"
#include "nutrients/composition/Composition.h"
#include "common/TextConversions.h"
#include "values/NutValText.h"

#include <QSignalSpy>

using namespace GridCalcTest;
using ServeBox = FoodItemsGridCore::ServeBox;

namespace {

// Works the serves, serves-per-pack and yield boxes through texts, button clicks and keys. The
// state is spread over the grid's box texts and modes, the document's named properties and the
// document's total, and these have to agree. LoadServesAndYield copies the properties into the
// boxes and has to run before they are used; typing a new text stores them back and marks the grid
// dirty. Serves and serve weight are worked out from a box and the total, and what cannot be
// worked out is NV::Unknown, never 0.
constexpr float kUnknownValue = NV::Unknown;

class ServesAndYield : public GridCalcFixture {
protected:
    // A total with nothing but a weight is enough for the serve and yield arithmetic. It becomes
    // the document's live total; a test that does not call this runs without one.
    void SetTotalWeight(float grams)
    {
        auto total = std::make_shared<Composition>();
        total->SetNutrient(Weight, grams);
        grid->SetDocAnalysis(total);
    }
    // The properties hold texts such as ServeType next to numbers such as ServeValue, so the raw
    // value is converted by whichever of the two readers below fits.
    Variant Stored(const char *key) const { return docControl->DataProperty(QString::fromUtf8(key)); }
    float StoredValue(const char *key) const { return CalcFunctions::NutValFromVariant(Stored(key)); }
    QString StoredText(const char *key) const { return GlobalX::NullToText(Stored(key)); }
    void Store(const char *key, const Variant &value) { docControl->setDataProperty(QString::fromUtf8(key), value); }
};

TEST_F(ServesAndYield, ANewDocumentShowsServeWeightAndYieldPercent)
{
    // Nothing has been stored yet, so these are the modes that missing properties select.
    grid->LoadServesAndYield();
    EXPECT_FALSE(grid->IsNumberOfServes());
    EXPECT_EQ(grid->ServesButtonCaption(), QStringLiteral("Serve Weight(g)"));
    EXPECT_TRUE(grid->IsYieldPercent());
    EXPECT_EQ(grid->YieldButtonCaption(), QStringLiteral("Yield (%)"));
    EXPECT_TRUE(grid->IsYieldWizardEnabled());
    EXPECT_FALSE(grid->IsMoisturePercent());
    EXPECT_EQ(grid->ServesText(), QString());
    EXPECT_EQ(grid->YieldText(), QString());
}

TEST_F(ServesAndYield, LoadingFillsTheBoxesWithoutAnEdit)
{
    // numserves and WEIGHT are not spelled as the grid writes them, NumServes and Weight, because
    // the modes are matched without regard to case.
    Store("ServeType", QStringLiteral("numserves"));
    Store("ServeValue", 4.0f);
    Store("ServesPerPack", 2.5f);
    Store("YieldType", QStringLiteral("WEIGHT"));
    Store("MoistureType", QStringLiteral("true"));
    Store("YieldValue", 800.0f);
    // Cleared between the stores and the load, so that the stores themselves leave no mark behind.
    docControl->setDirty(false);
    QSignalSpy changes(grid.get(), &FoodItemsGridCore::Change);

    grid->LoadServesAndYield();
    EXPECT_TRUE(grid->IsNumberOfServes());
    EXPECT_EQ(grid->ServesButtonCaption(), QStringLiteral("Number of Serves"));
    EXPECT_EQ(grid->ServesText(), QStringLiteral("4"));
    EXPECT_EQ(grid->ServesPerPackText(), QStringLiteral("2.5"));
    EXPECT_FALSE(grid->IsYieldPercent());
    EXPECT_TRUE(grid->IsMoisturePercent());
    EXPECT_EQ(grid->YieldButtonCaption(), QStringLiteral("Final Weight (g)"));
    EXPECT_FALSE(grid->IsYieldWizardEnabled());
    EXPECT_EQ(grid->YieldText(), QStringLiteral("800"));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(grid->Dirty());
    // Has to be back at 0 after the load, or later typing would not be announced.
    EXPECT_EQ(grid->ChangeSuppressCount, 0);

    // Other texts select the default modes; an unknown value is an empty box.
    Store("ServeType", QStringLiteral("Serves"));
    Store("ServeValue", kUnknownValue);
    Store("YieldType", QStringLiteral("Gram"));
    Store("MoistureType", QStringLiteral("yes"));
    grid->LoadServesAndYield();
    EXPECT_FALSE(grid->IsNumberOfServes());
    EXPECT_EQ(grid->ServesText(), QString());
    EXPECT_TRUE(grid->IsYieldPercent());
    EXPECT_FALSE(grid->IsMoisturePercent());
}

TEST_F(ServesAndYield, TypingInABoxStoresItAndMarksTheGridModified)
{
    grid->LoadServesAndYield();
    QSignalSpy changes(grid.get(), &FoodItemsGridCore::Change);
    grid->SetYieldText(QStringLiteral("85"));
    EXPECT_TRUE(grid->Dirty());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(StoredValue("YieldValue"), 85);
    // Typing in one box stores the other settings as well: the modes go out as texts, and the
    // empty serves box as unknown.
    EXPECT_EQ(StoredText("ServeType"), QStringLiteral("Weight"));
    EXPECT_EQ(StoredText("YieldType"), QStringLiteral("Percent"));
    EXPECT_EQ(StoredText("MoistureType"), QStringLiteral("FALSE"));
    EXPECT_EQ(StoredValue("ServeValue"), kUnknownValue);

    grid->SetServesPerPackText(QStringLiteral("6"));
    EXPECT_EQ(StoredValue("ServesPerPack"), 6);
    EXPECT_EQ(grid->ServesPerPack(), 6);
    EXPECT_EQ(changes.count(), 2);
    grid->SetServesPerPackText(QStringLiteral("6"));
    EXPECT_EQ(changes.count(), 2) << "the same text is no change";
}

TEST_F(ServesAndYield, AModeSwitchEmptiesTheBoxAndStoresItUnknown)
{
    grid->LoadServesAndYield();
    // This 4 is in grams. Carried into the other mode it would read as four serves, so the switch
    // drops it.
    grid->SetServesText(QStringLiteral("4"));
    ASSERT_EQ(StoredValue("ServeValue"), 4);
    // The typing above made the grid dirty; cleared so that the flag below comes from the switch.
    grid->SetDirty(false);
    QSignalSpy changes(grid.get(), &FoodItemsGridCore::Change);

    grid->ServesButton_Click();
    EXPECT_TRUE(grid->IsNumberOfServes());
    EXPECT_EQ(grid->ServesText(), QString());
    EXPECT_EQ(grid->ServesButtonCaption(), QStringLiteral("Number of Serves"));
    EXPECT_EQ(StoredText("ServeType"), QStringLiteral("NumServes"));
    EXPECT_EQ(StoredValue("ServeValue"), kUnknownValue);
    EXPECT_TRUE(grid->Dirty());
    // A switch changes both the mode and the text, and the test leaves open how many signals that
    // takes.
    EXPECT_GE(changes.count(), 1);
    EXPECT_EQ(grid->FocusedBox(), ServeBox::Serves);

    grid->YieldButton_Click();
    EXPECT_FALSE(grid->IsYieldPercent());
    EXPECT_EQ(grid->YieldButtonCaption(), QStringLiteral("Final Weight (g)"));
    EXPECT_FALSE(grid->IsYieldWizardEnabled());
    EXPECT_EQ(StoredText("YieldType"), QStringLiteral("Weight"));
    EXPECT_EQ(grid->FocusedBox(), ServeBox::Yield);
    grid->YieldButton_Click();
    EXPECT_TRUE(grid->IsYieldWizardEnabled());
}

TEST_F(ServesAndYield, InMenuvoTheModeButtonsOnlyFocusTheBox)
{
    CommonTest::RunAs menuvo(QStringLiteral("menuvo"));
    grid->LoadServesAndYield();
    grid->SetServesText(QStringLiteral("4"));
    // Cleared after the typing, so that the last check shows that moving the focus is no edit.
    grid->SetDirty(false);
    grid->ServesButton_Click();
    EXPECT_FALSE(grid->IsNumberOfServes());
    EXPECT_EQ(grid->ServesText(), QStringLiteral("4"));
    EXPECT_EQ(grid->FocusedBox(), ServeBox::Serves);
    grid->YieldButton_Click();
    EXPECT_TRUE(grid->IsYieldPercent());
    EXPECT_EQ(grid->FocusedBox(), ServeBox::Yield);
    EXPECT_FALSE(grid->Dirty());
}

TEST_F(ServesAndYield, ServesAndServeWeightFromTheTotal)
{
    SetTotalWeight(1000);
    grid->LoadServesAndYield();
    // Loading without stored properties gives weight mode, so one click leads to the number of
    // serves. Four serves of 1000 g weigh 1000 / 4 = 250 each.
    grid->ServesButton_Click();
    grid->SetServesText(QStringLiteral("4"));
    EXPECT_EQ(grid->NumServes(), 4);
    EXPECT_EQ(grid->ServeWeight(), 250);
    EXPECT_TRUE(grid->IsServes());
    grid->SetServesText(QStringLiteral("0"));
    EXPECT_EQ(grid->ServeWeight(), kUnknownValue) << "division by 0";
    // Unlike 0, which is a number but cannot divide the total, this text is no number at all; both
    // end as unknown.
    grid->SetServesText(QStringLiteral("lots"));
    EXPECT_EQ(grid->NumServes(), kUnknownValue);
    EXPECT_FALSE(grid->IsServes());

    // Back in weight mode the roles swap: the box holds the grams and the serves are 1000 / 250 =
    // 4. The click emptied the box, so it is filled again.
    grid->ServesButton_Click();
    grid->SetServesText(QStringLiteral("250"));
    EXPECT_EQ(grid->ServeWeight(), 250);
    EXPECT_EQ(grid->NumServes(), 4);
    grid->SetServesText(QStringLiteral("0"));
    EXPECT_EQ(grid->NumServes(), kUnknownValue);

    // The serve's volume by the document's reference volume.
    grid->SetServesText(QStringLiteral("250"));
    Store("VolumeML", 100.0f);
    Store("VolumeG", 50.0f);
    // 100 ml weigh 50 g, so a serve of 250 g takes 250 x 100 / 50 = 500 ml. Without the reference
    // weight there is no such ratio.
    EXPECT_EQ(grid->ServeVolume(), 500);
    Store("VolumeG", Variant::Null());
    EXPECT_EQ(grid->ServeVolume(), kUnknownValue);

    // In percent mode the yield weight is the total as the pass left it.
    grid->SetYieldText(QStringLiteral("80"));
    EXPECT_EQ(grid->YieldPercent(), 80);
    // The 80 percent is not applied here, which would give 800. In weight mode the box itself is
    // the yield weight.
    EXPECT_EQ(grid->YieldWeight(), 1000);
    grid->YieldButton_Click();
    grid->SetYieldText(QStringLiteral("800"));
    EXPECT_EQ(grid->YieldWeight(), 800);
}

TEST_F(ServesAndYield, WithoutATotalTheDerivedValuesAreUnknown)
{
    grid->LoadServesAndYield();
    // In weight mode the box gives the serve weight and the total is needed for the number of
    // serves; after the click below it is the other way round.
    grid->SetServesText(QStringLiteral("250"));
    EXPECT_EQ(grid->ServeWeight(), 250) << "the box alone";
    EXPECT_EQ(grid->NumServes(), kUnknownValue);
    EXPECT_FALSE(grid->IsServes());
    EXPECT_EQ(grid->ServeVolume(), kUnknownValue);
    EXPECT_EQ(grid->YieldWeight(), kUnknownValue);
    grid->ServesButton_Click();
    grid->SetServesText(QStringLiteral("4"));
    EXPECT_EQ(grid->NumServes(), 4);
    EXPECT_EQ(grid->ServeWeight(), kUnknownValue);
}

TEST_F(ServesAndYield, TheBoxesTakeNumbersOnly)
{
    grid->LoadServesAndYield();
    // A point is judged against the text already in the box: 12.5 has one, so another is refused,
    // while the empty serves box takes it.
    grid->SetYieldText(QStringLiteral("12.5"));
    // Backspace, return and escape arrive as characters too and have to pass, or a box could not
    // be corrected or left by key.
    struct Case {
        ServeBox box;
        char key;
        bool allowed;
    } cases[] = {
        {ServeBox::Yield, '.', false}, // a second point
        {ServeBox::Yield, '7', true},  {ServeBox::Yield, 'a', false}, {ServeBox::Yield, '\b', true},
        {ServeBox::Yield, '-', false}, {ServeBox::Serves, '.', true}, {ServeBox::Serves, ',', true},
        {ServeBox::ServesPerPack, 'x', false}, {ServeBox::ServesPerPack, '\r', true},
        {ServeBox::ServesPerPack, '\x1b', true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(grid->IsBoxKeyAllowed(c.box, c.key), c.allowed) << int(c.box) << " " << c.key;

    // A pasted text is not filtered; what is not a number reads as unknown.
    grid->SetYieldText(QStringLiteral("about 80"));
    // The 80 within the text is not picked out, neither for the percentage nor for the stored
    // value.
    EXPECT_EQ(grid->YieldPercent(), kUnknownValue);
    EXPECT_EQ(StoredValue("YieldValue"), kUnknownValue);
}

TEST_F(ServesAndYield, BoxesReadTheUsersNumbersAndTheToolsPointNumbers)
{
    // The default locale holds for the whole process, so it is put back at the end. The checks
    // between are EXPECTs, which do not leave the test when they fail, so the last line is still
    // reached.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Store("ServesPerPack", 2.5f);
    grid->LoadServesAndYield();
    EXPECT_EQ(grid->ServesPerPackText(), QStringLiteral("2,5"));
    grid->SetYieldText(QStringLiteral("12,5"));
    EXPECT_EQ(grid->YieldPercent(), 12.5f);
    EXPECT_EQ(StoredValue("YieldValue"), 12.5f);
    // In German the point separates thousands, so reading by the user's locale alone would not
    // give 87.5; a text with a decimal point has to be understood as well.
    grid->SetYieldText(QStringLiteral("87.5")); // as the weight-change tool writes it
    EXPECT_EQ(grid->YieldPercent(), 87.5f);
    EXPECT_EQ(StoredValue("YieldValue"), 87.5f);
    QLocale::setDefault(saved);
}

} // namespace
