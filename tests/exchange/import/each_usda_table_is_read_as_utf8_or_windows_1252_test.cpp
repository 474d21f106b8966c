// A release's table files are read each in its own encoding: a file that is
// valid UTF-8 (a table saved again by another program) as UTF-8, any other as
// Windows-1252, the releases' own. Two files of one release may differ.
#include "TestSupport.h"
#include "common/Variant.h"
#include "data/access/MyDatabase.h"
#include "exchange/import/UsdaAsciiRelease.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ReleaseEncodings : public ::testing::Test {
protected:
    // Qt takes its temporary folder from TMPDIR on Unix, so whatever the import puts there lands
    // in a folder that is deleted with the fixture.
    void SetUp() override
    {
        ASSERT_TRUE(release_.isValid());
        ASSERT_TRUE(temporary_.isValid());
        oldTmp_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary_.path()));
    }
    // The environment belongs to the whole process, so the old value must be put back for the
    // tests that follow.
    void TearDown() override { qputenv("TMPDIR", oldTmp_); }

    // Opened without text mode, so the bytes reach the file exactly as given. Truncating lets a
    // test replace a file that it has already written.
    void write(const char *name, const QByteArray &bytes)
    {
        QFile f(release_.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // The four tables, the group's and the food's names as given.
    void writeRelease(const QByteArray &group, const QByteArray &food)
    {
        // Tildes enclose text and carets part the fields. The code 0100 here and in the food row,
        // and 01001 in the other three files, tie the rows together, so they must be changed
        // together.
        write("FD_GROUP.txt", "~0100~^~" + group + "~\r\n");
        write("FOOD_DES.txt", "~01001~^~0100~^~" + food + "~^~BUTTER~^^^~Y~^^0^^6.38^4.27^8.79^3.87\r\n");
        write("NUT_DATA.txt", "~01001~^~203~^0.85^16^0.074^~1~^^^^^^^^^^^11/1976^\r\n");
        write("WEIGHT.txt", "~01001~^1^1^~stick~^113^^\r\n");
    }

    QTemporaryDir release_;
    QTemporaryDir temporary_;
    QByteArray oldTmp_;
};

TEST_F(ReleaseEncodings, EachFileIsReadAsUtf8WhenItIsValidUtf8ElseAsWindows1252)
{
    // "Entr\xE9" is split from "e" because a hex escape takes in every hex digit after it. The
    // bytes \x80, \x93 and \x94 are the euro sign and quotes only in Windows-1252, which tells it
    // from Latin-1.
    const struct {
        const char *name;
        QByteArray group;
        QByteArray food;
        QString expectedGroup;
        QString expectedFood;
    } cases[] = {
        {"both Windows-1252", "Caf\xE9s", "Entr\xE9" "e", QStringLiteral("Caf\u00E9s"), QStringLiteral("Entr\u00E9e")},
        {"both UTF-8", "Caf\xC3\xA9s", "Entr\xC3\xA9" "e", QStringLiteral("Caf\u00E9s"), QStringLiteral("Entr\u00E9e")},
        {"one of each", "Caf\xE9s", "Entr\xC3\xA9" "e", QStringLiteral("Caf\u00E9s"), QStringLiteral("Entr\u00E9e")},
        {"the euro sign and quotes of Windows-1252", "\x80 \x93" "dear\x94", "Cr\xE8me br\xFBl\xE9" "e",
         QStringLiteral("\u20AC \u201Cdear\u201D"), QStringLiteral("Cr\u00E8me br\u00FBl\u00E9e")},
        {"UTF-8 beyond Latin-1", "\xE2\x82\xAC", "\xC5\x81\xC3\xB3" "d\xC5\xBA", QStringLiteral("\u20AC"),
         QStringLiteral("\u0141\u00F3d\u017A")},
        {"plain ASCII", "Dairy", "Butter, salted", QStringLiteral("Dairy"), QStringLiteral("Butter, salted")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeRelease(c.group, c.food);
        // Built only after the files are written, and anew for each case. The database is reached
        // through the release, so the reference is used only while that object lives.
        UsdaAsciiRelease release(release_.path());
        MyDatabase &db = *release.Database();
        EXPECT_EQ(db.LookupValue(QStringLiteral("SELECT FdGrp_Desc FROM FD_Group"), {}).ToString(), c.expectedGroup);
        EXPECT_EQ(db.LookupValue(QStringLiteral("SELECT Long_Desc FROM FOOD_DES"), {}).ToString(), c.expectedFood);
    }
}

TEST_F(ReleaseEncodings, AUtf8FileMayBeginWithItsByteOrderMark)
{
    writeRelease("Dairy", "Entr\xC3\xA9" "e");
    // Replaces the food file just written by the same row behind the mark's three bytes.
    write("FOOD_DES.txt", "\xEF\xBB\xBF~01001~^~0100~^~Entr\xC3\xA9" "e~^~BUTTER~^^^~Y~^^0^^6.38^4.27^8.79^3.87\r\n");
    UsdaAsciiRelease release(release_.path());
    // The first field is the one at risk: a mark left in the text would stand before its opening
    // tilde, and the number would no longer read 01001.
    EXPECT_EQ(release.Database()->LookupValue(QStringLiteral("SELECT NDB_No FROM FOOD_DES"), {}).ToString(),
              QStringLiteral("01001"));
    EXPECT_EQ(release.Database()->LookupValue(QStringLiteral("SELECT Long_Desc FROM FOOD_DES"), {}).ToString(),
              QStringLiteral("Entr\u00E9e"));
}

} // namespace
