// The frequency question on screen: the stored answer selected in the times
// list of a food, the share list of an addition with nothing selected, each
// click handed to the summary as its code, and the control as high as its
// caption and its rows.
#include "tests/interview/dietaryhistory/widgets/QuestionControlsFixture.h"

#include "interview/dietaryhistory/widgets/ChoiceList.h"
#include "interview/dietaryhistory/widgets/TIVENFreqCtl.h"

#include <QSignalSpy>

namespace {

using namespace DietHistoryTest;

// Wires a frequency control to the summary of a small meal in which Bread (K1) and White (K2) are
// ticked. Tests write a stored code into White's record, announce the node through UserClickedNode
// and read the list; in the other direction they click rows and watch FoodFreqHandedOver.
class FrequencyControl : public InterviewLayoutOn {
protected:
    FrequencyControl() : meal(BreadAndMilk())
    {
        freq.setSummaryChecklist(&meal.summary);
        freq.resize(400, 100);
        freq.show();
        // The nodes enter the summary through these ticks, so White can be looked up only after
        // them.
        meal.Tick("K1");
        meal.Tick("K2");
        white = meal.Summarised("K2");
    }
    // The summary makes White current, with its stored frequency.
    void showWhite(const QString &stored)
    {
        // Writing straight into the record changes nothing on screen; the click on the next line
        // makes the control read it.
        AnswerSummary::cln(white)->Fq = stored;
        meal.summary.UserClickedNode(white);
    }
    // A list can have a current row that is not selected, so both are checked, and an empty string
    // means that no answer is shown.
    QString selected() const
    {
        const QListWidgetItem *item = freq.FreqList()->currentItem();
        return item && item->isSelected() ? item->text() : QString();
    }

