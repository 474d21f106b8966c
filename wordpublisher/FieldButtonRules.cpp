// Codes compare without regard to case throughout, as the buttons' tags and
// the documents' variables are written by hand as often as by the program.
#include "wordpublisher/FieldButtonRules.h"

#include "wordpublisher/PublishedVariables.h"

namespace WordPublisher {

namespace {

constexpr int32_t kFoodRecordStyle = 2;
constexpr int32_t kRecipeStyle = 1;
constexpr int kFoodsPane = 1;
constexpr int kMethodPane = 2;
constexpr int kNotesPane = 7;

bool Is(const QString &code, const char *name)
{
    return code.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool IsAnyOf(const QString &code, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        if (Is(code, name))
            return true;
    return false;
}

QString PaneCaption(FieldValueSource &editor, int pane, const QString &otherwise)
{
    return editor.IsTabVisible(pane) ? editor.TabName(pane) : otherwise;
}

} // namespace

std::vector<FieldButton> FieldButtonCatalogue(int32_t style, bool menuvo)
{
    struct Row {
        const char *code;
        const char *caption;
        enum { Always, Cibolux, FoodRecord, NotFoodRecord } when;
    };
    static const Row rows[] = {
        {"DOCNAME", "Name", Row::Always},
        {"ID", "ID", Row::Cibolux},
        {"DESCRIPTION", "Description", Row::Always},
        {"NOTES", "Notes", Row::Always},
        {"PERSON", "Person", Row::FoodRecord},
        {"METHOD", "Method", Row::NotFoodRecord},
        {"SERVES", "Serves >", Row::NotFoodRecord},
        {"YIELD", "Yield >", Row::NotFoodRecord},
        {"FOODLIST", "Ingredients Table", Row::Always},
        {"ANALYSES", "Analysis >", Row::Always},
        {"GRAPHS", "Graphs >", Row::Always},
        {"INGREDIENTSTATEMENT", "Ingredient Statement", Row::Always},
        {"NIP", "NIP", Row::Always},
        {"NETWEIGHT", "Net Weight", Row::Always},
        {"CC", "Characterising Components", Row::Always},
        {"CAS", "Contains Allergen Statement", Row::Always},
        {"ACS", "Allergen Contaminants", Row::Always},
        {"LD", "Label Description", Row::Always},
        {"FOOTER", "Message", Row::Always},
        {"PI", "Preparation Instructions", Row::Always},
        {"SI", "Storage Instructions", Row::Always},
    };
    std::vector<FieldButton> buttons;
    for (const Row &row : rows) {
        const bool present = row.when == Row::Always || (row.when == Row::Cibolux && !menuvo)
            || (row.when == Row::FoodRecord && style == kFoodRecordStyle)
            || (row.when == Row::NotFoodRecord && style != kFoodRecordStyle);
        if (present)
            buttons.push_back({QString::fromLatin1(row.caption), QString::fromLatin1(row.code)});
    }
    return buttons;
}

QString FieldButtonCaption(FieldValueSource &editor, const QString &code, const QString &current)
{
    struct Fixed {
        const char *code;
        const char *caption;
    };
    static const Fixed fixed[] = {
        {"DOCNAME", "Name"},
        {"DESCRIPTION", "Description"},
        {"FOLDER", "Folder"},
        {"SERVES", "Serves >>"},
        {"YIELD", "Yield >>"},
        {"PERSON", "Person Details"},
        {"ILIST2", "Ingredient List"},
        {"ANALYSES", "Analyses >>"},
        {"GRAPHS", "Graphs >>"},
        {"INGREDIENTSTATEMENT", "Ingredient Statement"},
        {"ID", "ID"},
        {"NIP", "NIP"},
        {"NETWEIGHT", "Net Weight"},
        {"CC", "Characterising Components"},
        {"PI", "Preparation Instructions"},
        {"SI", "Storage Instructions"},
        {"ACS", "Allergen Contaminants"},
        {"CAS", "Contains Allergen Statement"},
        {"LD", "Label Description"},
    };
    for (const Fixed &f : fixed)
        if (Is(code, f.code))
            return QString::fromLatin1(f.caption);
    if (Is(code, "NOTES"))
        return PaneCaption(editor, kNotesPane, QStringLiteral("Notes"));
    if (Is(code, "METHOD"))
        return PaneCaption(editor, kMethodPane, QStringLiteral("Method"));
    if (Is(code, "FOODLIST"))
        return PaneCaption(editor, kFoodsPane,
                           editor.Style() == kFoodRecordStyle ? QStringLiteral("Foods") : QStringLiteral("Ingredients"));
    return current;
}

bool IsFieldAvailable(FieldValueSource &editor, const QString &code)
{
    if (IsAnyOf(code, {"DOCNAME", "DESCRIPTION"}))
        return true;
    if (Is(code, "NOTES"))
        return editor.IsTabVisible(kNotesPane);
    if (Is(code, "METHOD"))
        return editor.Style() == kRecipeStyle && editor.IsTabVisible(kMethodPane);
    if (IsAnyOf(code, {"SERVES", "YIELD"}))
        return editor.Style() == kRecipeStyle && editor.IsTabVisible(kFoodsPane);
    if (Is(code, "PERSON"))
        return editor.Style() == kFoodRecordStyle;
    if (IsAnyOf(code, {"NIP", "INGREDIENTSTATEMENT", "NETWEIGHT", "CC", "LD", "CAS", "ACS", "FOOTER", "PI", "SI"}))
        return editor.Style() == kRecipeStyle;
    return true;
}

std::vector<FieldButtonState> RefreshFieldButtons(const std::vector<FieldButton> &buttons, FieldValueSource *editor,
                                                  const Docx::DocxPackage *workDoc, bool fieldsEnabled)
{
    std::vector<FieldButtonState> states;
    states.reserve(buttons.size());
    if (!editor) {
        for (const FieldButton &button : buttons)
            states.push_back({button.caption, false});
        return states;
    }
    const int32_t fileDocId = workDoc ? WorkDocID(*workDoc) : -1;
    const bool fromAnotherDocument = fileDocId != -1 && fileDocId != editor->docid();
    for (const FieldButton &button : buttons) {
        if (fromAnotherDocument) {
            const QString caption = GetVariable(*workDoc, QStringLiteral("$$") + button.code);
            if (caption.isEmpty())
                states.push_back({button.caption, false});
            else
                states.push_back({caption, FieldFlagInDocument(*workDoc, button.code) && fieldsEnabled});
            continue;
        }
        states.push_back({FieldButtonCaption(*editor, button.code, button.caption),
                          IsFieldAvailable(*editor, button.code) && fieldsEnabled});
    }
    return states;
}

FieldClick FieldClickOf(const QString &code)
{
    if (!FieldValueNameOf(code).isEmpty())
        return FieldClick::NamedValue;
    if (Is(code, "SERVES"))
        return FieldClick::ServesMenu;
    if (Is(code, "YIELD"))
        return FieldClick::YieldMenu;
    if (Is(code, "ANALYSES"))
        return FieldClick::AnalysesMenu;
    if (Is(code, "GRAPHS"))
        return FieldClick::GraphsMenu;
    if (Is(code, "FOODLIST"))
        return FieldClick::FoodList;
    if (Is(code, "NIP"))
        return FieldClick::Nip;
    return FieldClick::Nothing;
}

QString FieldValueNameOf(const QString &code)
{
    if (Is(code, "PERSON"))
        return QStringLiteral("PDETAIL");
    if (IsAnyOf(code, {"DOCNAME", "ID", "DESCRIPTION", "NOTES", "METHOD", "INGREDIENTSTATEMENT", "NETWEIGHT", "CC",
                       "CAS", "ACS", "LD", "FOOTER", "PI", "SI", "ILIST2", "SERVINGSIZE", "SERVESPERPACK",
                       "PER100UNIT"}))
        return code.toUpper();
    return {};
}

bool AreDietItemsEnabled(const Docx::DocxPackage &workDoc)
{
    return IsDietDocument(workDoc);
}

} // namespace WordPublisher
