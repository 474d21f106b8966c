// The Food/Ingredient Tree's rows without a widget: from the composition at the
// top, a node and then its contributions' subtrees (the xlist2 lists a
// calculation left), each row with its label, icon code, depth, value text and
// text colour. A nutrient's value is scaled down the tree in the encoded-value
// arithmetic, so every child stands for its share of the top document; a value
// taken from a base-analysis or an override gives no share to what lies below.
// The tree control writes these rows into its grid.
#pragma once

#include "nutrients/composition/Composition.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

class DBClass;

namespace IngredientTree {

// The selected nutrient's two modes besides a nutrient id (0 is the weight).
namespace SelectedNutrient {
constexpr int32_t None = -1;
constexpr int32_t Declarations = -2;
constexpr int32_t Weight = 0;
} // namespace SelectedNutrient

// Whether the id names a nutrient rather than one of the two modes.
constexpr bool IsNutrientMode(int32_t nutrientId)
{
    return nutrientId != SelectedNutrient::None && nutrientId != SelectedNutrient::Declarations;
}

// The deepest level shown: the root is 0, its contributions 1, and so on.
constexpr int32_t kDeepestLevel = 20;
// The node pictures: a recipe or food, a food record, a template and a
// data-source food. A code outside 1 to 4 shows no picture.
constexpr int32_t kDataSourceIcon = 4;
constexpr int32_t kFallbackIcon = 3;

// What the labels and pictures need of the open database.
class NodeNames {
public:
    virtual ~NodeNames() = default;
    // The name of a document of the database ("" for none).
    virtual QString DocName(int32_t docId) = 0;
    // A data-source food's name without its data source's prefix.
    virtual QString FoodName(const QString &foodKey) = 0;
    // The document's own stored icon (-1 without one).
    virtual int32_t DocOwnIcon(int32_t docId) = 0;
};

// The names from a program database's session.
class SessionNodeNames : public NodeNames {
public:
    explicit SessionNodeNames(DBClass &session) : session_(session) {}
    QString DocName(int32_t docId) override;
    QString FoodName(const QString &foodKey) override;
    int32_t DocOwnIcon(int32_t docId) override;

private:
    DBClass &session_;
};

// One node of the tree as the grid shows it.
struct Row {
    CompositionRef composition;
    QString label;
    int32_t iconCode = 0;
    int32_t depth = 0;
    QString valueText;
    // Invalid at the root, which keeps the grid's own text colour.
    QColor valueColour;
    // Whether contributions are listed under it (the node is left expanded).
    bool hasContributions = false;
};

// The header and the value column by the selected nutrient.
struct Columns {
    QString valueCaption;
    bool valueColumnShown = false;
    bool headerRowShown = false;
    // Left for declarations, right for a nutrient's values.
    bool valueAlignedRight = false;
};
// abbreviation: the nutrient's abbreviation (read only in nutrient mode).
Columns ColumnsFor(int32_t nutrientId, const QString &abbreviation);

// The text colour of a value by its depth below the root.
QColor DepthColour(int32_t depth);

// The factor a node hands to its contributions: its weight times its days
// (a diet's values were divided by them) times its own factor, over the sum of
// its contributions' weights; unknown when that sum is zero or unknown.
NutVal ContributionsFactor(const Composition &node, NutVal factor);

// A node's declaration: its declaration name and its ingredient statement as
// "D [S]", either alone when the other is empty, indented three blanks a level.
QString DeclarationText(const Composition &node, int32_t depth);

// The label a node shows before the root's wording: its own label, else its
// food's name, else "?" below the root; an empty one names the food id.
QString NodeLabel(const Composition &node, int32_t depth, NodeNames &names);
// The picture's code: the document kind the calculation left, else 4 for a
// data-source food or the document's own icon; 3 when still none.
int32_t NodeIconCode(const Composition &node, NodeNames &names);

// Builds the rows of a tree, depth first, for one selected nutrient.
class RowBuilder {
public:
    RowBuilder(NodeNames &names, int32_t nutrientId) : names_(names), nutrientId_(nutrientId) {}

    // The rows under a root; none without one.
    std::vector<Row> Build(const CompositionRef &root);

private:
    void AddNode(const CompositionRef &node, int32_t depth, NutVal factor, bool notApplicable,
                 std::vector<Row> &rows);
    QString valueText(const Composition &node, int32_t depth, NutVal factor, bool notApplicable) const;

    NodeNames &names_;
    int32_t nutrientId_;
};

} // namespace IngredientTree
