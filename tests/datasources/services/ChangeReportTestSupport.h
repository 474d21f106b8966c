// What the change-report tests share: a database published as data source 1001
// whose documents a fake calculator analyses from a table of values, the data
// source written beside it with the writer, and the date, time and locale fixed
// so that reports compare as whole texts.
#pragma once

#include "tests/common/PrintQString.h"

#include "../DataSourceTestSupport.h"
#include "../../session/DatabaseWithDocuments.h"

#include "datasources/Server.h"
#include "datasources/services/ChangeReports.h"
#include "datasources/services/DataSourceServices.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "session/AnalysisComparison.h"
#include "session/DataSourceFiles.h"
#include "session/DataSources.h"
#include "session/DocumentCalculation.h"
#include "session/ProgressWindow.h"
#include "session/StandardMeasures.h"

#include <QLocale>
#include <QMap>
#include <QTextStream>
#include <ostream>

namespace ChangeReportTest {

// The nutrients the reports compare: weight, energy, protein, total fat and
// retinol, with a calculated one (weight of proximates) and a ratio (kJ from fat)
// that follow them and are never reported.
inline const QString kEnabledNutrients = QStringLiteral("0, 1, 3, 4, 11, 1000, 1012");

// One document's analysis as the database computes it now.
struct Analysis {
    Analysis(std::map<int, float> values = {}, QString declarationName = {}, QString statement = {},
             int32_t errorCode = 0)
        : values(std::move(values)), declarationName(std::move(declarationName)), statement(std::move(statement)),
          errorCode(errorCode)
    {
    }
    std::map<int, float> values; // per 100 g; every other id unknown
    QString declarationName;
    QString statement;
    int32_t errorCode = 0;
};

class TableCalculator : public DocumentCalculator {
public:
    QMap<QString, Analysis> analyses; // by document id as text
    float CalcNutrient(int32_t, const QString &, const QString &, const QString &) override { return -32.0f; }
    void CalcAmt(Composition &c, const QString &, const QString &foodKey, const QString &Amount,
                 const QString &measure, float, const QString &, QString &, QString &, float &, int32_t &,
                 int32_t &errorcode, const std::shared_ptr<CxObject> &, bool) override
    {
        c.SetNutrients2Unknown();
        const Analysis a = analyses.value(foodKey, Analysis{{}, {}, {}, 1});
        errorcode = Amount == QLatin1String("100") && measure == QLatin1String("g") ? a.errorCode : 99;
        c.SetNutrient(0, 100.0f);
        for (const auto &[id, value] : a.values)
            c.SetNutrient(id, value);
        c.IList()->SetDeclarationName(a.declarationName);
        c.IList()->SetCompoundIngredientListGE5(a.statement);
    }
};

class TableCalculation : public DocumentCalculation {
public:
    std::shared_ptr<TableCalculator> calculator = std::make_shared<TableCalculator>();
    std::shared_ptr<CxObject> NewDocCalc(DBClass &) override { return calculator; }
};

// The progress a report shows, bar and window alike, as lines of text.
class ProgressLog : public ReportProgressBar, public ProgressWindow {
public:
    QStringList steps;
    void start() override { steps << QStringLiteral("start"); }
    void setMax(int32_t maximum) override { steps << QStringLiteral("max %1").arg(maximum); }
    void setValue(int32_t position) override { steps << QStringLiteral("value %1").arg(position); }
    void ShowProgress(int maximum, const QString &text) override
    {
        steps << QStringLiteral("show %1 ").arg(maximum) + text;
    }
    void StepProgress(int value, const QString &text) override
    {
        steps << QStringLiteral("step %1 ").arg(value) + text;
    }
    void CloseProgress() override { steps << QStringLiteral("close"); }
    void RestartProgress(int maximum, const QString &text) override
    {
        steps << QStringLiteral("restart %1 ").arg(maximum) + text;
    }
    void SetProgressText(const QString &text) override { steps << QStringLiteral("text ") + text; }
};

inline QDateTime ReportTime()
{
    return QDateTime(QDate(2024, 5, 2), QTime(9, 5));
}

class PublishedDatabase : public SessionTest::DatabaseWithDocuments {
protected:
    void SetUp() override
    {
        DatabaseWithDocuments::SetUp();
        previousLocale_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ChangeReports::SetClock([] { return ReportTime(); });
        InstallDataSourceServices();
        SetDocumentCalculation(calculation_);
        SetProgressWindow(progress_);
        // The first open fills the database's nutrient table; the reports compare the enabled ones.
        open();
        session_.CloseDB();
        execute(QStringLiteral("UPDATE Nutrients SET IsEnabledForView=True WHERE id IN (") + kEnabledNutrients +
                QStringLiteral(")"));
        execute(QStringLiteral("UPDATE Properties SET PublishID=1001"));
        addTemplate(50, QStringLiteral("Food"), 1);
        addFolder(10, QStringLiteral("Main"));
        addFolder(11, QStringLiteral("Drafts"));
        execute(QStringLiteral("UPDATE Folders SET IsPublished=True WHERE ID=10"));
        source_.Revision(3).ReleaseDate(DateValue::FromDateTime(QDateTime(QDate(2024, 3, 15), QTime(14, 30))));
    }
    void TearDown() override
    {
        session_.CloseDB();
        SetDataSources(nullptr);
        SetDataSourceFiles(nullptr);
        SetStandardMeasures(nullptr);
        SetAnalysisComparison(nullptr);
        SetDocumentCalculation(nullptr);
        SetProgressWindow(nullptr);
        ReleaseSharedServer();
        ChangeReports::SetClock(nullptr);
        QLocale::setDefault(previousLocale_);
    }

    // A document of the database in a folder, published itself or not, and its
    // analysis now (declared under its name unless the analysis says otherwise).
    void document(int32_t id, const QString &name, const Analysis &now, int32_t folder = 10, bool published = false)
    {
        addDocument(id, name, folder, Variant(int32_t(50)));
        if (published)
            execute(QStringLiteral("UPDATE Documents SET IsPublished=True WHERE ID=?"), {Variant(id)});
        Analysis analysis = now;
        if (analysis.declarationName.isEmpty())
            analysis.declarationName = name;
        calculation_->calculator->analyses.insert(QString::number(id), analysis);
    }
    // A food of the data source as it was published, declared under its name.
    DataSourceTest::Food &published(int32_t id, const QString &name, const std::map<int, float> &values)
    {
        DataSourceTest::Food &food = source_.Add(name, id);
        food.declarationName = name;
        food.Value(0, 100.0f);
        for (const auto &[nutrientId, value] : values)
            food.Value(nutrientId, value);
        return food;
    }
    // Writes the data source beside the database and opens it.
    void publishAndOpen()
    {
        source_.WriteTo(folder_.path(), QStringLiteral("Foods.CXS"));
        open();
    }

    QString body(ReportProgressBar *pb = nullptr, cxsdrv *fws0 = nullptr)
    {
        QString text;
        QTextStream ts(&text);
        ChangeReports::CompareToDatasource2(session_, ts, pb, fws0);
        ts.flush();
        return text;
    }

    DataSourceTest::Builder source_{1001, QStringLiteral("Foods")};
    std::shared_ptr<TableCalculation> calculation_ = std::make_shared<TableCalculation>();
    std::shared_ptr<ProgressLog> progress_ = std::make_shared<ProgressLog>();

private:
    QLocale previousLocale_;
};

// Lines joined as the reports end them.
inline QString Lines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace ChangeReportTest
