// The rules of the ingredient declaration pane, without a window: which
// ingredient types the pane offers, how a stored declaration opens, what one
// edit writes back (nine properties in the store's column order), the pane's
// layout in twips and the list of ingredient groups that the database offers.
#pragma once

#include "common/Variant.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

class DBClass;

namespace DeclarationRules {

// The ingredient types a document is declared as (0: never declared).
enum IngredientType : int32_t {
    NoType = -1,
    Additive = 1,
    ProcessingAid = 2,
    InedibleComponent = 3,
    SimpleIngredient = 4,
    SubRecipe = 5,
    CompoundFromIngredients = 6,
    CompoundFromOverrides = 7,
    ReconstitutedIngredient = 8,
};

// The choices of the statement for under 5 percent, by list position.
enum LT5Choice : int32_t { SameAsAbove = 0, NoDeclaration = 1, AlternativeDeclaration = 2 };

struct TypeEntry {
    QString caption;
    int32_t type = NoType;
};

// The entries of the type list for the stored type: with the food-items page
// shown 5, 7, 6 and then the stored type when it is 1, 2, 3, 4 or 8; with it
// hidden 7, 1, 2, 3, 4, 8.
std::vector<TypeEntry> OfferedTypes(int32_t storedType, bool foodItemsShown);
QStringList LT5Captions();
// The 25 additive class names, sorted.
QStringList AdditiveClassNames();

// ---- Opening a stored declaration

// A document without ingredient rows cannot be a sub recipe: its stored 5 is
// rewritten as a simple ingredient when it opens.
bool OpensAsSimpleIngredient(bool foodItemsShown, int32_t storedType);
// A document hidden from statements opens as a processing aid unless it is
// already one of the two hidden types.
bool OpensAsProcessingAid(bool showInStatements, int32_t selectedType);
// The choice for the stored under-5-percent statement (already trimmed); any
// text that begins with "-" is no declaration and leaves the box empty.
LT5Choice ChoiceOfStoredLT5(QString &statement);
// The type selected when the stored one is not offered: by the statements as
// the load left them.
int32_t DefaultType(bool foodItemsShown, const QString &statementGE5, const QString &statementLT5);
// The rate's box text: empty for the unknown value, else the plain number.
QString RateText(const Variant &storedRate);
// Typing a statement for under 5 percent that begins with "-" is refused: the
// listing would drop it and the next load would read it as no declaration.
bool RefusesLT5Text(const QString &text);

// ---- What one edit writes

// What the pane's boxes hold.
struct DeclarationFields {
    int32_t type = NoType;
    QString rateText;
    QString className;
    QString group;
    QString name;
    QString code;
    QString statementGE5;
    LT5Choice lt5Choice = SameAsAbove;
    QString statementLT5;
};

using PropertyWrite = std::pair<QString, Variant>;
// The nine writes in their order: type, rate, class name, group, then name,
// code, show flag, statement, statement under 5 percent. Without a type only
// the first four (the caller then makes its fatal report).
std::vector<PropertyWrite> DeclarationWrites(const DeclarationFields &fields);

// ---- Layout, in twips

struct Box {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool visible = true;
    int32_t bottom() const { return top + height; }
};

// The places the layout reads; the design places by default.
struct PaneDesign {
    Box dnFrame{0, 528, 7500, 750};
    Box acFrame{0, 3840, 6012, 876};
    Box isFrame{0, 1485, 7590, 2268};
    Box rcFrame{0, 4800, 5676, 435};
    Box allergenKeywordsFrame{96, 5424, 5676, 435, false};
    Box ilistNameBox{1800, 0, 2400, 288};
    Box declarationGroup{1800, 405, 1590, 315};
    Box allergenKeywordHelperCmd{4368, 0, 1590, 330, false};
    Box ingredientStatementBox{1800, 144, 4600, 984};
    Box ingredientStatementLT5Box{1800, 1584, 4600, 456};
    int32_t typeListTop = 144;
    int32_t line1X1 = 105;
    int32_t line2BorderWidth = 1;
};

struct PaneLayout {
    Box dnFrame, acFrame, isFrame, rcFrame, allergenKeywordsFrame;
    int32_t declarationGroupWidth = 0;
    int32_t statementWidth = 0;
    int32_t statementLT5Width = 0;
    bool statementLT5Visible = false;
    int32_t helperCmdLeft = 0;
    int32_t helperCmdTop = 0;
    int32_t line1X2 = 0;
    int32_t line2Y1 = 0;
    int32_t line2Y2 = 0;
    int32_t line2X2 = 0;
    int32_t height = 0;
    // A type outside the eight: the caller makes its fatal report.
    bool unknownType = false;
};

PaneLayout ArrangeFrames(const PaneDesign &design, int32_t innerWidth, int32_t selectedType, bool lt5Alternative);

// ---- The groups the pane offers

inline constexpr const char *kGroupQuery =
    "SELECT DeclarationGroup FROM Documents WHERE NOT DeclarationGroup IS NULL GROUP BY DeclarationGroup "
    "ORDER BY DeclarationGroup;";
// The empty entry, then every group of the database once, in the engine's text order.
QStringList DeclarationGroups(DBClass &session);

} // namespace DeclarationRules
