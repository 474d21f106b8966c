// Loading the standard measures: the enabled set from the database, the units
// from the definitions database beside the program, then the pass that lets an
// enabled unit be shown under its alternative name where that name is its own.
// A database of the oldest file format keeps the whole list in its own table.
#include "datasources/services/Measures.h"

#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "nutrients/modeldb/ClosingGuard.h"
#include "nutrients/modeldb/DefinitionsDatabase.h"
#include "session/DBClass.h"

#include <QSet>
#include <limits>

namespace {

constexpr int32_t kProcSaveChanges = 1212001;
// Ids from here on belong to a client study's units.
constexpr int32_t kFirstStudyMeasureId = 100;

const QString kEnabledTable = QStringLiteral("EnabledMeasures");
const QString kLegacyTable = QStringLiteral("Measures");

// A null or empty field reads as false, so a row with no flag is treated as switched off instead
// of reaching the conversion.
bool flagOf(const Variant &v)
{
    return !v.IsNull() && !v.IsEmpty() && v.ToBool();
}

float factorOf(const Variant &v)
{
    return v.IsNull() || v.IsEmpty() ? 0.0f : v.ToSingle();
}

// A missing id becomes 0, which lies below kFirstStudyMeasureId, so such a definitions row passes
// as a general unit.
int32_t idOf(const Variant &v)
{
    return v.IsNull() || v.IsEmpty() ? 0 : v.ToInt32();
}

// The id a legacy unit of that name stands for; 0 for a name none stands for.
int32_t legacyMeasureId(const QString &name, float factor)
{
    static const struct {
        const char *name;
        int32_t id;
    } kMapped[] = {{"cup", 1}, {"g", 5}, {"kg", 10}, {"l", 11}, {"ml", 13}, {"tsp", 18}};
    // One name covers two ids, told apart by the factor: exactly 15 gives 16, and anything else,
    // including a missing factor read as 0, gives 17. The value 15 is exact in a float, so the
    // equality test is reliable.
    if (name.compare(QLatin1String("tb"), Qt::CaseInsensitive) == 0)
        return factor == 15.0f ? 16 : 17;
    for (const auto &m : kMapped)
        if (name.compare(QLatin1String(m.name), Qt::CaseInsensitive) == 0)
            return m.id;
    return 0;
}

// The ids the legacy table's enabled rows stand for.
QSet<int32_t> legacyEnabledIds(DBClass &session)
{
    QSet<int32_t> ids;
    auto rs = session.OpenRecordset(QStringLiteral("SELECT * FROM Measures ORDER BY SeqNo;"), RecordsetType::Snapshot);
    while (!rs->EOF_()) {
        if (flagOf(rs->FValue(QStringLiteral("Enabled")))) {
            const int32_t id = legacyMeasureId(GlobalX::NullToText(rs->FValue(QStringLiteral("Name"))),
                                               factorOf(rs->FValue(QStringLiteral("ConvFactor"))));
            // An unmapped name must not put 0 in the set, because 0 is also what idOf gives for a
            // definitions row without an id.
            if (id != 0)
                ids.insert(id);
        }
        rs->MoveNext();
    }
    rs->CloseRS();
    return ids;
}

// Read-only, held exclusively unless in developer mode. Each failure asks
// Retry or Cancel; Cancel raises the failure.
std::shared_ptr<MyDatabase> openDefinitions()
{
    const QString path = NutrientsDB::DefinitionsPath();
    // The loop ends only by returning an open database or by rethrowing when the user declines;
    // errors of other types than CxError leave at once without a question.
    for (;;) {
        try {
            return DAODBEngine::OpenDatabase(path, !DebugMod::DeveloperMode, true, false, false);
        } catch (const CxError &e) {
            if (!GlobalX::AskRetry(Measures::CannotOpenText() + e.Description()))
                throw;
        }
    }
}

} // namespace

void Measures::Init(DBClass &session)
{
    // Version 4 loads as Current and version 3 as Legacy; SaveChanges draws the same line, so both
    // must move together.
    Init(session, session.AccessVersion() > 3 ? Format::Current : Format::Legacy);
}

void Measures::Init(DBClass &session, Format format)
{
    // List and index are emptied together, since the index holds positions in the list and an old
    // name would clash with its own reload in addUnit.
    units_.clear();
    index_.Clear();
    if (format == Format::Current)
        loadCurrentFormat(session);
    else
        loadLegacy(session);
}

void Measures::addUnit(const StandardMeasure &unit)
{
    // Positions are 16-bit and start at 1. With 32766 units the next gets 32767; with 32767 the
    // call fails here, before the cast below could wrap.
    if (units_.size() >= std::numeric_limits<int16_t>::max())
        throw CxError(CxErr::Overflow);
    const auto position = int16_t(units_.size() + 1);
    // The index comes first so that a refused duplicate name leaves the list as it was, with no
    // unit lacking an entry.
    index_.Add(unit.name.toUpper(), position); // a name given twice raises 457
    units_.push_back(unit);
}

