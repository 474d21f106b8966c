// The step table, its dispatch and the least tasks. Entry 15 names the mapping
// of data-source foods to base foods and carries that task's code; entry 16 the
// import whose task deletes the automatic measures.
#include "dbdialogs/UtilitySteps.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Supplies the utilities' list, turns a chosen code into a task or an action for the window, and
// finds the templates to upgrade. UtilitySteps provides the codes that RunUtilityStep takes,
// together with a task set from NewUtilityTasks. The factory held here is shared by its setter and
// NewUtilityTasks; while it is empty, the base class with its do-nothing methods is used.
// RunUtilityStep does not call Init, so the caller must bind the set first.
UtilityTasksFactory &installedFactory()
{
    // Built at the first call, so a factory can be installed even during the static initialisation
    // of another source file.
    static UtilityTasksFactory factory;
    return factory;
}

} // namespace

QList<UtilityStep> UtilitySteps(bool developerMode)
{
    // Caption, a comma, the code and a semicolon, entry by entry.
    static const char *const table =
        "Step 1a: Fix QUELT CaseID (Names And SourceID) Anomalies,0;"
        "Step 1b: Fix QUELT HHID Anomalies,20;"
        "Step 1c: Fix QUELT Template Anomaly,23;"
        "Step 2a: Update FoodNames with QL and Brand,12;"
        "Step 2b: Convert interview food descriptions to local foods,15;"
        "Step 2c: Patch measures for FDD foods,26;"
        "Step 2d: Create measures for FDD foods,22;"
        "Step 3d: Move FDDFoods to specifiedFolder,24;"
        "Step 6a: Generate 'DK' food weightings,30;"
        "Step 6b: Append DK quantities as common measures,31;"
        "Step 7a: Generate DK quantity weights,32;"
        "Step 7b: Generate 'Other' food weightings,33;"
        "Step 4a: Convert CmCubed measures to VCFs,21;"
        "Step 4b: AppendDocMeasuresEditableToMeasures,55;"
        "Step 5a: MapFDDFoodsToBaseFoods,41;"
        "Step 5b: Import QUELT mappings VCFs and CMs,40;"
        "Step 6: Convert 'R1' inline recipes to standard recipes,4;";
    QList<UtilityStep> steps;
    // Skipping empty parts matters: the piece after a final semicolon would otherwise become a
    // blank entry with code 0, which is a real step.
    for (const QString &piece : QString::fromLatin1(table).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The last comma separates the code, so a caption may contain commas but no semicolon.
        // "Step 2d: Create measures for FDD foods,22" splits into the caption and 22.
        const qsizetype comma = piece.lastIndexOf(QLatin1Char(','));
        steps.append({piece.left(comma), piece.mid(comma + 1).toInt()});
    }
    if (developerMode) {
        steps.append({QStringLiteral("Data Manager"), 9});
        steps.append({QStringLiteral("EAN Data Manager"), 8});
    }
    return steps;
}

std::unique_ptr<UtilityTasks> NewUtilityTasks()
{
    // An empty std::function tests false; calling it would throw std::bad_function_call.
    if (installedFactory())
        return installedFactory()();
    return std::make_unique<UtilityTasks>();
}

void SetUtilityTasksFactory(UtilityTasksFactory factory)
{
    installedFactory() = std::move(factory);
}

UtilityAction RunUtilityStep(int32_t code, UtilityTasks &t)
{
    // A case that breaks has run its task and answers None; a case that returns has run nothing
    // and leaves the work to the window. Code 22 calls UpdateMeasures and gives None, code 8 gives
    // ProductCodeData. Codes are matched by number, so a changed code in the table must be changed
    // here too.
    switch (code) {
    case 0: t.FixKOZNamesAndSourceID2(); break;
    case 2: return UtilityAction::HideAndMatchFoods;
    case 4: t.ConvertAllInlineRecipesToStandardRecipes(2); break;
    case 5: return UtilityAction::Recipes;
    case 6: return UtilityAction::NameTree;
    case 7: return UtilityAction::UpgradeTemplates;
    case 8: return UtilityAction::ProductCodeData;
    case 9: return UtilityAction::DataManager;
    case 10: return UtilityAction::Obfuscate;
    case 12: t.UpdateFoodNamesWithQLAndBrandFix(); break;
    case 13: t.FriedFoodsCheck(); break;
    case 15: t.CreateLocalFoodsFromDocFoodDescriptions(); break;
    case 20: t.FixQUELTHHIDAnomalies(); break;
    case 21: t.PatchCmCubed(); break;
    case 22: t.UpdateMeasures(); break;
    case 23: t.FixQUELTTemplatesAnomaly(); break;
    case 24: t.MoveFDDFoodsToSpecifiedFolder(); break;
    case 26: t.PatchMeasures(); break;
    case 30: t.GenerateDKFoodWeightings(); break;
    case 31: t.AppendDKQuantitiesAsCommonMeasures(); break;
    case 32: t.GenerateDKQuantityEPWeights(); break;
    case 33: t.GenerateOtherFoodWeightings(); break;
    case 40: t.ImportQUELTMappingVCFsAndCMsForQUELTBaseFoods(); break;
    case 41: t.MapFDDFoodsToBaseFoods(); break;
    case 55: t.AppendDocMeasuresEditableToMeasures(); break;
    // An unknown code, such as 1, does nothing and answers None, just as a finished task does.
    default: break;
    }
    return UtilityAction::None;
}

QStringList UpgradableTemplates(const QString &folder)
{
    QStringList out;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &f : files) {
        // The suffix is the text after the last dot, so "diary.v2.cxt" is compared as "CXT" and
        // accepted.
        const QString ext = f.suffix().toUpper();
        if (ext == QLatin1String("MVBT") || ext == QLatin1String("CXT"))
            out << f.absoluteFilePath();
    }
    return out;
}
