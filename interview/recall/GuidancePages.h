// Where the recall interview's guidance pages live: a folder of HTML pages kept
// by the study (the setting Interview\GuidanceFolder, by default "ze2007" beside
// the program), one page for each pass, a start page, and the pages that links
// inside them name. The guidance windows show these pages in their web panes.
#pragma once

#include <QString>

#include <optional>

namespace RecallGuidance {

// The folder of the guidance pages, without a trailing "/". A stored folder
// given without a path lies beside the program.
QString GuidanceFolder();

// "pass_<n>.htm" of the folder, for the passes 1 to 5.
QString PassPage(const QString &folder, int pass);
// "default.htm" of the folder.
QString StartPage(const QString &folder);

// The page a link names: the folder, the name and ".htm" ("" names the page
// ".htm" of the folder). The name comes from a page, so it is held to the
// folder: a name whose page would lie outside it once "..", symbolic links and
// letter case are resolved gives nothing. The page need not exist.
std::optional<QString> LinkedPage(const QString &folder, const QString &pageName);

} // namespace RecallGuidance
