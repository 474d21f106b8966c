// What the standard-measures tests share: a current program database opened in
// the session sandbox, the definitions database beside the program written
// afresh for each test (the shipped units, or units a test gives), and small
// readers of a loaded list.
#pragma once

#include "../../data/access/DatabaseFixtures.h"
#include "../../session/DatabaseWithDocuments.h"

#include "datasources/services/Measures.h"
#include "nutrients/modeldb/DefinitionsSeed.h"

#include <tuple>
#include <vector>

namespace MeasuresTest {

// One definition row; SeqNo follows the row's place in the list.
struct Unit {
    int32_t id;
    const char *name;
    const char *alt = "";
    const char *studies = "";
    bool defined = true; // the definition's own Enabled
    float factor = 1.0f;
    bool volume = false;
};

class StandardMeasuresTest : public SessionTest::DatabaseWithDocuments {
protected:
    void SetUp() override
    {
        DatabaseWithDocuments::SetUp();
        restoreDefinitions();
        open();
    }
    void TearDown() override
    {
        session_.CloseDB();
        restoreDefinitions();
    }

    static QString programFolder() { return GlobalX::ProgramFolder(); }

    // Every spelling of the definitions file removed, the shipped one put back.
    static void restoreDefinitions()
    {
        QDir folder(programFolder());
        for (const QString &name : folder.entryList(QDir::Files))
            if (name.compare(QStringLiteral("nutrients.mdb"), Qt::CaseInsensitive) == 0)
                folder.remove(name);
        ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Nutrients.MDB"),
                                folder.filePath(QStringLiteral("Nutrients.MDB"))));
        QFile::setPermissions(folder.filePath(QStringLiteral("Nutrients.MDB")),
                              QFile::ReadOwner | QFile::WriteOwner);
    }

    // The definitions' Measures table holds these units and no others.
    static void define(const std::vector<Unit> &units)
    {
        auto db = DAODBEngine::OpenDatabase(programFolder() + QStringLiteral("/Nutrients.MDB"), false, false, false,
                                            false);
        db->Execute(QStringLiteral("DELETE FROM Measures"), Variant(int32_t(128)));
        int32_t seq = 0;
        for (const Unit &u : units) {
            auto text = [](const char *t) {
                return *t ? Variant(QString::fromUtf8(t)) : Variant::Null();
            };
            db->Execute(QStringLiteral("INSERT INTO Measures (measureid, Name, FmbName, ConvFactor, isvolume, "
                                       "IsWeight, FullName, altname, Enabled, SeqNo) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        Variant(int32_t(128)),
                        {Variant(u.id), text(u.name), text(u.studies), Variant(u.factor), Variant(u.volume),
                         Variant(!u.volume), Variant::Null(), text(u.alt), Variant(u.defined), Variant(++seq)});
        }
        db->CloseDB();
    }

    // Rows of the database's EnabledMeasures: (id, enabled).
    void enable(const std::vector<std::pair<int32_t, bool>> &rows)
    {
        for (const auto &[id, on] : rows)
            session_.ExecuteSQL(QStringLiteral("INSERT INTO EnabledMeasures (Measure, Enabled) VALUES (%1, %2);")
                                    .arg(id)
                                    .arg(on ? QStringLiteral("True") : QStringLiteral("False")));
    }

    // The database's own Measures table of the oldest format, with these rows
    // (name, factor, enabled) in SeqNo order.
    void addLegacyTable(const std::vector<std::tuple<const char *, float, bool>> &rows)
    {
        session_.ExecuteSQL(QStringLiteral("CREATE TABLE Measures (Name TEXT(50), ConvFactor SINGLE, isvolume BIT, "
                                           "IsWeight BIT, Enabled BIT, SeqNo LONG);"));
        int32_t seq = 0;
        for (const auto &[name, factor, on] : rows)
            session_.ExecuteSQL(QStringLiteral("INSERT INTO Measures (Name, ConvFactor, isvolume, IsWeight, Enabled, "
                                               "SeqNo) VALUES ('%1', %2, False, True, %3, %4);")
                                    .arg(QString::fromUtf8(name))
                                    .arg(double(factor))
                                    .arg(on ? QStringLiteral("True") : QStringLiteral("False"))
                                    .arg(++seq));
    }

    Measures load()
    {
        Measures measures;
        measures.Init(session_);
        return measures;
    }

    // The base names of the enabled units, in position order.
    static QStringList enabledNames(const Measures &m)
    {
        QStringList out;
        for (int16_t i = 1; i <= m.count(); ++i)
            if (m.isenabled(i))
                out << m.BaseName(i);
        return out;
    }
    static QStringList baseNames(const Measures &m)
    {
        QStringList out;
        for (int16_t i = 1; i <= m.count(); ++i)
            out << m.BaseName(i);
        return out;
    }
    static QStringList shownNames(const Measures &m)
    {
        QStringList out;
        for (int16_t i = 1; i <= m.count(); ++i)
            out << m.name(i);
        return out;
    }
    // The base name of the unit a name finds; "-" when it finds none.
    static QString found(const Measures &m, const QString &name)
    {
        const int16_t at = m.Find(name);
        return at == -1 ? QStringLiteral("-") : m.BaseName(at);
    }
};

inline QStringList Names(std::initializer_list<const char *> names)
{
    QStringList out;
    for (const char *n : names)
        out << QString::fromUtf8(n);
    return out;
}

// The shipped units in their SeqNo order.
inline const QStringList kShipped = Names({"g", "kg", "ml", "l", "tsp", "tb", "tbsp", "cup"});

} // namespace MeasuresTest
