// A way for SQLite to read a database file as its whole pages only. A file cut
// inside a page would be read with the missing tail as zeros, values altered
// without a sign; read this way the cut page is simply not there, as it is not
// in a file cut at a page boundary, and what stood on it counts as lost. The
// header is read as the pages show it, so that a changed field of it (the page
// size, reserved bytes, the text encoding, the magic string) misreads no page,
// and a b-tree page without the cells its pointers place outside it, which
// the engine would read from memory past the page. A page 1 that is no b-tree
// page is read as one over the leaves of the list of tables the other pages
// hold (see ListOfTables).
#pragma once

#include "data/access/SqliteListOfTables.h"

struct sqlite3;

namespace SqliteEngine {

// The name of the file system to give sqlite3_open_v2 (registered on first use).
const char *WholePagesFileSystem();

// What the pages of the main database of a connection on that file system
// show, where its page 1 is read as one made over the list of tables' leaves;
// null where page 1 is read as it is.
const ListOfTables::Shown *ListOfTablesReadInPlace(sqlite3 *db);

} // namespace SqliteEngine
