// Whose rows the leaf pages of each table's tree hold. A page of one table
// written over a page of another (a write sent to the wrong place) leaves
// cells that are whole and that the engine reads as the table's own, and
// whose values may well fit its fields; the page as a whole still shows whose
// it is: the same cells stand in the other table's tree, where they fit that
// table better than this one, or, where no other tree holds them, they all
// fit one other table and not all of them this one. A rebuild refuses such a
// page's rows for the table and names the table they are rows of.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace SqliteEngine {

class RowFit;

class LeafOwners {
public:
    struct Table {
        QByteArray name;
        int64_t root = 0;
        const RowFit *fit = nullptr; // how a row read from the table is checked
    };
    // What the rebuild makes of the rows of a leaf page of a table's tree.
    struct Verdict {
        enum Kind { Own, Theirs, Both };
        Kind kind = Own;
        QByteArray other; // the table whose rows they are (Theirs), or that holds them too (Both)
        bool heldThere = false; // that table's own tree holds the same cells
    };

    // Reads the trees of the tables (rowid tables, by their roots) over the
    // file's bytes as they are (mapped, never written), each page as the
    // engine is shown it: the cells that do not lie within it left out. With
    // `copiesOnly`, only the leaves that are copies of another tree's pages
    // are judged (no record is read but theirs).
    LeafOwners(const QString &path, int pageSize, const std::vector<Table> &tables, bool copiesOnly = false);
    ~LeafOwners();
    LeafOwners(const LeafOwners &) = delete;
    LeafOwners &operator=(const LeafOwners &) = delete;

    // Finds the leaf of the rows the engine reads from one table, in its
    // order: which page a row came from, by its row id and the place the
    // read has reached.
    class Reading {
    public:
        // The verdict on the leaf the row read next, under that row id, came
        // from; Own for a row no leaf of the table is known to hold.
        const Verdict &Of(int64_t rowid);

    private:
        friend class LeafOwners;
        const std::vector<Verdict> *verdicts_ = nullptr;
        QHash<int64_t, std::vector<int>> leavesOf_; // the leaves that hold a row id, in the tree's order
        int at_ = 0;                                 // the leaf the read is on
        std::optional<int64_t> last_;               // the row id it read last
    };
    // The reading of the table with that name; one that finds only Own
    // where no leaf of the table is another's.
    Reading Read(const QByteArray &table) const;
    // Whether a leaf of a table's tree holds rows of another table whose own
    // tree holds the same cells, and fits that table better: no sound file
    // has one.
    bool AnyCopyOfAnothersPage() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace SqliteEngine
