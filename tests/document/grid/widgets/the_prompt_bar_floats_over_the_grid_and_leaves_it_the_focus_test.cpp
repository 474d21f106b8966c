// The interview's prompt bar is the control's own child "Prompt": the grid's
// editor fills and places it through its port, it sizes itself so that its
// texts and captions fit, and a click on an answer button reaches the grid's
// button handler while the grid keeps the focus.
#include "FoodGridControlFixture.h"

#include "document/grid/FoodItemsGridEditor.h"
#include "document/grid/widgets/PromptBarPort.h"
#include "document/grid/widgets/PromptCtl.h"

#include "common/CxError.h"
#include "common/StartupFlags.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace FoodGridControlTest;

namespace {

// Fills the prompt bar through the editor's port and then reads the real widgets for their
// geometry, focus and text. ShowPrompt keeps the order the bar needs, since the bar measures
// itself when its texts are set. The port speaks twips and the widgets pixels, so compares that
// may round more than once allow one pixel. An answer leaves the bar as a button index, which the
// tests read back from the recorded calls. The long texts kept here make the message wrap and hold
// an empty line.
const QString kPromptBarMessage = QStringLiteral(
    "I will now be asking you more detailed questions about the foods reported so far as well as about additional "
    "foods and drinks you may have had.\r\n\r\nWhen I ask you how much you ate you can use the drawings and food "
    "photos from the Food Model Booklet to help.");
const QString kPromptBarInfo = QStringLiteral("Enter time as AM or PM. For multiple times, enter times separated "
                                              "with a comma.");

// The editing behind this control is the recording one, so a pressed button shows up as a line in
// Calls.
class PromptBarOverTheGrid : public ShownControl {
protected:
    PromptCtl *bar() { return OwnPart<PromptCtl>(*foodItems, QStringLiteral("Prompt")); }
    GridPromptBar &port() { return core().Editor().PromptBar(); }
    // What the prompt rebuild does: the buttons first, the texts last, then place and show.
    void ShowPrompt(const QString &message, const QString &info, const QStringList &captions)
    {
        // Both buttons are set every time, because several tests fill the same bar again. One
        // without a caption is hidden and its action emptied; its old caption stays, unseen.
        for (int16_t index = 0; index < 2; ++index) {
            const bool shown = index < captions.size();
            if (shown)
                port().SetButtontext(index, captions.at(index));
            port().SetButtonVisible(index, shown);
            port().SetButtonAction(index, shown ? QStringLiteral("ACTION%1").arg(index) : QString());
        }
        // The texts come after the buttons because the bar takes its size here, from the captions
        // and flags as they stand. Set first, they would size it for the buttons of the prompt
        // before.
        port().SetPrompt(message, info);
        port().ZOrder();
        port().Move(1500, 1200);
        port().SetVisible(true);
    }
    // The widget lies wholly inside its parent.
    static void ExpectInside(const QWidget *widget)
    {
        // A widget's geometry is in its parent's coordinates, so the parent's area starts at (0,
        // 0) wherever the parent itself lies. Touching the edge still counts as inside.
        EXPECT_TRUE(QRect(QPoint(0, 0), widget->parentWidget()->size()).contains(widget->geometry()))
            << widget->objectName().toStdString();
    }
};

TEST_F(PromptBarOverTheGrid, IsTheControlsChildPromptThatTakesNoFocus)
{
    PromptCtl *prompt = bar();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt, foodItems->PromptBar());
    EXPECT_EQ(prompt->parentWidget(), foodItems);
    EXPECT_FALSE(prompt->isWindow());
    // isHidden() tells of the bar itself, while isVisible() would also be false under a hidden
    // parent.
    EXPECT_TRUE(prompt->isHidden()) << "the bar waits for the interview";
    auto *adapter = dynamic_cast<PromptBarPort *>(&port());
    ASSERT_NE(adapter, nullptr) << "the editor works through the control's bar";
    EXPECT_EQ(adapter->Bar(), prompt);
    EXPECT_EQ(prompt->focusPolicy(), Qt::NoFocus);
    // The bar's own policy does not cover its children: a push button takes the focus by a click
    // of its own accord, so every part has to refuse it.
    for (QWidget *part : prompt->findChildren<QWidget *>())
        EXPECT_EQ(part->focusPolicy(), Qt::NoFocus) << part->objectName().toStdString();
    const char *parts[] = {"Msg", "Sep", "InfoBox", "Frame", "rect"};
    for (const char *name : parts)
        EXPECT_NE(prompt->findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;
    // The buttons carry captions before any prompt is set, though both are still flagged as not
    // visible.
    EXPECT_EQ(prompt->Button(0)->text(), QStringLiteral("No"));
    EXPECT_EQ(prompt->Button(1)->text(), QStringLiteral("Sort"));
    EXPECT_EQ(prompt->Button(0)->parentWidget()->objectName(), QStringLiteral("Frame"));
    EXPECT_FALSE(port().ButtonVisible(0));
    EXPECT_FALSE(port().ButtonVisible(1));
    EXPECT_TRUE(port().ButtonAction(0).isEmpty());
    // The valid indexes are 0 and 1. The checks take the nearest wrong one on each side, 2 through
    // the port and -1 on the bar itself.
    EXPECT_THROW(port().SetButtontext(2, QStringLiteral("No")), CxError);
    EXPECT_THROW((void)prompt->ButtonAction(-1), CxError);
}

TEST_F(PromptBarOverTheGrid, AClickAnswersThroughTheGridWhichKeepsTheFocus)
{
    ShowPrompt(QStringLiteral("Did you have anything to eat or drink after the toast at breakfast?"), QString(),
               {QStringLiteral("No"), QStringLiteral("Yes")});
    view().setFocus();
    // The window system may grant the focus a little later, so the test waits for it; otherwise
    // the focus check after the clicks could fail for that reason alone.
    ASSERT_TRUE(QTest::qWaitFor([this] { return view().hasFocus(); }));
    ASSERT_TRUE(bar()->isVisible());
    // Button 1 is clicked before button 0, so the recorded order shows that the index belongs to
    // the button and does not merely count clicks.
    QTest::mouseClick(bar()->Button(1), Qt::LeftButton);
    QTest::mouseClick(bar()->Button(0), Qt::LeftButton);
    EXPECT_EQ(Calls(*foodItems), QStringList({QStringLiteral("PromptButtonAction 1"),
                                              QStringLiteral("PromptButtonAction 0")}));
    EXPECT_TRUE(view().hasFocus());
    EXPECT_EQ(port().ButtonAction(1), QStringLiteral("ACTION1"));
    // Enter in the grid answers the bar too: the bar never took the keys.
    QTest::keyClick(&view(), Qt::Key_F12);
    // F12 pressed in the grid records the same call as a click on button 1.
    EXPECT_EQ(Calls(*foodItems).last(), QStringLiteral("PromptButtonAction 1"));
}

TEST_F(PromptBarOverTheGrid, TextsAndCaptionsFitAndTheBarHoldsThemAll)
{
    // Each case leaves out different parts, and all run on one bar in turn, so a short prompt also
    // has to give up the room and the parts that a longer one took.
    const struct {
        const char *name;
        QString message;
        QString info;
        QStringList captions;
    } cases[] = {
        {"long message, info, two buttons", kPromptBarMessage, kPromptBarInfo,
         {QStringLiteral("Same As Above"), QStringLiteral("DK")}},
        {"short message, one button", QStringLiteral("Thank-you."), QString(), {QStringLiteral("Save")}},
        {"information only", QString(), QStringLiteral("To resume probing questions click Resume."),
         {QStringLiteral("Resume")}},
        {"no button", QStringLiteral("You said you had toast at 7 am. Is that correct?"), QString(), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ShowPrompt(c.message, c.info, c.captions);
        PromptCtl *prompt = bar();
        // The port's size is the bar's, in twips.
        EXPECT_EQ(port().Width(), prompt->TwipsWidth());
        EXPECT_EQ(port().Height(), prompt->TwipsHeight());
        // Going to twips and back to pixels can shift a size by one pixel.
        EXPECT_NEAR(prompt->width(), PxX(*foodItems, port().Width()), 1);
        EXPECT_NEAR(prompt->height(), PxY(*foodItems, port().Height()), 1);
        // The limit is 4542 twips, about 303 pixels at 96 dpi. A long message has to grow
        // downwards and not widen the bar.
        EXPECT_LE(port().Width(), 4522 + 20) << "wrapped at 4320 twips";
        auto *msg = prompt->findChild<QLabel *>(QStringLiteral("Msg"));
        auto *info = prompt->findChild<QLabel *>(QStringLiteral("InfoBox"));
        for (QLabel *label : {msg, info}) {
            // A hidden label is not laid out for this prompt, so its geometry says nothing;
            // whether it should be hidden is checked below.
            if (label->isHidden())
                continue;
            ExpectInside(label);
            // heightForWidth gives the height the wrapped text needs at the label's present width.
            // More than the label's height would mean that its last lines are cut off.
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->objectName().toStdString();
        }
        EXPECT_EQ(msg->isHidden(), c.message.isEmpty());
        EXPECT_EQ(info->isHidden(), c.info.isEmpty());
        // The separator stands between two texts, so it goes as soon as either is missing.
        EXPECT_EQ(prompt->findChild<QFrame *>(QStringLiteral("Sep"))->isHidden(), c.message.isEmpty() || c.info.isEmpty());
        auto *frame = prompt->findChild<QFrame *>(QStringLiteral("Frame"));
        EXPECT_EQ(frame->isHidden(), c.captions.isEmpty());
        if (!c.captions.isEmpty())
            ExpectInside(frame);
        for (int16_t index = 0; index < c.captions.size(); ++index) {
            QPushButton *button = prompt->Button(index);
            EXPECT_EQ(port().Buttontext(index), c.captions.at(index));
            EXPECT_TRUE(port().ButtonVisible(index));
            ExpectInside(button);
            // The caption needs its own width and at least 16 pixels more for the button's edges.
            EXPECT_GE(button->width(), QFontMetrics(button->font()).horizontalAdvance(button->text()) + 16);
            EXPECT_GE(button->height(), QFontMetrics(button->font()).height());
        }
        // The bar's border covers it all.
        EXPECT_EQ(prompt->findChild<QFrame *>(QStringLiteral("rect"))->geometry(), prompt->rect());
    }
}

TEST_F(PromptBarOverTheGrid, PlacesAreTwipsOfTheControlAndButtonsFollowTheirCaptions)
{
    ShowPrompt(QStringLiteral("Did you have anything else?"), QString(), {QStringLiteral("No")});
    port().Move(1500, 3000);
    // At 96 dpi 1500 and 3000 twips are pixels 100 and 200.
    EXPECT_EQ(bar()->pos(), QPoint(PxX(*foodItems, 1500), PxY(*foodItems, 3000)));
    // The port has to return the very twips it was given, with nothing lost to whole pixels.
    EXPECT_EQ(port().Left(), 1500);
    EXPECT_EQ(port().Top(), 3000);
    EXPECT_TRUE(port().Visible());
    port().SetVisible(false);
    EXPECT_FALSE(port().Visible());
    EXPECT_FALSE(bar()->isVisible());

    // A short caption keeps the least width, 1440 twips; button 1 starts 100 twips after it.
    port().SetButtontext(0, QStringLiteral("OK"));
    const QRect first = bar()->Button(0)->geometry();
    // 1440 twips are one inch, so 96 pixels at 96 dpi.
    EXPECT_EQ(first.width(), PxX(*foodItems, 1440));
    // Button 1 is hidden in this prompt, yet it is still placed after button 0.
    EXPECT_NEAR(bar()->Button(1)->x() - (first.x() + first.width()), PxX(*foodItems, 100), 1);
    // A long one is its text and 300 twips wide, and button 1 moves along.
    const QString longCaption = QStringLiteral("Some Longer Answer Than The Least Width Holds");
    port().SetButtontext(0, longCaption);
    const QRect wide = bar()->Button(0)->geometry();
    const int textPixels = QFontMetrics(bar()->Button(0)->font()).horizontalAdvance(longCaption);
    // At 96 dpi 300 twips are 20 pixels: a caption of 250 pixels makes a button of 270, and button
    // 1 starts some 7 pixels after it.
    EXPECT_NEAR(wide.width(), textPixels + PxX(*foodItems, 300), 1);
    EXPECT_NEAR(bar()->Button(1)->x() - (wide.x() + wide.width()), PxX(*foodItems, 100), 1);
    // Captions and flags take room at the next texts.
    port().SetButtonVisible(1, true);
    port().SetPrompt(QStringLiteral("Yes?"), QString());
    // The buttons lie in the frame, not directly in the bar, so their corners are mapped to the
    // bar before the compare.
    EXPECT_TRUE(QRect(QPoint(0, 0), bar()->size()).contains(bar()->Button(1)->mapTo(bar(), QPoint(0, 0))));
    EXPECT_GE(bar()->width(), bar()->Button(1)->mapTo(bar(), QPoint(bar()->Button(1)->width(), 0)).x());
}

TEST_F(PromptBarOverTheGrid, TheContainersFontReachesTheTextsInTheThemedLookOnly)
{
    // The flag is global to the process, so its value is kept and put back at the end. The checks
    // in the loop are EXPECTs, which do not leave the test; an ASSERT would return before the flag
    // is restored.
    const bool themed = MainModule::ThemesActive;
    for (const bool themes : {false, true}) {
        SCOPED_TRACE(themes ? "themed" : "classic");
        MainModule::ThemesActive = themes;
        QFont font = foodItems->font();
        // Set back to 9 points in each round, as the round before leaves the control at 18.
        font.setPointSizeF(9);
        foodItems->setFont(font);
        ShowPrompt(QStringLiteral("Did you have anything else?"), QString(), {QStringLiteral("Same As Above")});
        const int32_t before = port().Width();
        font.setPointSizeF(18);
        foodItems->setFont(font);
        // The same text is set again because the bar measures itself only then; without this the
        // width would still be that of the small font.
        port().SetPrompt(QStringLiteral("Did you have anything else?"), QString());
        auto *msg = bar()->findChild<QLabel *>(QStringLiteral("Msg"));
        // Both directions are checked at once: 18 points must arrive with themes on and must not
        // arrive with them off. The width below follows the same pattern.
        EXPECT_EQ(msg->font().pointSizeF() == 18, themes);
        EXPECT_EQ(port().Width() > before, themes);
        // Whatever the font, the texts fit.
        EXPECT_LE(msg->heightForWidth(msg->width()), msg->height());
        QPushButton *button = bar()->Button(0);
        EXPECT_GE(button->width(), QFontMetrics(button->font()).horizontalAdvance(button->text()));
    }
    MainModule::ThemesActive = themed;
}

TEST_F(PromptBarOverTheGrid, DisableUISwitchesTheBarAndItsButtonsOff)
{
    ShowPrompt(QStringLiteral("Did you have anything else?"), QString(), {QStringLiteral("No"), QStringLiteral("Yes")});
    bar()->DisableUI();
    EXPECT_FALSE(bar()->isEnabled());
    // Qt disables the children of a disabled widget, so the buttons are off together with the bar.
    EXPECT_FALSE(bar()->Button(0)->isEnabled());
    EXPECT_FALSE(bar()->Button(1)->isEnabled());
    // A disabled button does not react to the mouse, so no answer may be recorded.
    QTest::mouseClick(bar()->Button(0), Qt::LeftButton);
    EXPECT_TRUE(Calls(*foodItems).isEmpty());
}

} // namespace
