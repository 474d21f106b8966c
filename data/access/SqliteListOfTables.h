// The list of a database file's tables where page 1, its root, cannot be read
// (a bad first sector zeroed it, or only its b-tree header). The file's other
// pages still show what it is: its page size is the one at which they are
// whole b-tree pages, and the list's rows, whose shape is known (type, name,
// table name, root page, statement), lie on its leaves wherever those are. A
// page 1 made over those leaves lets the engine read every table from its root
// again; the file itself is only read.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <map>

namespace SqliteEngine::ListOfTables {

// Reads up to `count` bytes of the file from `at` into `to`; how many it read.
using Reader = std::function<qint64(qint64 at, char *to, qint64 count)>;

// What the pages of a file whose page 1 is not one whole b-tree page show.
struct Shown {
    int pageSize = 0;     // at which its pages are whole b-tree pages; 0 where none is
    qint64 pages = 0;     // the whole pages of that size the file holds
    qint64 treePages = 0; // of them, whole b-tree pages (page 1 not counted)
    qint64 rows = 0;      // the rows of its list of tables found
    // Trees of a table's pages still in the file that no row found names:
    // tables whose rows the list, as found, cannot lead to.
    qint64 unnamedTables = 0;
    // The pages to read in place of the file's, by number: page 1, with the
    // header as the pages show it, leading to the leaves of the list; where
    // they are more than page 1 can point to, pages after the file's last
    // lead to them in its place. Empty where no row of the list was found.
    std::map<qint64, QByteArray> pagesInPlace;
};

// Reads the file a piece at a time, whatever its length: what its pages show.
// One that holds no b-tree page in its first 64 MB is taken to hold none.
Shown Find(const Reader &read, qint64 length);
Shown Find(const QString &path);

// Whether a file that does not begin with the magic string is still a
// database whose first bytes were changed: page 1, taken from `start`, is one
// whole b-tree page, or the file's other pages show its list of tables. Such
// a file is damage a repair reads past, not another kind of file.
bool IsDatabaseWithoutItsMagic(const QByteArray &start, const Reader &read, qint64 length);

// What the pages show where none holds a row of the list of tables, as a
// clause: no page is a page of a database, or how many of them are.
QString WhatThePagesShow(const Shown &shown);

} // namespace SqliteEngine::ListOfTables
