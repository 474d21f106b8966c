// The tests' way to the transforms' private operations and fields: one
// forwarder each, so a test calls the step it is about on its own.
#pragma once

#include "curation/transforms/FDDTransformFunctionsClass.h"

class FDDTransformsTestAccess {
public:
    using T = FDDTransformFunctionsClass;

    // Fields
    static std::shared_ptr<DBClass> &WorkDB(T &t) { return t.WorkDB; }
    static std::array<QString, 3> &QualifierWords(T &t) { return t.QualifierWords; }
    static std::array<QString, 3> &ExcludingWords(T &t) { return t.ExcludingWords; }

    // Class and session
    static void InitWordLists(T &t) { t.InitWordLists(); }
    static void OpenWorkingDatabase(T &t, const QString &path) { t.OpenWorkingDatabase(path); }
    static void CloseWorkingDatabase(T &t) { t.CloseWorkingDatabase(); }
    static void ProtectBracketedCommas(T &t) { t.ProtectBracketedCommas(); }

    // Term renames, invalid terms, slash expansion
    static KeyedCollection<QString> TermRenameMap(T &t) { return t.TermRenameMap(); }
    static KeyedCollection<QString> InvalidTermSet(T &t) { return t.InvalidTermSet(); }
    static KeyedCollection<QString> SlashExceptions(T &t) { return t.SlashExceptions(); }
    static QString RenameTerms(T &t, const QString &name, const KeyedCollection<QString> &map)
    {
        return t.RenameTerms(name, map);
    }
    static bool HasInvalidTerm(T &t, const QString &name, const KeyedCollection<QString> &set)
    {
        return t.HasInvalidTerm(name, set);
    }
    static QStringList ExpandSlashTerm(T &t, const QString &name, const KeyedCollection<QString> &exceptions)
    {
        return t.ExpandSlashTerm(name, exceptions);
    }

    // Qualifiers
    static QString ChooseQualifiers(T &t, const QString &name, bool packaged, bool homemade, bool takeaway)
    {
        return t.ChooseQualifiers(name, packaged, homemade, takeaway);
    }
    static bool HasListedWord(T &t, const QString &name, const QString &list) { return t.HasListedWord(name, list); }
    static bool NamesHomemade(T &t, const QString &name) { return t.NamesHomemade(name); }
    static bool NamesTakeaway(T &t, const QString &name) { return t.NamesTakeaway(name); }
    static bool NamesPackaged(T &t, const QString &name) { return t.NamesPackaged(name); }
    static bool ExcludesHomemade(T &t, const QString &name) { return t.ExcludesHomemade(name); }
    static bool ExcludesTakeaway(T &t, const QString &name) { return t.ExcludesTakeaway(name); }
    static bool ExcludesPackaged(T &t, const QString &name) { return t.ExcludesPackaged(name); }

    // Categories and measures
    static void CreateCategoryDocuments(T &t) { t.CreateCategoryDocuments(); }
    static void ConvertCmCubedMeasures(T &t) { t.ConvertCmCubedMeasures(); }

    // Questions
    static int32_t NameQuestionFlags(T &t, const QString &name) { return t.NameQuestionFlags(name); }
    static QString QuestionText(T &t, int32_t flags) { return t.QuestionText(flags); }
    static int32_t ResolveQuestionFlags(T &t, int32_t flags) { return t.ResolveQuestionFlags(flags); }

    // Name clean-ups
    static void RemoveAmpersandTerms(T &t) { t.RemoveAmpersandTerms(); }
    static KeyedCollection<QString> DocumentNamesById(T &t) { return t.DocumentNamesById(); }
    static KeyedCollection<QString> PrefixRule(T &t, const QString &name) { return t.PrefixRule(name); }
    static void CollectParentNames(T &t, const QStringList &names, const KeyedCollection<QString> &rule,
                                   KeyedCollection<QString> &parents, const QString &base)
    {
        t.CollectParentNames(names, rule, parents, base);
    }

    // Earlier names
    static void CopyOldNamesWithUnknownBase(T &t) { t.CopyOldNamesWithUnknownBase(); }
    static bool StartsWithTerm(T &t, const QString &name, const QString &term) { return t.StartsWithTerm(name, term); }
    static bool HasInnerTerm(T &t, const QString &name, const QString &term) { return t.HasInnerTerm(name, term); }
    static bool AnyNameHasTerm(T &t, const QStringList &names, const QString &term)
    {
        return t.AnyNameHasTerm(names, term);
    }
    static int32_t CountSharedTerms(T &t, const QString &a, const QString &b) { return t.CountSharedTerms(a, b); }
    static QStringList SplitTerms(T &t, const QString &name) { return t.SplitTerms(name); }
    static QString TermAt(T &t, const QStringList &terms, int32_t index) { return t.TermAt(terms, index); }
    static QString MergeNames(T &t, const QString &earlier, const QString &current)
    {
        return t.MergeNames(earlier, current);
    }

    // Fried fix-ups
    static void ApplyFriedOilFixups(T &t) { t.ApplyFriedOilFixups(); }
    static bool HasTerm(T &t, const QString &name, const QString &term) { return t.HasTerm(name, term); }
};
