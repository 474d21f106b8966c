// The real ASCII tables of a published USDA Standard Reference release, read in
// place: every line of the four tables the importer reads is there to query
// with Jet SQL (also a last line without its CR LF), with the file's texts,
// numbers and empty fields, and the temporary file goes with the release.
#include "TestSupport.h"
#include "common/Variant.h"
#include "data/access/MyDatabase.h"
#include "exchange/import/UsdaAsciiRelease.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString releaseFolder()
{
    return TestSupport::FixturesDir() + QStringLiteral("/usda-sr28");
}

// Lines as the file holds them: CR LF after each, perhaps none after the last.
int linesOf(const QString &fileName)
{
    QFile file(releaseFolder() + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    return int(bytes.count("\r\n")) + (bytes.isEmpty() || bytes.endsWith("\r\n") ? 0 : 1);
}

// The temporary folder of these tests alone, so that what is left in it shows.
class UsdaAsciiReleaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporary_.isValid());
        oldTmp_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary_.path()));
    }
    void TearDown() override { qputenv("TMPDIR", oldTmp_); }

    // Every file under the temporary folder, at any depth.
    QStringList filesLeft() const
    {
        QStringList files;
        const QDir root(temporary_.path());
        for (const QString &sub : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const QString &f : QDir(root.filePath(sub)).entryList(QDir::Files | QDir::Hidden))
                files << sub + QLatin1Char('/') + f;
        for (const QString &f : root.entryList(QDir::Files | QDir::Hidden))
            files << f;
        return files;
    }

    QTemporaryDir temporary_;
    QByteArray oldTmp_;
};

Variant lookup(MyDatabase &db, const QString &sql, const QVector<Variant> &parameters = {})
{
    return db.LookupValue(sql, parameters);
}

TEST_F(UsdaAsciiReleaseTest, EveryLineOfTheFourTablesIsThereIncludingALastLineWithoutItsLineEnd)
{
    // The file's own count, not the README's: FOOD_DES has no CR LF after its last line.
    ASSERT_EQ(linesOf(QStringLiteral("FOOD_DES.txt")), 8789);
    UsdaAsciiRelease release(releaseFolder());
    MyDatabase &db = *release.Database();
    const struct {
        const char *table;
        const char *file;
        int rows;
    } cases[] = {{"FD_Group", "FD_GROUP.txt", 25},
                 {"FOOD_DES", "FOOD_DES.txt", 8789},
                 {"NUT_DATA", "NUT_DATA.txt", 51974},
                 {"Weight", "WEIGHT.txt", 15438}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(linesOf(QLatin1String(c.file)), c.rows);
        EXPECT_EQ(lookup(db, QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(c.table)).ToDouble(), c.rows);
    }
    // The last line of FOOD_DES, the one without a line end, is read whole:
    // ~93600~^~1500~^~Turtle, green, raw~^~TURTLE,GREEN,RAW~^^^~Y~^^0^^^^^
    EXPECT_EQ(lookup(db, QStringLiteral("SELECT Long_Desc FROM FOOD_DES WHERE NDB_No = '93600'")).ToString(),
              QStringLiteral("Turtle, green, raw"));
    EXPECT_EQ(lookup(db, QStringLiteral("SELECT FdGrp_Cd FROM FOOD_DES WHERE NDB_No = '93600'")).ToString(),
              QStringLiteral("1500"));
    EXPECT_TRUE(lookup(db, QStringLiteral("SELECT CHO_Factor FROM FOOD_DES WHERE NDB_No = '93600'")).IsNull());
}

