// The declaration pane's rules: the type list, the load decisions, the writes
// of one edit and the layout in twips. The pane only moves text between its
// boxes and these routines.
#include "labelediting/DeclarationRules.h"

#include "common/TextConversions.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"
#include "values/NutValText.h"

#include <QLocale>

namespace DeclarationRules {

namespace {

// The type list's text for a type. Only type 7 depends on the page: with food items shown, type 6
// is offered beside it and the two captions must differ. A number outside the eight types gives an
// empty caption.
QString Caption(int32_t type, bool foodItemsShown)
{
    switch (type) {
    case Additive: return QStringLiteral("Additive");
    case ProcessingAid: return QStringLiteral("Processing Aid");
    case InedibleComponent: return QStringLiteral("Inedible Component");
    case SimpleIngredient: return QStringLiteral("Simple Ingredient");
    case SubRecipe: return QStringLiteral("Sub Recipe or Recipe");
    case CompoundFromIngredients: return QStringLiteral("Compound Ingredient (from ingredients)");
    case CompoundFromOverrides:
        return foodItemsShown ? QStringLiteral("Compound Ingredient (based on overrides)")
                              : QStringLiteral("Compound Ingredient");
    case ReconstitutedIngredient: return QStringLiteral("Reconstituted Ingredient");
    default: return QString();
    }
}

bool IsWritten(const QString &statement)
{
    return !statement.isEmpty();
}

} // namespace

std::vector<TypeEntry> OfferedTypes(int32_t storedType, bool foodItemsShown)
{
    std::vector<int32_t> types;
    if (foodItemsShown) {
        types = {SubRecipe, CompoundFromOverrides, CompoundFromIngredients};
        // At most one of these equals the stored type, so the list has three or four entries. It
        // keeps a document's present type selectable: a stored 3 gives 5, 7, 6, 3. A stored 5, 6
        // or 7 is in the list already and is not added twice.
        for (int32_t optional : {Additive, ProcessingAid, InedibleComponent, SimpleIngredient, ReconstitutedIngredient})
            if (storedType == optional)
                types.push_back(optional);
    } else {
        types = {CompoundFromOverrides, Additive, ProcessingAid, InedibleComponent, SimpleIngredient,
                 ReconstitutedIngredient};
    }
    std::vector<TypeEntry> entries;
    entries.reserve(types.size());
    for (int32_t type : types)
        entries.push_back({Caption(type, foodItemsShown), type});
    return entries;
}

QStringList LT5Captions()
{
    // The order must match the values of LT5Choice, which are positions in this list.
    return {QStringLiteral("Same As Above"), QStringLiteral("No Declaration"), QStringLiteral("Alternative Declaration")};
}

QStringList AdditiveClassNames()
{
    return {QStringLiteral("Acid"),           QStringLiteral("Acidity Regulator"), QStringLiteral("Alkali"),
            QStringLiteral("Anticaking Agent"), QStringLiteral("Antifoaming Agent"), QStringLiteral("Antioxidant"),
            QStringLiteral("Bulking Agent"),  QStringLiteral("Colour"),            QStringLiteral("Emulsifier"),
            QStringLiteral("Emulsifying Salt"), QStringLiteral("Enzyme"),          QStringLiteral("Firming Agent"),
            QStringLiteral("Flavour Enhancer"), QStringLiteral("Foaming Agent"),   QStringLiteral("Gelling Agent"),
            QStringLiteral("Glazing Agent"),  QStringLiteral("Humectant"),         QStringLiteral("Mineral Salt"),
            QStringLiteral("Modified Starch"), QStringLiteral("Preservative"),     QStringLiteral("Raising Agent"),
            QStringLiteral("Stabiliser"),     QStringLiteral("Sweetener"),         QStringLiteral("Thickener"),
            QStringLiteral("Vegetable Gum")};
}

bool OpensAsSimpleIngredient(bool foodItemsShown, int32_t storedType)
{
    // With the page hidden, OfferedTypes has no entry for SubRecipe, so a stored 5 could not be
    // selected.
    return !foodItemsShown && storedType == SubRecipe;
}

bool OpensAsProcessingAid(bool showInStatements, int32_t selectedType)
{
    // The two types excluded here are the ones for which DeclarationWrites stores a false show
    // flag. They already agree with a hidden document and keep their type.
    return !showInStatements && selectedType != ProcessingAid && selectedType != InedibleComponent;
}

LT5Choice ChoiceOfStoredLT5(QString &statement)
{
    // The ingredient listing switches off every statement that begins with "-",
    // so the pane reads them all as no declaration.
    if (statement.startsWith(QLatin1Char('-'))) {
        // This empties the caller's string, so DefaultType, when given that string afterwards,
        // counts the statement as not written. DeclarationWrites stores "-" for this choice, which
        // brings a saved "No Declaration" back here on the next load.
        statement.clear();
        return NoDeclaration;
    }
    return statement.isEmpty() ? SameAsAbove : AlternativeDeclaration;
}

int32_t DefaultType(bool foodItemsShown, const QString &statementGE5, const QString &statementLT5)
{
    // Each result is a type that OfferedTypes lists for the same page state: 5 or 6 with food
    // items shown, 4 or 7 without. One written statement of the two is enough for a compound type.
    if (!IsWritten(statementGE5) && !IsWritten(statementLT5))
        return foodItemsShown ? SubRecipe : SimpleIngredient;
    return foodItemsShown ? CompoundFromIngredients : CompoundFromOverrides;
}

QString RateText(const Variant &storedRate)
{
    // A missing rate is caught before the conversion to a number, so that it counts as unknown.
    const NutVal rate = storedRate.IsNull() || storedRate.IsEmpty() ? NV::Unknown : storedRate.ToSingle();
    return CalcFunctions::NutValToText(rate, QString(), QString(), -1);
}

bool RefusesLT5Text(const QString &text)
{
    // The text is trimmed before the test because DeclarationWrites trims it before storing: " -x"
    // would reach the store as "-x".
    return text.trimmed().startsWith(QLatin1Char('-'));
}

std::vector<PropertyWrite> DeclarationWrites(const DeclarationFields &f)
{
    std::vector<PropertyWrite> writes;
    writes.reserve(9);
    const int32_t t = f.type;
    // Types other than ReconstitutedIngredient write the rate 0, which replaces a rate kept from
    // an earlier declaration.
    float rate = 0.0f;
    if (t == ReconstitutedIngredient) {
        rate = CalcFunctions::NutValFromText(f.rateText);
        // A status word or a negative number is no rate.
        if (rate < 0.0f)
            rate = NV::Unknown;
    }
    writes.emplace_back(QStringLiteral("IngredientType"), Variant(t));
    writes.emplace_back(QStringLiteral("ReconstitutionRatio"), Variant(rate));
    // The class name belongs to additives; a change to another type empties the stored one.
    writes.emplace_back(QStringLiteral("AdditiveClassName"), Variant(t == Additive ? f.className : QString()));
    writes.emplace_back(QStringLiteral("DeclarationGroup"), Variant(f.group));
    // NoType, 0 and numbers above 8 stop here with the four writes already in the list, so the
    // name and statement properties are not part of the edit.
    if (t < Additive || t > ReconstitutedIngredient)
        return writes;

    const bool hidden = t == ProcessingAid || t == InedibleComponent;
    // The range check above makes this mean exactly 6, 7 and 8. It relies on the numbering of the
    // enum: a new type above 5 would count as compound.
    const bool compound = t >= CompoundFromIngredients;
    // "Same As Above" stays empty, which ChoiceOfStoredLT5 reads back as that choice. An
    // alternative of blanks alone is trimmed to empty too and therefore also opens as "Same As
    // Above".
    QString lt5;
    if (compound) {
        if (f.lt5Choice == NoDeclaration)
            lt5 = QStringLiteral("-");
        else if (f.lt5Choice == AlternativeDeclaration)
            lt5 = f.statementLT5.trimmed();
    }
    // A hidden type stores an empty name whatever the box holds, and a false show flag below.
    writes.emplace_back(QStringLiteral("IlistName"), Variant(hidden ? QString() : f.name.trimmed()));
    writes.emplace_back(QStringLiteral("IListAdditiveCodeNumber"), Variant(t == Additive ? f.code.trimmed() : QString()));
    writes.emplace_back(QStringLiteral("IsShowInIngredientStatement"), Variant(!hidden));
    writes.emplace_back(QStringLiteral("IListSubIngredientStatement"),
                        Variant(compound ? f.statementGE5.trimmed() : QString()));
    writes.emplace_back(QStringLiteral("IListSubIngredientStatementLT5"), Variant(lt5));
    return writes;
}

PaneLayout ArrangeFrames(const PaneDesign &d, int32_t innerWidth, int32_t selectedType, bool lt5Alternative)
{
    PaneLayout r;
    r.dnFrame = d.dnFrame;
    r.dnFrame.width = innerWidth;
    // The group box narrows when at most 1500 twips remain to its right. With the design's left
    // edge of 1800, a pane of 7500 leaves 5700 and gives 1500; a pane of 3000 leaves 1200 and
    // gives 1000.
    r.declarationGroupWidth =
        GlobalX::NonNegative(r.dnFrame.width - d.declarationGroup.left) <= 1500 ? 1000 : 1500;
    r.isFrame = d.isFrame;
    r.isFrame.left = 0;
    r.isFrame.top = r.dnFrame.bottom();
    r.isFrame.width = innerWidth;
    r.statementWidth = GlobalX::NonNegative(r.isFrame.width - d.ingredientStatementBox.left - 100);
    r.helperCmdLeft = d.ilistNameBox.left + d.ilistNameBox.width + 200;
    r.helperCmdTop = d.ilistNameBox.top;
    r.statementLT5Width = GlobalX::NonNegative(r.isFrame.width - d.ingredientStatementBox.left - 100);
    r.statementLT5Visible = lt5Alternative;
    // The line ends as far from the right edge as it starts from the left one.
    r.line1X2 = GlobalX::NonNegative(innerWidth - d.line1X1);
    // The additive frame takes the place and width of the declaration name frame, since the two
    // are never shown together for a known type. It keeps its own height.
    r.acFrame = d.acFrame;
    r.acFrame.left = r.dnFrame.left;
    r.acFrame.top = r.dnFrame.top;
    r.acFrame.width = r.dnFrame.width;
    r.rcFrame = d.rcFrame;
    r.rcFrame.left = r.isFrame.left;
    // This place holds while the statement frame is hidden; the ReconstitutedIngredient case moves
    // the frame below it.
    r.rcFrame.top = r.dnFrame.bottom();
    r.rcFrame.width = r.isFrame.width;
    // Its visibility comes from the design. The cases below can only switch it off, so a design
    // that hides it keeps it hidden.
    r.allergenKeywordsFrame = d.allergenKeywordsFrame;

    auto show = [&](bool dn, bool ac, bool is, bool rc) {
        r.dnFrame.visible = dn;
        r.acFrame.visible = ac;
        r.isFrame.visible = is;
        r.rcFrame.visible = rc;
    };
    // The lower end of the frames shown. Types without a frame leave it at the top of the name
    // frame, so the closing line moves up: with the design values 528 gives a line at 728 and a
    // height of 729 + 144 = 873.
    int32_t bottom = r.dnFrame.top;
    switch (selectedType) {
    case NoType:
        show(false, false, false, false);
        r.allergenKeywordsFrame.visible = false;
        break;
    case Additive:
        show(false, true, false, false);
        bottom = r.acFrame.bottom();
        break;
    case ProcessingAid:
    case InedibleComponent: show(false, false, false, false); break;
    case SimpleIngredient:
        show(true, false, false, false);
        r.allergenKeywordsFrame.visible = false;
        bottom = r.dnFrame.bottom();
        break;
    case SubRecipe:
        show(false, false, false, false);
        r.allergenKeywordsFrame.visible = false;
        break;
    case CompoundFromIngredients:
        show(true, false, false, false);
        bottom = r.dnFrame.bottom();
        break;
    case CompoundFromOverrides:
        show(true, false, true, false);
        // With the design values the name frame ends at 528 + 750 = 1278 and the statement frame
        // at 1278 + 2268 = 3546, which puts the line at 3746.
        bottom = r.isFrame.bottom();
        break;
    case ReconstitutedIngredient:
        show(true, false, true, true);
        r.rcFrame.left = r.isFrame.left;
        // The statement frame is visible here, so the rate frame goes under it and sets the pane's
        // lower end: 3546 + 435 = 3981 with the design values.
        r.rcFrame.top = r.isFrame.bottom();
        r.rcFrame.width = r.isFrame.width;
        bottom = r.rcFrame.bottom();
        break;
    // The stored 0 of a document never declared ends here as well. The frames keep the visibility
    // of the design.
    default: r.unknownType = true; break;
    }
    r.line2Y1 = bottom + 200;
    r.line2Y2 = r.line2Y1 + d.line2BorderWidth;
    r.line2X2 = r.line1X2;
    r.height = r.line2Y2 + d.typeListTop;
    return r;
}

QStringList DeclarationGroups(DBClass &session)
{
    // The list starts with the empty entry, so it has one even when the query returns no rows.
    QStringList groups{QString()};
    std::shared_ptr<MyRecordset> rows = session.OpenRecordset(QLatin1String(kGroupQuery), 0);
    while (!rows->EOF_()) {
        groups << GlobalX::NullToText(rows->FValue(QStringLiteral("DeclarationGroup")));
        rows->MoveNext();
    }
    rows->CloseRS();
    return groups;
}

} // namespace DeclarationRules