void Measures::loadCurrentFormat(DBClass &session)
{
    const bool hasEnabledTable = session.TableExists(kEnabledTable);
    WER::ReportAssert(hasEnabledTable, QStringLiteral("MS82378347"));

    QSet<int32_t> enabledIds;
    // Counts every row, switched off or unreadable ones too, to tell an empty table from one in
    // which nothing is enabled.
    int32_t enabledTableRows = 0;
    if (hasEnabledTable) {
        auto rs = session.OpenRecordset(QStringLiteral("SELECT * FROM EnabledMeasures;"), RecordsetType::Snapshot);
        while (!rs->EOF_()) {
            ++enabledTableRows;
            if (flagOf(rs->FValue(QStringLiteral("Enabled")))) {
                // The value is tested as text, so a blank or a word is passed over without a
                // conversion error, though its row has been counted.
                const Variant measure(GlobalX::NullToText(rs->FValue(QStringLiteral("Measure"))));
                if (measure.IsNumeric())
                    enabledIds.insert(measure.ToInt32());
            }
            rs->MoveNext();
        }
        rs->CloseRS();
    }
    // A database this program made starts with no rows at all: it offers every
    // general unit until the user chooses. Rows that enable nothing mean nothing.
    bool enableEveryGeneralUnit = false;
    // Without a legacy table, no rows enable all ids below 100, while three rows that are all off
    // give a count of 3 and leave those units disabled. Where a legacy table exists, it decides in
    // both cases.
    if (enabledIds.isEmpty()) {
        if (session.TableExists(kLegacyTable))
            enabledIds = legacyEnabledIds(session);
        else
            enableEveryGeneralUnit = enabledTableRows == 0;
    }

    const bool isPostInterview = session.IsPostInterviewProcessingDatabase2();
    const bool isSkarn = isPostInterview && session.IsSkarn();
    const bool isQuelt = isPostInterview && session.IsQuelt();

    NutrientsDB::ClosingGuard definitions;
    definitions.db = openDefinitions();
    definitions.rs = definitions.db->OpenRecordset(QStringLiteral("SELECT * FROM Measures ORDER BY SeqNo;"),
                                                   RecordsetType::Snapshot, false);
    MyRecordset &rs = *definitions.rs;
    while (!rs.EOF_()) {
        if (flagOf(rs.FValue(QStringLiteral("Enabled")))) {
            const int32_t id = idOf(rs.FValue(QStringLiteral("measureid")));
            const QString studies = GlobalX::NullToText(rs.FValue(QStringLiteral("FmbName")));
            // Id 42 is taken in every database. Id 120 is taken only in a post-interview database
            // whose study is named somewhere in FmbName, so one field may list several studies.
            const bool taken = id < kFirstStudyMeasureId ||
                               (isPostInterview &&
                                ((isSkarn && studies.contains(QLatin1String("SKARN"), Qt::CaseInsensitive)) ||
                                 (isQuelt && studies.contains(QLatin1String("KOZ"), Qt::CaseInsensitive))));
            if (taken) {
                StandardMeasure unit;
                unit.id = id;
                unit.baseName = GlobalX::NullToText(rs.FValue(QStringLiteral("Name")));
                unit.name = unit.baseName;
                unit.factor = factorOf(rs.FValue(QStringLiteral("ConvFactor")));
                unit.isVolume = flagOf(rs.FValue(QStringLiteral("isvolume")));
                unit.isWeight = flagOf(rs.FValue(QStringLiteral("IsWeight")));
                const QString fullName = GlobalX::NullToText(rs.FValue(QStringLiteral("FullName")));
                const QString altName = GlobalX::NullToText(rs.FValue(QStringLiteral("altname")));
                // A missing alternative name falls back to the base name, which makes
                // giveAlternativeNames skip the unit.
                unit.fullName = fullName.isEmpty() ? unit.baseName : fullName;
                unit.altName = altName.isEmpty() ? unit.baseName : altName;
                // A disabled unit is still added, so it has a position and can be switched on
                // later. A study unit that got this far is enabled whatever the stored rows say.
                unit.enabled = enabledIds.contains(id) || (enableEveryGeneralUnit && id < kFirstStudyMeasureId) ||
                               (id >= kFirstStudyMeasureId && isPostInterview);
                addUnit(unit);
            }
        }
        rs.MoveNext();
    }
    // The recordset is closed before the database it reads from, and clearing each pointer leaves
    // the guard holding nothing.
    definitions.rs->CloseRS();
    definitions.rs.reset();
    definitions.db->CloseDB();
    definitions.db.reset();

    // Runs only once every base name is indexed, so that a clash with a unit further down the list
    // is noticed too.
    giveAlternativeNames();
}

// An enabled unit takes its alternative name when no other unit is found by
// it; two units claiming one name both keep their base names, and neither is
// found by it.
void Measures::giveAlternativeNames()
{
    for (qsizetype i = 0; i < units_.size(); ++i) {
        StandardMeasure &unit = units_[i];
        if (!unit.enabled || unit.altName.isEmpty() || unit.altName.compare(unit.name, Qt::CaseInsensitive) == 0)
            continue;
        const QString key = unit.altName.toUpper();
        const auto position = int16_t(i + 1);
        if (!index_.Contains(key)) {
            // The base name's entry is not removed here, so Find can accept either name for the
            // unit.
            unit.name = unit.altName;
            index_.Add(key, position);
            continue;
        }
        // Say units 1 and 2 are "a" and "b", both with the alternative "x". Unit 1 takes "x"
        // first; at unit 2 the holder is 1, so unit 1 goes back to "a", the entry for "X" goes,
        // and unit 2 stays "b".
        const int16_t holder = index_.Item(key);
        if (holder != position) {
            StandardMeasure &other = units_[holder - 1];
            other.name = other.baseName;
            index_.Remove(key);
        }
    }
}

