// Lists the entries of one folder: the files whose names match a wildcard
// pattern, or the sub-folders. A search runs once; the count and the full paths
// are read afterwards. Names come sorted by name; patterns ignore letter case,
// since files here often come from Windows.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class ExtDir {
public:
    // Attributes 0 lists ordinary files only (no hidden ones, no folders); 2
    // adds hidden files, 16 adds folders.
    void FindFor(const QString &folder, const QString &pattern, int16_t Attributes);
    void FindSubFoldersFor(const QString &folder);
    int16_t count() const { return static_cast<int16_t>(names_.size()); }
    // The folder searched (ending in "/") and the entry's name; 0 to count - 1.
    QString file(int16_t index) const;

private:
    static bool IsSubFolder(const QString &folder, const QString &name);

    QString folder_;
    QStringList names_;
};
