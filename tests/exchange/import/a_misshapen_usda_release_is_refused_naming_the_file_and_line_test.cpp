// A release whose tables are missing, empty or not in the release's shape (a
// line longer than any release's, a code or value the import needs left empty
// or not of its kind, a control character in a field) is refused with a
// sentence naming the file and the line, and leaves no
// temporary file; a line however long is read no further than that length;
// table files in another letter case are found. The releases are written by
// code: the four tables with a line or two each, one of them spoilt per case.
#include "TestSupport.h"
#include "common/CxError.h"
#include "common/Variant.h"
#include "data/access/MyDatabase.h"
#include "exchange/import/UsdaAsciiRelease.h"

#include <QDir>
#include <QIODevice>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstring>
#include <map>

namespace {

using Files = std::map<QString, QByteArray>;

Files goodRelease()
{
    return {
        {QStringLiteral("FD_GROUP.txt"), "~0100~^~Dairy and Egg Products~\r\n"},
        {QStringLiteral("FOOD_DES.txt"),
         "~01001~^~0100~^~Butter, salted~^~BUTTER,WITH SALT~^^^~Y~^^0^^6.38^4.27^8.79^3.87\r\n"
         "~01002~^~0100~^~Butter, whipped~^~BUTTER,WHIPPED~^^^~Y~^^0^^6.38^^^"},
        {QStringLiteral("NUT_DATA.txt"), "~01001~^~203~^0.85^16^0.074^~1~^^^^^^^^^^^11/1976^\r\n"},
        {QStringLiteral("WEIGHT.txt"), "~01001~^1^1^~Entr\xE9" "e~^113^^\r\n"},
    };
}

// The good release with one file replaced, and the line and words it is refused with.
struct Misshapen {
    const char *name;
    const char *file;
    QByteArray bytes;
    const char *message; // after "Line n of <path> is not in the form of the release's tables: "
    int line;
};

class MisshapenReleaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(release_.isValid());
        ASSERT_TRUE(temporary_.isValid());
        oldTmp_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary_.path()));
    }
    void TearDown() override { qputenv("TMPDIR", oldTmp_); }

    void write(const Files &files)
    {
        for (const auto &[name, bytes] : files) {
            QFile f(release_.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
    }

    void expectRefused(const Misshapen &c)
    {
        SCOPED_TRACE(c.name);
        Files files = goodRelease();
        files[QLatin1String(c.file)] = c.bytes;
        write(files);
        const QString path = release_.filePath(QLatin1String(c.file));
        try {
            UsdaAsciiRelease release(release_.path());
            ADD_FAILURE() << "loaded";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), UsdaAscii::BadFormatNumber);
            EXPECT_EQ(e.Description(), QStringLiteral("Line %1 of %2 is not in the form of the release's tables: %3.")
                                           .arg(c.line)
                                           .arg(path, QLatin1String(c.message)));
        }
        EXPECT_EQ(filesLeft(), 0);
    }

    int filesLeft() const
    {
        int count = 0;
        const QDir root(temporary_.path());
        for (const QString &sub : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            count += int(QDir(root.filePath(sub)).entryList(QDir::Files | QDir::Hidden).size());
        return count + int(root.entryList(QDir::Files | QDir::Hidden).size());
    }

    QTemporaryDir release_;
    QTemporaryDir temporary_;
    QByteArray oldTmp_;
};

TEST_F(MisshapenReleaseTest, AWellShapedSmallReleaseLoads)
{
    write(goodRelease());
    UsdaAsciiRelease release(release_.path());
    MyDatabase &db = *release.Database();
    EXPECT_EQ(db.LookupValue(QStringLiteral("SELECT COUNT(*) FROM FOOD_DES"), {}).ToDouble(), 2);
    EXPECT_EQ(db.LookupValue(QStringLiteral("SELECT Msre_Desc FROM Weight"), {}).ToString(), QStringLiteral("Entr\u00E9e"));
}

TEST_F(MisshapenReleaseTest, TableFilesInAnotherLetterCaseAreFound)
{
    Files files;
    for (const auto &[name, bytes] : goodRelease())
        files[name.toLower()] = bytes;
    write(files);
    UsdaAsciiRelease release(release_.path());
    EXPECT_EQ(release.Database()->LookupValue(QStringLiteral("SELECT COUNT(*) FROM Weight"), {}).ToDouble(), 1);
}

