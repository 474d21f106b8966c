// An Access file that the reading library would read only in part is refused as
// damaged (3049, naming it), both as an import opens it and as a linked table:
// a table whose rows read short of the count its definition declares, a catalog
// that lists fewer objects than it declares, a library that says a page its
// map names is not the table's, or a definition covered by another file's page
// that names a field twice. The damage is made by code in copies of the
// real files, each aimed at a page by what it holds; the real files themselves
// still read whole.
#include "DatabaseFixtures.h"
#include "TestSupport.h"

#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyTableDef.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace access_read_in_part {

QString accessFixture(const char *file)
{
    return TestSupport::FixturesDir() + QStringLiteral("/access/") + QString::fromUtf8(file);
}

// The pages of an Access file, as far as the damage needs them.
class Pages {
public:
    explicit Pages(const char *file)
    {
        QFile f(accessFixture(file));
        if (f.open(QIODevice::ReadOnly))
            bytes = f.readAll();
        // The header's version byte: 0 for Access 97's pages of 2 KB.
        jet3_ = bytes.size() > 0x14 && bytes.at(0x14) == 0;
    }
    qsizetype Size() const { return jet3_ ? 2048 : 4096; }
    quint32 Word32(qsizetype at) const { return qFromLittleEndian<quint32>(bytes.constData() + at); }
    quint16 Word16(qsizetype at) const { return qFromLittleEndian<quint16>(bytes.constData() + at); }
    // The page holding these bytes; -1 when none does.
    qsizetype PageHolding(const QByteArray &text) const
    {
        const qsizetype at = bytes.indexOf(text);
        return at < 0 ? -1 : at / Size();
    }
    // A data page names the definition page of its table at its fifth byte.
    bool IsDataPageOf(qsizetype page, quint32 table) const
    {
        return (page + 1) * Size() <= bytes.size() && bytes.at(page * Size()) == 1 && Word32(page * Size() + 4) == table;
    }
    quint32 TableOf(qsizetype page) const { return Word32(page * Size() + 4); }
    // Where a data page keeps its row count, followed by the rows' offsets.
    qsizetype RowCountAt(qsizetype page) const { return page * Size() + (jet3_ ? 8 : 12); }
    // A table's map of its pages: the page and row its definition points to.
    std::pair<qsizetype, int> UsageMapOf(quint32 table) const
    {
        const quint32 at = Word32(qsizetype(table) * Size() + (jet3_ ? 0x23 : 0x37));
        return {qsizetype(at >> 8), int(at & 0xff)};
    }
    // The bytes of a row of a data page.
    std::pair<qsizetype, qsizetype> Row(qsizetype page, int row) const
    {
        const qsizetype offsets = RowCountAt(page) + 2;
        const qsizetype start = Word16(offsets + 2 * row) & 0x1fff;
        const qsizetype end = row == 0 ? Size() : Word16(offsets + 2 * (row - 1)) & 0x1fff;
        return {page * Size() + start, page * Size() + end};
    }
    void Zero(qsizetype page) { bytes.replace(page * Size(), Size(), QByteArray(Size(), '\0')); }
    void CopyOver(qsizetype from, qsizetype to) { bytes.replace(to * Size(), Size(), bytes.mid(from * Size(), Size())); }
    // A table's definition may run on over pages: each names the next at its fifth byte.
    bool IsDefinitionPage(qsizetype page) const
    {
        return (page + 1) * Size() <= bytes.size() && bytes.at(page * Size()) == 2 && bytes.at(page * Size() + 1) == 1;
    }
    quint32 NextDefinitionPage(qsizetype page) const { return Word32(page * Size() + 4); }

    QByteArray bytes;

private:
    bool jet3_ = false;
};

constexpr quint32 kCatalog = 2; // the definition page of the catalog's table

struct Damage {
    const char *name;
    const char *file;
    const char *table; // the table the damage is in, or whose listing it loses
    // Spoils the copy's pages; false when the page it aims at is not there.
    std::function<bool(Pages &)> spoil;
};

