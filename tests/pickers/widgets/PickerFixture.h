// The pickers' widgets over a copy of the shipped database in a machine of the
// test's own: data-source files written by code beside the database and found by
// the shared server, the database's food-selection data sources set by the
// test, and the settings store in a temporary folder.
#pragma once

#include "tests/datasources/RegistryTestSupport.h"

#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "datasources/services/DataSourceServices.h"
#include "dbcontrol/DBCC.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "session/DataSourceFiles.h"
#include "session/DataSources.h"
#include "session/StandardMeasures.h"

#include <QFile>
#include <QTest>
#include <QWidget>
#include <vector>

namespace PickerTest {

struct SourceSpec {
    int32_t id;
    QString name;
    std::vector<RegistryTest::Food> foods;
};

class PickerMachine : public RegistryTest::Machine {
protected:
    void SetUp() override
    {
        Machine::SetUp();
        CurrentNutrients.reset();
        GlobalX::SetDefaultFolderPath(QString());
        InstallDataSourceServices();
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Nutrients.MDB"),
                    Root() + QStringLiteral("/program/Nutrients.MDB"));
        path_ = DatabaseFolder() + QStringLiteral("/Kitchen.CXB");
        ASSERT_TRUE(QFile::copy(shipped, path_)) << shipped.toStdString();
        QFile(path_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        form.resize(800, 600);
    }
    void TearDown() override
    {
        delete db;
        db = nullptr;
        SetDataSources(nullptr);
        SetDataSourceFiles(nullptr);
        SetStandardMeasures(nullptr);
        ReleaseSharedServer();
        CurrentNutrients.reset();
        Machine::TearDown();
    }

    // Writes the data sources beside the database, then opens it; the sources
    // given as selected become its food-selection data sources.
    void OpenWith(const std::vector<SourceSpec> &sources, const std::vector<int32_t> &selected = {})
    {
        int file = 0;
        for (const SourceSpec &s : sources) {
            RegistryTest::Source source{s.id, s.name, 1, s.foods};
            if (source.foods.empty())
                source.foods.push_back(RegistryTest::Plain(s.name + QStringLiteral(" milk"), 1, {{3, 12.5f}}));
            RegistryTest::WriteDataSource(DatabaseFolder(), QStringLiteral("s%1.CXS").arg(++file), source);
        }
        db = new DBCC(&form);
        db->setObjectName(QStringLiteral("DB"));
        db->SetDatabasePath(path_);
        ASSERT_NE(db->DBClass(), nullptr);
        db->DBClass()->ExecuteSQL(QStringLiteral("UPDATE SelectFromDataSources SET IsSelected=FALSE"));
        for (int32_t id : selected)
            db->DBClass()->ExecuteSQL(
                QStringLiteral("INSERT INTO SelectFromDataSources (dsid, dsname, IsSelected) VALUES (%1, 'S%1', TRUE)")
                    .arg(id));
        SharedServer()->Registry().Refresh(DatabaseFolder());
    }

    // Runs the event loop until the condition holds or a second has passed.
    template <class F>
    static bool WaitFor(F condition, int ms = 2000)
    {
        return QTest::qWaitFor(condition, ms);
    }

    QWidget form;
    DBCC *db = nullptr;
    QString path_;
};

} // namespace PickerTest