TEST_F(MisshapenReleaseTest, AMissingTableFileIsNamed)
{
    Files files = goodRelease();
    files.erase(QStringLiteral("NUT_DATA.txt"));
    write(files);
    try {
        UsdaAsciiRelease release(release_.path());
        FAIL() << "loaded without NUT_DATA.txt";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), UsdaAscii::MissingFileNumber);
        EXPECT_EQ(e.Description(), QStringLiteral("The release's table NUT_DATA.txt is missing from ") +
                                       release_.path() + QStringLiteral("."));
    }
    EXPECT_EQ(filesLeft(), 0);
}

TEST_F(MisshapenReleaseTest, ALineNotInTheTablesShapeIsRefusedNamingFileAndLine)
{
    const Misshapen cases[] = {
        {"a field too few", "WEIGHT.txt", "~01001~^1^1^~stick~^113^^\r\n~01001~^2^1^~cup~^227^\r\n",
         "it has 6 fields in place of 7", 2},
        {"a field too many", "FD_GROUP.txt", "~0100~^~Dairy~^\r\n", "it has 3 fields in place of 2", 1},
        {"an empty line", "FD_GROUP.txt", "~0100~^~Dairy~\r\n\r\n~0200~^~Spices~\r\n", "it has 1 fields in place of 2",
         2},
        {"an unterminated text", "FD_GROUP.txt", "~0100~^~Dairy\r\n", "the text of field 2 has no closing \"~\"", 1},
        {"a text running past its line", "FD_GROUP.txt", "~0100~^~Dairy\r\nand Egg~\r\n",
         "the text of field 2 has no closing \"~\"", 1},
        {"text after a closing ~", "FD_GROUP.txt", "~0100~x^~Dairy~\r\n", "field 1 goes on after its closing \"~\"", 1},
        {"a stray ~", "WEIGHT.txt", "~01001~^1^1~^~stick~^113^^\r\n", "field 3 holds a stray \"~\"", 1},
        {"an unquoted text", "FD_GROUP.txt", "0100^~Dairy~\r\n", "field 1 (FdGrp_Cd) is not between \"~\"", 1},
        {"a quoted number", "NUT_DATA.txt", "~01001~^~203~^~0.85~^16^0.074^~1~^^^^^^^^^^^11/1976^\r\n",
         "field 3 (Nutr_Val) is text where a number belongs", 1},
        {"a word for a number", "WEIGHT.txt", "~01001~^1^one^~stick~^113^^\r\n", "field 3 (Amount) is not a number", 1},
        {"a number with a comma", "WEIGHT.txt", "~01001~^1^1^~stick~^11,3^^\r\n", "field 5 (Gm_Wgt) is not a number", 1},
        {"an exponent", "WEIGHT.txt", "~01001~^1^1^~stick~^1e3^^\r\n", "field 5 (Gm_Wgt) is not a number", 1},
        {"a fraction for a whole number", "WEIGHT.txt", "~01001~^1.5^1^~stick~^113^^\r\n",
         "field 2 (Seq) is not a whole number", 1},
        {"a word for a date", "NUT_DATA.txt", "~01001~^~203~^0.85^16^0.074^~1~^^^^^^^^^^^Nov 1976^\r\n",
         "field 17 (AddMod_Date) is not a date", 1},
        {"a bare line feed between lines", "FD_GROUP.txt", "~0100~^~Dairy~\n~0200~^~Spices~\r\n",
         "field 2 goes on after its closing \"~\"", 1},
    };
    for (const auto &c : cases)
        expectRefused(c);
}

