// The database utilities' steps: the step table (caption and code of each
// entry), the dispatch from a code to its task, and the tasks themselves behind
// `UtilityTasks`, which the subsystems that own them fill at start-up. Until
// then a run of any step does nothing.
#pragma once

#include <QList>
#include <QStringList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class DBClass;
class ProgressBarEx;
class QObject;

struct UtilityStep {
    QString caption;
    int32_t code = 0;
};

// The entries in the order the window lists them; in developer mode the two
// data managers follow the last entry.
QList<UtilityStep> UtilitySteps(bool developerMode);

// The tasks one run of a step may call. A new set is made for every run and
// bound to the run's session and bar before the step's task runs.
class UtilityTasks {
public:
    virtual ~UtilityTasks() = default;
    // Binds the post-interview tasks first, then the inline-recipes manager.
    virtual void Init(DBClass &session, ProgressBarEx *bar) { (void)session, (void)bar; }

    // Post-interview processing.
    virtual void FixKOZNamesAndSourceID2() {}
    virtual void FixQUELTHHIDAnomalies() {}
    virtual void FixQUELTTemplatesAnomaly() {}
    virtual void UpdateFoodNamesWithQLAndBrandFix() {}
    virtual void CreateLocalFoodsFromDocFoodDescriptions() {}
    virtual void PatchMeasures() {}
    virtual void UpdateMeasures() {}
    virtual void MoveFDDFoodsToSpecifiedFolder() {}
    virtual void GenerateDKFoodWeightings() {}
    virtual void AppendDKQuantitiesAsCommonMeasures() {}
    virtual void GenerateDKQuantityEPWeights() {}
    virtual void GenerateOtherFoodWeightings() {}
    virtual void PatchCmCubed() {}
    virtual void AppendDocMeasuresEditableToMeasures() {}
    virtual void MapFDDFoodsToBaseFoods() {}
    // Deletes the document measures described "$AUTO-1$".
    virtual void ImportQUELTMappingVCFsAndCMsForQUELTBaseFoods() {}

    // Inline recipes.
    virtual void ConvertAllInlineRecipesToStandardRecipes(int32_t questionMask) { (void)questionMask; }
    virtual void FriedFoodsCheck() {}

    // Windows of other subsystems, over the session the utilities window keeps.
    virtual void ShowFoodDescriptionMatching(QObject *owner) { (void)owner; }
    virtual void ShowNameTree(DBClass &session) { (void)session; }
    virtual void ShowProductCodeData(QObject *owner) { (void)owner; }
    virtual void ShowDataManager(QObject *owner, DBClass &session) { (void)owner, (void)session; }
};

using UtilityTasksFactory = std::function<std::unique_ptr<UtilityTasks>()>;
// A new set of tasks from the installed factory (the least tasks when none is installed).
std::unique_ptr<UtilityTasks> NewUtilityTasks();
// Null goes back to the least tasks.
void SetUtilityTasksFactory(UtilityTasksFactory factory);

// What the window does itself for a code: the dispatch hands these back.
enum class UtilityAction {
    None,              // a task ran, or nothing at all
    HideAndMatchFoods, // hide the window, then the food-description matching window
    NameTree,
    UpgradeTemplates,
    ProductCodeData,
    DataManager,
    Obfuscate,
    Recipes,           // the recipes report of the run's session
};
// Runs the task of a code on bound tasks, or names the window's own action.
UtilityAction RunUtilityStep(int32_t code, UtilityTasks &tasks);

// The program's templates that an upgrade opens: "MVBT" and "CXT" files of the
// folder in any letter case, in name order.
QStringList UpgradableTemplates(const QString &folder);
