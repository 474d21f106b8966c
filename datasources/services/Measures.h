// The standard measures of one open database: the units of the nutrient
// definitions database that any food can be given in, which of them the
// database offers, and the name index they are found by. MeasuresService gives
// the session its units through the standard-measures interface.
#pragma once

#include "common/CxError.h"
#include "common/KeyedCollection.h"
#include "common/Variant.h"
#include "session/StandardMeasures.h"

#include <QString>
#include <QVector>
#include <cstdint>

class DBClass;

class Measures : public CxObject {
public:
    // Which unit list a database holds: the whole list in its own table (the
    // oldest file format), or the enabled ids of the definitions' units.
    enum class Format { Legacy, Current };

    // Loads the list as the database's file format asks. Errors reach the caller:
    // a definitions database the user gave up opening fails with the open's error.
    void Init(DBClass &session);
    // Loads the list as a database of that format holds it.
    void Init(DBClass &session, Format format);

    int32_t count() const { return int32_t(units_.size()); }
    // Positions run from 1 to count; any other fails with error 9.
    bool isenabled(int16_t position) const;
    // Memory only: SaveChanges stores the flags.
    void setIsenabled(int16_t position, bool enabled);
    bool isvolume(int16_t position) const;
    bool IsWeight(int16_t position) const;
    float ConvFactor(int16_t position) const;
    QString name(int16_t position) const;
    QString FullName(int16_t position) const;
    QString BaseName(int16_t position) const;
    // The position of the unit the name finds, letter case ignored; -1 for none.
    int16_t Find(const QString &name) const;
    // Rewrites the database's EnabledMeasures, one row per unit. A failure is
    // reported and nothing is committed.
    void SaveChanges(DBClass &session);

    // The units in position order.
    const QVector<StandardMeasure> &Units() const { return units_; }

    // The text shown before the reason when the definitions cannot be opened.
    static QString CannotOpenText() { return QStringLiteral("Unable to open nutrient definitions database: "); }

private:
    void loadCurrentFormat(DBClass &session);
    void loadLegacy(DBClass &session);
    void addUnit(const StandardMeasure &unit);
    void giveAlternativeNames();
    const StandardMeasure &at(int16_t position) const;

    QVector<StandardMeasure> units_;
    // Name in capitals to position.
    KeyedCollection<int16_t> index_{true};
};

// The standard measures the program installs: each session's units, loaded
// once from its database and the definitions beside the program.
class MeasuresService : public StandardMeasures {
public:
    QVector<StandardMeasure> Units(DBClass &session) override;
};
