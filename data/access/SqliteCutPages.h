// Where a file cut short lost its pages. Pages cut out of the middle of a file
// move every page after them up, so that a table whose pages lie there reads
// another's, and may read cleanly (an empty page read as an empty table). The
// pages' own kinds (a table's or an index's) against the kinds the file's
// trees claim for each page number show from which page on the pages may have
// moved; a rebuild names every table whose tree reaches that far.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace SqliteEngine {

class CutPages {
public:
    // `roots` are the roots of the file's trees as its list of tables gives
    // them, each with whether it is an index's. A file that holds every page
    // its header states, or whose header does not state its length, is no cut.
    CutPages(const QString &path, int pageSize, const std::vector<std::pair<int64_t, bool>> &roots);

    // Whether pages are missing from the file.
    bool Cut() const { return from_ > 0; }
    // The first page that may not be where the file's trees say it is.
    int64_t From() const { return from_; }
    // Whether the tree whose root is that page reads a page from there on,
    // or one the file no longer holds.
    bool Reaches(int64_t root) const;

private:
    enum Kind : uint8_t { Unknown, Table, Index, Either };
    Kind contentOf(int64_t page) const;
    const uchar *page(int64_t number) const;
    // The pages an interior page points to; none for a page of another kind.
    std::vector<int64_t> children(int64_t number) const;

    QFile file_;
    const uchar *bytes_ = nullptr;
    int64_t size_ = 0;
    int pageSize_ = 0;
    int64_t pages_ = 0; // the whole pages the file holds
    int64_t from_ = 0;
};

} // namespace SqliteEngine