// Rows that are switched off are left out altogether, so positions count enabled rows only. All
// four names are the same, which is why no pass for alternative names follows.
void Measures::loadLegacy(DBClass &session)
{
    auto rs = session.OpenRecordset(QStringLiteral("SELECT * FROM Measures ORDER BY SeqNo;"), RecordsetType::Snapshot);
    // A repeated name or a full list makes addUnit throw midway; the recordset is closed before
    // the error goes on.
    try {
        while (!rs->EOF_()) {
            if (flagOf(rs->FValue(QStringLiteral("Enabled")))) {
                StandardMeasure unit;
                unit.name = GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
                unit.baseName = unit.name;
                unit.fullName = unit.name;
                unit.altName = unit.name;
                unit.factor = factorOf(rs->FValue(QStringLiteral("ConvFactor")));
                unit.isVolume = flagOf(rs->FValue(QStringLiteral("isvolume")));
                unit.isWeight = flagOf(rs->FValue(QStringLiteral("IsWeight")));
                unit.enabled = true;
                addUnit(unit);
            }
            rs->MoveNext();
        }
    } catch (...) {
        rs->CloseRS();
        throw;
    }
    rs->CloseRS();
}

const StandardMeasure &Measures::at(int16_t position) const
{
    // The accessors rely on this one check: position 1 is element 0, and an empty list refuses
    // every position.
    if (position < 1 || position > units_.size())
        throw CxError(CxErr::SubscriptOutOfRange);
    return units_[position - 1];
}

bool Measures::isenabled(int16_t position) const
{
    return at(position).enabled;
}

void Measures::setIsenabled(int16_t position, bool enabled)
{
    // Called for its range check alone; the result is const, so the flag is set through the list
    // itself.
    at(position);
    units_[position - 1].enabled = enabled;
}

bool Measures::isvolume(int16_t position) const
{
    return at(position).isVolume;
}

bool Measures::IsWeight(int16_t position) const
{
    return at(position).isWeight;
}

float Measures::ConvFactor(int16_t position) const
{
    return at(position).factor;
}

QString Measures::name(int16_t position) const
{
    return at(position).name;
}

QString Measures::FullName(int16_t position) const
{
    return at(position).fullName;
}

QString Measures::BaseName(int16_t position) const
{
    return at(position).baseName;
}

int16_t Measures::Find(const QString &name) const
{
    // Capitals match the keys addUnit stores. Disabled units are found as well, and the -1 for no
    // match is a position that at() refuses.
    return index_.Value(name.toUpper(), int16_t(-1));
}

void Measures::SaveChanges(DBClass &session)
{
    DebugMod::RunWithHandler(kProcSaveChanges, QStringLiteral("Measures"), QStringLiteral("SaveChanges"), [&] {
        if (session.AccessVersion() <= 3) {
            // The oldest format has no EnabledMeasures to write.
            WER::ReportAssert(false, QStringLiteral("MEAS98283983"));
            return;
        }
        // Emptying and refilling the table form one transaction, so a failure between them cannot
        // leave it half written.
        session.BeginTrans();
        std::shared_ptr<MyRecordset> rs;
        try {
            session.ExecuteSQL(QStringLiteral("DELETE FROM EnabledMeasures;"));
            rs = session.OpenRecordset(QStringLiteral("SELECT * FROM EnabledMeasures;"));
            // Disabled units get a row too. If all are off, the table still has rows, and the next
            // load does not mistake it for a new database and enable every general unit.
            for (const StandardMeasure &unit : units_) {
                rs->AddNew();
                auto fields = rs->Fields();
                fields->Item(Variant(QStringLiteral("Measure")))->setValue(Variant(unit.id));
                fields->Item(Variant(QStringLiteral("Enabled")))->setValue(Variant(unit.enabled));
                rs->Update();
            }
            rs->CloseRS();
            // Cleared so that a failing commit does not make the handler below close the recordset
            // a second time.
            rs.reset();
            session.CommitTrans();
            ForgetStandardMeasures();
        } catch (...) {
            // Nothing of a failed rewrite stays: the old rows come back.
            try {
                // An error while closing is swallowed so that the rollback still runs and the
                // first error is the one rethrown.
                if (rs)
                    rs->CloseRS();
            } catch (...) {
            }
            session.Rollback(true);
            throw;
        }
    });
}

QVector<StandardMeasure> MeasuresService::Units(DBClass &session)
{
    // Each call reads the database and the definitions afresh and returns a copy; changing that
    // copy alters nothing stored.
    Measures measures;
    measures.Init(session);
    return measures.Units();
}
