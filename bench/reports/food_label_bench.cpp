// Speed of one food label drawn whole on the recording surface: the title, the
// nutrition panel, the statements and the user line of a recipe whose analysis
// is at hand, with the label model bound once as a build binds it.
#include "BenchSandbox.h"
#include "OffscreenBenchMain.h"

#include "common/diagnostics/WER.h"
#include "document/DocumentClass.h"
#include "labels/LabelSpec.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/composition/NutValArray.h"
#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrient.h"
#include "nutrients/model/NutrientIds.h"
#include "nutrients/model/Nutrients.h"
#include "reports/FoodLabel.h"
#include "reports/ReportCore.h"
#include "reports/ReportEditor.h"
#include "session/DBClass.h"
#include "session/DatabaseControls.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// LabelRecipe opens a sample database, fills a document with a recipe and its analysis, and binds
// the label and the report core to them. BenchDatabaseControl and BenchEditor give the core one
// session and one document and answer most other questions with empty values. The benchmark builds
// the recipe before its timed loop, so a pass covers little more than StartDoc, PrintLabel and
// EndDoc on one reused surface. BenchSandbox must be entered first, because the recipe takes its
// database from there.
class BenchDatabaseControl : public DatabaseControl {
public:
    explicit BenchDatabaseControl(std::shared_ptr<::DBClass> session) : session_(std::move(session)) {}
    QString DatabasePath() const override { return QString(); }
    ::DBClass *DBClass() const override { return session_.get(); }
    std::shared_ptr<::DBClass> SharedSession() const override { return session_; }
    QObject *ControlObject() override { return &object_; }

private:
    std::shared_ptr<::DBClass> session_;
    QObject object_;
};

// The editor as a label reads it: its database control and its document.
class BenchEditor : public ReportEditor {
public:
    BenchEditor(DatabaseControl *db, std::shared_ptr<DocumentClass> doc) : db_(db), doc_(std::move(doc)) {}
    QString DocName() const override { return QStringLiteral("Oat slice"); }
    int32_t Style() const override { return 1; }
    QString Description() const override { return {}; }
    QString Method() const override { return {}; }
    QString Notes() const override { return {}; }
    QString TabName(int32_t) const override { return {}; }
    bool IsTabVisible(int32_t) const override { return false; }
    ::fi *FoodItems() override { return nullptr; }
    std::shared_ptr<::Nutrients> Nutrients() const override { return db_->DBClass()->Nutrients(); }
    std::shared_ptr<Composition> Analysis() const override { return doc_->Analysis(); }
    DatabaseControl *DB() const override { return db_; }
    DocumentControl *DocControl() const override { return nullptr; }
    std::shared_ptr<DocumentClass> DocC() const override { return doc_; }
    Variant Properties(const QString &) const override { return {}; }
    void CancelSelection() override {}
    void Refresh2(bool, bool) override {}
    AnalysesClass *Analyses() override { return nullptr; }
    std::shared_ptr<::RDIS> RDIS() override { return {}; }
    std::shared_ptr<::mingoals> mingoals() override { return {}; }
    std::shared_ptr<::maxgoals> maxgoals() override { return {}; }
    bool IsShowDIInNIP() const override { return true; }

private:
    DatabaseControl *db_;
    std::shared_ptr<DocumentClass> doc_;
};

