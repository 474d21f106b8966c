// The open copies the nutrient definitions into the database's table only
// when something can have changed since the last copy: a table another program
// changed between two opens is put right, and so is every table after the
// program's definitions file changed, while the open of a database as the last
// copy left it reads the table and leaves the file as it was.
#include "SessionTestSupport.h"

#include "nutrients/modeldb/DefinitionsDatabase.h"
#include "session/ProgramSchema.h"

#include <QThread>
#include <sys/stat.h>

namespace NutrientTableBetweenOpensTest {

using namespace SessionTest;

namespace {

void openAndClose(const QString &path)
{
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    ASSERT_TRUE(session.Nutrients());
    session.CloseDB();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
}

QString modifiedAt(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return QString::number(qint64(st.st_mtim.tv_sec)) + QLatin1Char('.') + QString::number(qint64(st.st_mtim.tv_nsec));
}

// A change made by another program through its own open of the file.
void changeOutside(const QString &path, const QString &sql)
{
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    db->Execute(sql, Variant(int32_t(128)));
    db->CloseDB();
}

QStringList names(const QString &path)
{
    return Column(path, QStringLiteral("SELECT Name FROM Nutrients ORDER BY id"), QStringLiteral("Name"));
}

QString nameOf(const QString &path, int id)
{
    return Column(path, QStringLiteral("SELECT Name FROM Nutrients WHERE id=") + QString::number(id),
                  QStringLiteral("Name"))
        .value(0);
}

class TwoOpens : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = folder_.Path(QStringLiteral("Db.CXB"));
        MakeDatabase(path_, ProgramSchema::CurrentVersion);
        openAndClose(path_);
        names_ = names(path_);
        ASSERT_FALSE(nameOf(path_, 3).isEmpty());
    }

    Folder folder_;
    QString path_;
    QStringList names_;
};

} // namespace

TEST_F(TwoOpens, ADatabaseAsTheLastCopyLeftItOpensWithoutAWrite)
{
    for (int round = 0; round < 2; ++round) {
        const QString before = modifiedAt(path_);
        const QByteArray digest = Digest(path_);
        QThread::msleep(30);
        openAndClose(path_);
        EXPECT_EQ(modifiedAt(path_), before);
        EXPECT_EQ(Digest(path_), digest);
    }
    EXPECT_EQ(names(path_), names_);
}

TEST_F(TwoOpens, ATableAnotherProgramChangedIsPutRightAtTheNextOpen)
{
    changeOutside(path_, QStringLiteral("UPDATE Nutrients SET Name = 'Changed outside' WHERE id = 3"));
    changeOutside(path_, QStringLiteral("DELETE FROM Nutrients WHERE id = 4"));
    openAndClose(path_);
    EXPECT_EQ(names(path_), names_);

    // The same change once more, after opens that found the table in line.
    openAndClose(path_);
    changeOutside(path_, QStringLiteral("UPDATE Nutrients SET Units = 'kg' WHERE id = 3"));
    openAndClose(path_);
    EXPECT_EQ(Column(path_, QStringLiteral("SELECT Units FROM Nutrients WHERE id=3"), QStringLiteral("Units")),
              Column(NutrientsDB::DefinitionsPath(), QStringLiteral("SELECT Units FROM Nutrients WHERE ID=3"),
                     QStringLiteral("Units")));
    EXPECT_NE(Column(path_, QStringLiteral("SELECT Units FROM Nutrients WHERE id=3"), QStringLiteral("Units")),
              QStringList{QStringLiteral("kg")});
}

TEST_F(TwoOpens, EveryDatabaseTakesTheDefinitionsFileAsItNowStands)
{
    const QString other = folder_.Path(QStringLiteral("Other.CXB"));
    MakeDatabase(other, ProgramSchema::CurrentVersion);
    openAndClose(other);

    const QString definitions = NutrientsDB::DefinitionsPath();
    const QString saved = folder_.Path(QStringLiteral("Nutrients.saved"));
    ASSERT_TRUE(QFile::copy(definitions, saved));
    const QString protein = nameOf(path_, 3);
    changeOutside(definitions, QStringLiteral("UPDATE Nutrients SET Name='Protein, all forms' WHERE ID=3"));
    openAndClose(path_);
    openAndClose(other);
    const QString renamed = nameOf(path_, 3);
    const QString renamedInOther = nameOf(other, 3);

    // The shipped file back for the tests that follow in this process.
    ASSERT_TRUE(QFile::remove(definitions));
    ASSERT_TRUE(QFile::copy(saved, definitions));
    openAndClose(path_);
    EXPECT_EQ(renamed, QStringLiteral("Protein, all forms"));
    EXPECT_EQ(renamedInOther, QStringLiteral("Protein, all forms"));
    EXPECT_EQ(nameOf(path_, 3), protein);
}

} // namespace NutrientTableBetweenOpensTest
