// The question codes the transforms write into a food description's Description:
// "B1" for packaged and commercial foods, "R1" for homemade ones (homemade wins),
// from the name's qualifier words and the food group's additions. The rest of a
// Description's codes are read for the comparison but not written back.
#include "curation/transforms/FDDTransformFunctionsClass.h"

#include "common/FileFilters.h"
#include "common/Publics.h"
#include "common/TextConversions.h"
#include "common/diagnostics/WER.h"
#include "curation/transforms/FDDWorkingFiles.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

namespace {

constexpr int32_t kQuestionsPackagedFlag = 512; // "B1" (also "B2")
constexpr int32_t kQuestionsHomemadeFlag = 2;   // "R1"
const char *const kQuestionsUnknownCodeTag = "FDDT817871";

// The codes of a text as flags; an unknown code fails the check.
int32_t questionsFlagsOf(const QString &codes)
{
    bool allKnown = true;
    const int32_t flags = GlobalX::CodesToFlags(codes, allKnown);
    WER::ReportAssert(allKnown, QString::fromLatin1(kQuestionsUnknownCodeTag));
    return flags;
}

} // namespace

int32_t FDDTransformFunctionsClass::NameQuestionFlags(const QString &name)
{
    if (NamesHomemade(name))
        return kQuestionsHomemadeFlag;
    if (NamesPackaged(name))
        return kQuestionsPackagedFlag;
    return 0;
}

QString FDDTransformFunctionsClass::QuestionText(int32_t flags)
{
    QString text;
    if (flags & kQuestionsPackagedFlag)
        text += QStringLiteral(" B1; ");
    if (flags & kQuestionsHomemadeFlag)
        text += QStringLiteral(" R1; ");
    return text;
}

int32_t FDDTransformFunctionsClass::ResolveQuestionFlags(int32_t flags)
{
    if ((flags & kQuestionsPackagedFlag) && (flags & kQuestionsHomemadeFlag))
        return flags & ~kQuestionsPackagedFlag;
    return flags;
}

void FDDTransformFunctionsClass::ApplyQuestions()
{
    DBClass &db = Work();
    auto rs = db.OpenRecordset(QStringLiteral(
        "SELECT d.Id,d.Name AS Name,d.Description AS Description,fg.Additions as additions "
        "FROM Documents as d, AUSNUTFoodGroups as fg WHERE d.foodgroup=fg.id"));
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString name = GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
        const QString additions = GlobalX::NullToText(rs->FValue(QStringLiteral("additions")));
        const QString description = GlobalX::NullToText(rs->FValue(QStringLiteral("Description")));
        const int32_t groupFlags = questionsFlagsOf(additions);
        const int32_t descriptionFlags = questionsFlagsOf(description);
        int32_t flags = NameQuestionFlags(name) | groupFlags | descriptionFlags;
        // Only when the name or the group adds a bit the Description lacks.
        if (flags != descriptionFlags && flags != 0) {
            flags = ResolveQuestionFlags(flags);
            // Flags without "B1" or "R1" leave the Description empty, which the
            // table keeps as Null: it refuses a zero-length text.
            const QString text = QuestionText(flags);
            const QString value = text.isEmpty() ? QStringLiteral("Null") : QStringLiteral("\"%1\"").arg(text);
            db.ExecuteSQL(QStringLiteral("UPDATE Documents SET Description=%1 WHERE Id=%2")
                              .arg(value)
                              .arg(rs->FValue(QStringLiteral("Id")).ToInt32()));
        }
    }
    rs->CloseRS();
}

void FDDTransformFunctionsClass::ApplySandwichQuestions()
{
    auto rs = Work().OpenRecordset(QStringLiteral("SELECT * FROM Documents WHERE Name like 'sandwich,*' "));
    for (; !rs->EOF_(); rs->MoveNext()) {
        const int32_t flags = NameQuestionFlags(GlobalX::NullToText(rs->FValue(QStringLiteral("Name"))));
        if (flags != 0) {
            rs->Edit();
            rs->Fields()->Item(Variant(QStringLiteral("Description")))->setValue(Variant(QuestionText(flags)));
            rs->Update();
        }
    }
    rs->CloseRS();
}

void FDDTransformFunctionsClass::XXApplyQuestionSettings()
{
    DBClass &db = Work();
    // A term listed twice ends the operation with the dictionary's error.
    KeyedCollection<QString> termQuestions;
    auto terms = db.OpenRecordset(QStringLiteral("SELECT * FROM DocTerms2 WHERE Questions IS NOT NULL;"));
    for (; !terms->EOF_(); terms->MoveNext())
        termQuestions.Add(GlobalX::NullToText(terms->FValue(QStringLiteral("Term"))),
                          GlobalX::NullToText(terms->FValue(QStringLiteral("Questions"))));
    terms->CloseRS();

    // The documents are walked to their end; none is changed.
    auto docs = db.OpenRecordset(QStringLiteral("Documents"));
    for (; !docs->EOF_(); docs->MoveNext()) {
    }
    docs->CloseRS();
}

void FDDTransformFunctionsClass::ApplySemanticAnalysisForQuestionsPatch()
{
    const QString working = FDDWorkingFiles::Required(WorkingDatabasePath, "WorkingDatabasePath");
    Publics::BreakInIDE();
    const QString fixed = FDDWorkingFiles::WithNameSuffix(working, QStringLiteral("fixed"));
    // The session the class holds is let go first: it may be open on either file.
    CloseWorkingDatabase();
    FDDWorkingFiles::CopyOver(working, fixed);
    OpenWorkingDatabase(fixed);
    CloseWorkingDatabase();
}
