// Preparing the nutrients of a database whose table Nutrients already holds
// every definition only reads the table: the file keeps its bytes and its
// modification time. Rows that differ are still brought in line, the others
// are not written.
#include "ModelDbFixtures.h"

#include "common/TextConversions.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyRecordset.h"
#include "nutrients/modeldb/NutrientsDatabase.h"

#include <QCryptographicHash>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace TableInLineTest {

using namespace ModelDb;

namespace {

// The file's bytes and its modification time to the nanosecond.
QByteArray stampOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex() + ' ' +
           QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' + QByteArray::number(qint64(st.st_mtim.tv_nsec));
}

class PreparingAgain : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.WriteDefinitions();
        path_ = folder_.File(QStringLiteral("test.CXB"));
        auto db = NewProgramDatabase(path_);
        // A row of its own choices, one with the short name the column cuts.
        AddProgramRow(*db, {.id = 3, .view = true, .edit = true, .show = true, .published = false});
        AddProgramRow(*db, {.id = 9, .view = true, .edit = true});
        db->CloseDB();
        prepare();
    }
    void prepare()
    {
        auto db = DAODBEngine::OpenDatabase(path_, false, false);
        DatabaseNutrientSession session(db);
        NutrientsDB::LoadFor(session);
        db->CloseDB();
    }
    void change(const QString &sql)
    {
        auto db = DAODBEngine::OpenDatabase(path_, false, false);
        db->Execute(sql, Variant(128));
        db->CloseDB();
    }
    QString name(int32_t id)
    {
        auto db = DAODBEngine::OpenDatabase(path_, false, true);
        auto rs = db->OpenRecordset(QStringLiteral("SELECT Name FROM Nutrients WHERE id=") + QString::number(id),
                                    RecordsetType::Snapshot);
        const QString text = rs->EOF_() ? QStringLiteral("<no row>") : GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
        rs->CloseRS();
        db->CloseDB();
        return text;
    }

    ProgramFolder folder_;
    QString path_;
};

} // namespace

TEST_F(PreparingAgain, LeavesATableInLineWithTheDefinitionsUnwritten)
{
    const QByteArray before = stampOf(path_);
    QThread::msleep(30);
    prepare();
    EXPECT_EQ(stampOf(path_), before);
}

TEST_F(PreparingAgain, StillCopiesWhatDiffers)
{
    change(QStringLiteral("UPDATE Nutrients SET Name='PROTEIN' WHERE id=3"));
    change(QStringLiteral("UPDATE Nutrients SET Units='kg', ShortName='Cut' WHERE id=9"));
    change(QStringLiteral("DELETE FROM Nutrients WHERE id=18"));
    prepare();
    EXPECT_EQ(name(3), QStringLiteral("Protein"));
    EXPECT_NE(name(18), QStringLiteral("<no row>"));
    auto db = DAODBEngine::OpenDatabase(path_, false, true);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Nutrients WHERE id=9"), RecordsetType::Snapshot);
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(GlobalX::NullToText(rs->FValue(QStringLiteral("Units"))), QStringLiteral("g"));
    EXPECT_EQ(GlobalX::NullToText(rs->FValue(QStringLiteral("ShortName"))),
              QStringLiteral("Monounsaturated fatty acids, total of every cis form").left(50));
    rs->CloseRS();
    // The database's own choices are not the copy's.
    rs = db->OpenRecordset(QStringLiteral("SELECT IsPublished FROM Nutrients WHERE id=3"), RecordsetType::Snapshot);
    EXPECT_FALSE(GlobalX::ToBoolean(rs->FValue(QStringLiteral("IsPublished")), true));
    rs->CloseRS();
    db->CloseDB();
    // In line again: the next preparation writes nothing.
    const QByteArray before = stampOf(path_);
    QThread::msleep(30);
    prepare();
    EXPECT_EQ(stampOf(path_), before);
}

} // namespace TableInLineTest