// Employees' one data page, the one holding Davolio's row.
qsizetype employeesPage(const Pages &p)
{
    const qsizetype page = p.PageHolding("Davolio");
    return page >= 0 && p.IsDataPageOf(page, p.TableOf(page)) ? page : -1;
}

// The catalog's page that lists the table Order Details.
qsizetype catalogPageOfOrderDetails(const Pages &p)
{
    for (qsizetype at = p.bytes.indexOf("Order Details"); at >= 0; at = p.bytes.indexOf("Order Details", at + 1))
        if (p.IsDataPageOf(at / p.Size(), kCatalog))
            return at / p.Size();
    return -1;
}

const Damage kDamages[] = {
    // The library says "page N from map doesn't match" and passes the page
    // over; here every row of the table is still read.
    {"Employees' page map names a page of Products", "nwind.mdb", "Employees",
     [](Pages &p) {
         const qsizetype employees = employeesPage(p);
         const qsizetype products = p.PageHolding("Chai");
         if (employees < 0 || products < 0 || p.TableOf(products) == p.TableOf(employees))
             return false;
         const auto [mapPage, mapRow] = p.UsageMapOf(p.TableOf(employees));
         const auto [start, end] = p.Row(mapPage, mapRow);
         // A map kept in its row: its kind (0), its first page, then a bit a page.
         const qsizetype first = p.Word32(start + 1);
         const qsizetype bit = products - first;
         if (p.bytes.at(start) != 0 || bit < 0 || start + 5 + bit / 8 >= end)
             return false;
         p.bytes[start + 5 + bit / 8] = char(p.bytes.at(start + 5 + bit / 8) | (1 << (bit % 8)));
         return true;
     }},
    // Without its map the library finds none of the table's rows, and says nothing.
    {"Employees' page map zeroed", "nwind.mdb", "Employees",
     [](Pages &p) {
         const qsizetype employees = employeesPage(p);
         if (employees < 0)
             return false;
         p.Zero(p.UsageMapOf(p.TableOf(employees)).first);
         return true;
     }},
    {"Employees' page of rows zeroed", "nwind.mdb", "Employees",
     [](Pages &p) {
         const qsizetype employees = employeesPage(p);
         if (employees < 0)
             return false;
         p.Zero(employees);
         return true;
     }},
    {"the catalog's page listing Order Details written with the page before it", "nwind.mdb", "Orders",
     [](Pages &p) {
         const qsizetype page = catalogPageOfOrderDetails(p);
         if (page < 1)
             return false;
         p.CopyOver(page - 1, page);
         return true;
     }},
    // The catalog then reads short of its rows, and the file lists fewer tables.
    {"the catalog's page listing Order Details holding one row", "nwind.mdb", "Customers",
     [](Pages &p) {
         const qsizetype page = catalogPageOfOrderDetails(p);
         if (page < 0 || p.Word16(p.RowCountAt(page)) < 2)
             return false;
         qToLittleEndian<quint16>(1, p.bytes.data() + p.RowCountAt(page));
         return true;
     }},
    // The library reads the definition as the pages give it: its second
    // page, another file's, names fields the first one named already.
    {"MSP_PROJECTS' second page of definition covered by ASampleDatabase.accdb's page there", "test2V2000.mdb",
     "MSP_PROJECTS",
     [](Pages &p) {
         // A field's name as the definition keeps it: UTF-16.
         const QString name = QStringLiteral("PROJ_NAME");
         const QByteArray utf16(reinterpret_cast<const char *>(name.utf16()), name.size() * 2);
         for (qsizetype at = p.bytes.indexOf(utf16); at >= 0; at = p.bytes.indexOf(utf16, at + 1)) {
             const qsizetype first = at / p.Size();
             const qsizetype second = p.IsDefinitionPage(first) ? p.NextDefinitionPage(first) : 0;
             if (second <= first || !p.IsDefinitionPage(second))
                 continue;
             const Pages other("ASampleDatabase.accdb");
             if (other.Size() != p.Size() || (second + 1) * p.Size() > other.bytes.size())
                 return false;
             p.bytes.replace(second * p.Size(), p.Size(), other.bytes.mid(second * p.Size(), p.Size()));
             return true;
         }
         return false;
     }},
    {"Asset Items' first page of rows zeroed", "ASampleDatabase.accdb", "Asset Items",
     [](Pages &p) {
         const qsizetype page = p.PageHolding("GEO Rocket");
         if (page < 0 || !p.IsDataPageOf(page, p.TableOf(page)))
             return false;
         p.Zero(page);
         return true;
     }},
};

