// The nutrient collection against a program database: preparing a collection
// for the database a session has open (the definitions loaded, the database's
// own table Nutrients brought in line with them, its choices of nutrients in
// use, shown and published applied), and writing changed choices back.
#pragma once

#include "nutrients/model/Nutrients.h"
#include "nutrients/modeldb/NutrientSession.h"

#include <QString>

class MyRecordset;

namespace NutrientsDB {

// Prepares the collection for the session's open database: loads the
// definitions from DefinitionsPath(), adds the column IsPublished to the
// database's table Nutrients when it lacks one, copies into that table every
// definition its row does not already hold, reads the database's choices into the records, names the energy
// and carbohydrate nutrients plainly when one kind of each is in use, fixes the
// Menuvo panel, and ends with the enabled-id table and the defaults. A database
// that cannot be written is not changed: its choices are read as they stand.
// No copy is made when the session keeps the state the last copy left (the
// definitions file's state and a digest of the table's copied columns) and
// both are as they were then: the copy would write what the rows hold. After
// a copy, or when the state differs, the session is given the new state.
// Errors reach the caller; after Cancel at the definitions question the load is
// refused with error 75.
void InitFor(Nutrients &nutrients, NutrientSession &db);

// A new collection prepared by InitFor; nothing is returned when it fails, so a
// session never keeps a half-prepared collection.
NutrientsRef LoadFor(NutrientSession &db);

// Copies every row of the definitions database at path into the open recordset
// over the program database's table Nutrients (found by id, else added): the
// names, unit, display order, flags and decimals; texts are cut to the size of
// their column; the per-database columns are left alone. Only rows that differ
// from their definition are written, all in one transaction: a table already in
// line is only read. Cancel at the open question copies nothing. True when a
// row was written.
bool SyncDatabaseTable(const QString &path, MyRecordset &recordset);

// Writes the enablement of every definition to the database's table Nutrients:
// rows of defined ids get their view and edit flags from the definition, rows of
// ids no longer defined are switched off, and enabled definitions without a row
// get one. The enabled-id table and the defaults stay until the next InitFor.
void Commit(Nutrients &nutrients, NutrientSession &db);

} // namespace NutrientsDB
