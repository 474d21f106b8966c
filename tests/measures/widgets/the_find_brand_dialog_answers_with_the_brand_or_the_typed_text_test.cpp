// The Find Brand dialog answers with the brand chosen in its list, or the text
// typed when none is chosen, or nothing when cancelled or closed; each call
// starts with a fresh dialog.
#include "BrandsFixture.h"
#include "../../common/CommonTestSupport.h"

#include "measures/widgets/BrandsListBox.h"
#include "measures/widgets/FindBrandsDlg2.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace BrandsWidgetTest;

namespace {

// Opens the real dialog through ShowBrandsDlg and acts on it from inside, since the call returns
// only once the dialog has closed. Ask() installs a hook that supplies the brands, records the
// dialog's state before it shows and queues the test's steps to run when it is up. The test then
// reads the answer from asker, and what it saw in the dialog from atStart or from captured
// variables. Those variables have to outlive Ask(), which they do because it blocks.
class FindBrand : public ::testing::Test {
protected:
    // The hook is shared by all uses of ShowBrandsDlg and captures this fixture, so leaving it set
    // would let a later dialog call into a destroyed test.
    void TearDown() override { ShowBrandsDlg::BeforeShowHook() = nullptr; }

    // Shows the dialog with the starting text; the steps run once it is up.
    void Ask(const QString &start, std::function<void(FindBrandsDlg2 &)> steps)
    {
        // The steps are copied into the hook and again into the timer's function, so neither
        // depends on the argument of Ask() staying alive.
        ShowBrandsDlg::BeforeShowHook() = [this, steps](FindBrandsDlg2 &dialog) {
            dialog.Brands()->SetBrandsSource([this] { return brands; });
            atStart.okEnabled = dialog.OKButton()->isEnabled();
            atStart.cancelled = dialog.IsCancelled();
            atStart.text = dialog.FilterBox()->text();
            atStart.caret = dialog.FilterBox()->cursorPosition();
            // A zero timer fires only when events are processed, that is, once the dialog runs its
            // own loop. Having the dialog as context cancels the steps if it is destroyed first.
            QTimer::singleShot(0, &dialog, [&dialog, steps] {
                steps(dialog);
                // A step that left the dialog open closes it, so the test never hangs.
                if (dialog.isVisible())
                    dialog.reject();
            });
        };
        asker.ShowFindDlg(nullptr, start);
    }
    static void Type(FindBrandsDlg2 &dialog, const QString &text) { QTest::keyClicks(dialog.FilterBox(), text); }
    // The list searches only after its filter has rested, so rows have to be waited for. Returns
    // false if none appear within two seconds.
    static bool Matches(FindBrandsDlg2 &dialog)
    {
        return QTest::qWaitFor([&] { return dialog.Brands()->ListCount() > 0; }, 2000);
    }

