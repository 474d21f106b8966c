// Reading a reference-values file's tables into memory, and the index that lets
// a reference-value lookup start at its nutrient's first entry.
#include "analysis/reference/ReferenceFile.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/TableSchema.h"

#include <algorithm>
#include <chrono>

namespace {

// Loads the tables of a reference-values database into a ReferenceTables and indexes them for
// lookup. OpenForLoad opens the file, waiting a limited time while it cannot be opened; ReadTables
// then fills the lists through one TableReader per table; BuildIndex last derives the nutrient
// positions, category keys and lists per kind from the rows read. The index holds positions in
// NRVs, so it must be rebuilt after each read, and it relies on the row order that the query asks
// for. Errors leave as CxError, and only a missing daily intakes table is reported and passed
// over.
const QString kNoDailyIntakes = QStringLiteral(
    "Uable to open dietary intakes table: the Reference sources file appears incompatible with this version of "
    "Cibolux.");

// One table being read: its columns are found once by name (any letter case),
// and each value says which table and column it came from when it is refused.
class TableReader {
public:
    // Opens a snapshot and counts its rows before any is read, so a table with too many rows is
    // refused before memory is reserved for it.
    TableReader(MyDatabase &database, const QString &table, const QString &source)
        : table_(table), rs_(database.OpenRecordset(source, RecordsetType::Snapshot))
    {
        const int32_t rows = GlobalDBFunctions::FullRecordCount(*rs_);
        if (rows > ReferenceFile::MaxRows)
            throw CxError(CxErr::Overflow);
        rows_ = rows;
    }
    ~TableReader()
    {
        // An exception leaving a destructor would end the program, above all while another error
        // is already unwinding the stack.
        try {
            rs_->CloseRS();
        } catch (const CxError &) {
            // Closing a snapshot read whole cannot lose anything.
        }
    }
    // A copy would share the recordset, and whichever reader was destroyed first would close it
    // for the other.
    TableReader(const TableReader &) = delete;
    TableReader &operator=(const TableReader &) = delete;

    int32_t Rows() const { return rows_; }
    bool AtEnd() { return rs_->EOF_(); }
    void Next() { rs_->MoveNext(); }
    // The field handle is fetched once and reads the current row, so after Next() the same handle
    // gives the new row's value.
    std::shared_ptr<MyField> Column(const QString &name) { return rs_->Fields()->Item(Variant(name)); }

    Variant Required(MyField &field)
    {
        Variant v = field.value();
        // An empty cell in a required column stops the load, and the message ends with its place,
        // such as "(DIValues.value)".
        if (v.IsNull())
            throw CxError(CxErr::InvalidUseOfNull, describe(CxErr::InvalidUseOfNull, field));
        return v;
    }
    QString Text(MyField &field) { return Required(field).ToString(); }
    float Single(MyField &field) { return convert(field, [](const Variant &v) { return v.ToSingle(); }); }
    int32_t Long(MyField &field) { return convert(field, [](const Variant &v) { return v.ToInt32(); }); }
    bool YesNo(MyField &field) { return convert(field, [](const Variant &v) { return v.ToBool(); }); }
    // An optional float: a Single or Double column, -32 when empty.
    float OptionalFloat(MyField &field)
    {
        const int32_t type = field.FType();
        // The column's type is checked before its value, so a column of another type is refused
        // even where the cell is empty.
        if (type != DaoType::Single && type != DaoType::Double)
            throw CxError(CxErr::TypeMismatch, describe(CxErr::TypeMismatch, field));
        return GlobalDBFunctions::FieldNutValue(field);
    }

private:
    template <class Convert>
    auto convert(MyField &field, Convert how) -> decltype(how(Variant()))
    {
        // Required stays outside the try block because its error already names the column; inside,
        // the place would be worked out a second time.
        const Variant v = Required(field);
        try {
            return how(v);
        } catch (const CxError &e) {
            // Keeps the original error number, so callers can still test it, and adds the table
            // and column to the text.
            throw CxError(e.Number(), describe(e.Number(), field));
        }
    }
    QString describe(int32_t number, MyField &field)
    {
        return CxError::StandardDescription(number) + QStringLiteral(" (") + table_ + QLatin1Char('.') +
               field.name() + QLatin1Char(')');
    }