// The import empties the database's values and measures before it reads the
// release: a table without a line is refused before anything is loaded.
TEST_F(MisshapenReleaseTest, AnEmptyTableIsRefusedNamingItsFile)
{
    for (const char *file : {"FD_GROUP.txt", "FOOD_DES.txt", "NUT_DATA.txt", "WEIGHT.txt"}) {
        for (const QByteArray &bytes : {QByteArray(), QByteArray("\r\n"), QByteArray(" \r\n\r\n")}) {
            SCOPED_TRACE(std::string(file) + " holding " + std::to_string(bytes.size()) + " bytes");
            Files files = goodRelease();
            files[QLatin1String(file)] = bytes;
            write(files);
            try {
                UsdaAsciiRelease release(release_.path());
                ADD_FAILURE() << "loaded";
            } catch (const CxError &e) {
                EXPECT_EQ(e.Number(), UsdaAscii::EmptyFileNumber);
                EXPECT_EQ(e.Description(), QStringLiteral("The release's table ") +
                                               release_.filePath(QLatin1String(file)) + QStringLiteral(" is empty."));
            }
            EXPECT_EQ(filesLeft(), 0);
        }
    }
}

} // namespace

namespace {

// The import stops at a row without a code it keys the row by or a value it
// stores, after writing the rows before it, and takes no measure without its
// text and amount: the reader refuses such a line first. Fields the import can
// go without may be empty.
TEST_F(MisshapenReleaseTest, AnEmptyCodeOrValueTheImportNeedsIsRefusedNamingFileAndLine)
{
    const struct {
        const char *file;
        QByteArray bytes;
        int field;
        const char *column;
        int line;
    } cases[] = {
        {"FD_GROUP.txt", "~0100~^~Dairy~\r\n~1400~^\r\n", 2, "FdGrp_Desc", 2},
        {"FD_GROUP.txt", "~~^~Dairy~\r\n", 1, "FdGrp_Cd", 1},
        {"FOOD_DES.txt", "~~^~0100~^~Butter, salted~^^^^^^^^^^^\r\n", 1, "NDB_No", 1},
        {"FOOD_DES.txt", "~01001~^~0100~^~Butter~^^^^^^^^^^^\r\n~01002~^^~Butter, whipped~^^^^^^^^^^^", 2, "FdGrp_Cd", 2},
        {"NUT_DATA.txt", "~~^~203~^0.85^^^^^^^^^^^^^^^\r\n", 1, "NDB_No", 1},
        {"NUT_DATA.txt", "~01001~^~~^0.85^^^^^^^^^^^^^^^\r\n", 2, "Nutr_No", 1},
        {"NUT_DATA.txt", "~01001~^~203~^0.85^^^^^^^^^^^^^^^\r\n~01001~^~204~^^^^^^^^^^^^^^^^\r\n", 3, "Nutr_Val", 2},
        {"WEIGHT.txt", "~~^1^1^~stick~^113^^\r\n", 1, "NDB_No", 1},
        {"WEIGHT.txt", "~01001~^1^1^~stick~^^^\r\n", 5, "Gm_Wgt", 1},
        {"WEIGHT.txt", "~01001~^1^1^~stick~^113^^\r\n~01001~^2^1^~~^227^^\r\n", 4, "Msre_Desc", 2},
        {"WEIGHT.txt", "~01001~^1^^~stick~^113^^\r\n", 3, "Amount", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " without " + c.column);
        Files files = goodRelease();
        files[QLatin1String(c.file)] = c.bytes;
        write(files);
        try {
            UsdaAsciiRelease release(release_.path());
            ADD_FAILURE() << "loaded";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), UsdaAscii::BadFormatNumber);
            EXPECT_EQ(e.Description(),
                      QStringLiteral("Line %1 of %2 is not in the form of the release's tables: field %3 (%4) is empty, "
                                     "and the import needs it.")
                          .arg(c.line)
                          .arg(release_.filePath(QLatin1String(c.file)))
                          .arg(c.field)
                          .arg(QLatin1String(c.column)));
        }
        EXPECT_EQ(filesLeft(), 0);
    }

    // A food with a name alone, a measure without its sequence number or
    // deviation: the import makes do (no short name) and the release loads.
    Files files = goodRelease();
    files[QStringLiteral("FOOD_DES.txt")] = "~01001~^~0100~^~Butter~^^^^^^^^^^^\r\n";
    files[QStringLiteral("WEIGHT.txt")] = "~01001~^^1^~stick~^113^^\r\n";
    write(files);
    UsdaAsciiRelease release(release_.path());
    EXPECT_TRUE(release.Database()->LookupValue(QStringLiteral("SELECT Shrt_Desc FROM FOOD_DES"), {}).IsNull());
    EXPECT_TRUE(release.Database()->LookupValue(QStringLiteral("SELECT Seq FROM Weight"), {}).IsNull());
}

