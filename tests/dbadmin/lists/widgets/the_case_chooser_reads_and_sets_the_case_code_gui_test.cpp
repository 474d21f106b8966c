// The letter-case chooser driven offscreen: its items in their fixed order, the
// case code read and set, an unknown code ignored without a notice, the user's
// choice heard, and a control placed lower than its combo grown to it.
#include "dbadmin/lists/widgets/CaseCombo.h"

#include "tests/common/PrintQString.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace CaseChooserGuiTest {
namespace {

TEST(CaseChooser, BeforeLoadingItReadsTwoAndAfterwardsListsTheFiveChoices)
{
    CaseCombo chooser;
    // The code can be read before InitNew and is already 2, the same as after loading, when the
    // first item is selected.
    EXPECT_EQ(chooser.Caps(), 2);
    chooser.InitNew();
    auto *combo = chooser.findChild<QComboBox *>(QStringLiteral("Combo"));
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    EXPECT_EQ(texts, QStringList({"Initial Caps (First Word)", "Initial Caps (All Words)", "Upper Case", "Lower case",
                                  "Default"}));
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(chooser.Caps(), 2);
}

TEST(CaseChooser, CapsSelectsTheItemOfItsCodeAndIgnoresUnknownCodes)
{
    // The code is not the item's position: the first item is 2, the second 3, "Upper Case" 1,
    // "Lower case" 0 and "Default" 4. Codes 7 and -1 belong to no item, so the selection stays at
    // 2 and Changed is not sent.
    const struct {
        int32_t set;
        const char *shown;
        int32_t read;
        int changes;
    } cases[] = {
        {4, "Default", 4, 1}, {0, "Lower case", 0, 1}, {1, "Upper Case", 1, 1}, {3, "Initial Caps (All Words)", 3, 1},
        {7, "Initial Caps (First Word)", 2, 0}, {-1, "Initial Caps (First Word)", 2, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.set);
        CaseCombo chooser;
        chooser.InitNew();
        // Attached after InitNew, so a signal sent while the items load would not be counted.
        QSignalSpy changed(&chooser, &CaseCombo::Changed);
        chooser.SetCaps(c.set);
        EXPECT_EQ(chooser.findChild<QComboBox *>()->currentText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(chooser.Caps(), c.read);
        EXPECT_EQ(changed.count(), c.changes);
    }
}

TEST(CaseChooser, ChoosingUpperCaseIsHeardAndReadsOne)
{
    CaseCombo chooser;
    chooser.InitNew();
    chooser.resize(200, 30);
    chooser.show();
    QSignalSpy changed(&chooser, &CaseCombo::Changed);
    auto *combo = chooser.findChild<QComboBox *>();
    combo->setFocus();
    // Two steps down from the first item pass "Initial Caps (All Words)" and reach "Upper Case";
    // each step is a change of its own, hence two signals.
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Upper Case"));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(chooser.Caps(), 1);
}

TEST(CaseChooser, AControlLowerThanItsComboGrowsToItAndATallerOneKeepsItsHeight)
{
    CaseCombo low;
    low.InitNew();
    const int comboHeight = low.findChild<QComboBox *>()->sizeHint().height();
    // Four pixels are less than the combo needs, so the control must take over the combo's
    // preferred height while keeping its width of 180.
    low.resize(180, 4);
    low.show();
    EXPECT_EQ(low.height(), comboHeight);
    EXPECT_EQ(low.findChild<QComboBox *>()->geometry(), QRect(0, 0, 180, comboHeight));

    CaseCombo tall;
    tall.InitNew();
    tall.resize(180, comboHeight + 40);
    tall.show();
    EXPECT_EQ(tall.height(), comboHeight + 40);
    // The spare 40 pixels stay below the combo, which keeps its own height at the top.
    EXPECT_EQ(tall.findChild<QComboBox *>()->geometry(), QRect(0, 0, 180, comboHeight));
}

} // namespace
} // namespace CaseChooserGuiTest
