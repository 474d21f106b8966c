// What the data-source file import tests share: a database copied from the
// shipped template with a data-source file written by code beside it (so the
// session installs it and its food keys find measures and ingredient-list
// texts), a run of the import's steps with a pump and bar of the test's own,
// and small readers of the documents the run made.
#pragma once

#include "ShippedTemplateCopy.h"
#include "../../session/SessionTestSupport.h"
#include "tests/datasources/DataSourceTestSupport.h"

#include "calcbinding/CalcLib.h"
#include "common/TextConversions.h"
#include "document/DocumentClass.h"
#include "datasources/Server.h"
#include "datasources/services/DataSourceServices.h"
#include "exchange/import/DataSourceFileImport.h"
#include "exchange/import/ImportRoutines.h"
#include "exchange/import/SteppedRun.h"
#include "session/DataSourceFiles.h"
#include "session/DataSources.h"
#include "session/StandardMeasures.h"

#include <QStringList>
#include <sqlite3.h>
#include <vector>

namespace dsimport {

// The bar's value at every pump, and whether the bar was showing then; a
// pump may raise the cancel flag on its Nth call.
class CountingPump : public ImportEventPump, public ImportProgressBar {
public:
    explicit CountingPump(SteppedRun *run = nullptr, int cancelOnCall = 0) : run_(run), cancelOnCall_(cancelOnCall) {}
    void Pump() override
    {
        ++calls;
        if (shown)
            valuesWhileShown.push_back(value);
        if (run_ && calls == cancelOnCall_)
            run_->Cancel();
    }
    void Show(int32_t maximum) override
    {
        shown = true;
        max = maximum;
        value = 0;
    }
    void Increment() override { ++value; }
    void Hide() override { shown = false; }

    int calls = 0;
    bool shown = false;
    int32_t max = -1;
    int32_t value = 0;
    std::vector<int32_t> valuesWhileShown;

private:
    SteppedRun *run_;
    int cancelOnCall_;
};

// One stored value of a document, as its row holds it.
struct StoredValue {
    int32_t nutrient = 0;
    Variant value;
    Variant status;
    QString note;
};

class DataSourceImport : public ::testing::Test {
protected:
    static constexpr int32_t kSourceId = 4321;

    void SetUp() override
    {
        // The writer sorts its indexes through cxcalc20, built beside the program.
        CalcLib::SetLibraryFolder(TestSupport::BinaryDir());
        path_ = ImportTest::CopyOfShippedTemplate(folder_);
        InstallDataSourceServices();
    }
    void TearDown() override
    {
        if (session_.DB())
            session_.CloseDB();
        SetDataSources(nullptr);
        SetDataSourceFiles(nullptr);
        SetStandardMeasures(nullptr);
        ReleaseSharedServer();
    }

    // Writes the file beside the database, where the session installs it.
    QString Write(const DataSourceTest::Builder &source, const QString &fileName = QStringLiteral("Farm.CXS"))
    {
        const QString path = folder_.Path(fileName);
        EXPECT_TRUE(DataSourceTest::WriteFile(path, source.Bytes()));
        return path;
    }
    void Open()
    {
        session_.OpenDB2(path_);
        ASSERT_FALSE(session_.iserror()) << boxes_.All().toStdString();
    }

    // The run as the dialog makes it, over the file at path.
    struct Outcome {
        bool opened = false;
        QString sourceName;
        bool finished = false;
        int32_t dataSourceFolder = -1;
        int32_t supercededFolder = -1;
    };
    Outcome Import(const QString &path, CountingPump *pump = nullptr, int cancelOnCall = 0)
    {
        Outcome o;
        cxsdrv reader;
        o.opened = DataSourceFileImport::OpenReader(reader, path, o.sourceName);
        SteppedRun run(session_, o.sourceName);
        CountingPump own(&run, cancelOnCall);
        CountingPump *used = pump ? pump : &own;
        run.SetEventPump(used);
        run.SetProgressBar(used);
        run.SetPumpAfterFirstStep(true);
        DataSourceFileImport steps(run, reader);
        run.Run(steps.Steps());
        o.finished = run.Finished();
        o.dataSourceFolder = steps.DataSourceFolderID();
        o.supercededFolder = steps.SupercededFolderID();
        return o;
    }