// The import turns codes into the numbers that key folders, foods and
// nutrients, and stores texts as names and measures: a code that is no
// number of its width, a number too large to store, or a control character
// anywhere (a NUL, a tab, a lone CR, DEL) is refused by its file and line
// before anything is loaded, whatever the file's encoding.
TEST_F(MisshapenReleaseTest, AFieldNotOfItsKindOrHoldingAControlCharacterIsRefusedNamingFileAndLine)
{
    const QByteArray nul(1, '\0');
    const QByteArray huge = "1" + QByteArray(40, '0') + ".5";
    const Misshapen cases[] = {
        {"a NUL for a digit of a nutrient code", "NUT_DATA.txt",
         "~01001~^~203~^0.85^16^0.074^~1~^^^^^^^^^^^11/1976^\r\n~01174~^~32" + nul + "~^0.5^^^^^^^^^^^^^^^\r\n",
         "field 2 (Nutr_No) is not a number", 2},
        {"a letter in a food's number", "FOOD_DES.txt", "~01001~^~0100~^~Butter~^^^^^^^^^^^\r\n~0X002~^~0100~^^^^^^^^^^^^\r\n",
         "field 1 (NDB_No) is not a number", 2},
        {"a letter in a measure's food number", "WEIGHT.txt", "~0100A~^1^1^~cup~^227^^\r\n",
         "field 1 (NDB_No) is not a number", 1},
        {"a blank in a food group code", "FD_GROUP.txt", "~01 0~^~Dairy~\r\n", "field 1 (FdGrp_Cd) is not a number", 1},
        {"a food's group code with a sign", "FOOD_DES.txt", "~01001~^~-100~^~Butter~^^^^^^^^^^^\r\n",
         "field 2 (FdGrp_Cd) is not a number", 1},
        {"a nutrient code wider than its column", "NUT_DATA.txt", "~01001~^~2030~^0.85^^^^^^^^^^^^^^^\r\n",
         "field 2 (Nutr_No) has more than 3 digits", 1},
        {"a value too large to store", "NUT_DATA.txt", "~01001~^~203~^" + huge + "^^^^^^^^^^^^^^^\r\n",
         "field 3 (Nutr_Val) is a number too large to be stored", 1},
        {"a weight too large to store", "WEIGHT.txt", "~01001~^1^1^~cup~^" + huge + "^^\r\n",
         "field 5 (Gm_Wgt) is a number too large to be stored", 1},
        {"a NUL in a food's name", "FOOD_DES.txt", "~01001~^~0100~^~Chicken, heart, r" + nul + "w~^^^^^^^^^^^\r\n",
         "field 3 (Long_Desc) holds a control character", 1},
        {"a tab in a measure", "WEIGHT.txt", "~01001~^1^1^~cup,\tpacked~^227^^\r\n",
         "field 4 (Msre_Desc) holds a control character", 1},
        {"a lone CR in a food group's name", "FD_GROUP.txt", "~0100~^~Dairy~\r\n~1400~^~Bever\rages~\r\n",
         "field 2 (FdGrp_Desc) holds a control character", 2},
        {"DEL in a field the import passes over", "FOOD_DES.txt", "~01001~^~0100~^~Butter~^~BUTTER\x7F~^^^^^^^^^^\r\n",
         "field 4 (Shrt_Desc) holds a control character", 1},
        {"a control character beside a letter of Windows-1252", "WEIGHT.txt", "~01001~^1^1^~Entr\xE9" "e\x1F~^113^^\r\n",
         "field 4 (Msre_Desc) holds a control character", 1},
        {"a control character beside a letter of UTF-8", "WEIGHT.txt", "~01001~^1^1^~Entr\xC3\xA9" "e\x01~^113^^\r\n",
         "field 4 (Msre_Desc) holds a control character", 1},
    };
    for (const auto &c : cases)
        expectRefused(c);

    // Codes of fewer digits than their width, and the largest numbers a
    // single holds, load.
    Files files = goodRelease();
    files[QStringLiteral("NUT_DATA.txt")] = "~1001~^~3~^340282346638528859811704183484516925440.0^^^^^^^^^^^^^^^\r\n";
    write(files);
    UsdaAsciiRelease release(release_.path());
    EXPECT_EQ(release.Database()->LookupValue(QStringLiteral("SELECT Nutr_No FROM NUT_DATA"), {}).ToString(),
              QStringLiteral("3"));
}