    // Declared before the control, so it is destroyed after it and the summary outlives the
    // control wired to it.
    WiredMeal meal;
    TIVENFreqCtl freq;
    InterviewNode *white = nullptr;
};

TEST_F(FrequencyControl, AFoodsStoredCodeSelectsItsRowWithoutHandingItOver)
{
    QSignalSpy handed(&meal.summary, &AnswerSummary::FoodFreqHandedOver);
    // The empty code comes right after "0", which selected a row, so it also shows that an old
    // selection is cleared. "9W" has the form of a code but matches no row.
    const struct {
        const char *stored;
        const char *selected;
    } cases[] = {
        {"3W", "3 x Week"},
        {"1D", "Daily"},
        {"1F", "1 x Fortnight"},
        {"1M", "1 x Monthly"},
        {"0", "Less than 1 x Monthly or never"},
        {"", ""},
        {"9W", ""},
    };
    for (const auto &c : cases) {
        showWhite(QString::fromUtf8(c.stored));
        // The count stays at ten on each visit, so the rows are replaced and not appended.
        EXPECT_EQ(freq.FreqList()->count(), 10);
        EXPECT_EQ(selected(), QString::fromUtf8(c.selected)) << c.stored;
        EXPECT_EQ(freq.value(), QString::fromUtf8(c.selected)) << c.stored;
    }
    // Selecting a row from the record must not look like a user's answer, or merely visiting a
    // food would hand its code over again.
    EXPECT_EQ(handed.count(), 0);
    EXPECT_EQ(ShownCaption(*freq.Label()), QStringLiteral("How often do you eat |*White*| at |*breakfast*|?"));
}

TEST_F(FrequencyControl, AClickedRowHandsItsCodeAndThatCodeSelectsTheRowAgain)
{
    showWhite(QString());
    QSignalSpy handed(&meal.summary, &AnswerSummary::FoodFreqHandedOver);
    // Listed in row order, so the index serves as both the row to click and the code to expect.
    const QStringList codes = {"1D", "6W", "5W", "4W", "3W", "2W", "1W", "1F", "1M", "0"};
    for (int row = 0; row < codes.size(); ++row) {
        ClickRow(*freq.FreqList(), row);
        ASSERT_EQ(handed.count(), 1) << row;
        // Taking the signal out of the spy lets the next pass expect a count of one again.
        EXPECT_EQ(handed.takeFirst(), (QVariantList{QStringLiteral("K2"), codes[row]}));
        EXPECT_EQ(freq.Frequency(), codes[row]);

        // The answer comes back as the stored code of the next visit.
        showWhite(codes[row]);
        EXPECT_EQ(freq.FreqList()->currentRow(), row) << codes[row].toStdString();
        // Empties the record so that the next pass starts with no row selected.
        showWhite(QString());
        handed.clear();
    }
    // A click on the row that is chosen already is handed over again.
    ClickRow(*freq.FreqList(), 0);
    ClickRow(*freq.FreqList(), 0);
    EXPECT_EQ(handed.count(), 2);
}

TEST_F(FrequencyControl, AnAdditionIsAskedForItsShareOfTheFoodsOccasions)
{
    // The addition is attached to the selected node, which is why it is found below under the
    // joined key "K2-K9".
    meal.summary.Tree().Select(white);
    meal.summary.SetNodeAddition(QStringLiteral("K9"), QStringLiteral("Butter"), true);
    InterviewNode *butter = meal.Summarised("K2-K9");
    ASSERT_NE(butter, nullptr);
    // This is a code from the times list, which has no counterpart among the shares.
    AnswerSummary::cln(butter)->Fq = QStringLiteral("3W");
    meal.summary.UserClickedNode(butter);
    EXPECT_EQ(freq.FreqList()->count(), 5);
    EXPECT_EQ(selected(), QString()) << "no stored share is selected";
    EXPECT_EQ(ShownCaption(*freq.Label()).section(QLatin1Char('|'), 0, 0), QStringLiteral("How often do you have "));
    // Splitting the caption at the bars makes section 0 the opening words and section 1 the
    // addition. Sections 2 to 3 come back joined by their bar, giving " with |*White*".
    EXPECT_EQ(ShownCaption(*freq.Label()).section(QLatin1Char('|'), 2, 3), QStringLiteral(" with |*White*"))
        << "the question names the food";

    QSignalSpy handed(&meal.summary, &AnswerSummary::FoodFreqHandedOver);
    // The share list hands over percentages: its second row gives "75%" and its last "0%".
    ClickRow(*freq.FreqList(), 1);
    ClickRow(*freq.FreqList(), 4);
    ASSERT_EQ(handed.count(), 2);
    EXPECT_EQ(handed[0][1].toString(), QStringLiteral("75%"));
    EXPECT_EQ(handed[1][1].toString(), QStringLiteral("0%"));
    EXPECT_EQ(freq.FreqList()->item(4)->text(), QStringLiteral("Occcasionally or never - 0%"));
}

TEST_F(FrequencyControl, TheCaptionedListsFixTheHeightAndRaiseResized)
{
    QSignalSpy resized(&freq, &TIVENFreqCtl::Resized);
    showWhite(QString());
    const int row = freq.FreqList()->rowHeight();
    EXPECT_GT(resized.count(), 0);
    EXPECT_EQ(freq.height(), freq.Label()->height() + 10 * row);
    EXPECT_EQ(freq.FreqList()->geometry(), QRect(0, freq.Label()->height(), freq.width(), 10 * row));
    // Rows of one uniform height are what make the row count times rowHeight() fill the list
    // exactly.
    for (int r = 0; r < freq.FreqList()->count(); ++r)
        EXPECT_EQ(freq.FreqList()->visualItemRect(freq.FreqList()->item(r)).height(), row) << r;

    meal.summary.Tree().Select(white);
    meal.summary.SetNodeAddition(QStringLiteral("K9"), QStringLiteral("Butter"), true);
    // Drops the signals of the first layout, so the next count belongs to the change from ten rows
    // to five.
    resized.clear();
    meal.summary.UserClickedNode(meal.Summarised("K2-K9"));
    EXPECT_GT(resized.count(), 0);
    EXPECT_EQ(freq.height(), freq.Label()->height() + 5 * row);

    // A narrower control wraps its caption and grows by the lines it adds.
    const int oneLine = freq.Label()->height();
    // The height passed in is just the old one; the control replaces it once the caption has
    // wrapped.
    freq.resize(60, freq.height());
    EXPECT_GT(freq.Label()->height(), oneLine);
    EXPECT_EQ(freq.height(), freq.Label()->height() + 5 * row);
}

TEST_F(FrequencyControl, AClickBeforeAnyFoodWasAnnouncedHandsNothing)
{
    TIVENFreqCtl fresh;
    fresh.setSummaryChecklist(&meal.summary);
    fresh.show();
    // No food has filled this list, so it gets a row by hand to have something to click.
    fresh.FreqList()->setChoices({QStringLiteral("Daily")});
    QSignalSpy handed(&meal.summary, &AnswerSummary::FoodFreqHandedOver);
    ClickRow(*fresh.FreqList(), 0);
    EXPECT_EQ(handed.count(), 0);
}

} // namespace
