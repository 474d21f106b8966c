// The rules behind the tool window's field buttons, without a widget: which
// buttons a document's kind gets and their first captions, the caption and
// availability each code has for the bound document, the states a refresh
// gives them (a file published from another program document shows the
// captions it carries), what a click on a code does, and which menu items
// only a food record's file enables.
#pragma once

#include "wordpublisher/FieldValueSource.h"

#include "docx/DocxPackage.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace WordPublisher {

struct FieldButton {
    QString caption;
    QString code;
};

// The buttons from the top for an editor of that style (2 a food record).
std::vector<FieldButton> FieldButtonCatalogue(int32_t style, bool menuvo);

// The caption of a code for the bound document; current for a code the
// caption table does not name.
QString FieldButtonCaption(FieldValueSource &editor, const QString &code, const QString &current);
bool IsFieldAvailable(FieldValueSource &editor, const QString &code);

struct FieldButtonState {
    QString caption;
    bool enabled = false;
};

// The buttons' captions and states after a refresh. With no editor every
// button is disabled and keeps its caption. A file (workDoc, null for none)
// published from another program document gives each button its "$$"
// caption, enabled when its "$" flag and fieldsEnabled hold, or disables a
// button with none; otherwise the caption table and availability apply.
std::vector<FieldButtonState> RefreshFieldButtons(const std::vector<FieldButton> &buttons, FieldValueSource *editor,
                                                  const Docx::DocxPackage *workDoc, bool fieldsEnabled);

enum class FieldClick { NamedValue, ServesMenu, YieldMenu, AnalysesMenu, GraphsMenu, FoodList, Nip, Nothing };
FieldClick FieldClickOf(const QString &code);
// The value a code's click places: PDETAIL for PERSON, else the code; "" for
// a code that places no value.
QString FieldValueNameOf(const QString &code);

// Whether the reference-value and goal items of the analyses and graphs menus
// are enabled: only for a file published from a food record (or not marked).
bool AreDietItemsEnabled(const Docx::DocxPackage &workDoc);

} // namespace WordPublisher
