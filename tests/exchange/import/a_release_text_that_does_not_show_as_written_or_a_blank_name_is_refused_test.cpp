// The real SR28 release with one line of a table spoilt: a food name holding a
// character that does not show as itself (a byte Windows-1252 leaves undefined,
// a C1 control, a change of direction, a line or paragraph separator, a
// zero-width or other format character such as a direction mark, a soft
// hyphen or a byte-order mark, the replacement character, in the release's own
// encoding and in a table saved again as UTF-8), or a food, food group or
// measure named by blanks alone or nothing, is refused as the release is read,
// by its file, line and field, and nothing of it is loaded. Characters that
// show (the euro sign, a no-break space between words, a letter beyond
// Latin-1, a sign written before digits) still load.
#include "SpoiltRelease.h"
#include "TestSupport.h"
#include "common/CxError.h"
#include "common/Variant.h"
#include "data/access/MyDatabase.h"
#include "exchange/import/UsdaAsciiRelease.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace a_release_text_that_does_not_show_as_written_or_a_blank_name_is_refused {
namespace {

// Line 6154 of the release's FOOD_DES.txt, and the start of its name as the
// cases spoil it.
constexpr int kPuddingLine = 6154;
const QByteArray kPuddingHead = "~19121~^~1900~^~Puddings,";
const QByteArray kPuddingTail = " banana, dry mix, instant, prepared with 2% milk~^~PUDDINGS,BANANA,DRY MIX,INST,PREP "
                                "W/ 2% MILK~^^^^^0^^^^^";

class UnshownOrBlankText : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(release_.isValid());
        ASSERT_TRUE(temporary_.isValid());
        oldTmp_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary_.path()));
    }
    void TearDown() override { qputenv("TMPDIR", oldTmp_); }

    // The release as published, one table's line replaced; with utf8 that
    // table is saved again as UTF-8 first, as an editor would save it.
    void writeRelease(const char *table, int line, const QByteArray &replacement, bool utf8)
    {
        UsdaImportTest::WriteReleaseWithALine(release_.path(), table, line, replacement, utf8);
    }

    int filesLeft() const
    {
        int count = 0;
        QDir root(temporary_.path());
        for (const QString &sub : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            count += int(QDir(root.filePath(sub)).entryList(QDir::Files | QDir::Hidden).size());
        return count + int(root.entryList(QDir::Files | QDir::Hidden).size());
    }

    QTemporaryDir release_;
    QTemporaryDir temporary_;
    QByteArray oldTmp_;
};

struct Refused {
    const char *what;
    const char *table;
    int line;
    QByteArray replacement;
    bool utf8;
    const char *why; // after "Line n of <path> is not in the form of the release's tables: "
};

// The pudding's name with these bytes after its first comma.
QByteArray pudding(const QByteArray &inserted)
{
    return kPuddingHead + inserted + kPuddingTail;
}

