// Dumps of the older program's preparation tool written by code: a header of
// filler fields, the country, and food, recipe and person records built from
// plain structs, each field quoted or not as the test asks.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace RovaniDumpFiles {

// A field as the tool writes it: quoted unless it is a plain number.
inline QString Q(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

struct DumpFood {
    QString code = QStringLiteral("F1");
    QString name = QStringLiteral("Q:Apple");  // "Q:" asks for a quoted field
    QString table = QStringLiteral("Own");
    QString volume = QStringLiteral("250");
    QString volumeUnit = QStringLiteral("ML");
    QString volumeG = QStringLiteral("240");
    QString weightUnit = QStringLiteral("G");
    QString serves = QStringLiteral("4");
    QString yield = QStringLiteral("80");
    QStringList measures = {QStringLiteral("Q:cup"), QStringLiteral("240"), QStringLiteral("Q:"),
                            QStringLiteral("0"), QStringLiteral("Q:slice"), QStringLiteral("Q:abc")};
    // seq, amount, measure, name per line
    QList<QStringList> ingredients;
    QList<QStringList> nutrients = {{QStringLiteral("1"), QStringLiteral("52.5")}};
};

struct DumpPerson {
    QString name = QStringLiteral("Q:Jane Doe");
    QString age = QStringLiteral("34");
    QString gender = QStringLiteral("Q:F");
    QString pregnancy = QStringLiteral("0");
    QString lactation = QStringLiteral("0");
    QString activity = QStringLiteral("2");
    QString weight = QStringLiteral("60");
    QString height = QStringLiteral("165");
    // label, then items of meal, food name, amount, measure, frequency
    QList<QPair<QString, QList<QStringList>>> days;
};

// "Q:" + text is written quoted, anything else as it stands.
inline QString F(const QString &field)
{
    return field.startsWith(QLatin1String("Q:")) ? Q(field.mid(2)) : field;
}

class Writer {
public:
    explicit Writer(const QString &country = QStringLiteral("AUS"))
    {
        QStringList header;
        for (int i = 0; i < 497; ++i)
            header << QString::number(i);
        Line(header);
        Line({Q(country)});
    }
    void Section(const QString &marker, int count) { Line({Q(marker), QString::number(count)}); }
    void Record(const QString &marker, const DumpFood &f)
    {
        Line({Q(marker), Q(f.code), F(f.name), Q(QString()), Q(f.table), Q(f.volume), Q(f.volumeUnit), Q(f.volumeG),
              Q(f.weightUnit), Q(f.serves), Q(f.yield), Q(QString()), Q(QString()), Q(QString())});
        QStringList measures{Q(QStringLiteral("Measures"))};
        for (const QString &m : f.measures)
            measures << F(m);
        Line(measures);
        Line({Q(QStringLiteral("Nutrients")), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("9")});
        Line({Q(QStringLiteral("Ingredients")), QString::number(f.ingredients.size())});
        for (const QStringList &i : f.ingredients)
            Line({F(i[0]), Q(QStringLiteral("C")), F(i[1]), Q(i[2]), Q(i[3]), Q(QString())});
        QStringList nutrients{Q(QStringLiteral("Nutrients")), QString::number(f.nutrients.size())};
        for (const QStringList &n : f.nutrients)
            nutrients << F(n[0]) << F(n[1]);
        Line(nutrients);
    }
    void PersonRecord(const DumpPerson &p)
    {
        Line({Q(QStringLiteral("PERSON")), F(p.name), F(p.age), F(p.gender), F(p.pregnancy), F(p.lactation),
              F(p.activity), F(p.weight), F(p.height), Q(QStringLiteral("Days")), QString::number(p.days.size())});
        for (const auto &day : p.days) {
            Line({Q(QStringLiteral("DAY")), Q(day.first), Q(QStringLiteral("FoodItems")),
                  QString::number(day.second.size())});
            for (const QStringList &i : day.second)
                Line({Q(i[0]), Q(QString()), Q(QString()), Q(i[1]), Q(QString()), Q(i[2]), Q(i[3]), Q(i[4])});
        }
    }
    void Line(const QStringList &fields) { bytes_ += fields.join(QLatin1Char(',')).toLatin1() + "\r\n"; }
    QByteArray Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// A whole dump: foods, recipes and persons.
inline QByteArray Dump(const QList<DumpFood> &foods, const QList<DumpFood> &recipes, const QList<DumpPerson> &persons,
                       const QString &country = QStringLiteral("AUS"))
{
    Writer w(country);
    w.Section(QStringLiteral("FOODS"), foods.size());
    for (const DumpFood &f : foods)
        w.Record(QStringLiteral("FOOD"), f);
    w.Section(QStringLiteral("RECIPES"), recipes.size());
    for (const DumpFood &f : recipes)
        w.Record(QStringLiteral("RECIPE"), f);
    w.Section(QStringLiteral("PERSONS"), persons.size());
    for (const DumpPerson &p : persons)
        w.PersonRecord(p);
    return w.Bytes();
}

} // namespace RovaniDumpFiles
