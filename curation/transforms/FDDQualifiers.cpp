// The homemade, packaged and takeaway qualifiers: foods of the marked food
// groups get the slash list of those their names do not rule out, which the
// slash expansion later turns into one description each. The word tests serve
// the question transforms too.
#include "curation/transforms/FDDTransformFunctionsClass.h"

#include "common/TextConversions.h"
#include "curation/transforms/FDDNameGrammar.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

bool FDDTransformFunctionsClass::HasListedWord(const QString &name, const QString &wordList)
{
    // Each word stands between two semicolons; the empty texts at the ends are no words.
    const QStringList words = wordList.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &part : FDDNames::Parts(name))
        for (const QString &word : words)
            if (FDDNames::Same(part, word))
                return true;
    return false;
}

bool FDDTransformFunctionsClass::NamesHomemade(const QString &name)
{
    return HasListedWord(name, QualifierWords[HomemadeKind]);
}

bool FDDTransformFunctionsClass::NamesTakeaway(const QString &name)
{
    return HasListedWord(name, QualifierWords[TakeawayKind]);
}

bool FDDTransformFunctionsClass::NamesPackaged(const QString &name)
{
    return HasListedWord(name, QualifierWords[PackagedKind]);
}

bool FDDTransformFunctionsClass::ExcludesHomemade(const QString &name)
{
    return HasListedWord(name, ExcludingWords[HomemadeKind]);
}

bool FDDTransformFunctionsClass::ExcludesTakeaway(const QString &name)
{
    return HasListedWord(name, ExcludingWords[TakeawayKind]);
}

bool FDDTransformFunctionsClass::ExcludesPackaged(const QString &name)
{
    return HasListedWord(name, ExcludingWords[PackagedKind]);
}

QString FDDTransformFunctionsClass::ChooseQualifiers(const QString &name, bool packagedAllowed, bool homemadeAllowed,
                                                     bool takeawayAllowed)
{
    QStringList qualifiers;
    if (homemadeAllowed && !ExcludesHomemade(name))
        qualifiers << QStringLiteral("homemade");
    if (packagedAllowed && !ExcludesPackaged(name))
        qualifiers << QStringLiteral("packaged");
    if (takeawayAllowed && !ExcludesTakeaway(name))
        qualifiers << QStringLiteral("takeaway~restaurant~cafe");
    // A single qualifier left is no choice and is not appended.
    return qualifiers.size() >= 2 ? qualifiers.join(QLatin1Char('/')) : QString();
}

void FDDTransformFunctionsClass::ApplyHomemadeCommercialTransform()
{
    DBClass &db = Work();
    auto rs = db.OpenRecordset(QStringLiteral(
        "SELECT d.Id,d.Name AS Name,d.Description AS Description,fg.IsHomemadeOrCommercial,fg.Additions as additions "
        "FROM Documents as d, AUSNUTFoodGroups as fg WHERE d.foodgroup=fg.id"));
    for (; !rs->EOF_(); rs->MoveNext()) {
        const Variant mark = rs->FValue(QStringLiteral("IsHomemadeOrCommercial"));
        const bool flag = !mark.IsNull() && !mark.IsEmpty() && mark.ToBool();
        const QString name = GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
        const QString qualifiers = ChooseQualifiers(name, flag, flag, flag);
        if (!qualifiers.isEmpty())
            db.ExecuteSQL(QStringLiteral("UPDATE Documents SET Name=? WHERE Id=?"),
                          {Variant(name + QLatin1Char(',') + qualifiers), rs->FValue(QStringLiteral("Id"))});
    }
    rs->CloseRS();
}
