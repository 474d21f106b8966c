// The main window's back-and-forward history of the documents shown in its
// editor: entries 1 to count, oldest first, with a cursor on the current one
// (count + 1 while the open document has no entry). Index 0 is a placeholder
// with an empty name and id 0; indexes are 16-bit, so at most 32767 entries.
#pragma once

#include <QString>
#include <QVector>
#include <cstdint>

class FileBrowser {
public:
    static constexpr int16_t kMaxEntries = 32767;

    FileBrowser() { Clear(); }

    // Records the document now shown: a new id after the cursor drops the
    // forward history; the id already at the cursor changes nothing; an empty
    // name (a document without an entry) moves the cursor past the end. A full
    // history drops its oldest entry to make room.
    void Add(const QString &name, int32_t id);
    int16_t count() const { return static_cast<int16_t>(names_.size() - 1); }
    // The entry's name; "" above count (and for the placeholder 0).
    QString Doc(int16_t index) const;
    // The entry's id; -1 above count, 0 for the placeholder.
    int32_t id(int16_t index) const;
    int16_t Cursor() const { return cursor_; }
    // Values of 0 or less store 0; a value above count is a caller's error,
    // reported ("FB8978979") and stored all the same.
    void setCursor(int16_t index);
    // The first index of a window of n entries around the cursor, for the
    // history lists: the last n entries near the end, never below 1.
    int16_t Offset(int16_t n) const;
    void Clear();

private:
    void cutAfter(int16_t index);

    QVector<QString> names_;
    QVector<int32_t> ids_;
    int16_t cursor_ = 0;
};
