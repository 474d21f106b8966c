// Transfer files written by code for the tests and the benchmark: the fixed
// lines of both versions around the rows a test gives, joined by the separator
// a test chooses and encoded as the recall program writes them.
#pragma once

#include "common/Cp1252.h"
#include "exchange/import/CastTransferFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace CastFiles {

inline const QString kName = QStringLiteral("Jane Citizen 0042");
inline const QString kPerson = QStringLiteral("F\t34\t62.5\t168");

// A row of TAB-separated fields.
inline QString Row(const QStringList &fields)
{
    return fields.join(QLatin1Char('\t'));
}

// An FT or AF row: kind, an unread field, code, description, portion, count,
// frequency count, frequency unit and grams.
inline QString FoodRow(const QString &kind, const QString &code, const QString &description, const QString &portion,
                       const QString &count, const QString &frequency, const QString &unit, const QString &grams)
{
    return Row({kind, QStringLiteral("7"), code, description, portion, count, frequency, unit, grams});
}

// An ME, SC or AS row naming text in field 3.
inline QString TextRow(const QString &kind, const QString &text)
{
    return Row({kind, QStringLiteral("1"), QStringLiteral("x"), text});
}

inline QStringList Version10(const QStringList &rows, const QString &person = kPerson)
{
    return QStringList{QStringLiteral("CAST"),
                       QStringLiteral("1.0"),
                       kName,
                       QStringLiteral("20/12/2026\t09:30"),
                       person,
                       QStringLiteral("anything at all")} +
           rows;
}

// The profile of version 1.1 with its three blocks as given (each closed by
// "[END]"), the four activity lines and the six lines after them.
struct Profile {
    QStringList blocks[3] = {{QStringLiteral("free text")}, {}, {QStringLiteral("a"), QStringLiteral("b")}};
    QStringList activities{QStringLiteral("3\t1\t15"), QStringLiteral("2\t0\t45"), QStringLiteral("7\t0\t30"),
                           QStringLiteral("8\t20")};
};

inline QStringList Version11(const QStringList &rows, const Profile &profile = {})
{
    QStringList lines{QStringLiteral("CAST"),     QStringLiteral("1.1"),        kName,
                      QStringLiteral("20/12/2026\t09:30"), kPerson,             QStringLiteral("Urban"),
                      QStringLiteral("No"),       QStringLiteral("Australia"), QStringLiteral("English"),
                      QStringLiteral("Vitamin C")};
    for (const QStringList &block : profile.blocks)
        lines << block << QStringLiteral("[END]");
    lines << profile.activities;
    lines << QStringLiteral("Moderate") << QStringLiteral("42.5") << QStringLiteral("Never")
          << QStringLiteral("Married") << QStringLiteral("2") << QStringLiteral("Self");
    lines << QStringLiteral("not read");
    return lines + rows;
}

inline QByteArray Bytes(const QStringList &lines, const QString &separator = QStringLiteral("\n"))
{
    return Cp1252::Encode(lines.join(separator));
}

inline bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The boxes of an import in order: "W: " or "E: " and the text.
inline QStringList Boxes(const CastEffects &effects)
{
    QStringList boxes;
    for (const CastEffect &e : effects) {
        if (e.kind == CastEffect::Kind::Warning)
            boxes << QStringLiteral("W: ") + e.text;
        else if (e.kind == CastEffect::Kind::Error)
            boxes << QStringLiteral("E: ") + e.text;
    }
    return boxes;
}

inline QList<CastEffect> Rows(const CastEffects &effects)
{
    QList<CastEffect> rows;
    for (const CastEffect &e : effects)
        if (e.kind == CastEffect::Kind::Row)
            rows << e;
    return rows;
}

inline int Count(const CastEffects &effects, CastEffect::Kind kind)
{
    int n = 0;
    for (const CastEffect &e : effects)
        n += e.kind == kind;
    return n;
}

inline const CastEffect *First(const CastEffects &effects, CastEffect::Kind kind)
{
    for (const CastEffect &e : effects)
        if (e.kind == kind)
            return &e;
    return nullptr;
}

} // namespace CastFiles
