// Stand-ins the nutrient data cache and measure tests install: a publisher
// that builds the cache from the database's recipes (one value per document,
// its id / 1000), a data-source file format of a signature line and one line
// per food, a server whose newest data-source file time a test sets, a
// calculator that keeps the quantities it was given, and standard units.
#pragma once

#include "SessionTestSupport.h"

#include "common/diagnostics/AppEvents.h"
#include "data/access/DaoErrors.h"
#include "session/DataSourceFiles.h"
#include "session/DataSources.h"
#include "session/DocumentCalculation.h"
#include "session/ExportPublishing.h"
#include "session/StandardMeasures.h"

#include <QDateTime>
#include <QMap>
#include <QTextStream>

namespace SessionTest {

// A data-source file's signature, then "FAKE".
inline const QByteArray kFakeSignature = "Ombrix_DS_B FAKE";

// The value the fake build gives every nutrient of a document.
inline float FakeValueOf(int32_t docId)
{
    // Document 250 gets 0.25. Distinct ids give distinct values, so a test can tell from a value
    // which document it came from.
    return static_cast<float>(docId) / 1000.0f;
}

// Holds one base value per food id and derives the figures for any nutrient from it, so a test can
// work out each expected number by hand.
class FakeDataSource : public DataSourceFile {
public:
    QMap<int32_t, float> values;
    void NutVal3(int32_t foodId, int32_t nutId, float &n100, float &nmj, float &n100dw, const QString &,
                 float &nwtperunit, float &nkjperunit, QString &Qty) override
    {
        if (!values.contains(foodId)) {
            // A food without a value sets all five numbers to -32 and empties the text, so nothing
            // the caller passed in survives.
            n100 = nmj = n100dw = nwtperunit = nkjperunit = -32.0f;
            Qty.clear();
            return;
        }
        // A stored 0.25 and nutrient 3 give 3.25, 6.5 and 9.75. On this path the two per-unit
        // numbers and Qty keep what the caller passed.
        n100 = values.value(foodId) + nutId;
        nmj = n100 * 2;
        n100dw = n100 * 3;
    }
};

class FakeFiles : public DataSourceFiles {
public:
    // Counts every attempt to open, including those that end in a refusal.
    int opens = 0;
    int refusals = 0;
    int writes = 0;
    std::shared_ptr<DataSourceFile> Open(const QString &path) override
    {
        ++opens;
        QFile f(path);
        // The open is tried first, and the read that checks the signature also consumes that line,
        // so the loop below starts at the first food. Trimming drops the line end before the
        // comparison.
        if (!f.open(QIODevice::ReadOnly) || f.readLine().trimmed() != kFakeSignature) {
            ++refusals;
            return nullptr;
        }
        auto source = std::make_shared<FakeDataSource>();
        while (!f.atEnd()) {
            const QList<QByteArray> parts = f.readLine().trimmed().split(' ');
            // A line that does not split into exactly an id and a value, such as a blank one, is
            // passed over.
            if (parts.size() == 2)
                source->values.insert(parts[0].toInt(), parts[1].toFloat());
        }
        return source;
    }
    bool SaveAs(DataSourceFile &source, const QString &path) override
    {
        auto *fake = dynamic_cast<FakeDataSource *>(&source);
        QFile f(path);
        // NewOnly makes the open fail when the file exists, so saving never overwrites. The type
        // is checked first, so a source of another kind leaves no empty file behind.
        if (!fake || !f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        QByteArray text = kFakeSignature + '\n';
        // Nine significant digits are enough for any float to read back as the same value.
        for (auto it = fake->values.cbegin(); it != fake->values.cend(); ++it)
            text += QByteArray::number(it.key()) + ' ' + QByteArray::number(it.value(), 'g', 9) + '\n';
        ++writes;
        return f.write(text) == text.size();
    }
};

class FakePublisher : public ExportPublishing {
public:
    int builds = 0;
    bool cancel = false;
    std::shared_ptr<DataSourceFile> BuildCXS(DBClass &session, bool &cancelled) override
    {
        // Counted before the cancel check, so a cancelled build is in the number too.
        ++builds;
        // Written on both outcomes, so a value left over in the caller's variable cannot pass for
        // the result.
        cancelled = cancel;
        if (cancel)
            return nullptr;
        auto source = std::make_shared<FakeDataSource>();
        // Only documents of type 1 enter the cache; for any other the built source answers with
        // its -32 values.
        auto rs = session.OpenRecordset(QStringLiteral("SELECT ID FROM Documents WHERE DocType=1;"),
                                        RecordsetType::Snapshot);
        while (!rs->EOF_()) {
            const int32_t id = rs->FValue(QStringLiteral("ID")).ToInt32();
            source->values.insert(id, FakeValueOf(id));
            rs->MoveNext();
        }
        rs->CloseRS();
        return source;
    }
};

class FakeServer : public DataSourceServer {
public:
    QDateTime newest;
    FoodMeasureInfo measures;
    void RefreshDataSources(const QString &) override {}
    // Every data source the documents use is installed.
    QString dsname(int32_t id) override { return QStringLiteral("Source %1").arg(id); }
    int32_t DSRevision(int32_t) override { return 1000; }
    QString FindFoodID(const QString &, const QVector<int32_t> &) override { return {}; }
    QDateTime NewestLoadedFileTime() override { return newest; }
    void GetMeasInfo(const QString &, FoodMeasureInfo &info) override { info = measures; }
    QString foodid(const QString &name, int32_t dataSourceId) override
    {
        // The one known pair is "Apple" in source 7, compared with case. Anything else gives an
        // empty id.
        return name == QLatin1String("Apple") && dataSourceId == 7 ? QStringLiteral("42") : QString();
    }
};

class FakeSources : public DataSourceAccess {
public:
    FakeServer server;
    // The server is a member of this object, so the pointer is good only while the object lives;
    // CalculationServices holds it for the length of the test.
    DataSourceServer *Server() override { return &server; }
};

class FakeCalculator : public DocumentCalculator {
public:
    QStringList quantities;
    float CalcNutrient(int32_t nutId, const QString &foodKey, const QString &quantity, const QString &) override
    {
        // Kept in call order as "key|quantity", so a test can check both what was asked and how
        // often.
        quantities << foodKey + QLatin1Char('|') + quantity;
        return nutId == 0 ? 99.0f : -32.0f;
    }
    void CalcAmt(Composition &, const QString &, const QString &, const QString &, const QString &, float,
                 const QString &, QString &, QString &, float &, int32_t &, int32_t &errorcode,
                 const std::shared_ptr<CxObject> &, bool) override
    {
        // Reports success and leaves the amounts and texts exactly as the caller passed them.
        errorcode = 0;
    }
};

class FakeCalculation : public DocumentCalculation {
public:
    std::shared_ptr<FakeCalculator> calculator = std::make_shared<FakeCalculator>();
    // Every call hands out the same calculator, so quantities from several calculations gather in
    // one list that the test can read.
    std::shared_ptr<CxObject> NewDocCalc(DBClass &) override { return calculator; }
};

class FakeUnits : public StandardMeasures {
public:
    QVector<StandardMeasure> units;
    QVector<StandardMeasure> Units(DBClass &) override { return units; }
};

// Installs the stand-ins for one test and takes them away again.
class CalculationServices {
public:
    CalculationServices()
    {
        // An existing event hub is kept, and the destructor leaves the hub in place either way.
        if (!AppEventHub)
            CreateAppEventHub();
        SetDataSourceFiles(files);
        SetExportPublishing(publisher);
        SetDataSources(sources);
        SetDocumentCalculation(calculation);
        SetStandardMeasures(units);
    }
    ~CalculationServices()
    {
        SetDataSourceFiles(nullptr);
        SetExportPublishing(nullptr);
        SetDataSources(nullptr);
        SetDocumentCalculation(nullptr);
        SetStandardMeasures(nullptr);
    }
    CalculationServices(const CalculationServices &) = delete;
    CalculationServices &operator=(const CalculationServices &) = delete;

