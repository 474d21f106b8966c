// A most-recently-used list of paths kept in one section of the per-user
// settings store as the values File01 to File14, File01 the most recent. The
// object keeps no copy: every member reads and writes the store at once, so
// any number of lists on the same section agree.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class FileListClass {
public:
    static constexpr int16_t kCapacity = 14;

    // The settings section; an empty one reads back as "Default".
    QString Section() const;
    void setSection(const QString &section) { section_ = section; }

    // Puts the path first and moves the others down; a path that names the
    // same database as an entry replaces it (the newest form wins); at most
    // 14 entries. A blank path is ignored; a relative one is kept absolute.
    void Add(const QString &fileName);
    // Entry i; "" when missing.
    QString FileName(int16_t index) const;
    // Entries 1 to count, read together.
    QStringList FileNames(int16_t count) const;
    // Entry i's file name without folder and extension; "" for an empty entry.
    QString ShortFileName(int16_t index) const;
    // Packs the entries that name existing files to the top, in order, and
    // blanks the rest (server and web addresses are not files and go too).
    void RemoveDeletedFiles();
    // Blanks File00 to File20.
    void ClearAll();
    // The menu text of entry i: "" for an empty entry, "<catalog> on <server>"
    // for a server address, a web address as it is, otherwise the file's name
    // and its folder shortened to 20 characters in brackets.
    QString DisplayName(int16_t index) const;
    // The same for a path read already.
    static QString DisplayNameOf(const QString &path);

    // Whether two database paths name the same database: server and web
    // addresses compare as text, files by their canonical paths (a path that
    // does not exist by its cleaned absolute form).
    static bool SamePath(const QString &a, const QString &b);

private:
    void write(int16_t index, const QString &value) const;

    QString section_;
};