    // A statement on a connection of its own to the file (a trigger the
    // program's dialect cannot write).
    void Raw(const char *sql)
    {
        SessionTest::RawStatement(path_, sql);
    }

    int32_t Count(const QString &sql)
    {
        const Variant n = session_.DB()->LookupValue(sql, {});
        return n.IsNull() || n.IsEmpty() ? 0 : n.ToInt32();
    }
    int32_t DocumentsIn(int32_t folderId)
    {
        return Count(QStringLiteral("SELECT Count(*) FROM Documents WHERE FolderID=") + QString::number(folderId));
    }
    Variant Column(int32_t docId, const QString &column)
    {
        return session_.DB()->LookupValue(QStringLiteral("SELECT ") + column +
                                              QStringLiteral(" FROM Documents WHERE ID=") + QString::number(docId),
                                          {});
    }
    std::vector<StoredValue> Values(int32_t docId)
    {
        std::vector<StoredValue> rows;
        auto rs = session_.OpenRecordset(QStringLiteral("SELECT Nutrient, Value, Status, Note FROM DocNutrients WHERE ID=") +
                                             QString::number(docId) + QStringLiteral(" ORDER BY Nutrient"),
                                         0);
        while (!rs->EOF_()) {
            StoredValue row;
            row.nutrient = rs->FValue(QStringLiteral("Nutrient")).ToInt32();
            row.value = rs->FValue(QStringLiteral("Value"));
            row.status = rs->FValue(QStringLiteral("Status"));
            row.note = GlobalX::NullToText(rs->FValue(QStringLiteral("Note")));
            rows.push_back(row);
            rs->MoveNext();
        }
        rs->CloseRS();
        return rows;
    }
    QStringList FolderNames()
    {
        QStringList names;
        auto rs = session_.OpenRecordset(QStringLiteral("SELECT Name FROM Folders ORDER BY Name"), 0);
        while (!rs->EOF_()) {
            names << GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
            rs->MoveNext();
        }
        rs->CloseRS();
        return names;
    }

    SessionTest::Boxes boxes_;
    SessionTest::Folder folder_;
    QString path_;
    DBClass session_;
};

// A file of 25 foods: 1234 with values of every kind, measures and
// ingredient-list texts; 2001 with only its weight and energy; 3001 hidden
// from food lists; and 22 more of weight and energy alone.
inline DataSourceTest::Builder TwentyFiveFoods(const QString &name = QStringLiteral("Farm & Dairy"))
{
    DataSourceTest::Builder source(4321, name);
    DataSourceTest::Food &cheese = source.Add(QStringLiteral("Cheddar cheese"), 1234)
                                       .Value(0, 100.0f)
                                       .Value(1, 1680.0f)
                                       .Value(3, 12.34567f)
                                       .Value(4, -4.0f)   // Trace
                                       .Value(7, -32.0f)  // unknown
                                       .Value(18, 0.0f)
                                       .Measure(QStringLiteral("slice"), 21.0f)
                                       .Measure(QStringLiteral("cup, grated"), 113.0f);
    cheese.defMeas = QStringLiteral("slice");
    cheese.declarationName = QStringLiteral("Cheese");
    cheese.ingredients = QStringLiteral("milk, salt, cultures");
    source.Add(QStringLiteral("Spring water"), 2001).Value(0, 100.0f).Value(1, 0.5f);
    source.Add(QStringLiteral("Old cheese"), 3001).Value(0, 100.0f).Value(1, 1500.0f).Hidden();
    for (int i = 0; i < 22; ++i)
        source.Add(QStringLiteral("Food %1").arg(i + 1, 2, 10, QLatin1Char('0')), 5001 + i)
            .Value(0, 100.0f)
            .Value(1, 100.0f + float(i));
    return source;
}

} // namespace dsimport
