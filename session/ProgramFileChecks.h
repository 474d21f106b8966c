// What the program requires of a database file of its own before it uses it:
// a settings record that states the file's version, and every table the
// schema declares at that version, each with every field it declares then. The
// open refuses a file that lacks a table or a field as damaged, so that the
// repair is offered before anything reads, writes or upgrades the file (an
// older file is repaired at its own version, then upgraded); the repair of a damaged
// file is told the same rules, the schema to make the file whole by, the
// fields every row holds and the templates to start it from, through the data
// layer's DeclaredSchema, which the session installs.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class MyDatabase;

namespace ProgramSchema {

// The version the settings record states (DBVersion, or ID in the oldest
// files): none when the table holds no record or no version of 1 or more.
std::optional<int> StatedVersion(MyDatabase &database);
// Why the database is not whole at that version, one text each ("table
// Folders is missing", "table DocGoals lacks the field ID"): the tables it
// lacks, and the declared fields the tables it holds lack (by the engine's own
// statement of each table, not the layer's declarations, which may still name
// a field the table lost). None when it is whole.
QStringList Lacks(MyDatabase &database, int version);
// Where a database holds neither its start-up template nor any template the
// start-up page of its properties could offer (the program would end at every
// start on it), writes the standard templates again: in the templates folder,
// made again if it is missing, beside the folders of their names it holds, under
// ids no row of it names as a folder or a document, the first the start-up
// template. The line that says so in a repair's report, or none.
QStringList MakeStandardTemplatesAgain(MyDatabase &database);
// Where documents or the settings record name a folder the database does not
// hold (its folders were lost), writes the standard folders again that no
// folder of their name stands for, the templates and deleted-items folders
// under the ids the settings record names, and every other folder a document
// is in under its id, named for it; the line that says so in a repair's
// report, or none.
QStringList MakeStandardFoldersAgain(MyDatabase &database);
// Where a standard template kept in the templates folder (of a standard
// template's name and kind) holds no tabs, or no grid columns, writes them
// again as the standard template has them; the lines that say so in a
// repair's report, or none.
QStringList MakeStandardLayoutsAgain(MyDatabase &database);
// Tells the data layer the program's schema, for the repair of damaged files
// (once; later calls change nothing).
void InstallForRepair();

} // namespace ProgramSchema
