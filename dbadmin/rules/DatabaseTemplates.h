// Database templates without a window: which file of the templates folder stands
// behind a listed name, which kind of database a template makes, the texts that
// describe a template, and the name a new database file gets. The new-database
// dialog and the wizard page show what these decide.
#pragma once

#include <QString>
#include <cstdint>

namespace DatabaseTemplates {

enum class Kind { Unknown, Cibolux, Menuvo };

// The file name (no folder) behind a listed name: the name with ".CXBT", ".MVBT"
// or ".CXT", the first that exists by its exact name, else the first that exists
// in another letter case (templates often arrive from Windows); "" when none.
QString TemplateFileName(const QString &folder, const QString &name);
// The folder joined to that file name; "" when there is no file.
QString TemplatePath(const QString &folder, const QString &name);

// By the extension, any case: CXB, CXBT, CXT make a Cibolux database; MVB, MVBT,
// MVT a Menuvo one; anything else is no template.
Kind KindOf(const QString &templatePath);
// The file kind the save dialog offers for a template of that kind: 2 (Cibolux
// databases), 4 (Menuvo databases), 0 for no template.
int32_t SaveFileKind(Kind kind);
// "The file <path> is not a database template."
QString NotATemplateMessage(const QString &path);

// What the description box shows for a selected name: its stored description,
// or "No information about <name> is available." when that is empty.
QString DescriptionText(const QString &name, const QString &storedDescription);
// What it shows with nothing selected; the Cibolux variant adds where databases on
// a database server come from.
QString NoSelectionText(bool cibolux);

// The chosen name with ".CXB" added when it has no extension.
QString NewDatabasePath(const QString &chosen);

} // namespace DatabaseTemplates