    std::shared_ptr<FakeFiles> files = std::make_shared<FakeFiles>();
    std::shared_ptr<FakePublisher> publisher = std::make_shared<FakePublisher>();
    std::shared_ptr<FakeSources> sources = std::make_shared<FakeSources>();
    std::shared_ptr<FakeCalculation> calculation = std::make_shared<FakeCalculation>();
    std::shared_ptr<FakeUnits> units = std::make_shared<FakeUnits>();
};

// The per-100 g value of nutrient 0 of a food through the session.
inline float Per100(DBClass &session, const QString &key)
{
    // Everything but n100 is dropped on return. n100 starts at 0, which is what comes back if the
    // session leaves it unwritten.
    float n100 = 0, nmj = 0, n100dw = 0, wt = 5, kj = 6;
    QString qty = QStringLiteral("as passed");
    session.NutVal(key, 0, n100, nmj, n100dw, QString(), wt, kj, qty);
    return n100;
}

inline QString StoredStamp(const QString &databasePath)
{
    // Reads by the file's path and not through a session, so it shows what has been stored.
    // Without a row, value(0) gives an empty string.
    return Column(databasePath, QStringLiteral("SELECT CXSCacheTimeStamp FROM Properties"),
                  QStringLiteral("CXSCacheTimeStamp"))
        .value(0);
}

} // namespace SessionTest
