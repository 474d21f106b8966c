// The program's calls into cxcalc20. The library is loaded by name the first time
// one of these is called and stays loaded; a missing library fails the call with
// CxError 53 ("File not found: cxcalc20"), a missing function with 453.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace CalcLib {

// The library is looked for beside the program, then in ../lib from there (an
// installed layout). This names a folder to look in first (tests point it at the
// build folder); setting it drops the current binding.
void SetLibraryFolder(const QString &folder);

// Extracts every file of a cabinet into target. code receives 0 or the error code;
// text keeps its value unless the library writes an error text.
int16_t CABExtract(const QString &cabinet, const QString &target, int16_t &code, QString &text);

// The folder parts of the names in a cabinet, each followed by ";", and their count.
int16_t CABGetFolders(const QString &cabinet, int16_t &count, QString &list, int16_t &code, QString &text);

// Fills index[0 .. count-1] with 0 .. count-1 ordered by the keys they point at.
// Text keys are compared as their Windows-1252 bytes; a QStringList is encoded first.
int16_t QSortIdxStr(QList<int16_t> &index, const QList<QByteArray> &keys, int16_t count);
int16_t QSortIdxStr(QList<int16_t> &index, const QStringList &keys, int16_t count);
int16_t QSortIdxLong(QList<int16_t> &index, const QList<int32_t> &keys, int16_t count);

// Shortcuts; both return a COM-style result (0 or 1 success, negative failure).
int32_t CreateLink(const QString &target, const QString &linkPath, const QString &description);
int32_t ResolveLink(int32_t hwnd, const QString &linkPath, QString &target);

} // namespace CalcLib