TEST_F(UnshownOrBlankText, IsRefusedByFileLineAndFieldAndNothingIsLoaded)
{
    const Refused cases[] = {
        {"a byte Windows-1252 leaves undefined", "FOOD_DES.txt", kPuddingLine, pudding("\x81"), false,
         "field 3 (Long_Desc) holds a control character (U+0081)"},
        {"another such byte", "FOOD_DES.txt", kPuddingLine, pudding("\x9D"), false,
         "field 3 (Long_Desc) holds a control character (U+009D)"},
        {"a next-line control in UTF-8", "FOOD_DES.txt", kPuddingLine, pudding("\xC2\x85"), true,
         "field 3 (Long_Desc) holds a control character (U+0085)"},
        {"the first C1 control in UTF-8", "FOOD_DES.txt", kPuddingLine, pudding("\xC2\x80"), true,
         "field 3 (Long_Desc) holds a control character (U+0080)"},
        {"the last C1 control in UTF-8", "FOOD_DES.txt", kPuddingLine, pudding("\xC2\x9F"), true,
         "field 3 (Long_Desc) holds a control character (U+009F)"},
        {"a right-to-left override", "FOOD_DES.txt", kPuddingLine, pudding("\xE2\x80\xAE"), true,
         "field 3 (Long_Desc) holds a character that reorders the text after it (U+202E)"},
        {"a left-to-right embedding", "FOOD_DES.txt", kPuddingLine, pudding("\xE2\x80\xAA"), true,
         "field 3 (Long_Desc) holds a character that reorders the text after it (U+202A)"},
        {"a right-to-left isolate", "FOOD_DES.txt", kPuddingLine, pudding("\xE2\x81\xA7"), true,
         "field 3 (Long_Desc) holds a character that reorders the text after it (U+2067)"},
        {"the end of an isolate", "FOOD_DES.txt", kPuddingLine, pudding("\xE2\x81\xA9"), true,
         "field 3 (Long_Desc) holds a character that reorders the text after it (U+2069)"},
        {"a line separator", "FOOD_DES.txt", kPuddingLine, pudding("\xE2\x80\xA8"), true,
         "field 3 (Long_Desc) holds a line or paragraph separator (U+2028)"},
        {"a paragraph separator in a short name", "FOOD_DES.txt", kPuddingLine,
         "~19121~^~1900~^~Puddings, banana~^~PUDDINGS,\xE2\x80\xA9" "BANANA~^^^^^0^^^^^", true,
         "field 4 (Shrt_Desc) holds a line or paragraph separator (U+2029)"},
        {"a zero-width space in UTF-8", "FOOD_DES.txt", kPuddingLine, pudding("\xE2\x80\x8B"), true,
         "field 3 (Long_Desc) holds a character that does not show (U+200B)"},
        {"a byte-order mark inside a name", "FOOD_DES.txt", kPuddingLine, pudding("\xEF\xBB\xBF"), true,
         "field 3 (Long_Desc) holds a character that does not show (U+FEFF)"},
        {"a soft hyphen in UTF-8", "FOOD_DES.txt", kPuddingLine, pudding("\xC2\xAD"), true,
         "field 3 (Long_Desc) holds a character that does not show (U+00AD)"},
        {"a soft hyphen of Windows-1252", "FOOD_DES.txt", kPuddingLine, pudding("\xAD"), false,
         "field 3 (Long_Desc) holds a character that does not show (U+00AD)"},
        {"the replacement character", "FOOD_DES.txt", kPuddingLine, pudding("\xEF\xBF\xBD"), true,
         "field 3 (Long_Desc) holds a character that stands for text that could not be read (U+FFFD)"},
        {"a left-to-right mark", "FOOD_DES.txt", kPuddingLine, pudding("\xE2\x80\x8E"), true,
         "field 3 (Long_Desc) holds a character that does not show (U+200E)"},
        {"a right-to-left mark", "FOOD_DES.txt", kPuddingLine, pudding("\xE2\x80\x8F"), true,
         "field 3 (Long_Desc) holds a character that does not show (U+200F)"},
        {"an Arabic letter mark", "FOOD_DES.txt", kPuddingLine, pudding("\xD8\x9C"), true,
         "field 3 (Long_Desc) holds a character that does not show (U+061C)"},
        {"a word joiner", "FOOD_DES.txt", kPuddingLine, pudding("\xE2\x81\xA0"), true,
         "field 3 (Long_Desc) holds a character that does not show (U+2060)"},
        {"a tag beyond the first plane", "FOOD_DES.txt", kPuddingLine, pudding("\xF3\xA0\x81\x81"), true,
         "field 3 (Long_Desc) holds a character that does not show (U+E0041)"},
        {"a C1 control in a measure", "WEIGHT.txt", 3, "~01001~^3^1^~tbsp\x8F~^14.2^^", false,
         "field 4 (Msre_Desc) holds a control character (U+008F)"},
        {"a zero-width space in a measure", "WEIGHT.txt", 3, "~01001~^3^1^~tb\xE2\x80\x8Bsp~^14.2^^", true,
         "field 4 (Msre_Desc) holds a character that does not show (U+200B)"},
        {"a measure without a text", "WEIGHT.txt", 3, "~01001~^3^1^~~^14.2^^", false,
         "field 4 (Msre_Desc) is empty, and the import needs it"},
        {"a measure of blanks", "WEIGHT.txt", 3, "~01001~^3^1^~   ~^14.2^^", false,
         "field 4 (Msre_Desc) holds only blanks, and the import needs it"},
        {"a C1 control in a food group", "FD_GROUP.txt", 14, "~1400~^~Bever\xC2\x90" "ages~", true,
         "field 2 (FdGrp_Desc) holds a control character (U+0090)"},
        {"a food without a name", "FOOD_DES.txt", kPuddingLine, "~19121~^~1900~^~~^~PUDDINGS,BANANA~^^^^^0^^^^^", false,
         "field 3 (Long_Desc) is empty, and the import needs it"},
        {"a food named by blanks", "FOOD_DES.txt", kPuddingLine, "~19121~^~1900~^~   ~^~PUDDINGS,BANANA~^^^^^0^^^^^",
         false, "field 3 (Long_Desc) holds only blanks, and the import needs it"},
        {"a food named by no-break spaces", "FOOD_DES.txt", kPuddingLine,
         "~19121~^~1900~^~\xC2\xA0\xC2\xA0~^~PUDDINGS,BANANA~^^^^^0^^^^^", true,
         "field 3 (Long_Desc) holds only blanks, and the import needs it"},
        {"a food group named by blanks", "FD_GROUP.txt", 14, "~1400~^~  ~", false,
         "field 2 (FdGrp_Desc) holds only blanks, and the import needs it"},
    };
    for (const Refused &c : cases) {
        SCOPED_TRACE(c.what);
        writeRelease(c.table, c.line, c.replacement, c.utf8);
        const QString path = release_.filePath(QLatin1String(c.table));
        try {
            UsdaAsciiRelease release(release_.path());
            ADD_FAILURE() << "loaded: "
                          << release.Database()
                                 ->LookupValue(QStringLiteral("SELECT Long_Desc FROM FOOD_DES WHERE NDB_No='19121'"), {})
                                 .ToString()
                                 .toStdString();
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), UsdaAscii::BadFormatNumber);
            EXPECT_EQ(e.Description(), QStringLiteral("Line %1 of %2 is not in the form of the release's tables: %3.")
                                           .arg(c.line)
                                           .arg(path, QLatin1String(c.why)));
        }
        EXPECT_EQ(filesLeft(), 0) << "nothing of the release is left loaded";
    }
}

TEST_F(UnshownOrBlankText, ThatShowsLoadsAsWritten)
{
    const struct {
        const char *what;
        QByteArray inserted;
        bool utf8;
        QString name;
    } cases[] = {
        {"the euro sign of Windows-1252", "\x80", false, QStringLiteral("Puddings,\u20AC banana")},
        {"a no-break space", "\xA0", false, QStringLiteral("Puddings,\u00A0 banana")},
        {"a letter beyond Latin-1 in UTF-8", "\xC5\x93", true, QStringLiteral("Puddings,\u0153 banana")},
        {"a number sign written before digits", "\xD8\x80" "1", true, QStringLiteral("Puddings,\u06001 banana")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeRelease("FOOD_DES.txt", kPuddingLine, pudding(c.inserted), c.utf8);
        UsdaAsciiRelease release(release_.path());
        EXPECT_TRUE(release.Database()
                        ->LookupValue(QStringLiteral("SELECT Long_Desc FROM FOOD_DES WHERE NDB_No='19121'"), {})
                        .ToString()
                        .startsWith(c.name));
    }
}

} // namespace
} // namespace a_release_text_that_does_not_show_as_written_or_a_blank_name_is_refused
