// The utilities' step table and dispatch: the captions in their order with
// their codes, the two data managers in developer mode, each code's task, and
// the templates an upgrade opens.
#include "SessionTestSupport.h"

#include "dbdialogs/UtilitySteps.h"

using namespace SessionTest;

namespace {

// Names every task it is asked to run.
class NamingTasks : public UtilityTasks {
public:
    // Names are added in the order of the calls, so a task that is missing, extra or run twice
    // shows up when the list is compared.
    QStringList ran;
    void FixKOZNamesAndSourceID2() override { ran << QStringLiteral("FixKOZNamesAndSourceID2"); }
    void FixQUELTHHIDAnomalies() override { ran << QStringLiteral("FixQUELTHHIDAnomalies"); }
    void FixQUELTTemplatesAnomaly() override { ran << QStringLiteral("FixQUELTTemplatesAnomaly"); }
    void UpdateFoodNamesWithQLAndBrandFix() override { ran << QStringLiteral("UpdateFoodNamesWithQLAndBrandFix"); }
    void CreateLocalFoodsFromDocFoodDescriptions() override
    {
        ran << QStringLiteral("CreateLocalFoodsFromDocFoodDescriptions");
    }
    void PatchMeasures() override { ran << QStringLiteral("PatchMeasures"); }
    void UpdateMeasures() override { ran << QStringLiteral("UpdateMeasures"); }
    void MoveFDDFoodsToSpecifiedFolder() override { ran << QStringLiteral("MoveFDDFoodsToSpecifiedFolder"); }
    void GenerateDKFoodWeightings() override { ran << QStringLiteral("GenerateDKFoodWeightings"); }
    void AppendDKQuantitiesAsCommonMeasures() override { ran << QStringLiteral("AppendDKQuantitiesAsCommonMeasures"); }
    void GenerateDKQuantityEPWeights() override { ran << QStringLiteral("GenerateDKQuantityEPWeights"); }
    void GenerateOtherFoodWeightings() override { ran << QStringLiteral("GenerateOtherFoodWeightings"); }
    void PatchCmCubed() override { ran << QStringLiteral("PatchCmCubed"); }
    void AppendDocMeasuresEditableToMeasures() override { ran << QStringLiteral("AppendDocMeasuresEditableToMeasures"); }
    void MapFDDFoodsToBaseFoods() override { ran << QStringLiteral("MapFDDFoodsToBaseFoods"); }
    void ImportQUELTMappingVCFsAndCMsForQUELTBaseFoods() override
    {
        ran << QStringLiteral("ImportQUELTMappingVCFsAndCMsForQUELTBaseFoods");
    }
    // The argument is recorded behind a slash, so the test also sees which mask the dispatch
    // passes on: code 4 has to arrive as 2.
    void ConvertAllInlineRecipesToStandardRecipes(int32_t mask) override
    {
        ran << QStringLiteral("ConvertAllInlineRecipesToStandardRecipes/%1").arg(mask);
    }
    void FriedFoodsCheck() override { ran << QStringLiteral("FriedFoodsCheck"); }
};

// The task is the text NamingTasks records for the code, including the mask where there is one.
struct Entry {
    const char *caption;
    int32_t code;
    const char *task;
};

// The order is that of the list shown and follows neither the codes nor the step numbers: Step 4a
// comes after Step 7b, and code 0 is followed by 20. A new step has to be entered at its place in
// the list.
const Entry kEntries[] = {
    {"Step 1a: Fix QUELT CaseID (Names And SourceID) Anomalies", 0, "FixKOZNamesAndSourceID2"},
    {"Step 1b: Fix QUELT HHID Anomalies", 20, "FixQUELTHHIDAnomalies"},
    {"Step 1c: Fix QUELT Template Anomaly", 23, "FixQUELTTemplatesAnomaly"},
    {"Step 2a: Update FoodNames with QL and Brand", 12, "UpdateFoodNamesWithQLAndBrandFix"},
    {"Step 2b: Convert interview food descriptions to local foods", 15, "CreateLocalFoodsFromDocFoodDescriptions"},
    {"Step 2c: Patch measures for FDD foods", 26, "PatchMeasures"},
    {"Step 2d: Create measures for FDD foods", 22, "UpdateMeasures"},
    {"Step 3d: Move FDDFoods to specifiedFolder", 24, "MoveFDDFoodsToSpecifiedFolder"},
    {"Step 6a: Generate 'DK' food weightings", 30, "GenerateDKFoodWeightings"},
    {"Step 6b: Append DK quantities as common measures", 31, "AppendDKQuantitiesAsCommonMeasures"},
    {"Step 7a: Generate DK quantity weights", 32, "GenerateDKQuantityEPWeights"},
    {"Step 7b: Generate 'Other' food weightings", 33, "GenerateOtherFoodWeightings"},
    {"Step 4a: Convert CmCubed measures to VCFs", 21, "PatchCmCubed"},
    {"Step 4b: AppendDocMeasuresEditableToMeasures", 55, "AppendDocMeasuresEditableToMeasures"},
    {"Step 5a: MapFDDFoodsToBaseFoods", 41, "MapFDDFoodsToBaseFoods"},
    {"Step 5b: Import QUELT mappings VCFs and CMs", 40, "ImportQUELTMappingVCFsAndCMsForQUELTBaseFoods"},
    {"Step 6: Convert 'R1' inline recipes to standard recipes", 4, "ConvertAllInlineRecipesToStandardRecipes/2"},
};

} // namespace

