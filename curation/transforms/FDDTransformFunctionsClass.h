// FDDTransformFunctionsClass: the maker's batch rewrite of a working copy of an
// FDD database. It opens a session of its own on the working file (never the
// database open in the main window) and runs its transforms over every document
// name: commas in brackets protected, the curator's term decisions applied,
// qualifier lists appended and expanded, patches, duplicates and less-detailed
// names moved away, category documents made, questions written. No command
// reaches it: a developer creates one and calls its operations, as a rule the
// driver ApplyTransforms. Nothing here catches errors: a failure ends the
// running operation and passes to the caller, and rows written stay written.
#pragma once

#include "common/KeyedCollection.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class DBClass;

class FDDTransformFunctionsClass {
public:
    FDDTransformFunctionsClass();
    ~FDDTransformFunctionsClass();
    FDDTransformFunctionsClass(const FDDTransformFunctionsClass &) = delete;
    FDDTransformFunctionsClass &operator=(const FDDTransformFunctionsClass &) = delete;

    // The deleted-items folder of the working database: a deleted document is
    // moved there. Fixed, not read from the database's settings.
    static constexpr int32_t DeletedFolderId = 15;

    // Qualifier kinds, the index of both word lists.
    enum QualifierKind : int { HomemadeKind = 0, TakeawayKind = 1, PackagedKind = 2 };

    // ---- Settings of the developer's run, empty until set. An operation that
    // needs an empty one raises before it touches any file.
    // The study's source file ("tolm.mdb"), refreshed from and backed up beside.
    QString SourceDatabasePath;
    // The local working file ("kelmora2009.mdb") the driver transforms.
    QString WorkingDatabasePath;
    // The folder of the fried fix-ups' files ("kelmora2009Ref.mdb" and its copies).
    QString FixupFolder;
    // The local time of the backup's stamp; the system clock when empty.
    std::function<QDateTime()> Clock;
    // Told the name of each driver step just before it runs; nothing when empty.
    std::function<void(const QString &step)> StepObserver;

    // ---- Public operations
    void ApplyTransforms();
    void ApplySlashFoodsTransform();
    void ApplySlashTransform(bool &changed);
    void ApplyHomemadeCommercialTransform();
    void ApplySpecialNamesTransform();
    void ApplyDeleteFoodsWhereInvalidTerms();
    // A new document with the content of docId, named newName, in the folder of
    // that name (made when missing), with that Description unless it is empty.
    void CopyDoc(const QString &newName, int32_t docId, const QString &folderName, const QString &description);
    void ApplyDKPatch();
    void ApplyOtherPatch();
    void ApplyFormattingPatch();
    void RemoveDuplicates();
    void XXApplyQuestionSettings();
    void RemoveFoodsWhereLessDetail();
    void ApplyQuestions();
    void ApplySemanticAnalysisForQuestionsPatch();
    void ApplyPostFixups();
    void ApplyFriedFixupsB();
    void ApplyDKPostFixups();

    // The term tables, for the developer to make and fill before the curator
    // edits DocTerms2. CreateTermTables makes DocTerms and DocTerms2 in the open
    // working database; BuildTermTables fills them and closes the session.
    void CreateTermTables();
    void BuildTermTables();

    // Operations that no other operation calls, here for a developer to run.
    void ApplySandwichQuestions();
    void TrimNameTerms();
    void MoveParentNamesToFix();
    void SplitMeasureDescriptions();
    void AddOldFDDFoods();
    void FindClosestCurrentNames();
    int32_t CommasBeforeTerm(const QString &name, const QString &term);
    // Walks a dictionary it has just made: it has no effect.
    void ExtendPrefixPatterns();

private:
    friend class FDDTransformsTestAccess;

    // ---- Class, session, comma protection (FDDTransformClass.cpp)
    void InitWordLists();
    void OpenWorkingDatabase(const QString &path);
    void CloseWorkingDatabase();
    void ProtectBracketedCommas();
    // The open working session; raises when none is open.
    DBClass &Work();

    // ---- Term renames, invalid terms, slash expansion (FDDTermRenames.cpp)
    // Term to replacement (empty for a dropped term), case-free.
    KeyedCollection<QString> TermRenameMap();
    // The DelFood terms, case-free; keys and items alike.
    KeyedCollection<QString> InvalidTermSet();
    // The texts that stay whole although they hold "/", case-free.
    KeyedCollection<QString> SlashExceptions();
    QString RenameTerms(const QString &name, const KeyedCollection<QString> &termMap);
    bool HasInvalidTerm(const QString &name, const KeyedCollection<QString> &invalidTerms);
    QStringList ExpandSlashTerm(const QString &name, const KeyedCollection<QString> &exceptions);

    // ---- Homemade and commercial qualifiers (FDDQualifiers.cpp)
    QString ChooseQualifiers(const QString &name, bool packagedAllowed, bool homemadeAllowed, bool takeawayAllowed);
    bool HasListedWord(const QString &name, const QString &wordList);
    bool NamesHomemade(const QString &name);
    bool NamesTakeaway(const QString &name);
    bool NamesPackaged(const QString &name);
    bool ExcludesHomemade(const QString &name);
    bool ExcludesTakeaway(const QString &name);
    bool ExcludesPackaged(const QString &name);

    // ---- Name patches (FDDNamePatches.cpp)
    // Every document whose name matches namePattern gets each part that
    // matches partPattern replaced by replacement.
    void ApplyTermPatch(const QString &namePattern, const QString &partPattern, const QString &replacement);

    // ---- Category documents and measures (FDDCategoriesAndMeasures.cpp)
    void CreateCategoryDocuments();
    void ConvertCmCubedMeasures();

    // ---- Questions (FDDQuestions.cpp)
    int32_t NameQuestionFlags(const QString &name);
    QString QuestionText(int32_t flags);
    int32_t ResolveQuestionFlags(int32_t flags);

    // ---- Name clean-ups (FDDNameCleanups.cpp)
    void RemoveAmpersandTerms();
    KeyedCollection<QString> DocumentNamesById();
    KeyedCollection<QString> PrefixRule(const QString &name);
    void CollectParentNames(const QStringList &names, const KeyedCollection<QString> &rule,
                            KeyedCollection<QString> &parents, const QString &base);

    // ---- Earlier names of a study (FDDEarlierNames.cpp)
    void CopyOldNamesWithUnknownBase();
    bool StartsWithTerm(const QString &name, const QString &term);
    bool HasInnerTerm(const QString &name, const QString &term);
    bool AnyNameHasTerm(const QStringList &names, const QString &term);
    int32_t CountSharedTerms(const QString &a, const QString &b);
    QStringList SplitTerms(const QString &name);
    QString TermAt(const QStringList &terms, int32_t index);
    QString MergeNames(const QString &earlier, const QString &current);

    // ---- Fried fix-ups (FDDFriedFixups.cpp)
    void ApplyFriedOilFixups();
    bool HasTerm(const QString &name, const QString &term);

    // ---- Fields
    // The working database's session; after BuildTermTables it stays, closed.
    std::shared_ptr<DBClass> WorkDB;
    // Word lists by qualifier kind, each word between semicolons.
    std::array<QString, 3> QualifierWords;
    std::array<QString, 3> ExcludingWords;
};
