// The document information pane's texts: creation and modification dates in the
// user's long date and 12-hour time, the modification left out when it is none
// or equals the creation, and " by " only with a user to name.
#include "editor/DocInfoTexts.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace DocumentInformationTextsTest {

DateValue At(int y, int m, int d, int h, int min)
{
    return DateValue::FromDateTime(QDateTime(QDate(y, m, d), QTime(h, min)));
}

const QLocale kUS(QLocale::English, QLocale::UnitedStates);

TEST(DocumentInformationTexts, CreationTextIsLongDateAndTwelveHourTime)
{
    EXPECT_EQ(DocInfoRules::CreatedText(At(2024, 3, 5, 14, 7), kUS), "Tuesday, March 5, 2024, 02:07 PM");
    EXPECT_EQ(DocInfoRules::CreatedText(At(2024, 3, 5, 9, 30), kUS), "Tuesday, March 5, 2024, 09:30 AM");
    EXPECT_EQ(DocInfoRules::CreatedText(DateValue{0}, kUS), "");
    // Within half a day of the base date is still no date.
    EXPECT_EQ(DocInfoRules::CreatedText(DateValue{0.4}, kUS), "");
    EXPECT_EQ(DocInfoRules::CreatedText(DateValue{-0.5}, kUS), "");
}

TEST(DocumentInformationTexts, ModificationTextFollowsTheCreationAndTheUser)
{
    const DateValue created = At(2024, 3, 5, 9, 30);
    const DateValue later = At(2024, 4, 1, 17, 45);
    struct Case {
        const char *name;
        DateValue modified;
        QString user;
        QString text;
    } cases[] = {
        {"later, by a user", later, "ann", "Monday, April 1, 2024, 05:45 PM by ann"},
        {"later, no user", later, "", "Monday, April 1, 2024, 05:45 PM"},
        {"equal to the creation", created, "ann", ""},
        {"no date", DateValue{0}, "ann", ""},
        {"a minute after the creation", At(2024, 3, 5, 9, 31), "bob", "Tuesday, March 5, 2024, 09:31 AM by bob"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DocInfoRules::ModifiedText(c.modified, created, c.user, kUS), c.text);
    }
}

TEST(DocumentInformationTexts, AmPmFollowsTheLocale)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const QString text = DocInfoRules::CreatedText(At(2024, 3, 5, 14, 7), german);
    EXPECT_TRUE(text.startsWith(german.toString(QDate(2024, 3, 5), QLocale::LongFormat) + ", 02:07 "))
        << text.toStdString();
}

} // namespace DocumentInformationTextsTest
