// The hundred bytes that open every SQLite file. The program's files are always
// UTF-8, with no reserved bytes at the end of a page; a header that says
// otherwise, or states a value SQLite refuses, is damage, not another kind of
// file. The pages themselves show what the header should say (page 1's b-tree
// fills exactly one page of the true size), and a repair reads them so.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace SqliteEngine::FileHeader {

constexpr int Size = 100;

// The sixteen bytes every SQLite file begins with, its closing NUL included.
QByteArray Magic();

// The page size the header states; 0 when SQLite would refuse it.
int StatedPageSize(const QByteArray &header);

// Whether a field holds what no file of the program holds and SQLite would
// refuse or misread: the page size, the file format versions, the payload
// fractions, the schema format or the text encoding.
bool IsDamaged(const QByteArray &header);

// The page size at which page 1, taken from `start` (the file's first bytes, at
// least its first page), is one whole b-tree page: its cells, free blocks and
// fragments fill it to its last byte, and the pages it points to lie within
// the file's length. The stated size when that agrees, else the size that
// does (one that divides the length first); 0 when none does.
int PageSizeShownByPages(const QByteArray &start, qint64 fileLength);

// The header as the pages show it, for reading a file whose header may have
// been changed: the magic string, the page size page 1 agrees with, no reserved
// bytes, UTF-8, the usual versions, fractions and schema format, and the
// file's length as its size. The header as it is when the pages show no page
// size at all.
QByteArray AsPagesShowIt(const QByteArray &start, qint64 fileLength);

// The header as AsPagesShowIt makes it, for pages of the size given (shown by
// pages other than page 1, where page 1 itself shows none).
QByteArray WithPageSize(const QByteArray &start, int pageSize);

} // namespace SqliteEngine::FileHeader
