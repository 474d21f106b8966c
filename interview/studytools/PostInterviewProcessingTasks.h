// The numbered post-interview processing steps of a study database: after the
// collected recall interviews are imported into one program database, a
// developer runs them one at a time from the database utilities window. They
// clean the case ids, turn every recorded food description into a local food
// in "QUELTFoods.CXB" beside the study database, complete the local foods'
// measures, map qualified and branded foods to their base foods, and build the
// weighted foods that stand for "don't know" and "other" answers.
//
// One object lives for one run: made, bound by Init, one step, destroyed (which
// closes the local-foods session). Each step's writes are one transaction of
// the sessions it writes; an error rolls them back and reaches the caller.
// The steps of each group live in a file of their own:
//   PostInterviewProcessingTasks.cpp   binding, release and the shared routines
//   CaseIdSteps.cpp                    steps 1a to 1c
//   LocalFoodSteps.cpp                 steps 2a, 2b and 3d, and the older 2b
//   FoodMeasureSteps.cpp               steps 2c, 2d, 4a and 4b
//   BaseFoodSteps.cpp                  steps 5a and 5b
//   WeightedFoodSteps.cpp              steps 6a to 7b
//   FoodNameSplitter.cpp               the annotated food-name splitter
#pragma once

#include "interview/recall/StepProgress.h"

#include <QString>
#include <cstdint>
#include <memory>

class DBClass;

// The marker segments and generated-data markers the steps read and write.
namespace StudyMarkers {
inline const QString AutoDK = QStringLiteral("$AUTO-DK$");
inline const QString AutoOther = QStringLiteral("$AUTO-Other$");
inline const QString AutoMeasure = QStringLiteral("$AUTO$");
inline const QString AutoBase = QStringLiteral("$AUTO-BASE$");
inline const QString AutoOne = QStringLiteral("$AUTO-1$");
inline const QString AutoMissing = QStringLiteral("Auto:Missing");
inline const QString AutoDefault = QStringLiteral("Auto:Default");
} // namespace StudyMarkers

// The file of the local foods, beside the study database.
inline const QString kLocalFoodsFileName = QStringLiteral("QUELTFoods.CXB");
// The rows whose FoodDSID is this already point at a local food.
constexpr int32_t kLocalFoodsDataSourceId = 80;

class PostInterviewProcessingTasks {
public:
    PostInterviewProcessingTasks();
    ~PostInterviewProcessingTasks();
    PostInterviewProcessingTasks(const PostInterviewProcessingTasks &) = delete;
    PostInterviewProcessingTasks &operator=(const PostInterviewProcessingTasks &) = delete;

    // Binds the study database's session (the caller's) and the bar (may be
    // null), and opens "QUELTFoods.CXB" beside the study database; a missing
    // file leaves LocalFoodsDB closed.
    void Init(DBClass &studyDB, StepProgress *progress);

    // ---- The steps, in the utilities window's order
    // Steps 1a to 1c (CaseIdSteps.cpp)
    void FixKOZNamesAndSourceID2();
    void FixQUELTHHIDAnomalies();
    void FixQUELTTemplatesAnomaly();
    // Steps 2a, 2b, 3d (LocalFoodSteps.cpp)
    void UpdateFoodNamesWithQLAndBrandFix();
    void CreateLocalFoodsFromDocFoodDescriptions();
    void MoveFDDFoodsToSpecifiedFolder();
    // The older form of step 2b, which nothing calls (LocalFoodSteps.cpp).
    void CreateLocalFoodsFromDocFoodsFoodNamesXXX();
    // Steps 2c, 2d, 4a, 4b (FoodMeasureSteps.cpp)
    void PatchMeasures();
    void UpdateMeasures();
    void PatchCmCubed();
    void AppendDocMeasuresEditableToMeasures();
    // Steps 5a, 5b (BaseFoodSteps.cpp)
    void MapFDDFoodsToBaseFoods();
    void ImportQUELTMappingVCFsAndCMsForQUELTBaseFoods();
    // A member of the same family that does nothing; no code calls it.
    void ImportQUELTMappingRecipes();
    // Steps 6a to 7b (WeightedFoodSteps.cpp)
    void GenerateDKFoodWeightings();
    void AppendDKQuantitiesAsCommonMeasures();
    void GenerateDKQuantityEPWeights();
    void GenerateOtherFoodWeightings();
    // The worker of 6a and 7b: the empty local foods of the kind ("DK",
    // "Other") become mixtures of the foods reported under their head; the
    // rows are noted with the marker; an empty excluded kind excludes nothing.
    void GenerateDKOrOtherFoodWeightings(const QString &kind, const QString &marker, const QString &excludedKind);

    // ---- The shared routines, public for their tests
    static bool IsAllDigits(const QString &text);
    static QString CaseIdFromText(const QString &text);
    void CmCubedWeight(int32_t docId, float &volume, float &weight, bool &found);
    static QString FirstKeyword(const QString &foodName);

    // The annotated food-name splitter (FoodNameSplitter.cpp): base, then
    // optionally ",<-" qualifier "->", then optionally "::" brand.
    static void SplitFoodName(const QString &name, QString &qualifier, QString &base, QString &brand);
    static QString BaseFoodName(const QString &name);
    static QString FoodQualifier(const QString &name);
    static QString FoodBrand(const QString &name);

    DBClass *StudyDB() const { return mStudyDB; }
    // Null until Init; closed when the file is missing.
    DBClass *LocalFoodsDB() const { return mLocalFoodsDB.get(); }
    StepProgress *Progress() const { return mProgress; }

private:
    // True when the local-foods session is open; otherwise tells the user that
    // the step needs "QUELTFoods.CXB" beside the study database.
    bool requireLocalFoods(const QString &step) const;

    DBClass *mStudyDB = nullptr;
    std::shared_ptr<DBClass> mLocalFoodsDB;
    StepProgress *mProgress = nullptr;
};