    QString table_;
    std::shared_ptr<MyRecordset> rs_;
    int32_t rows_ = 0;
};

void readFactors(MyDatabase &database, ReferenceTables &tables)
{
    TableReader t(database, QStringLiteral("PhysicalActivityFactors"),
                  QStringLiteral("SELECT * FROM PhysicalActivityFactors ORDER BY Id"));
    auto name = t.Column(QStringLiteral("Name"));
    auto male = t.Column(QStringLiteral("MaleFactor"));
    auto female = t.Column(QStringLiteral("FemaleFactor"));
    tables.Factors.reserve(t.Rows());
    // Braced values are evaluated from left to right, so with several bad cells in a row the error
    // names the leftmost of these three.
    for (; !t.AtEnd(); t.Next())
        tables.Factors.push_back({t.Text(*name), t.Single(*male), t.Single(*female)});
}

void readEquations(MyDatabase &database, ReferenceTables &tables)
{
    TableReader t(database, QStringLiteral("EnergyRequirements"),
                  QStringLiteral("SELECT * FROM EnergyRequirements ORDER BY FromAge"));
    auto gender = t.Column(QStringLiteral("Gender"));
    auto from = t.Column(QStringLiteral("FromAge"));
    auto to = t.Column(QStringLiteral("ToAge"));
    auto a = t.Column(QStringLiteral("A"));
    auto b = t.Column(QStringLiteral("B"));
    auto c = t.Column(QStringLiteral("C"));
    auto isBMR = t.Column(QStringLiteral("IsBMR"));
    tables.Equations.reserve(t.Rows());
    for (; !t.AtEnd(); t.Next()) {
        EnergyEquation e;
        e.Gender = t.Text(*gender);
        e.FromAge = t.Single(*from);
        e.ToAge = t.Single(*to);
        // The coefficients may be empty and then become -32, unlike the ages, gender and IsBMR,
        // where an empty cell is an error. Code using them must test for unknown first.
        e.A = t.OptionalFloat(*a);
        e.B = t.OptionalFloat(*b);
        e.C = t.OptionalFloat(*c);
        e.IsBMR = t.YesNo(*isBMR);
        tables.Equations.push_back(e);
    }
}

void readAdditions(MyDatabase &database, ReferenceTables &tables)
{
    TableReader t(database, QStringLiteral("EnergyAdditions"), QStringLiteral("EnergyAdditions"));
    // All four are set to unknown first, so an empty table leaves no additions from a previously
    // loaded file.
    tables.Trimester1 = tables.Trimester2 = tables.Trimester3 = tables.Lactating = -32.0f;
    if (t.AtEnd())
        return;
    // Only the first row is read; further rows are ignored.
    tables.Lactating = t.OptionalFloat(*t.Column(QStringLiteral("Lactating")));
    tables.Trimester1 = t.OptionalFloat(*t.Column(QStringLiteral("Trimester1")));
    tables.Trimester2 = t.OptionalFloat(*t.Column(QStringLiteral("Trimester2")));
    tables.Trimester3 = t.OptionalFloat(*t.Column(QStringLiteral("Trimester3")));
}

void readReferenceValues(MyDatabase &database, ReferenceTables &tables)
{
    // Ordering by Nutrient first is a requirement, not a nicety: BuildIndex records where each run
    // of one nutrient starts, and a lookup begins there.
    TableReader t(database, QStringLiteral("NutrientReferenceValues"),
                  QStringLiteral("SELECT * FROM NutrientReferenceValues ORDER BY Nutrient, Category, FromAge"));
    auto kind = t.Column(QStringLiteral("NRVType"));
    auto nutrient = t.Column(QStringLiteral("Nutrient"));
    auto category = t.Column(QStringLiteral("Category"));
    auto from = t.Column(QStringLiteral("FromAge"));
    auto to = t.Column(QStringLiteral("ToAge"));
    auto a = t.Column(QStringLiteral("a"));
    auto b = t.Column(QStringLiteral("b"));
    auto c = t.Column(QStringLiteral("c"));
    tables.NRVs.reserve(t.Rows());
    for (; !t.AtEnd(); t.Next()) {
        NRVEntry e;
        e.Kind = t.Long(*kind);
        e.Nutrient = t.Long(*nutrient);
        e.Category = t.Text(*category);
        e.FromAge = t.Single(*from);
        e.ToAge = t.Single(*to);
        e.a = t.OptionalFloat(*a);
        e.b = t.OptionalFloat(*b);
        e.c = t.OptionalFloat(*c);
        tables.NRVs.push_back(e);
    }
}

void readDailyIntakes(MyDatabase &database, ReferenceTables &tables)
{
    // Held by pointer so that the reader can be created inside the try block and still be used
    // after it.
    std::unique_ptr<TableReader> t;
    try {
        t = std::make_unique<TableReader>(database, QStringLiteral("DIValues"), QStringLiteral("SELECT * FROM DIValues"));
    } catch (const CxError &e) {
        // Only a missing table is tolerated: the user is told, DIs stays empty and the load goes
        // on. The try block covers just the opening, so a bad cell further down still fails the
        // load.
        if (e.Number() != DaoErr::TableNotFound)
            throw;
        GlobalX::ErrorBox(kNoDailyIntakes, QString(), QString());
        return;
    }
    auto nutrient = t->Column(QStringLiteral("Nutrient"));
    auto value = t->Column(QStringLiteral("value"));
    tables.DIs.reserve(t->Rows());
    for (; !t->AtEnd(); t->Next())
        tables.DIs.push_back({t->Long(*nutrient), t->Single(*value)});
}

} // namespace

