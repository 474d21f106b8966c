// What every drag of documents and foods inside the program carries: the path of
// the database the items belong to and their ids, as a line-feed text and as the
// zero-padded Windows-1252 block that goes into the drag data. The object knows
// nothing of what an id means; sources and targets settle that between them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

class OLEDragDropObject {
public:
    // The first line of every payload text, read back without regard to case.
    static const QString Marker;

    OLEDragDropObject();

    // Whether the last parse found the marker line; only a parse changes it.
    bool IsValid() const { return valid_; }

    // The payload text: the marker, the path and one id a line, every line ended
    // by a line feed. Writing it parses the text: a wrong first line leaves the
    // path and the ids as they were and marks the payload invalid; an empty line
    // or the end of the text ends the id list.
    QString value() const;
    void Setvalue(const QString &text);

    // The block: the text one byte a character (a character Windows-1252 lacks
    // as "?"), a zero byte and zeros up to 1000 × k + 1 bytes.
    void ToByteArray(QByteArray &bytes) const;
    // Reads the text up to the first zero byte, or to the end when there is
    // none, and parses it. Bytes from a drop may be anything: this never fails.
    void FromByteArray(const QByteArray &bytes);
    // As FromByteArray, from the variant the drag data hands over; a variant
    // that holds no byte array raises "Type mismatch".
    void FromVarByteArray(const QVariant &data);

    int32_t count() const { return static_cast<int32_t>(ids_.size()); }
    // The id at index 1 to count; another index raises "Subscript out of range".
    QString id(int32_t index) const;
    // Appends the id as given: no trimming, no check of its form.
    void Add(const QString &id);

    QString dbpath() const { return dbpath_; }
    void Setdbpath(const QString &path) { dbpath_ = path; }

    // Empties the ids and the path; IsValid keeps its value.
    void Clear();

private:
    QString dbpath_;
    QStringList ids_;
    bool valid_ = false;
};
