// The catering run: a KitchenHand or CaterWare database beside the program
// database is attached for the run's duration, each of its ingredients and
// recipes without a document becomes one (copied from the "Ingredient" or
// "Recipe" template of folder 16, else of the templates folder), the linked
// documents are brought up to date, and the tables are detached on every way
// out. It reports its tasks and progress, and reads Cancel, through the run
// host the window fills, so it runs without a window.
#pragma once

#include <QString>
#include <cstdint>

class DBClass;
class LinkRunHost;

namespace CateringSynchronisation {

// One run over the session's database and the outside file at path. Without a
// template it says so and ends before anything is attached or written. Cancel
// rolls the open stage back; a database error rolls it back too, detaches the
// tables, hides the window and tells the user. updated says whether anything
// was written (on an error: whether an earlier stage committed).
void SynchKHOrCW(DBClass &session, LinkRunHost &host, const QString &path, bool isUpdateAll, bool &updated);

// The trimmed name, followed by " (" + the trimmed code + ")" when there is a code.
QString FormatName(const QString &name, const QString &userCode);

// The id of the folder of that name, made (with an id of its own) when there is
// none; changed is set when one was made.
int32_t GetFolderId(DBClass &session, const QString &folderName, bool &changed);

// The message that a template the run copies is missing ("Recipe", or both
// "Ingredient" and "Recipe"); "" when the run has what it copies.
QString MissingTemplateText(DBClass &session);

// What the user is told when a run ends on a database error.
QString UnableToSynchroniseText(const QString &linkName, const QString &description);

} // namespace CateringSynchronisation
