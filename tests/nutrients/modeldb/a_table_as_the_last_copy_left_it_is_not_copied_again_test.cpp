// A session that keeps the state the last copy of the definitions left behind:
// preparing its database again with the same definitions file and a table as
// that copy left it reads the choices and writes nothing, while a definitions
// file changed since, or a table changed behind the program's back in any
// column the copy writes, is still copied and put right.
#include "ModelDbFixtures.h"

#include "common/TextConversions.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyRecordset.h"
#include "nutrients/modeldb/NutrientsDatabase.h"

#include <QFile>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace TableAsTheLastCopyLeftItTest {

using namespace ModelDb;

namespace {

// A session over one database that keeps the copy's state as DBClass keeps it
// in the user's settings, and counts how often it is given a new one.
class KeepingSession final : public NutrientSession {
public:
    KeepingSession(std::shared_ptr<MyDatabase> database, QString &state, int &keeps)
        : inner_(std::move(database)), state_(state), keeps_(keeps)
    {
    }
    std::shared_ptr<MyDatabase> DB() const override { return inner_.DB(); }
    std::shared_ptr<MyRecordset> OpenRecordset(const QString &source, int32_t type = 0) override
    {
        return inner_.OpenRecordset(source, type);
    }
    void EditRecord(MyRecordset &recordset) override { inner_.EditRecord(recordset); }
    void UpdateRecord(MyRecordset &recordset) override { inner_.UpdateRecord(recordset); }
    QString KeptCopyState() const override { return state_; }
    void KeepCopyState(const QString &state) override
    {
        state_ = state;
        ++keeps_;
    }

private:
    DatabaseNutrientSession inner_;
    QString &state_;
    int &keeps_;
};

// The file's modification time to the nanosecond.
QString modifiedAt(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return QString::number(qint64(st.st_mtim.tv_sec)) + QLatin1Char('.') + QString::number(qint64(st.st_mtim.tv_nsec));
}

class PreparedBefore : public ::testing::Test {
protected:
    void SetUp() override
    {
        definitions_ = folder_.WriteDefinitions();
        path_ = folder_.File(QStringLiteral("test.CXB"));
        auto db = NewProgramDatabase(path_);
        AddProgramRow(*db, {.id = 3, .view = true, .edit = true, .show = true, .published = false});
        AddProgramRow(*db, {.id = 9, .view = true, .edit = true});
        db->CloseDB();
        prepare();
        ASSERT_EQ(keeps_, 1);
        ASSERT_FALSE(state_.isEmpty());
        copied_ = table();
        keeps_ = 0;
    }
    NutrientsRef prepare(bool readOnly = false)
    {
        auto db = DAODBEngine::OpenDatabase(path_, false, readOnly);
        KeepingSession session(db, state_, keeps_);
        NutrientsRef nutrients = NutrientsDB::LoadFor(session);
        db->CloseDB();
        return nutrients;
    }
    void change(const QString &file, const QString &sql)
    {
        auto db = DAODBEngine::OpenDatabase(file, false, false, false, false);
        db->Execute(sql, Variant(128));
        db->CloseDB();
    }
    // Every row of the table, every column the copy writes and the choices.
    QString table()
    {
        auto db = DAODBEngine::OpenDatabase(path_, false, true);
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Nutrients ORDER BY id"), RecordsetType::Snapshot);
        QString text;
        for (; !rs->EOF_(); rs->MoveNext()) {
            for (const char *column :
                 {"id", "Name", "ShortName", "Units", "DisplayOrder", "CanBeEnabled", "IsRDI", "IsEnergy",
                  "CanSetAsGoal", "INFOODSTagName", "IsEnergyRatio", "IsPMSFatRatio", "AltDisplayName",
                  "DecimalPlaces", "IsEnabledForEdit", "IsEnabledForView", "ShowInSummaryView", "IsPublished"}) {
                const Variant v = rs->FValue(QString::fromLatin1(column));
                text += v.IsNull() ? QStringLiteral("<null>") : v.ToString();
                text += QLatin1Char('|');
            }
            text += QLatin1Char('\n');
        }
        rs->CloseRS();
        db->CloseDB();
        return text;
    }

    ProgramFolder folder_;
    QString definitions_;
    QString path_;
    QString state_;
    int keeps_ = 0;
    QString copied_;
};

} // namespace

TEST_F(PreparedBefore, AnUnchangedTableAndFileAreReadAndLeftAsTheyWere)
{
    const QString before = modifiedAt(path_);
    const QString state = state_;
    QThread::msleep(30);
    NutrientsRef nutrients = prepare();
    EXPECT_EQ(keeps_, 0) << "the state is the one kept";
    EXPECT_EQ(state_, state);
    EXPECT_EQ(modifiedAt(path_), before);
    EXPECT_EQ(table(), copied_);
    // The choices still come from the table.
    EXPECT_TRUE(nutrients->Item2(3)->IsEnabledForDB);
    EXPECT_TRUE(nutrients->Item2(3)->ShowInSummaryView);
    EXPECT_FALSE(nutrients->Item2(3)->IsPublished);
    EXPECT_FALSE(nutrients->Item2(4)->IsEnabledForDB);
    EXPECT_FALSE(nutrients->Item2(4)->IsPublished) << "the column's default, as the copy added the row";
    // Its row asks for it, but the definition cannot be enabled.
    EXPECT_FALSE(nutrients->Item2(9)->IsEnabledForDB);
}