// The two ways a user reaches an Access file: an import opens it read-only;
// a link to one of its tables opens it for the linking database.
const struct {
    const char *name;
    std::function<void(const QString &path, const QString &table, const QTemporaryDir &dir)> open;
} kWays[] = {
    {"opened for an import",
     [](const QString &path, const QString &table, const QTemporaryDir &) {
         auto db = DAODBEngine::OpenDatabase(path, false, true);
         db->LookupValue(QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(table), {});
         db->CloseDB();
     }},
    {"linked",
     [](const QString &path, const QString &table, const QTemporaryDir &dir) {
         auto db = Fixtures::NewDatabaseFile(dir.filePath(QStringLiteral("local.CXB")));
         try {
             auto link = db->CreateTableDef(QStringLiteral("Linked"));
             link->setConnect(QStringLiteral(";DATABASE=") + path);
             link->setSourceTableName(table);
             db->TableDefs()->Append(link);
             db->LookupValue(QStringLiteral("SELECT COUNT(*) FROM Linked"), {});
         } catch (...) {
             db->CloseDB();
             throw;
         }
         db->CloseDB();
     }},
};

TEST(AnAccessFileReadInPart, IsRefusedAsDamagedNamingIt)
{
    for (const Damage &d : kDamages) {
        for (const auto &way : kWays) {
            SCOPED_TRACE(std::string(d.name) + ", " + way.name);
            Pages pages(d.file);
            ASSERT_FALSE(pages.bytes.isEmpty());
            ASSERT_TRUE(d.spoil(pages)) << "the page the damage aims at is not where it was looked for";
            QTemporaryDir dir;
            const QString path = dir.filePath(QString::fromUtf8(d.file));
            QFile copy(path);
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly) && copy.write(pages.bytes) == pages.bytes.size());
            copy.close();
            try {
                way.open(path, QString::fromUtf8(d.table), dir);
                ADD_FAILURE() << "opened";
            } catch (const CxError &e) {
                EXPECT_EQ(e.Number(), DaoErr::Corrupt) << e.Description().toStdString();
                EXPECT_TRUE(e.Description().contains(path)) << e.Description().toStdString();
            }
        }
    }
}

// Every table of the real files reads the rows its definition declares.
TEST(AnAccessFileReadInPart, TheRealFilesStillReadWhole)
{
    const struct {
        const char *file;
        const char *table;
        int rows;
    } tables[] = {
        {"nwind.mdb", "Order Details", 2155}, {"nwind.mdb", "Orders", 830},     {"nwind.mdb", "Products", 77},
        {"nwind.mdb", "Shippers", 3},         {"nwind.mdb", "Categories", 8},   {"nwind.mdb", "Customers", 91},
        {"nwind.mdb", "Employees", 9},        {"nwind.mdb", "Suppliers", 29},   {"test2V2000.mdb", "MSP_PROJECTS", 1},
        {"ASampleDatabase.accdb", "Asset Items", 65},
    };
    for (const char *file : {"nwind.mdb", "test2V2000.mdb", "ASampleDatabase.accdb"}) {
        SCOPED_TRACE(file);
        auto db = DAODBEngine::OpenDatabase(accessFixture(file), false, true);
        for (const auto &t : tables) {
            if (qstrcmp(t.file, file) != 0)
                continue;
            EXPECT_EQ(db->LookupValue(QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(QLatin1String(t.table)), {})
                          .ToDouble(),
                      t.rows)
                << t.table;
        }
        db->CloseDB();
    }
}

} // namespace access_read_in_part
