// The driver of a developer's transform run: the working file refreshed from the
// study's source when asked, the transforms run over it in their fixed order,
// and the result copied beside the source under a time-stamped name that never
// replaces a file. The term tables must be built and curated before.
#include "curation/transforms/FDDTransformFunctionsClass.h"

#include "common/MessageBoxes.h"
#include "common/Publics.h"
#include "curation/transforms/FDDWorkingFiles.h"

#include <utility>

void FDDTransformFunctionsClass::ApplyTransforms()
{
    const QString source = FDDWorkingFiles::Required(SourceDatabasePath, "SourceDatabasePath");
    const QString working = FDDWorkingFiles::Required(WorkingDatabasePath, "WorkingDatabasePath");

    GlobalX::InformationBox(QStringLiteral("using fixed dfid = 15"), QString());
    if (GlobalX::AskYesNo(QStringLiteral("is copy from source?"))) {
        if (!GlobalX::AskYesNo(QStringLiteral("copy source is ") + source))
            Publics::BreakInIDE();
        // A session left open on the working file by an earlier run would keep
        // the copy from taking its place.
        CloseWorkingDatabase();
        FDDWorkingFiles::CopyOver(source, working);
    }

    OpenWorkingDatabase(working);
    Publics::BreakInIDE();

    using Step = void (FDDTransformFunctionsClass::*)();
    static const std::pair<const char *, Step> kSteps[] = {
        {"ProtectBracketedCommas", &FDDTransformFunctionsClass::ProtectBracketedCommas},
        {"ApplySpecialNamesTransform", &FDDTransformFunctionsClass::ApplySpecialNamesTransform},
        {"CreateCategoryDocuments", &FDDTransformFunctionsClass::CreateCategoryDocuments},
        {"ApplyHomemadeCommercialTransform", &FDDTransformFunctionsClass::ApplyHomemadeCommercialTransform},
        {"ApplyDeleteFoodsWhereInvalidTerms", &FDDTransformFunctionsClass::ApplyDeleteFoodsWhereInvalidTerms},
        {"ApplyDKPatch", &FDDTransformFunctionsClass::ApplyDKPatch},
        {"ApplyOtherPatch", &FDDTransformFunctionsClass::ApplyOtherPatch},
        {"ApplyFormattingPatch", &FDDTransformFunctionsClass::ApplyFormattingPatch},
        {"RemoveDuplicates", &FDDTransformFunctionsClass::RemoveDuplicates},
        {"ApplySlashFoodsTransform", &FDDTransformFunctionsClass::ApplySlashFoodsTransform},
        {"ApplyQuestions", &FDDTransformFunctionsClass::ApplyQuestions},
        {"ApplyFormattingPatch", &FDDTransformFunctionsClass::ApplyFormattingPatch},
        {"RemoveDuplicates", &FDDTransformFunctionsClass::RemoveDuplicates},
        {"RemoveAmpersandTerms", &FDDTransformFunctionsClass::RemoveAmpersandTerms},
        {"RemoveDuplicates", &FDDTransformFunctionsClass::RemoveDuplicates},
        {"RemoveFoodsWhereLessDetail", &FDDTransformFunctionsClass::RemoveFoodsWhereLessDetail},
        {"ConvertCmCubedMeasures", &FDDTransformFunctionsClass::ConvertCmCubedMeasures},
    };
    for (const auto &[name, step] : kSteps) {
        if (StepObserver)
            StepObserver(QString::fromLatin1(name));
        (this->*step)();
    }

    Publics::BreakInIDE();
    CloseWorkingDatabase();

    const QString backup = FDDWorkingFiles::BackupName(source, Clock ? Clock() : QDateTime::currentDateTime());
    Publics::BreakInIDE();
    FDDWorkingFiles::CopyToBackup(working, backup);
}
