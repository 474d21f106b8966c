// The rules of the ingredient mapping, without a window: which documents are
// items to map (documents whose analysis is taken from a food, or is zero or
// unknown), the letters of their calculation methods, which items are in use
// (by the interview database beside the program database, else by the open
// database's own food rows), how a choice is stored in the item's Documents
// row, the word splitter of the automatic search, the find box's rule and the
// position text. The mapping window (links/widgets/MapIngredientsForm.h) shows
// and edits what this reads and writes.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class DBClass;

namespace IngredientMapping {

// Values of Documents.CalcMethod.
namespace CalcMethod {
constexpr int32_t Calculated = 0; // from the document's own food items: never an item
constexpr int32_t Mapped = 1;     // from the food whose key is in MapTo
constexpr int32_t Zero = 2;
constexpr int32_t Unknown = 3;
} // namespace CalcMethod

// "I", "M", "0", "U"; "" for any other value.
QString MethodLetter(int32_t calcMethod);
// The letter read back (any case): "0" 2, "U" 3, "M" 1, "I" 0; anything else 3.
int32_t MethodOfLetter(const QString &letter);

// The characters at which the automatic search drops the first word of a name.
inline const QString AutoSearchDelimiters = QStringLiteral(" ()~@#$%^&*![]{}:;',.?/");
// The text before the first delimiter character, which text then loses along
// with that character; with no delimiter in it, the whole text, and text is
// left empty. The delimiters are compared upper-cased.
QString Str_Extract2(QString &text, const QString &delimiters);

// The item query (Jet SQL): the documents of a method other than 0, outside the
// deleted-items and templates folders, whose name neither begins with ":" nor
// holds ",;", in name order. unmappedOnly leaves out mapped items (method 1 with
// a MapTo) and items of method 2; inUseByDocuments keeps the items that a food
// row of the database uses.
QString ItemQuery(int32_t deletedItemsFolderId, int32_t templatesFolderId, bool unmappedOnly, bool inUseByDocuments);

// The interview database beside the program database: "koz.mdb", else
// "koz.cxb" (each by exact name first, then in any letter case); "" when
// neither is there.
QString InterviewDatabasePath(const QString &databasePath);
// The food names recorded in that database, opened read-only; none when there
// is no interview database.
std::optional<QSet<QString>> InterviewFoodNames(const QString &databasePath);

// One listed item.
struct Item {
    int32_t id = 0;
    QString name;
    int32_t calcMethod = 0;
    QString mapTo;
    // The plain name of the food MapTo names (no data-source prefix); "" when
    // there is no MapTo or the food no longer exists.
    QString foodName;
};

struct LoadOptions {
    bool unmappedOnly = true;
    bool inUseOnly = false;
};

// The items in name order. In use, with an interview database beside the
// program database, means that the name is exactly one of its food names;
// without one, that a food row of the open database uses the item.
std::vector<Item> LoadItems(DBClass &db, const LoadOptions &options);

// Stores a choice in the item's Documents row: the method, MapTo (Null for an
// empty key) and a cleared cached calculation. An empty key with a method other
// than 2 or 3 stores 3, so no item is left mapped to nothing. The method stored,
// or none when the document no longer exists (another user deleted it).
std::optional<int32_t> SetMapping(DBClass &db, int32_t id, int32_t method, const QString &key);

// The index of the first name that, upper-cased, sorts at or after the
// upper-cased find text in plain character order; -1 when none does.
int32_t FindItem(const QStringList &names, const QString &find);

// " 3 of 120." for the third of 120 items.
QString PositionText(int32_t row, int32_t itemCount);

} // namespace IngredientMapping
