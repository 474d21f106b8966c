// Version 1.1's profile as the description box will hold it: entry by entry,
// CR LF between, the free blocks passed over, the activity entries only for
// lines that have something, and the rows after the line that is not read.
#include "CastFiles.h"

#include <gtest/gtest.h>

namespace version_11_profile {
namespace {

using namespace CastFiles;
using Kind = CastEffect::Kind;

// The tail opens with CR LF and kHead ends without one, so the two join directly, and an activity
// entry that brings its own leading CR LF fits between them.
const QString kTail = QStringLiteral("\r\nActivity: Moderate\r\nTotalMets:42.5\r\nSmoking:Never\r\nMarrital "
                                     "Status:Married\r\nChildren:2\r\nShopping:Self");
const QString kHead = QStringLiteral(
    "Location:Urban\r\nVegetarian:No\r\nCountry:Australia\r\nLanguage:English\r\nSupplements:Vitamin C");

CastEffects Import(const QStringList &lines)
{
    return CastTransferFile(QLocale::c()).ImportBytes(Bytes(lines), QStringLiteral("p.cxv"));
}

QString Description(const CastEffects &effects)
{
    const CastEffect *d = First(effects, Kind::Description);
    return d ? d->text : QStringLiteral("<none>");
}

TEST(Version11Profile, TheDescriptionHoldsEveryEntryInOrderWithCrLfBetween)
{
    const CastEffects effects = Import(Version11({TextRow(QStringLiteral("SC"), QStringLiteral("breakfast"))}));
    EXPECT_EQ(Description(effects), kHead +
                                        QStringLiteral("\r\nVigorousActivity: 3 days 1 hours 15 minutes"
                                                       "\r\nModerateActivity: 2 days 0 hours 45 minutes"
                                                       "\r\nWalking: 7 days 0 hours 30 minutes"
                                                       "\r\nSitting: 8 hours 20 minutes") +
                                        kTail);
    // Asserted, not just expected, because rows[0] is read next and must exist.
    const auto rows = Rows(effects);
    ASSERT_EQ(rows.size(), 1);
    // An "SC" row comes out as a note: its text in capitals behind two blanks.
    EXPECT_EQ(rows[0].note, QStringLiteral("  BREAKFAST"));
    EXPECT_TRUE(Boxes(effects).isEmpty());
}

TEST(Version11Profile, ActivityEntriesComeOnlyForLinesThatHoldSomething)
{
    // The four lines stand in the order vigorous, moderate, walking, sitting, with tabs between
    // the numbers. Sitting takes two numbers, so "extra" is dropped. A line of two tabs is not
    // empty, so its entry appears with the numbers left blank.
    const struct {
        QStringList activities;
        QString entries;
    } cases[] = {
        {{QString(), QString(), QString(), QString()}, QString()},
        {{QString(), QStringLiteral("1\t2\t3"), QString(), QString()},
         QStringLiteral("\r\nModerateActivity: 1 days 2 hours 3 minutes")},
        {{QString(), QString(), QString(), QStringLiteral("9\t5\textra")},
         QStringLiteral("\r\nSitting: 9 hours 5 minutes")},
        {{QStringLiteral("\t\t"), QString(), QString(), QString()},
         QStringLiteral("\r\nVigorousActivity:  days  hours  minutes")},
    };
    for (const auto &c : cases) {
        Profile profile;
        profile.activities = c.activities;
        EXPECT_EQ(Description(Import(Version11({}, profile))), kHead + c.entries + kTail)
            << c.activities.join(QLatin1Char('|')).toStdString();
    }
}

TEST(Version11Profile, ConsecutiveEndLinesAreEmptyBlocksAndBlockLinesAreNotRead)
{
    // Block texts picked to be mistaken for something else: lines shaped like "FT" and "ME" rows,
    // and "[end] " whose trailing blank keeps it from closing the block.
    const struct {
        QStringList blocks[3];
    } cases[] = {
        {{{}, {}, {}}},
        {{{QStringLiteral("FT\tnot\ta\trow")}, {QStringLiteral("[end] ")}, {}}},
        {{{QStringLiteral("x")}, {QStringLiteral("y"), QStringLiteral("z")}, {QStringLiteral("ME\t1\t2\tLunch")}}},
    };
    for (const auto &c : cases) {
        Profile profile;
        for (int b = 0; b < 3; ++b)
            profile.blocks[b] = c.blocks[b];
        const QStringList rows{TextRow(QStringLiteral("ME"), QStringLiteral("Dinner"))};
        // The rows hold one meal, "Dinner", so a block line wrongly read as a row would show up as
        // a second row or another name.
        QStringList lines = Version11(rows, profile);
        // "[END]" in any case closes a block.
        lines.replace(lines.indexOf(QStringLiteral("[END]")), QStringLiteral("[end]"));
        // Just the first "[END]" was turned to small letters; any later ones keep their capitals,
        // so both spellings are met in one file.
        const CastEffects effects = Import(lines);
        EXPECT_TRUE(Boxes(effects).isEmpty()) << Boxes(effects).join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(Description(effects).startsWith(kHead));
        const auto imported = Rows(effects);
        ASSERT_EQ(imported.size(), 1);
        EXPECT_EQ(imported[0].mealName, QStringLiteral("Dinner"));
    }
}

TEST(Version11Profile, ABlockMayReachLine98ButNoFurther)
{
    // Lines 10 to 98 in the first block, the other two empty; one more line is
    // past the limit.
    for (const int count : {89, 90}) {
        Profile profile;
        // Emptied so that the count below alone decides where the first block ends.
        profile.blocks[0].clear();
        profile.blocks[2].clear();
        for (int i = 0; i < count; ++i)
            profile.blocks[0] << QStringLiteral("line");
        const CastEffects effects = Import(Version11({TextRow(QStringLiteral("ME"), QStringLiteral("Lunch"))}, profile));
        if (count == 89) {
            EXPECT_TRUE(Boxes(effects).isEmpty());
            EXPECT_EQ(Rows(effects).size(), 1);
        } else {
            EXPECT_EQ(Boxes(effects),
                      QStringList{QStringLiteral(
                          "E: Error: Invalid CAST profile: a block still runs at line 100 (blocks end by line 99)")});
            // The error stops the import before the description and the rows, so neither may
            // appear.
            EXPECT_EQ(Count(effects, Kind::Description), 0);
            EXPECT_EQ(Rows(effects).size(), 0);
            // The name and the person were written before and stay.
            EXPECT_EQ(Count(effects, Kind::NameAndID), 1);
            EXPECT_EQ(Count(effects, Kind::Person), 1);
        }
    }
}

TEST(Version11Profile, Version10LeavesTheDescriptionAlone)
{
    // Counts the effect itself, since even a Description with an empty text would touch the box.
    EXPECT_EQ(Count(Import(Version10({})), Kind::Description), 0);
}

} // namespace
} // namespace version_11_profile
