// What a rebuild asks of a row of a damaged file before it keeps it: that it is
// its table's own, since another table's page read in its place reads cleanly.
// It must fit the table (values of their columns' kinds; keys, required fields
// and the fields the program fills in every row filled) and, where the table's readable indexes vouch for its rows, be
// held by them under its row id; they also say how many rows the table held.
#pragma once

#include "data/access/TableSchema.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace SqliteEngine {

// Whether a row read from a table fits it: by the program's declaration of the
// table where there is one, else by the columns as the file declares them.
class RowFit {
public:
    // `select` reads the table's columns from `first` on, in the table's order.
    // `filled` names the fields every row of the table holds a value in;
    // `readAs`, where given, the field each column is read as (one a column
    // from `first` on; an empty name: the column fills no field).
    RowFit(sqlite3 *source, const QByteArray &table, sqlite3_stmt *select, int first, const TableSchema *declared,
           const QStringList &filled = {}, const QByteArrayList &readAs = {});
    // Whether every row must hold a value of the declared field: a key, a
    // required field, or one of the `filled`.
    static bool MustBeFilled(const TableSchema &declared, const QStringList &filled, const QString &field);
    // Why the row is not the table's (a value its column cannot hold); nothing
    // when it fits.
    QString Misfit(sqlite3_stmt *row) const;

private:
    enum class Kind { Anything, Whole, Number, Date, Guid, Text };
    struct Column {
        QByteArray name;
        QString shownName;
        Kind kind = Kind::Anything;
        bool textAffinity = false; // SQLite keeps no number in such a column
        bool required = false;
        int64_t low = 0, high = -1; // the range of a required whole number (none when high < low)
        int32_t size = 0;           // the size of a required text
    };
    std::vector<Column> columns_;
    int first_ = 0;
};

// The table's indexes whose entries can all be read, each as the key it holds
// for every row id; which of them vouch for the table's rows once the rows
// have been seen.
class IndexWitnesses {
public:
    IndexWitnesses(sqlite3 *source, const QByteArray &table, sqlite3_stmt *select, int first);

    // What the indexes (one bit each) say of a row: which hold it under its
    // row id, which hold another row under it, and which hold the row id at
    // all. An entry of Nulls alone says nothing either way.
    struct Vouch {
        uint64_t holds = 0;
        uint64_t contradicts = 0;
        uint64_t knows = 0;
    };
    Vouch Vouching(int64_t rowid, sqlite3_stmt *row) const;
    // The rows read that fit their table, by the indexes holding each.
    void See(const Vouch &vouch) { seen_.push_back(vouch.holds); }
    // Settles which indexes are trusted: one that vouches for most of the rows
    // seen, or one that vouches for exactly the rows another does (two indexes
    // are not wrong in the same way). A page of another index read in an
    // index's place vouches for no row, or for a few by chance.
    void Decide();
    // Whether the trusted indexes refuse the row as another table's: as many
    // of them hold another row under its row id as hold it, or more (a row
    // whose witnesses disagree cannot be said to be the table's), or none
    // holds it and two or more know nothing of it. A row that one index alone
    // does not know is kept: that index may have missed it.
    bool Refuses(const Vouch &vouch) const;
    // How many rows the table held, where its indexes still say.
    std::optional<int64_t> Held() const;

private:
    struct Index {
        QByteArray name;
        std::vector<int> columns; // the row's columns the index holds, in its order
        QHash<int64_t, size_t> keys;
    };
    // The values at those columns as one key; `nulls` tells whether all are Null.
    static size_t key(sqlite3_stmt *s, const std::vector<int> &columns, bool *nulls = nullptr);
    std::vector<Index> indexes_;
    std::vector<uint64_t> seen_;
    uint64_t trusted_ = 0;
};

} // namespace SqliteEngine
