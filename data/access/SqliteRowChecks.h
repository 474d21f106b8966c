// What a rebuild asks of a row of a damaged file before it keeps it: that it is
// its table's own, since another table's page read in its place reads cleanly.
// It must fit the table field by field (values of their fields' kinds, sizes
// and ranges, and of the values the program writes there; keys, required
// fields and the fields the program fills in every row filled) and, where the
// table's readable indexes vouch for its rows, be held by them under its row
// id; they also say how many rows the table held, unless what they hold is
// the rows of another table read in the table's place.
#pragma once

#include "data/access/DeclaredSchema.h"
#include "data/access/TableSchema.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace SqliteEngine {

// A row's values as a check reads them, numbered as the columns of the
// statement that reads the table: from a statement, or from a record on a
// page, which may hold fewer values than the table has fields (rows written
// before a field was added) or more (a row of another table), and whose
// values may lie partly on other pages.
class RowValues {
public:
    virtual ~RowValues() = default;
    // One past the last column the row holds a value of.
    virtual int End() const = 0;
    // The kind of the value (SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT,
    // SQLITE_BLOB or SQLITE_NULL), of a column before End().
    virtual int Type(int at) const = 0;
    // Whether the value itself can be read (not only its kind).
    virtual bool Known(int at) const = 0;
    virtual int64_t Whole(int at) const = 0;
    // The bytes of a text, of a known value.
    virtual QByteArrayView Text(int at) const = 0;
};

// The values of the row a statement stands on.
class StatementValues final : public RowValues {
public:
    explicit StatementValues(sqlite3_stmt *s) : s_(s) {}
    int End() const override;
    int Type(int at) const override;
    bool Known(int) const override { return true; }
    int64_t Whole(int at) const override;
    QByteArrayView Text(int at) const override;

private:
    sqlite3_stmt *s_;
};

// Whether a row read from a table fits it: by the program's declaration of the
// table where there is one, else by the columns as the file declares them.
class RowFit {
public:
    // `select` reads the table's columns from `first` on, in the table's order.
    // `filled` names the fields every row of the table holds a value in;
    // `written`, the values the program writes to some of its fields;
    // `readAs`, where given, the field each column is read as (one a column
    // from `first` on; an empty name: the column fills no field).
    RowFit(sqlite3 *source, const QByteArray &table, sqlite3_stmt *select, int first, const TableSchema *declared,
           const QStringList &filled = {}, const QByteArrayList &readAs = {},
           const QList<DeclaredSchema::Written> &written = {});
    // Whether every row must hold a value of the declared field: a key, a
    // required field, or one of the `filled`.
    static bool MustBeFilled(const TableSchema &declared, const QStringList &filled, const QString &field);
    // Why the row is not the table's (a value its column cannot hold); nothing
    // when it fits.
    QString Misfit(sqlite3_stmt *row) const;
    QString Misfit(const RowValues &row) const;
    // Why a value read at `at` cannot be one of the column `column` (numbered
    // as the statement's): its kind, size or range; a Null says nothing.
    QString ValueMisfit(int column, const RowValues &values, int at) const;
    // The statement's first column the check reads, and how many it reads.
    int First() const { return first_; }
    int Fields() const { return int(columns_.size()); }
    // The column that names the row id itself (a record holds a Null in
    // its place); -1 when there is none.
    int RowIdColumn() const { return rowIdColumn_; }

private:
    enum class Kind { Anything, Whole, Number, Date, Guid, Text };
    struct Column {
        QByteArray name;
        QString shownName;
        Kind kind = Kind::Anything;
        bool textAffinity = false; // SQLite keeps no number in such a column
        bool required = false;
        bool defaulted = false;     // a row written before the field was added reads its default
        int64_t low = 0, high = -1; // the range of a whole number (none when high < low)
        int32_t size = 0;           // the size of a text
    };
    QString valueMisfit(const Column &c, const RowValues &row, int at, int type) const;
    std::vector<Column> columns_;
    int first_ = 0;
    int rowIdColumn_ = -1;
};

// The table's indexes whose entries can all be read, and are each of a value
// the table's field can hold, each as the key it holds for every row id;
// which of them vouch for the table's rows once the rows have been seen.
class IndexWitnesses {
public:
    // `fit`, where given, is the check of the table's rows that the entries'
    // values must pass: an entry the table's field cannot hold (a number
    // where it keeps texts) is another index's, read in this one's place.
    IndexWitnesses(sqlite3 *source, const QByteArray &table, sqlite3_stmt *select, int first,
                   const RowFit *fit = nullptr);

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
    // A row read from the table's pages that is another table's (its page is
    // a page of that table's): an index that holds such rows, and no row of
    // the table's own, is that table's index too, written in this one's place.
    void SeeStranger(const Vouch &vouch) { strangers_.push_back(vouch); }
    // Settles which indexes are trusted: one that vouches for most of the rows
    // seen, or one that vouches for exactly the rows another does (two indexes
    // are not wrong in the same way). A page of another index read in an
    // index's place vouches for no row, or for a few by chance; one that
    // holds more of the strangers than of the rows seen, and contradicts none
    // of them, is another table's and says nothing of this one.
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
    std::vector<Vouch> strangers_;
    uint64_t trusted_ = 0;
    uint64_t theirs_ = 0; // the indexes that are another table's
};

} // namespace SqliteEngine