TEST_F(PreparedBefore, ChoicesChangedBehindTheProgramsBackAreReadAsTheyNowStand)
{
    change(path_, QStringLiteral("UPDATE Nutrients SET IsEnabledForView=0, IsEnabledForEdit=0 WHERE id=3"));
    change(path_, QStringLiteral("UPDATE Nutrients SET IsEnabledForView=-1, ShowInSummaryView=-1, IsPublished=0 "
                                 "WHERE id=4"));
    NutrientsRef nutrients = prepare();
    EXPECT_FALSE(nutrients->Item2(3)->IsEnabledForDB);
    EXPECT_FALSE(nutrients->Item2(3)->ShowInSummaryView);
    EXPECT_TRUE(nutrients->Item2(4)->IsEnabledForDB);
    EXPECT_TRUE(nutrients->Item2(4)->ShowInSummaryView);
    EXPECT_FALSE(nutrients->Item2(4)->IsPublished);
}

// Each change another program makes to a column the copy writes, or to the
// rows, is put right by the next preparation; once in line, the state it keeps
// holds.
TEST_F(PreparedBefore, ATableChangedBehindTheProgramsBackIsPutRight)
{
    const QString changes[] = {
        QStringLiteral("UPDATE Nutrients SET Name='PROTEIN' WHERE id=3"),
        QStringLiteral("UPDATE Nutrients SET ShortName='Prot' WHERE id=3"),
        QStringLiteral("UPDATE Nutrients SET Units='kg' WHERE id=9"),
        QStringLiteral("UPDATE Nutrients SET DisplayOrder=DisplayOrder+1 WHERE id=9"),
        QStringLiteral("UPDATE Nutrients SET CanBeEnabled=NOT CanBeEnabled WHERE id=3"),
        QStringLiteral("UPDATE Nutrients SET IsRDI=NOT IsRDI WHERE id=3"),
        QStringLiteral("UPDATE Nutrients SET IsEnergy=NOT IsEnergy WHERE id=9"),
        QStringLiteral("UPDATE Nutrients SET CanSetAsGoal=NOT CanSetAsGoal WHERE id=9"),
        QStringLiteral("UPDATE Nutrients SET INFOODSTagName='PROCNT' WHERE id=3"),
        QStringLiteral("UPDATE Nutrients SET IsEnergyRatio=NOT IsEnergyRatio WHERE id=3"),
        QStringLiteral("UPDATE Nutrients SET IsPMSFatRatio=NOT IsPMSFatRatio WHERE id=3"),
        QStringLiteral("UPDATE Nutrients SET AltDisplayName='Other' WHERE id=9"),
        QStringLiteral("UPDATE Nutrients SET DecimalPlaces=DecimalPlaces+1 WHERE id=3"),
        QStringLiteral("UPDATE Nutrients SET id=2999 WHERE id=18"),
        QStringLiteral("DELETE FROM Nutrients WHERE id=18"),
    };
    for (const QString &sql : changes) {
        SCOPED_TRACE(sql.toStdString());
        change(path_, sql);
        ASSERT_NE(table(), copied_) << "the change changed nothing";
        prepare();
        // A row moved to an id of no definition stays; the defined one is back.
        change(path_, QStringLiteral("DELETE FROM Nutrients WHERE id=2999"));
        EXPECT_EQ(table(), copied_);
        // In line again: the next preparation is given nothing new to keep.
        prepare();
        keeps_ = 0;
        prepare();
        EXPECT_EQ(keeps_, 0);
        EXPECT_EQ(table(), copied_);
    }
}

TEST_F(PreparedBefore, ADefinitionsFileChangedSinceIsCopied)
{
    change(definitions_, QStringLiteral("UPDATE Nutrients SET Name='Protein, total', DecimalPlaces=3 WHERE ID=3"));
    NutrientsRef nutrients = prepare();
    EXPECT_EQ(nutrients->Item2(3)->Name, QStringLiteral("Protein, total"));
    const QString now = table();
    EXPECT_NE(now, copied_);
    EXPECT_TRUE(now.contains(QStringLiteral("|Protein, total|"))) << now.toStdString();
    EXPECT_EQ(keeps_, 1);

    // Back as it was: copied back.
    change(definitions_, QStringLiteral("UPDATE Nutrients SET Name='Protein', DecimalPlaces=1 WHERE ID=3"));
    prepare();
    EXPECT_EQ(table(), copied_);
}

TEST_F(PreparedBefore, ADefinitionsFileReplacedByAnotherIsCopied)
{
    const QString other = folder_.File(QStringLiteral("other.MDB"));
    ASSERT_TRUE(QFile::copy(definitions_, other));
    change(other, QStringLiteral("UPDATE Nutrients SET Units='mg' WHERE ID=3"));
    ASSERT_TRUE(QFile::remove(definitions_));
    ASSERT_TRUE(QFile::rename(other, definitions_));
    prepare();
    EXPECT_TRUE(table().contains(QStringLiteral("|Protein|<null>|mg|"))) << table().toStdString();
}

TEST_F(PreparedBefore, AStateOfAnotherKindIsReplacedAfterACopy)
{
    change(path_, QStringLiteral("UPDATE Nutrients SET Name='PROTEIN' WHERE id=3"));
    state_ = QStringLiteral("made elsewhere");
    prepare();
    EXPECT_EQ(table(), copied_);
    EXPECT_EQ(keeps_, 1);
    EXPECT_NE(state_, QStringLiteral("made elsewhere"));
}

TEST_F(PreparedBefore, AReadOnlyDatabaseIsGivenNoState)
{
    change(path_, QStringLiteral("UPDATE Nutrients SET Name='PROTEIN' WHERE id=3"));
    const QString changed = table();
    NutrientsRef nutrients = prepare(true);
    EXPECT_EQ(keeps_, 0);
    EXPECT_EQ(table(), changed);
    EXPECT_TRUE(nutrients->Item2(3)->IsEnabledForDB);
}

} // namespace TableAsTheLastCopyLeftItTest