// A recipe of 500 g of four ingredients in serves of 125 g, with every label
// nutrient of the sample database known, a name, a description and both kinds
// of instructions.
struct LabelRecipe {
    // The members are already built when this body runs. The database is opened first because the
    // nutrients come from it, and the label and core are bound last, to a document that is fully
    // set.
    LabelRecipe()
    {
        session->OpenDB2(BenchSandbox::SampleDatabase(0));
        doc->SetDB2(session);
        auto analysis = std::make_shared<Composition>();
        // Equals the four ingredient weights below, 200 + 120 + 100 + 80, and also four serves of
        // 125 g; change them together.
        analysis->SetNutrient(NutrientIds::Weight, 500);
        // Energy, protein, fat with saturated fat, carbohydrate with sugars, sodium.
        if (const NutrientsRef nutrients = session->Nutrients()) {
            auto labelNuts = std::make_shared<NutList>();
            // Raised by 4.1 before each store, so the first nutrient found gets about 7.8 and the
            // next 11.9; an id the database lacks is skipped without using up a step.
            float value = 3.7f;
            for (int32_t id : {112, 3, 4, 8, 110, 27, 18}) {
                if (!nutrients->Exists2(id))
                    continue;
                Nutrient &n = *nutrients->Item2(id);
                n.IsEnabledForView = n.IsEnabledForDB = true;
                labelNuts->Add(id);
                analysis->SetNutrient(id, value += 4.1f);
            }
            // The nutrients and the document are given the same list, so the ids defined for the
            // label are ids the session knows.
            nutrients->SetLabelNuts(labelNuts);
            doc->setNutLabelDefs(labelNuts);
        }
        const char *ingredients[] = {"Rolled oats", "Honey", "Butter", "Sultanas"};
        const float grams[] = {200, 120, 100, 80};
        for (int i = 0; i < 4; ++i) {
            NutValArray values;
            // Slot 0 is written after the fill, which would otherwise overwrite the grams with
            // -32; the other slots keep that value.
            values.fill(-32);
            values[0] = grams[i];
            analysis->IList()->Add(QString::fromLatin1(ingredients[i]), QString(), values, grams[i]);
        }
        doc->setDataProperty(QStringLiteral("DocType"), int32_t(1));
        doc->setDataProperty(QStringLiteral("ServeType"), QStringLiteral("Weight"));
        doc->setDataProperty(QStringLiteral("ServeValue"), 125.0f);
        doc->setDataProperty(QStringLiteral("ServesPerPack"), 4.0f);
        doc->setLabelName(QStringLiteral("Oat slice"));
        doc->setLabelDescription(QStringLiteral("Baked with honey"));
        doc->setPreparationInstructions(QStringLiteral("Serve warm"));
        doc->setStorageInstructions(QStringLiteral("Keep in a cool dry place"));
        doc->setIsShowPerServeInNIP(true);
        doc->setIsShowDIInNIP(true);
        doc->setIsShowServeSizeInNIP(true);
        doc->setIsShowServesPerPackInNIP(true);
        // The lambda keeps its own share of the analysis, which therefore lives on after this
        // constructor. It is connected before the label is bound, so a request raised during the
        // binding is answered too.
        QObject::connect(doc.get(), &DocumentClass::RequestAnalysis,
                         [analysis](DocumentClass &, std::shared_ptr<Composition> &offered) { offered = analysis; });
        label.setDoc(doc);
        core.setDoc(&editor);
    }
    // The core is released from the editor and the database closed here, while all members still
    // exist; member destruction starts only after this body.
    ~LabelRecipe()
    {
        core.setDoc(nullptr);
        session->CloseDB();
    }

    // Declaration order matters: control is built from session, and editor from the address of
    // control and from doc, so both pointers must come before the members that take them.
    std::shared_ptr<DBClass> session = std::make_shared<DBClass>();
    std::shared_ptr<DocumentClass> doc = std::make_shared<DocumentClass>();
    BenchDatabaseControl control{session};
    BenchEditor editor{&control, doc};
    ReportCore core;
    LabelSpec label;
};

void BM_FoodLabelOnTheRecordingSurface(benchmark::State &state)
{
    LabelRecipe recipe;
    // With no nutrient found in the database the panel would be empty and the timing would
    // describe a shorter label, so the run is marked as failed instead.
    if (recipe.label.NutrientCount() == 0 || BenchSandbox::BoxesShown() != 0) {
        state.SkipWithError("the recipe has no label panel");
        return;
    }
    // Read after the recipe is built, so only assertions failing from here on count against the
    // run.
    const uint64_t failedBefore = WER::FailedChecks();
    PrintSurface surface;
    surface.setPaperWidth(12240);
    surface.setPaperHeight(15840);
    for (auto _ : state) {
        surface.setMarginRight(1080);
        surface.StartDoc();
        LabelLayout::PrintLabel(&recipe.label, recipe.core, surface);
        surface.EndDoc();
        benchmark::DoNotOptimize(surface.Flow().size());
    }
    if (WER::FailedChecks() != failedBefore)
        state.SkipWithError("an assertion failed while drawing the label");
}
BENCHMARK(BM_FoodLabelOnTheRecordingSurface)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    BenchSandbox::Enter();
    return RunBenchmarksOffscreen(argc, argv);
}
