// A table may declare a column of its own named "RowID" (the program's
// dietary-history answers do). The layer tells rows apart by a hidden column of
// the engine, whose usual name such a column takes over; rows of such a table
// are still added, read back and changed one by one through a recordset.
#include "DatabaseFixtures.h"

#include "common/TextConversions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"

using Fixtures::Engine;

namespace RowIdColumnTest {

class RowIdColumn : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        t_ = std::make_unique<Fixtures::TestDatabase>(GetParam());
        if (!t_->Available())
            GTEST_SKIP() << t_->SkipReason().toStdString();
        db = t_->db();
        auto table = db->CreateTableDef(QStringLiteral("Answers"));
        table->Fields()->Append(table->CreateField(QStringLiteral("Name"), Variant(DaoType::Text), Variant(20)));
        table->Fields()->Append(table->CreateField(QStringLiteral("RowID"), Variant(DaoType::Long)));
        db->TableDefs()->Append(table);
    }
    void TearDown() override { t_.reset(); }

    QStringList rows()
    {
        auto rs = db->OpenRecordset(QStringLiteral("SELECT Name, RowID FROM Answers ORDER BY Name"),
                                    RecordsetType::Snapshot);
        QStringList out;
        for (; !rs->EOF_(); rs->MoveNext())
            out << GlobalX::NullToText(rs->FValue(QStringLiteral("Name"))) + QLatin1Char('|') +
                       GlobalX::NullToText(rs->FValue(QStringLiteral("RowID")));
        rs->CloseRS();
        return out;
    }

    std::unique_ptr<Fixtures::TestDatabase> t_;
    std::shared_ptr<MyDatabase> db;
};

TEST_P(RowIdColumn, RowsAreAddedAndChangedThroughARecordset)
{
    auto rs = db->OpenRecordset(QStringLiteral("Answers"), RecordsetType::Dynaset);
    for (const char *name : {"Bread", "Milk", "Tea"}) {
        rs->AddNew();
        rs->Fields()->Item(Variant(QStringLiteral("Name")))->setValue(Variant(QString::fromUtf8(name)));
        rs->Fields()->Item(Variant(QStringLiteral("RowID")))->setValue(Variant(int32_t(100)));
        rs->Update();
    }
    rs->CloseRS();
    EXPECT_EQ(rows(), (QStringList{"Bread|100", "Milk|100", "Tea|100"}));

    auto edit = db->OpenRecordset(QStringLiteral("SELECT * FROM Answers WHERE Name='Milk'"), RecordsetType::Dynaset);
    edit->Edit();
    edit->Fields()->Item(Variant(QStringLiteral("RowID")))->setValue(Variant(int32_t(7)));
    edit->Update();
    edit->CloseRS();
    EXPECT_EQ(rows(), (QStringList{"Bread|100", "Milk|7", "Tea|100"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, RowIdColumn, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const auto &info) { return Fixtures::EngineName(info.param).toStdString(); });

} // namespace RowIdColumnTest
