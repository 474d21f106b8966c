// The label's texts and statements, made afresh at every call from the bound
// document, its analysis and the label options: the label texts in their cases,
// the ingredient statement, the characterising components, the allergen and
// advisory statements and the serve, pack and net weight figures.
#include "labels/LabelSpec.h"

#include "common/TextConversions.h"
#include "document/DocumentClass.h"
#include "nutrients/composition/AllergenKeywordModule.h"
#include "nutrients/composition/CalculationFlags.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

#include <cmath>

namespace {

constexpr float kYes = -1;
constexpr float kNo = -2;
constexpr float kTrace = -4;
constexpr float kMaybe = -8;
constexpr float kSF = -9;
constexpr float kSL = -10;
constexpr float kUnknown = -32;
constexpr int32_t kMajorAllergens = 1121;

// Texts in the order they were added, each once; one removed and added again
// goes to the end.
class OrderedNames {
public:
    void Add(const QString &name)
    {
        if (!names_.contains(name))
            names_ << name;
    }
    void Remove(const QString &name) { names_.removeAll(name); }
    bool Contains(const QString &name) const { return names_.contains(name); }
    const QStringList &Names() const { return names_; }

private:
    QStringList names_;
};

struct AllergenLists {
    OrderedNames contains;
    OrderedNames mayContain;
    OrderedNames unknown;
};

// True when the list holds the item's own allergen without " products", so the
// product statement says nothing more.
bool IsRedundantProductStatement(const QStringList &list, const QString &item)
{
    for (const QString &s : list) {
        if (s.isEmpty())
            continue;
        if (item.compare(s + QStringLiteral(" products"), Qt::CaseInsensitive) == 0 ||
            item.compare(s.left(s.size() - 1) + QStringLiteral(" products"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The general number form: the shortest text of the value in the user's locale.
QString GeneralNumber(float value) { return CalcFunctions::FormatNutVal(value, QStringLiteral("?"), -1, -1); }
QString WholeNumber(float value) { return CalcFunctions::FormatNutVal(value, QStringLiteral("?"), 0, -1); }

} // namespace

void ApplyCase(QString &text, int32_t caseCode)
{
    switch (caseCode) {
    case 0:
        text = text.toLower();
        break;
    case 1:
        text = text.toUpper();
        break;
    case 2:
        GlobalX::SentenceCase(text);
        break;
    case 3:
        text = GlobalX::TitleCase(text);
        break;
    default:
        break;
    }
}

QString LabelSpec::FormatLabelStr(const QString &text)
{
    if (text.isEmpty())
        return {};
    const qsizetype length = text.size();
    std::vector<bool> marked(size_t(length), false);
    const auto isOneOf = [](QChar c, QLatin1StringView set) { return set.contains(c); };
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            marked[size_t(i)] = true;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('.')) {
            const bool beforeBracket = i + 1 < length && isOneOf(text.at(i + 1), QLatin1StringView(",()[]"));
            // A character already marked for removal is no neighbour.
            const bool afterOpening =
                i > 0 && !marked[size_t(i - 1)] && isOneOf(text.at(i - 1), QLatin1StringView(",(["));
            marked[size_t(i)] = beforeBracket || afterOpening;
        }
    }
    QString t;
    t.reserve(length);
    for (qsizetype i = 0; i < length; ++i)
        if (!marked[size_t(i)])
            t += text.at(i);
    t.replace(QLatin1Char(','), QStringLiteral(", "));
    t.replace(QLatin1Char('('), QStringLiteral(" ("));
    t.replace(QLatin1Char('['), QStringLiteral("[ "));
    t.replace(QStringLiteral(")."), QStringLiteral(")"));
    while (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return GlobalX::TrimBlanks(t);
}

// ---- Texts and flags passed on from the document

namespace {

// A document text tidied and put in its case.
QString Formatted(const QString &text, int32_t caseCode)
{
    QString t = LabelSpec::FormatLabelStr(text);
    ApplyCase(t, caseCode);
    return t;
}

} // namespace

bool LabelSpec::IsShowPer100ml() { return IsBound() && doc_->IsShowPer100mlInNIP(); }
bool LabelSpec::IsShowDailyIntakeColumn() { return IsBound() && doc_->IsShowDIInNIP(); }
bool LabelSpec::IsShowPerServeColumn() { return IsBound() && doc_->IsShowPerServeInNIP(); }
bool LabelSpec::IsShowServeSize() { return IsBound() && doc_->IsShowServeSizeInNIP(); }
bool LabelSpec::IsShowServesPerPack() { return IsBound() && doc_->IsShowServesPerPackInNIP(); }

QString LabelSpec::LabelName()
{
    if (!IsBound())
        return {};
    QString name = FormatLabelStr(doc_->LabelName());
    if (name.isEmpty())
        name = doc_->DocName();
    ApplyCase(name, NameCase());
    return name;
}

QString LabelSpec::StorageInstructions()
{
    return IsBound() ? Formatted(doc_->StorageInstructions(), StorageInstructionsCase()) : QString();
}

QString LabelSpec::PreparationInstructions()
{
    return IsBound() ? Formatted(doc_->PreparationInstructions(), PreparationInstructionsCase()) : QString();
}

QString LabelSpec::LabelFootnotes()
{
    return IsBound() ? Formatted(doc_->LabelFootnotes(), LabelFootnotesCase()) : QString();
}

QString LabelSpec::LabelDescription()
{
    return IsBound() ? Formatted(doc_->LabelDescription(), LabelDescriptionCase()) : QString();
}

// ---- Ingredient statement

QString LabelSpec::ComposeIngredientStatement()
{
    const QString override = doc_->IngredientStatementOverride();
    if (!override.isEmpty())
        return override;
    const std::shared_ptr<Composition> analysis = doc_->Analysis();
    const std::shared_ptr<::IList> list = analysis->IList();
    list->SortOn(0);
    QString statement = GlobalX::NullToText(doc_->DataProperty(QStringLiteral("IListSubIngredientStatement")));
    if (statement == QLatin1String("-")) {
        statement.clear();
    } else if (statement.isEmpty()) {
        const KeyedCollection<QString> characterising = doc_->CharacterisingIngredientsWithAutoNames(true);
        statement = list->listing(0, false, &characterising, 100, QString());
    }
    if (statement.isEmpty() && !doc_->IsFoodItemsGridTabVisible()) {
        statement = GlobalX::NullToText(doc_->DataProperty(QStringLiteral("IListName")));
        if (analysis->Nutrient(kMajorAllergens) == kYes)
            AllergenKeywordModule::MarkAllergenKeyword(statement, true);
    }
    return statement;
}

QString LabelSpec::IngredientStatement(bool keepKeywordMarks)
{
    if (!IsBound())
        return {};
    // Without the ingredient data nothing of the statement is worked out.
    if (!GenISDataOn)
        return QStringLiteral("** NOT CALCULATED **");
    QString statement = ComposeIngredientStatement();
    if (!keepKeywordMarks)
        AllergenKeywordModule::StripAllergenKeywordMarks(statement);
    return Formatted(statement, IngredientStatementCase());
}

// ---- Characterising components

QString LabelSpec::CharacterisingComponents()
{
    if (!IsBound())
        return {};
    const NutrientsRef nutrients = doc_->db2() ? doc_->db2()->Nutrients() : nullptr;
    if (!nutrients)
        return {};
    const auto components = doc_->CharacterisingComponentsDefs();
    const std::shared_ptr<Composition> analysis = doc_->Analysis();
    QStringList items;
    for (int32_t id : components->Ids()) {
        if (!nutrients->Exists2(id))
            continue;
        const NutrientRef nutrient = nutrients->Item2(id);
        if (!nutrient || !nutrient->IsEnabledForDB)
            continue;
        const float p = CalcFunctions::NutValMagnitude(
            CalcFunctions::PercentNutVal(analysis->NutrientPer100G(id), 100));
        QString shown;
        if (p >= 5) {
            shown = WholeNumber(p);
        } else {
            // Under 5 % to the nearest half per cent.
            const float whole = std::floor(p);
            const float fraction = p - whole;
            if (fraction < 0.25f)
                shown = WholeNumber(whole);
            else if (fraction <= 0.75f)
                shown = CalcFunctions::FormatNutVal(whole + 0.5f, QStringLiteral("?"), 1, -1);
            else
                shown = WholeNumber(whole + 1);
        }
        items << nutrient->Name + QStringLiteral(": ") + shown + QLatin1Char('%');
    }
    QString text = items.join(QLatin1Char(' '));
    ApplyCase(text, CharacterisingComponentsCase());
    return text;
}

// ---- Allergen statements

namespace {

AllergenLists ClassifyAllergens(DocumentClass &doc)
{
    AllergenLists lists;
    const NutrientsRef nutrients = doc.db2() ? doc.db2()->Nutrients() : nullptr;
    if (!nutrients)
        return lists;
    const std::shared_ptr<Composition> analysis = doc.Analysis();
    for (int16_t i = 0; i < nutrients->count(); ++i) {
        const NutrientRef n = nutrients->items(i);
        if (!n->IsAllergen || !n->IsEnabledForView || !n->IsEnabledForDB)
            continue;
        const float value = analysis->Nutrient(n->id);
        const QString &key = n->LabelName;
        if (value == kUnknown) {
            lists.unknown.Add(key);
            lists.contains.Remove(key);
            lists.mayContain.Remove(key);
        } else if (value == kMaybe || value == kSF || value == kSL) {
            if (!lists.contains.Contains(key) && !lists.unknown.Contains(key))
                lists.mayContain.Add(key);
        } else if (value == kYes || value == kTrace) {
            lists.contains.Add(key);
            lists.mayContain.Remove(key);
        }
    }
    return lists;
}

} // namespace

QString LabelSpec::ComposeAllergenStatement(const QStringList &list, const QString &leadPhrase)
{
    QStringList kept;
    for (const QString &item : list)
        if (!copies_.IsExcludeAllergenProductStatements || !IsRedundantProductStatement(list, item))
            kept << item;
    const QString joined = kept.join(QStringLiteral(", "));
    if (joined.isEmpty())
        return {};
    QString statement = GlobalX::TrimBlanks(leadPhrase) + QLatin1Char(' ') + joined;
    ApplyCase(statement, AllergenCase());
    return statement;
}

QString LabelSpec::ContainsAllergenStatement(bool keywords)
{
    (void)keywords; // allergen statements never carry keyword marks
    if (!IsBound())
        return {};
    return ComposeAllergenStatement(ClassifyAllergens(*doc_).contains.Names(), QStringLiteral("Contains "));
}

QString LabelSpec::ContaminantsStatement(bool keywords)
{
    (void)keywords;
    if (!IsBound())
        return {};
    QString phrase = ContaminantsStatementPhrase();
    if (phrase.isEmpty())
        phrase = QStringLiteral("May contain");
    return GlobalX::TrimBlanks(ComposeAllergenStatement(ClassifyAllergens(*doc_).mayContain.Names(), phrase));
}

QString LabelSpec::UnknownAllergens()
{
    if (!IsBound())
        return {};
    return GlobalX::TrimBlanks(
        ComposeAllergenStatement(ClassifyAllergens(*doc_).unknown.Names(), QStringLiteral("Unknown status: ")));
}

// ---- Warnings and advisories

QString LabelSpec::ComposeAdvisories(bool showStatements, bool showUnknown)
{
    OrderedNames statements;
    OrderedNames unknownNames;
    const NutrientsRef nutrients = doc_->db2() ? doc_->db2()->Nutrients() : nullptr;
    if (!nutrients)
        return {};
    const std::shared_ptr<Composition> analysis = doc_->Analysis();
    for (int16_t i = 0; i < nutrients->count(); ++i) {
        const NutrientRef n = nutrients->items(i);
        if (!n->IsWarningOrAdvisory || !n->IsEnabledForView || !n->IsEnabledForDB)
            continue;
        const float value = analysis->Nutrient(n->id);
        if (value == kYes)
            statements.Add(n->LabelStatement);
        else if (value != kNo && !n->IsAllergen)
            unknownNames.Add(n->Name);
    }
    QString result = showStatements ? statements.Names().join(QLatin1Char(' ')) : QString();
    const QString names = unknownNames.Names().join(QStringLiteral("; "));
    if (showUnknown && !names.isEmpty()) {
        if (!result.isEmpty())
            result += QLatin1Char(' ');
        result += QStringLiteral("Unknown warning/advisory status for: ") + names.toUpper() + QLatin1Char('.');
    }
    if (AdvisoryCase() == 1)
        result = result.toUpper();
    return result;
}

QString LabelSpec::WarningsAndAdvisoriesStatement() { return IsBound() ? ComposeAdvisories(true, false) : QString(); }

QString LabelSpec::UnknownWarningAndAdvisoriesStatement()
{
    return IsBound() ? ComposeAdvisories(false, true) : QString();
}

// ---- Serve, pack and net weight

QString LabelSpec::ServeSize()
{
    if (!IsBound())
        return {};
    QString text;
    if (doc_->IsShowPer100mlInNIP()) {
        const float volume = doc_->ServeVolume();
        text = CalcFunctions::IsUnknownNutVal(volume) ? QStringLiteral("?")
                                                      : WholeNumber(volume) + QStringLiteral("mL");
    } else {
        const float weight = doc_->ServeWt();
        if (CalcFunctions::IsUnknownNutVal(weight))
            text = QStringLiteral("?");
        else
            text = (doc_->IsNumberOfServes() ? WholeNumber(weight) : GeneralNumber(weight)) + QLatin1Char('g');
    }
    const QString description = doc_->ServingSizeDescription();
    if (!description.isEmpty())
        text += QStringLiteral("  (") + description + QLatin1Char(')');
    return text;
}

QString LabelSpec::ServesPerPack()
{
    if (!IsBound())
        return {};
    const float serves = doc_->ServesPerPack();
    return CalcFunctions::IsUnknownNutVal(serves) ? QStringLiteral("?") : GeneralNumber(serves);
}

QString LabelSpec::NetWeight()
{
    if (!IsBound())
        return {};
    const float weight = CalcFunctions::MultNutVal(doc_->ServesPerPack(), doc_->ServeWt());
    if (CalcFunctions::IsUnknownNutVal(weight))
        return QStringLiteral("?");
    if (weight >= 1000)
        return GeneralNumber(weight / 1000) + QStringLiteral("kg");
    return WholeNumber(weight) + QLatin1Char('g');
}