int32_t ReferenceTables::FirstEntryOf(int32_t nutrient) const
{
    // -1 marks a nutrient without entries; it must be tested before it is used as a position in
    // NRVs.
    return FirstEntries.value(nutrient, -1);
}

int32_t ReferenceTables::CategoryKeyOf(const QString &category) const
{
    // Lower-cases the name exactly as BuildIndex does for its keys, so "Male" and "MALE" find the
    // same key; an unknown category gives -1.
    return CategoryKeys.value(category.toLower(), -1);
}

ReferenceFileAccess ReferenceFileAccess::Default()
{
    ReferenceFileAccess access;
    access.Open = [](const QString &path) { return DAODBEngine::OpenDatabase(path, true, true, false); };
    // A steady clock is unaffected by changes to the system time, so the waiting time measured
    // from it cannot jump. Its start point is arbitrary, and only differences between two readings
    // mean anything.
    access.Seconds = [] {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    };
    return access;
}

namespace ReferenceFile {

// Both the opening and the clock come from access, so a caller can replace either without changing
// this loop.
std::shared_ptr<MyDatabase> OpenForLoad(const QString &path, const ReferenceFileAccess &access)
{
    const double start = access.Seconds();
    for (;;) {
        try {
            return access.Open(path);
        } catch (const CxError &e) {
            // The time is checked only after a failure, so the file is tried at least once even
            // with no time left. Any error other than CannotOpenFile is passed on at once, since
            // waiting is meant for that one alone.
            if (e.Number() != DaoErr::CannotOpenFile || access.Seconds() - start >= LockWaitSeconds)
                throw;
        }
    }
}

void ReadTables(MyDatabase &database, ReferenceTables &tables)
{
    // The readers append, so without clearing, a second load would add its rows to those of the
    // first. An error in one reader leaves the lists of the later ones empty.
    tables.Factors.clear();
    tables.Equations.clear();
    tables.NRVs.clear();
    tables.DIs.clear();
    readFactors(database, tables);
    readEquations(database, tables);
    readAdditions(database, tables);
    readReferenceValues(database, tables);
    readDailyIntakes(database, tables);
}

// Needs NRVs as ReadTables leaves it, and writes to it as well: each entry receives its category's
// key.
void BuildIndex(ReferenceTables &tables)
{
    tables.NutrientIndex.clear();
    tables.FirstEntries.clear();
    tables.CategoryKeys.clear();
    for (auto &list : tables.KindNutrients)
        list.clear();
    // A starting value meant to differ from the first row's nutrient, so that row opens a run.
    int32_t previous = -99;
    for (int32_t i = 0; i < tables.NRVs.size(); ++i) {
        NRVEntry &e = tables.NRVs[i];
        // Rows for nutrients 5, 5, 9 record position 0 for 5 and position 2 for 9. Were the rows
        // unsorted, a nutrient's later run would replace its first position.
        if (e.Nutrient != previous) {
            // The same position is stored under a text key such as "N187" and, on the next line,
            // under the number itself.
            tables.NutrientIndex.insert(QStringLiteral("N") + QString::number(e.Nutrient), i);
            tables.FirstEntries.insert(e.Nutrient, i);
            previous = e.Nutrient;
        }
        const QString folded = e.Category.toLower();
        auto key = tables.CategoryKeys.constFind(folded);
        // Keys are handed out in order of first appearance, as the size is taken before the
        // insertion: "Male", "male", "Female" get 0, 0 and 1. They depend on the loaded rows, so
        // they must not be kept across loads.
        if (key == tables.CategoryKeys.constEnd())
            key = tables.CategoryKeys.insert(folded, int32_t(tables.CategoryKeys.size()));
        e.CategoryKey = key.value();
        // Kind comes straight from the file and is used as an index below, so a value outside 1 to
        // KindCount must not get through. Such a row stays in NRVs but joins no list.
        if (e.Kind >= 1 && e.Kind <= ReferenceTables::KindCount) {
            std::vector<int32_t> &list = tables.KindNutrients[e.Kind];
            // Checking the last item settles the usual case cheaply, since a nutrient's rows stand
            // together; the full search keeps the list free of duplicates in any order. Kind 1
            // rows for 5, 5, 9 give the list 5, 9.
            if ((list.empty() || list.back() != e.Nutrient) &&
                std::find(list.begin(), list.end(), e.Nutrient) == list.end())
                list.push_back(e.Nutrient);
        }
    }
}

} // namespace ReferenceFile
