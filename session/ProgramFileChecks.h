// What the program requires of a database file of its own before it uses it:
// a settings record that states the file's version, and at the current version
// every table the schema declares. The open refuses a file that lacks a table
// as damaged, so that the repair is offered; the repair of a damaged file is
// told the same rules, and the schema to make the file whole by, through the
// data layer's DeclaredSchema, which the session installs.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class MyDatabase;

namespace ProgramSchema {

// The version the settings record states (DBVersion, or ID in the oldest
// files): none when the table holds no record or no version of 1 or more.
std::optional<int> StatedVersion(MyDatabase &database);
// The declared tables of that version that the database lacks.
QStringList MissingTables(MyDatabase &database, int version);
// Tells the data layer the program's schema, for the repair of damaged files
// (once; later calls change nothing).
void InstallForRepair();

} // namespace ProgramSchema