// A food description of the longest length a line may have loads; one byte
// more, or a line of tens of megabytes, is refused by its file and line.
TEST_F(MisshapenReleaseTest, ALineLongerThanAnyOfTheReleasesIsRefusedNamingFileAndLine)
{
    const QByteArray head = "~01002~^~0100~^~";
    const QByteArray tail = "~^^^^^^^^^^^";
    const auto foodOfLength = [&](qsizetype bytes) {
        return head + QByteArray(bytes - head.size() - tail.size(), 'a') + tail;
    };
    const QByteArray first = "~01001~^~0100~^~Butter, salted~^^^^^^^^^^^\r\n";
    const struct {
        const char *name;
        QByteArray bytes;
        bool loads;
    } cases[] = {
        {"a line of the longest length", first + foodOfLength(UsdaAscii::MaxLineBytes) + "\r\n", true},
        {"the last line, of the longest length", first + foodOfLength(UsdaAscii::MaxLineBytes), true},
        {"a byte more", first + foodOfLength(UsdaAscii::MaxLineBytes + 1) + "\r\n", false},
        {"the last line, a byte more", first + foodOfLength(UsdaAscii::MaxLineBytes + 1), false},
        {"a line of 30 MB", first + foodOfLength(30 * 1024 * 1024) + "\r\n", false},
        {"a line of 30 MB without an end", first + QByteArray(30 * 1024 * 1024, '~'), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Files files = goodRelease();
        files[QStringLiteral("FOOD_DES.txt")] = c.bytes;
        write(files);
        try {
            UsdaAsciiRelease release(release_.path());
            EXPECT_TRUE(c.loads) << "loaded";
            EXPECT_EQ(release.Database()
                          ->LookupValue(QStringLiteral("SELECT Long_Desc FROM FOOD_DES WHERE NDB_No='01002'"), {})
                          .ToString()
                          .size(),
                      UsdaAscii::MaxLineBytes - head.size() - tail.size());
        } catch (const CxError &e) {
            EXPECT_FALSE(c.loads) << e.Description().toStdString();
            EXPECT_EQ(e.Number(), UsdaAscii::BadFormatNumber);
            EXPECT_EQ(e.Description(),
                      QStringLiteral("Line 2 of %1 is not in the form of the release's tables: it runs on past 65536 "
                                     "bytes, longer than any line of the release's tables.")
                          .arg(release_.filePath(QStringLiteral("FOOD_DES.txt"))));
        }
        EXPECT_EQ(filesLeft(), 0);
    }
}

// A file that never ends its line: counts what is read of it.
class EndlessLine : public QIODevice {
public:
    EndlessLine() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    qint64 given = 0;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        std::memset(data, 'x', size_t(maxSize));
        given += maxSize;
        return maxSize;
    }
    qint64 writeData(const char *, qint64) override { return -1; }
};

// However much a line holds, the reader holds and reads no more of it than
// the longest line a release may have and its line end.
TEST(UsdaReleaseLines, AnEndlessLineIsRefusedOnceTheLongestLineIsRead)
{
    EndlessLine file;
    try {
        UsdaAscii::SurveyTable(file, QStringLiteral("FOOD_DES.txt"));
        FAIL() << "read to the end of an endless line";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), UsdaAscii::BadFormatNumber);
        EXPECT_TRUE(e.Description().startsWith(QStringLiteral("Line 1 of FOOD_DES.txt"))) << e.Description().toStdString();
    }
    EXPECT_LE(file.given, UsdaAscii::MaxLineBytes + 2);

    EndlessLine again;
    try {
        UsdaAscii::ReadTable(again, UsdaAscii::Survey{}, UsdaAscii::TableNamed(QStringLiteral("FOOD_DES")),
                             QStringLiteral("FOOD_DES.txt"), [](const QVector<JetValues::Stored> &) {});
        FAIL() << "read to the end of an endless line";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), UsdaAscii::BadFormatNumber);
    }
    EXPECT_LE(again.given, UsdaAscii::MaxLineBytes + 2);
}

} // namespace