    CommonTest::SettingsSandbox settings; // the dialog keeps its placement
    // The starting values are the opposite of what a fresh dialog shows, or impossible like the
    // caret at -1, so a hook that never ran does not pass for one that did.
    struct {
        bool okEnabled = true;
        bool cancelled = false;
        QString text;
        int caret = -1;
    } atStart;
    std::shared_ptr<BrandDS> brands = MakeBrands({QStringLiteral("Heinz Beans"), QStringLiteral("Heinz Soup"),
                                                  QStringLiteral("Kraft Cheese")});
    ShowBrandsDlg asker;
};

TEST_F(FindBrand, cancel_after_typing_gives_nothing)
{
    Ask(QString(), [](FindBrandsDlg2 &dialog) {
        Type(dialog, QStringLiteral("heinz"));
        QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    });
    // An empty name alone does not mean cancelled, because OK on an empty box gives one too; the
    // flag tells the two apart.
    EXPECT_TRUE(asker.IsCancelled);
    EXPECT_EQ(asker.BrandName, QString());
}

TEST_F(FindBrand, the_close_box_and_escape_give_nothing)
{
    // Both rounds use the same asker and start with "heinz" in the box, so an empty answer shows
    // that the starting text is not handed back.
    for (const bool escape : {false, true}) {
        Ask(QStringLiteral("heinz"), [escape](FindBrandsDlg2 &dialog) {
            if (escape)
                QTest::keyClick(dialog.FilterBox(), Qt::Key_Escape);
            else
                dialog.close();
        });
        EXPECT_TRUE(asker.IsCancelled) << escape;
        EXPECT_EQ(asker.BrandName, QString()) << escape;
    }
}

TEST_F(FindBrand, ok_with_a_row_gives_its_brand_whatever_the_box_holds)
{
    Ask(QStringLiteral("heinz"), [](FindBrandsDlg2 &dialog) {
        ASSERT_TRUE(Matches(dialog));
        // The first Down selects row 0, Heinz Beans, and the second row 1, Heinz Soup.
        QTest::keyClick(dialog.FilterBox(), Qt::Key_Down);
        QTest::keyClick(dialog.FilterBox(), Qt::Key_Down);
        // The box now holds other text, but OK follows at once, before the filter has rested and a
        // new search could drop the selected row. The row wins over the text.
        Type(dialog, QStringLiteral(" other words"));
        QTest::mouseClick(dialog.OKButton(), Qt::LeftButton);
    });
    EXPECT_FALSE(asker.IsCancelled);
    EXPECT_EQ(asker.BrandName, QStringLiteral("Heinz Soup"));
}

TEST_F(FindBrand, ok_without_a_row_gives_the_typed_text_blanks_included)
{
    Ask(QString(), [](FindBrandsDlg2 &dialog) {
        Type(dialog, QStringLiteral("  corner shop  "));
        ASSERT_TRUE(dialog.OKButton()->isEnabled());
        // Return in the filter box acts as OK. No row is selected, so the typed text is the
        // answer, with its outer blanks kept.
        QTest::keyClick(dialog.FilterBox(), Qt::Key_Return);
    });
    EXPECT_FALSE(asker.IsCancelled);
    EXPECT_EQ(asker.BrandName, QStringLiteral("  corner shop  "));
}

TEST_F(FindBrand, the_starting_text_shows_with_the_caret_at_its_end_and_its_matches_follow)
{
    int matches = 0;
    Ask(QStringLiteral("kraft"), [&matches](FindBrandsDlg2 &dialog) {
        if (Matches(dialog))
            matches = dialog.Brands()->ListCount();
        // One brand matches but none is selected, so the answer is the typed "kraft" and not
        // "Kraft Cheese".
        QTest::mouseClick(dialog.OKButton(), Qt::LeftButton);
    });
    EXPECT_EQ(atStart.text, QStringLiteral("kraft"));
    EXPECT_EQ(atStart.caret, 5);
    EXPECT_EQ(matches, 1);
    EXPECT_EQ(asker.BrandName, QStringLiteral("kraft"));
}

TEST_F(FindBrand, down_selects_the_first_row_and_shifted_arrows_move_nothing)
{
    // The value -2 is neither a row nor the -1 of an empty selection, so a step that never ran is
    // noticed.
    int16_t afterDown = -2;
    int16_t afterShifted = -2;
    int caret = -1;
    Ask(QStringLiteral("heinz"), [&](FindBrandsDlg2 &dialog) {
        ASSERT_TRUE(Matches(dialog));
        QTest::keyClick(dialog.FilterBox(), Qt::Key_Down);
        afterDown = dialog.Brands()->ListIndex();
        // The caret stands at 5, the end of "heinz", and must still be there after Down.
        caret = dialog.FilterBox()->cursorPosition();
        QTest::keyClick(dialog.FilterBox(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(dialog.FilterBox(), Qt::Key_Up, Qt::ShiftModifier);
        afterShifted = dialog.Brands()->ListIndex();
    });
    EXPECT_EQ(afterDown, 0);
    EXPECT_EQ(caret, 5) << "the arrow is the list's, not the box's";
    EXPECT_EQ(afterShifted, 0);
}

TEST_F(FindBrand, each_call_starts_with_a_fresh_dialog)
{
    // Written by the steps of both calls, so it has to be checked before the next Ask() replaces
    // it.
    bool okAfterTyping = false;
    Ask(QString(), [&](FindBrandsDlg2 &dialog) {
        Type(dialog, QStringLiteral("x"));
        okAfterTyping = dialog.OKButton()->isEnabled();
        QTest::mouseClick(dialog.OKButton(), Qt::LeftButton);
    });
    EXPECT_FALSE(atStart.okEnabled);
    EXPECT_TRUE(okAfterTyping);
    EXPECT_FALSE(asker.IsCancelled);

    // These steps press no button, so Ask() rejects the dialog and the second answer is a
    // cancelled one, although the first ended with OK.
    Ask(QString(), [&](FindBrandsDlg2 &dialog) {
        Type(dialog, QStringLiteral("   "));
        okAfterTyping = dialog.OKButton()->isEnabled();
    });
    // A dialog counts as cancelled from the start, whatever the call before it answered.
    EXPECT_TRUE(atStart.cancelled);
    EXPECT_FALSE(atStart.okEnabled);
    EXPECT_TRUE(okAfterTyping) << "blanks are an answer too: the brand is not known";
    EXPECT_TRUE(asker.IsCancelled);
}

TEST_F(FindBrand, ok_on_an_empty_box_answers_that_the_brand_is_not_known)
{
    bool okShown = false;
    Ask(QString(), [&](FindBrandsDlg2 &dialog) {
        // The button is read once the dialog is up. Before showing, an empty box still has OK
        // disabled, as atStart records in the test above.
        okShown = dialog.OKButton()->isEnabled();
        QTest::mouseClick(dialog.OKButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(okShown) << "OK can be pressed on an empty box";
    // Not cancelled with an empty name is an answer of its own, so a caller has to look at
    // IsCancelled before the name.
    EXPECT_FALSE(asker.IsCancelled);
    EXPECT_EQ(asker.BrandName, QString());
}

} // namespace