TEST(UtilitySteps, EveryEntryInOrderRunsTheTaskItsCaptionNames)
{
    const QList<UtilityStep> steps = UtilitySteps(false);
    // The loop uses one index for both lists, so unequal lengths must end the test before kEntries
    // is read past its end.
    ASSERT_EQ(steps.size(), qsizetype(std::size(kEntries)));
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const Entry &e = kEntries[i];
        EXPECT_EQ(steps[i].caption, QString::fromUtf8(e.caption)) << i;
        EXPECT_EQ(steps[i].code, e.code) << e.caption;
        // A new recorder for each step keeps the names of earlier steps out of the comparison.
        NamingTasks tasks;
        // None tells the window that the task has done the work and no action of its own is left.
        EXPECT_EQ(RunUtilityStep(steps[i].code, tasks), UtilityAction::None);
        EXPECT_EQ(tasks.ran, QStringList{QString::fromUtf8(e.task)}) << e.caption;
    }
}

TEST(UtilitySteps, DeveloperModeAddsTheTwoDataManagersAfterTheLastEntry)
{
    const QList<UtilityStep> steps = UtilitySteps(true);
    // The 17 ordinary entries take indexes 0 to 16 and the two managers follow at 17 and 18. Index
    // 16 still has code 4, so nothing was inserted before them.
    ASSERT_EQ(steps.size(), 19);
    EXPECT_EQ(steps[16].code, 4);
    EXPECT_EQ(steps[17].caption, QStringLiteral("Data Manager"));
    EXPECT_EQ(steps[17].code, 9);
    EXPECT_EQ(steps[18].caption, QStringLiteral("EAN Data Manager"));
    EXPECT_EQ(steps[18].code, 8);
}

TEST(UtilitySteps, CodesOutsideTheListRunTheirTaskOrTheWindowsOwnAction)
{
    // An empty task means that none may run. Codes 1, 3, 99 and -1 do nothing at all, code 13 runs
    // a task although no entry offers it, and the others hand an action back to the window.
    const struct {
        int32_t code;
        UtilityAction action;
        const char *task;
    } cases[] = {
        {1, UtilityAction::None, ""},           {2, UtilityAction::HideAndMatchFoods, ""},
        {3, UtilityAction::None, ""},           {5, UtilityAction::Recipes, ""},
        {6, UtilityAction::NameTree, ""},       {7, UtilityAction::UpgradeTemplates, ""},
        {8, UtilityAction::ProductCodeData, ""}, {9, UtilityAction::DataManager, ""},
        {10, UtilityAction::Obfuscate, ""},     {13, UtilityAction::None, "FriedFoodsCheck"},
        {99, UtilityAction::None, ""},          {-1, UtilityAction::None, ""},
    };
    for (const auto &c : cases) {
        NamingTasks tasks;
        EXPECT_EQ(RunUtilityStep(c.code, tasks), c.action) << c.code;
        // An empty list joins to an empty string, which matches the cases without a task. Two
        // names would run together and match none.
        EXPECT_EQ(tasks.ran.join(QString()), QString::fromUtf8(c.task)) << c.code;
    }
}

TEST(UtilitySteps, TheUpgradeOpensTheProgramsTemplatesInAnyLetterCaseOnly)
{
    Folder folder;
    // The first three names have to be found and the rest passed over. CXBT resembles both
    // accepted endings without being one of them, and Plain has no ending at all.
    for (const char *name : {"Standard.CXT", "old.mvbt", "Recall.cxt", "Labels.CXBT", "Notes.txt", "Plain"}) {
        QFile f(folder.Path(QString::fromLatin1(name)));
        // The files stay empty, so the choice can rest on their names alone.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList names;
    for (const QString &path : UpgradableTemplates(folder.path()))
        names << QFileInfo(path).fileName();
    // Sorting makes the result independent of the order in which the folder is read. Ignoring case
    // puts old before Recall; by character code the capitals would come first.
    names.sort(Qt::CaseInsensitive);
    EXPECT_EQ(names, (QStringList{QStringLiteral("old.mvbt"), QStringLiteral("Recall.cxt"),
                                  QStringLiteral("Standard.CXT")}));
}
