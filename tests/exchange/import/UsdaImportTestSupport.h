// What the tests of the USDA import share: a session on a copy of the shipped
// template with the program's standard measures, the real SR28 release read in
// place, the whole run with its boxes kept, and small readers of the result.
#pragma once

#include "ShippedTemplateCopy.h"
#include "../../session/SessionTestSupport.h"

#include "datasources/services/Measures.h"
#include "exchange/import/SteppedRun.h"
#include "exchange/import/UsdaAsciiRelease.h"
#include "exchange/import/UsdaStandardReferenceImport.h"

#include <memory>

namespace UsdaImportTest {

inline QString Sr28Folder()
{
    return TestSupport::FixturesDir() + QStringLiteral("/usda-sr28");
}

// Cancels the run on its Nth pump.
class CancellingPump : public ImportEventPump {
public:
    CancellingPump(SteppedRun &run, int cancelAt) : run_(run), cancelAt_(cancelAt) {}
    void Pump() override
    {
        if (++calls == cancelAt_)
            run_.Cancel();
    }
    int calls = 0;

private:
    SteppedRun &run_;
    int cancelAt_;
};

// What the progress bar was asked to show.
class RecordingBar : public ImportProgressBar {
public:
    void Show(int32_t max) override
    {
        maxima << max;
        visible = true;
    }
    void Increment() override { ++increments; }
    void Hide() override { visible = false; }
    QVector<int32_t> maxima;
    int64_t increments = 0;
    bool visible = false;
};

// A database from the shipped template, open in a session with the
// program's standard measures.
class TargetDatabase {
public:
    TargetDatabase()
    {
        SetStandardMeasures(std::make_shared<MeasuresService>());
        path_ = ImportTest::CopyOfShippedTemplate(folder_);
        session.OpenDB2(path_);
        if (session.iserror())
            ADD_FAILURE() << boxes.All().toStdString();
    }
    ~TargetDatabase()
    {
        session.CloseDB();
        SetStandardMeasures(nullptr);
    }

    // The five steps over the source under their labels; a pump that cancels
    // on its Nth call when cancelAt is given. Gives the pumps counted.
    int Import(MyDatabase &source, int cancelAt = 0)
    {
        SteppedRun run(session, QStringLiteral("usda-sr28"));
        CancellingPump pump(run, cancelAt);
        run.SetEventPump(&pump);
        bar = RecordingBar();
        run.SetProgressBar(&bar);
        UsdaStandardReferenceImport steps(run, source);
        labels = SteppedRun::TaskLabels(steps.Steps());
        run.Run(steps.Steps());
        finished = run.Finished();
        failed = run.Failed();
        return pump.calls;
    }

    Variant Lookup(const QString &sql, const QVector<Variant> &parameters = {})
    {
        return session.DB()->LookupValue(sql, parameters);
    }
    double Count(const QString &sql, const QVector<Variant> &parameters = {}) { return Lookup(sql, parameters).ToDouble(); }
    // The stored value of one nutrient of one document; Empty when none.
    Variant Value(int32_t doc, int32_t nutrient)
    {
        return Lookup(QStringLiteral("SELECT Value FROM DocNutrients WHERE Id=? AND Nutrient=?"),
                      {Variant(doc), Variant(nutrient)});
    }
    Variant Grams(int32_t doc, const QString &measure)
    {
        return Lookup(QStringLiteral("SELECT EPWeight FROM DocMeasures WHERE Id=? AND Measure=?"),
                      {Variant(doc), Variant(measure)});
    }

    QString Path() const { return path_; }

    SessionTest::Boxes boxes;
    DBClass session;
    bool finished = false;
    bool failed = false;
    QString labels;
    RecordingBar bar;

private:
    SessionTest::Folder folder_;
    QString path_;
};

} // namespace UsdaImportTest