TEST_F(UsdaAsciiReleaseTest, TextsCodesAndNumbersReadAsTheFileWritesThem)
{
    UsdaAsciiRelease release(releaseFolder());
    MyDatabase &db = *release.Database();
    EXPECT_EQ(lookup(db, QStringLiteral("SELECT Long_Desc FROM FOOD_DES WHERE NDB_No = '01001'")).ToString(),
              QStringLiteral("Butter, salted"));
    EXPECT_EQ(lookup(db, QStringLiteral("SELECT FdGrp_Cd FROM FOOD_DES WHERE NDB_No = '01001'")).ToString(),
              QStringLiteral("0100"));
    EXPECT_EQ(lookup(db, QStringLiteral("SELECT FdGrp_Desc FROM FD_Group WHERE FdGrp_Cd = '0100'")).ToString(),
              QStringLiteral("Dairy and Egg Products"));
    EXPECT_EQ(lookup(db, QStringLiteral("SELECT Gm_Wgt FROM Weight WHERE NDB_No = '01001' AND Msre_Desc = 'stick'"))
                  .ToDouble(),
              113);
    EXPECT_DOUBLE_EQ(
        lookup(db, QStringLiteral("SELECT Nutr_Val FROM NUT_DATA WHERE NDB_No = '01001' AND Nutr_No = '203'")).ToDouble(),
        0.85);
    EXPECT_DOUBLE_EQ(
        lookup(db, QStringLiteral("SELECT Amount FROM Weight WHERE NDB_No = '01036' AND Seq = 1")).ToDouble(), 0.5);
    // Windows-1252: the byte E9 is "é".
    EXPECT_EQ(lookup(db, QStringLiteral("SELECT Msre_Desc FROM Weight WHERE NDB_No = '22996'")).ToString(),
              QStringLiteral("Entr\u00E9e"));
    EXPECT_EQ(lookup(db, QStringLiteral("SELECT Gm_Wgt FROM Weight WHERE NDB_No = '22996'")).ToDouble(), 269);
    // A code keeps its leading zero: the file quotes it as text.
    EXPECT_EQ(lookup(db, QStringLiteral("SELECT COUNT(*) FROM FOOD_DES WHERE NDB_No = '1001'")).ToDouble(), 0);
    // An unquoted date stays the text it is.
    EXPECT_EQ(lookup(db, QStringLiteral("SELECT AddMod_Date FROM NUT_DATA WHERE NDB_No = '01001' AND Nutr_No = '203'"))
                  .ToString(),
              QStringLiteral("11/1976"));
}

TEST_F(UsdaAsciiReleaseTest, EmptyFieldsAreNull)
{
    UsdaAsciiRelease release(releaseFolder());
    MyDatabase &db = *release.Database();
    // ~01002~^~0100~^~Butter, whipped, with salt~^~BUTTER,WHIPPED,W/ SALT~^^^~Y~^^0^^6.38^^^
    for (const char *column : {"ComName", "ManufacName", "Ref_desc", "SciName", "Pro_Factor", "CHO_Factor"}) {
        SCOPED_TRACE(column);
        const Variant v =
            lookup(db, QStringLiteral("SELECT %1 FROM FOOD_DES WHERE NDB_No = '01002'").arg(QLatin1String(column)));
        EXPECT_TRUE(v.IsNull());
    }
    EXPECT_EQ(lookup(db, QStringLiteral("SELECT Refuse FROM FOOD_DES WHERE NDB_No = '01002'")).ToDouble(), 0);
    EXPECT_FALSE(lookup(db, QStringLiteral("SELECT Refuse FROM FOOD_DES WHERE NDB_No = '01002'")).IsNull());
    EXPECT_EQ(lookup(db, QStringLiteral("SELECT COUNT(*) FROM NUT_DATA WHERE Add_Nutr_Mark IS NULL")).ToDouble(), 51974);
}

TEST_F(UsdaAsciiReleaseTest, TheTemporaryFileIsGoneWhenTheReleaseIsClosedOrGoes)
{
    QString path;
    {
        UsdaAsciiRelease release(releaseFolder());
        path = release.DatabasePath();
        EXPECT_TRUE(QFileInfo(path).absolutePath().startsWith(QFileInfo(temporary_.path()).absoluteFilePath()));
        EXPECT_TRUE(QFileInfo::exists(path));
        EXPECT_EQ(QFileInfo(path).completeBaseName().toStdString(), QFileInfo(releaseFolder()).fileName().toStdString())
            << "the import names its source by the file's base name";
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(filesLeft(), QStringList());

    UsdaAsciiRelease closed(releaseFolder());
    path = closed.DatabasePath();
    auto db = closed.Database();
    closed.Close();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(db->IsOpen());
    EXPECT_EQ(filesLeft(), QStringList());
}

TEST_F(UsdaAsciiReleaseTest, TwoReleasesLoadedAtOnceGetFilesOfTheirOwn)
{
    UsdaAsciiRelease first(releaseFolder());
    UsdaAsciiRelease second(releaseFolder());
    EXPECT_NE(first.DatabasePath(), second.DatabasePath());
    EXPECT_EQ(lookup(*second.Database(), QStringLiteral("SELECT COUNT(*) FROM FD_Group")).ToDouble(), 25);
}

} // namespace
