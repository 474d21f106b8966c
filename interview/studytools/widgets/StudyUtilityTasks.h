// The database utilities window's tasks as the program has them: the
// post-interview processing steps of a study database and the inline-recipe
// steps, both bound to the run's session and moving the window's bar, and the
// EAN data manager's and the Data Manager's windows. The loader installs them
// at start-up.
#pragma once

#include "interview/recall/widgets/InlineRecipeTasks.h"
#include "interview/studytools/PostInterviewProcessingTasks.h"
#include "interview/studytools/widgets/ImportEAN.h"
#include "interview/studytools/widgets/ImportExport.h"

class StudyUtilityTasks : public InlineRecipeTasks {
public:
    // Binds the inline-recipe steps and the window's bar, then the post-interview
    // steps to the same session and bar.
    void Init(DBClass &session, ProgressBarEx *bar) override;

    void FixKOZNamesAndSourceID2() override { mSteps.FixKOZNamesAndSourceID2(); }
    void FixQUELTHHIDAnomalies() override { mSteps.FixQUELTHHIDAnomalies(); }
    void FixQUELTTemplatesAnomaly() override { mSteps.FixQUELTTemplatesAnomaly(); }
    void UpdateFoodNamesWithQLAndBrandFix() override { mSteps.UpdateFoodNamesWithQLAndBrandFix(); }
    void CreateLocalFoodsFromDocFoodDescriptions() override { mSteps.CreateLocalFoodsFromDocFoodDescriptions(); }
    void PatchMeasures() override { mSteps.PatchMeasures(); }
    void UpdateMeasures() override { mSteps.UpdateMeasures(); }
    void MoveFDDFoodsToSpecifiedFolder() override { mSteps.MoveFDDFoodsToSpecifiedFolder(); }
    void GenerateDKFoodWeightings() override { mSteps.GenerateDKFoodWeightings(); }
    void AppendDKQuantitiesAsCommonMeasures() override { mSteps.AppendDKQuantitiesAsCommonMeasures(); }
    void GenerateDKQuantityEPWeights() override { mSteps.GenerateDKQuantityEPWeights(); }
    void GenerateOtherFoodWeightings() override { mSteps.GenerateOtherFoodWeightings(); }
    void PatchCmCubed() override { mSteps.PatchCmCubed(); }
    void AppendDocMeasuresEditableToMeasures() override { mSteps.AppendDocMeasuresEditableToMeasures(); }
    void MapFDDFoodsToBaseFoods() override { mSteps.MapFDDFoodsToBaseFoods(); }
    void ImportQUELTMappingVCFsAndCMsForQUELTBaseFoods() override
    {
        mSteps.ImportQUELTMappingVCFsAndCMsForQUELTBaseFoods();
    }
    void ShowProductCodeData(QObject *owner) override { ImportEAN::ShowDlg(owner); }
    void ShowDataManager(QObject *owner, DBClass &session) override { ShowDataManagerWindow(owner, session); }

private:
    PostInterviewProcessingTasks mSteps;
};

// Every run of the utilities window gets a new set of these tasks.
void InstallStudyUtilityTasks();
