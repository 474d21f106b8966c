// The tree's rows: labels, pictures, values and colours, node by node.
#include "links/tree/IngredientTreeRows.h"

#include "common/TextConversions.h"
#include "common/Variant.h"
#include "nutrients/composition/IList.h"
#include "nutrients/composition/XList.h"
#include "session/DBClass.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

namespace IngredientTree {

namespace {

// Flattens a composition and its nested contributions into a list of display rows. Build starts at
// the root with a factor of 1, and AddNode appends a node's row before it calls itself for the
// contributions, so a parent stands directly above its subtree. Each call hands down a depth, a
// cumulative factor and a flag that blanks out values which cannot be shared. Names and icons come
// through NodeNames, so the rows can be built without a database.
const QString kTreeRowsUnknownText = QStringLiteral("?");
const QString kTreeRowsRootWording = QStringLiteral(" is composed from:");
const QString kTreeRowsIndent = QStringLiteral("   ");

bool isDataSourceKey(const QString &foodKey)
{
    return foodKey.contains(QLatin1Char(':'));
}

int32_t documentIdOf(const QString &foodKey)
{
    return Variant(foodKey).ToInt32();
}

} // namespace

QString SessionNodeNames::DocName(int32_t docId)
{
    return session_.DocName(docId);
}

QString SessionNodeNames::FoodName(const QString &foodKey)
{
    return session_.FoodDisplayName(foodKey, false);
}

int32_t SessionNodeNames::DocOwnIcon(int32_t docId)
{
    return session_.DocOwnIcon(docId);
}

Columns ColumnsFor(int32_t nutrientId, const QString &abbreviation)
{
    Columns c;
    // With None the three flags keep their false defaults, so the caption is set but its column
    // stays hidden. Weight, id 0, takes the default branch like any other nutrient.
    switch (nutrientId) {
    case SelectedNutrient::None:
        c.valueCaption = QStringLiteral("NUT");
        break;
    case SelectedNutrient::Declarations:
        c.valueCaption = QStringLiteral("Declaration");
        c.valueColumnShown = true;
        break;
    default:
        c.valueCaption = abbreviation + QLatin1Char(' ');
        c.valueColumnShown = true;
        c.headerRowShown = true;
        c.valueAlignedRight = true;
        break;
    }
    return c;
}

QColor DepthColour(int32_t depth)
{
    if (depth <= 0)
        return {};
    // Depths 1, 2 and 3 leave out red, green and blue in turn, the others staying at 50; 4 looks
    // like 1, 5 is (0, 0, 50), and from 6 on it is (0, 50, 0).
    const int red = depth == 1 || depth > 3 ? 0 : 50;
    const int green = depth == 2 || depth == 5 ? 0 : 50;
    const int blue = depth == 3 || depth > 5 ? 0 : 50;
    return QColor(red, green, blue);
}

NutVal ContributionsFactor(const Composition &node, NutVal factor)
{
    using namespace CalcFunctions;
    // With a weight of 200, one day, factor 1 and contributions weighing 250 in total, the result
    // is 0.8, so a contribution holding 100 of a nutrient shows 80. As the node's own factor is
    // multiplied in, the shares build up from level to level.
    const NutVal scaled = MultNutVal(MultNutVal(node.Nutrient(SelectedNutrient::Weight), node.numdays()), factor);
    return DivNutVal(scaled, node.xlist2()->Total(SelectedNutrient::Weight));
}

QString DeclarationText(const Composition &node, int32_t depth)
{
    const IListRef list = node.IList();
    const QString statement = list->listing(0, false, nullptr, 100, QString());
    const QString name = list->DeclarationName();
    QString text;
    if (!name.isEmpty() && !statement.isEmpty())
        text = name + QStringLiteral(" [") + statement + QLatin1Char(']');
    else if (!name.isEmpty())
        text = name;
    else
        text = statement;
    // The value column is not the outline column, so the level has to be shown by blanks in the
    // text: depth 2 gives six.
    return kTreeRowsIndent.repeated(std::max(0, depth)) + text;
}

QString NodeLabel(const Composition &node, int32_t depth, NodeNames &names)
{
    QString label = node.Label();
    const QString &foodKey = node.foodid();
    if (label.isEmpty()) {
        if (!foodKey.isEmpty())
            label = isDataSourceKey(foodKey) ? names.FoodName(foodKey) : names.DocName(documentIdOf(foodKey));
        else if (depth > 0)
            label = kTreeRowsUnknownText;
    }
    // Reached by a root with neither name nor food id, and by any node whose lookup found nothing:
    // key 57 gives "<Unknown: 57>".
    if (label.isEmpty())
        label = QStringLiteral("<Unknown: ") + foodKey + QLatin1Char('>');
    return label;
}

int32_t NodeIconCode(const Composition &node, NodeNames &names)
{
    int32_t code = node.doctype();
    if (code == 0) {
        const QString &foodKey = node.foodid();
        if (isDataSourceKey(foodKey))
            code = kDataSourceIcon;
        else if (!foodKey.isEmpty())
            code = names.DocOwnIcon(documentIdOf(foodKey));
    }
    // Only 0 falls back to 3; a -1 from DocOwnIcon passes through and shows no picture.
    return code == 0 ? kFallbackIcon : code;
}

std::vector<Row> RowBuilder::Build(const CompositionRef &root)
{
    std::vector<Row> rows;
    if (root)
        AddNode(root, 0, 1.0f, false, rows);
    return rows;
}

void RowBuilder::AddNode(const CompositionRef &node, int32_t depth, NutVal factor, bool notApplicable,
                         std::vector<Row> &rows)
{
    // The depth limit also ends the recursion should a composition ever contain itself; nodes at
    // level 21 are dropped.
    if (depth > kDeepestLevel || !node)
        return;
    const XListRef contributions = node->xlist2();
    Row row;
    row.composition = node;
    row.depth = depth;
    row.iconCode = NodeIconCode(*node, names_);
    row.label = NodeLabel(*node, depth, names_);
    if (depth == 0) {
        // The label is changed in place, so the casing has to come before the root's wording is
        // added.
        GlobalX::SentenceCase(row.label);
        row.label += kTreeRowsRootWording;
    }
    row.valueText = valueText(*node, depth, factor, notApplicable);
    row.valueColour = DepthColour(depth);
    row.hasContributions = contributions->count() > 0;
    rows.push_back(std::move(row));

    if (contributions->count() == 0)
        return;
    const NutVal childFactor = ContributionsFactor(*node, factor);
    // A value from a base-analysis setting or given by the user does not come
    // from the ingredients, so none of them can claim a share of it.
    bool childrenNotApplicable = notApplicable;
    if (IsNutrientMode(nutrientId_)) {
        const int32_t derivation = node->NutrientDerivation(nutrientId_);
        // Once set, the flag holds for the whole subtree. The node itself still shows its value,
        // since its row was built with the flag it received.
        childrenNotApplicable =
            childrenNotApplicable || derivation == DerivationCode::Base || derivation == DerivationCode::Override;
    }
    for (int32_t i = 0; i < contributions->count(); ++i)
        AddNode(contributions->Item(i), depth + 1, childFactor, childrenNotApplicable, rows);
}

QString RowBuilder::valueText(const Composition &node, int32_t depth, NutVal factor, bool notApplicable) const
{
    if (notApplicable)
        return QStringLiteral("na");
    if (nutrientId_ == SelectedNutrient::Declarations)
        return DeclarationText(node, depth);
    if (nutrientId_ == SelectedNutrient::None)
        return QStringLiteral("*");
    const NutVal value = CalcFunctions::MultNutVal(node.Nutrient(nutrientId_), factor);
    // An unknown value, or an unknown factor from further up, shows as "?" rather than as a
    // number.
    return CalcFunctions::FormatNutVal(value, kTreeRowsUnknownText, 3, -1);
}

} // namespace IngredientTree
