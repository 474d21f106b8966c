// What the tests of the food-name list, food keys and placeholder documents
// share: data sources made in memory (names, hidden foods, abbreviations), a
// database with the four kinds of folder and templates of each kind, many
// documents written at once through a second, raw connection, and that raw
// connection's writes of the settings record.
#pragma once

#include "SessionTestSupport.h"

#include "common/ControlLookups.h"
#include "session/DataSources.h"
#include "session/ProgramSchema.h"

#include <QHash>
#include <QUuid>
#include <sqlite3.h>

namespace FoodNamesTest {

// A hidden food is left out of the name lists but can still be looked up by its id.
struct Food {
    int32_t id;
    QString name;
    bool hidden = false;
};

// One data source whose foods are held in name order.
class FakeSource {
public:
    FakeSource(int32_t id, QString name, QString abbreviation, std::vector<Food> foods)
        : id_(id), name_(std::move(name)), abbreviation_(std::move(abbreviation)), foods_(std::move(foods))
    {
        // A stable sort without regard to case: "apple" and "Apple" count as equal and stay in the
        // order the test gave them.
        std::stable_sort(foods_.begin(), foods_.end(), [](const Food &a, const Food &b) {
            return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
        });
    }
    // n foods "<prefix> 00001" ... with ids from 1.
    static std::vector<Food> Numbered(const QString &prefix, int n)
    {
        std::vector<Food> foods;
        foods.reserve(static_cast<size_t>(n));
        // Padding to five digits makes name order equal number order, so "Item 00002" sorts before
        // "Item 00010". This holds up to 99999.
        for (int i = 1; i <= n; ++i)
            foods.push_back({i, prefix + QStringLiteral(" %1").arg(i, 5, 10, QLatin1Char('0'))});
        return foods;
    }

    int32_t id() const { return id_; }
    QString name() const { return name_; }
    // Appends to the three lists without clearing them, one element to each per visible food, so
    // they stay in step if they were so before. Food 42 of source 7 gets the key "7:42".
    void GetNames(QStringList &names, QStringList &keys, QStringList &folderNames)
    {
        // Lets a test see whether the names were fetched again or came from a list already built.
        ++getNamesCalls;
        const QString head = QString::number(id_) + QLatin1Char(':');
        for (const Food &f : foods_) {
            if (f.hidden)
                continue;
            names.append(f.name);
            keys.append(head + QString::number(f.id));
            folderNames.append(QString());
        }
    }
    QString abbreviation() const { return abbreviation_; }
    // Finds hidden foods too and gives null for an unknown id. The pointer leads into this
    // source's own list, which does not change after construction, so it is good as long as the
    // source lives.
    const Food *find(int32_t foodId) const
    {
        for (const Food &f : foods_)
            if (f.id == foodId)
                return &f;
        return nullptr;
    }

    int getNamesCalls = 0;

private:
    int32_t id_;
    QString name_;
    QString abbreviation_;
    std::vector<Food> foods_;
};

class FakeServer : public DataSourceServer {
public:
    std::vector<std::shared_ptr<FakeSource>> sources;
    int refreshes = 0;
    int refresh2s = 0;
    bool changedOnDisk = false;

    // The returned pointer stays owned by the list. It remains valid when more sources are added,
    // since growing the vector moves the shared pointers and not the sources. Ids should be
    // distinct, because byId stops at the first match.
    FakeSource *Add(int32_t id, const QString &name, const QString &abbreviation, std::vector<Food> foods)
    {
        sources.push_back(std::make_shared<FakeSource>(id, name, abbreviation, std::move(foods)));
        return sources.back().get();
    }
    FakeSource *byId(int32_t id) const
    {
        for (const auto &s : sources)
            if (s->id() == id)
                return s.get();
        return nullptr;
    }

    void RefreshDataSources(const QString &) override {}
    QString dsname(int32_t id) override { return byId(id) ? byId(id)->name() : QString(); }
    int32_t DSRevision(int32_t id) override { return byId(id) ? 1 : 0; }
    QString FindFoodID(const QString &, const QVector<int32_t> &) override { return {}; }
    void Refresh() override { ++refreshes; }
    void Refresh2(bool &IsChanged) override
    {
        ++refresh2s;
        // The flag is not reset here, so each call reports the change again until the test clears
        // it.
        IsChanged = changedOnDisk;
    }
    // The listed sources' visible foods, in name order, without a limit.
    void GetFoodNames(Publics::FoodNameArrays &arrays, const QVector<int32_t> &dataSourceIds) override
    {
        // The base class's version runs first, and the foods are appended behind whatever it
        // leaves in the arrays.
        DataSourceServer::GetFoodNames(arrays, dataSourceIds);
        for (const auto &s : sources) {
            // The first element of the id list is a slot that is not read: from {0, 7, 9} sources
            // 7 and 9 are taken. They follow each other in the order they were added, with names
            // sorted only within each source.
            if (!dataSourceIds.mid(1).contains(s->id()))
                continue;
            s->GetNames(arrays.names, arrays.keys, arrays.folders);
            // GetNames does not fill this array, so it is brought up to the length of the names,
            // and exactly the entries just added get this source's name.
            while (arrays.dataSources.size() < arrays.names.size())
                arrays.dataSources.append(s->name());
            // resize gives the value only to new elements, so the status and icons of earlier
            // entries stay as they are.
            arrays.status.resize(static_cast<size_t>(arrays.names.size()), 0xD01);
            arrays.icons.resize(static_cast<size_t>(arrays.names.size()), 4);
        }
    }
    int32_t dsid(const QString &name) override
    {
        for (const auto &s : sources)
            if (s->name().compare(name, Qt::CaseInsensitive) == 0)
                return s->id();
        // Names are compared without regard to case, and -1 stands for a name that no source has.
        return -1;
    }
    QString FoodName(int32_t dataSourceId, int32_t foodId) override
    {
        // Two kinds of missing are kept apart: an unknown source gives the MissingFoodName text, a
        // known source without the food an empty string.
        FakeSource *s = byId(dataSourceId);
        if (!s)
            return MissingFoodName(dataSourceId, foodId);
        const Food *f = s->find(foodId);
        return f ? f->name : QString();
    }
    // Uncut, so that the session's own cut shows.
    QString DSAbbreviation(int32_t id) override { return byId(id) ? byId(id)->abbreviation() : QString(); }
    bool FoodExists(const QString &key) override
    {
        ++foodExistsCalls;
        // A key is the source id, a colon and the food id: "7:42" asks source 7 for food 42.
        const qsizetype colon = key.indexOf(QLatin1Char(':'));
        FakeSource *s = byId(key.left(colon).toInt());
        // toInt gives 0 for text that is no number, so the flag is needed to tell that from a food
        // whose id is 0.
        bool numeric = false;
        const int32_t food = key.mid(colon + 1).toInt(&numeric);
        return s && numeric && s->find(food);
    }
    int foodExistsCalls = 0;
};

// The server is shared, so a test can set it up and read its counters through InstalledServer
// while the session uses the same object.
class WithServer : public DataSourceAccess {
public:
    std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>();
    DataSourceServer *Server() override { return server.get(); }
};

// The data sources installed for one test, and the least default again after it.
class InstalledServer {
public:
    // One access object is both installed and kept here, so changes made through the operators
    // below show at once to whoever asks for the server.
    InstalledServer() : sources_(std::make_shared<WithServer>()) { SetDataSources(sources_); }
    ~InstalledServer() { SetDataSources(nullptr); }
    FakeServer &operator*() const { return *sources_->server; }
    FakeServer *operator->() const { return sources_->server.get(); }

private:
    std::shared_ptr<WithServer> sources_;
};

// Template ids of the database made by MakeFoodsDatabase.
constexpr int32_t kFoodTemplate = 101;
constexpr int32_t kIngredientTemplate = 102;
constexpr int32_t kRecipeTemplate = 103;
constexpr int32_t kBakedGoodTemplate = 104; // another template of type 1
constexpr int32_t kDietRecordTemplate = 105; // a template of type 2
constexpr int32_t kHiddenTemplate = 106;     // "_Hidden", type 1
// Folders besides the templates and deleted-items folders.
constexpr int32_t kKitchenFolder = 10;
constexpr int32_t kOldFolder = 11; // "_Old"

inline void Execute(MyDatabase &db, const QString &sql, const QVector<Variant> &values = {})
{
    // The values fill the question marks of the statement in order.
    db.Execute(sql, Variant(int32_t(128)), values);
}

inline void AddDocument(MyDatabase &db, int32_t id, int32_t folder, int32_t basedOn, const QString &name,
                        int16_t docType = 1, const Variant &sourceId = Variant::Null(), int32_t icon = 0,
                        const Variant &ranking = Variant::Null())
{
    // Column names, question marks and values have to agree in number and order; a new column
    // needs a change in all three.
    Execute(db,
            QStringLiteral("INSERT INTO Documents (ID, FolderId, BasedOnTemplateID, Name, DocType, SourceID, Icon, "
                           "TemplateRanking) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {Variant(id), Variant(folder), Variant(basedOn), Variant(name), Variant(docType), sourceId, Variant(icon),
             ranking});
}

// A current database with the folders "Kitchen" and "_Old" and the templates
// Food, Ingredient, Recipe, "Baked Good" (type 1, icons 11 to 14), "Diet
// Record" (type 2) and "_Hidden" (type 1), and no documents besides them.
inline void MakeFoodsDatabase(const QString &path)
{
    ProgramDatabase::SampleContent none;
    // Without sample folders and documents, the rows added below are the ones a test has to reckon
    // with.
    none.folders = 0;
    none.documents = 0;
    SessionTest::MakeDatabase(path, ProgramSchema::CurrentVersion, none);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    Execute(*db, QStringLiteral("INSERT INTO Folders (ID, Name, FolderType, IsPublished) VALUES (?, ?, 0, False)"),
            {Variant(kKitchenFolder), Variant(QStringLiteral("Kitchen"))});
    Execute(*db, QStringLiteral("INSERT INTO Folders (ID, Name, FolderType, IsPublished) VALUES (?, ?, 0, False)"),
            {Variant(kOldFolder), Variant(QStringLiteral("_Old"))});
    const int32_t templates = ProgramDatabase::TemplatesFolderId;
    // Templates are themselves rows of Documents, told apart by their folder and based on 0. Among
    // those of type 1, Recipe ranks 1, Food and Baked Good share 2, and Ingredient has 3, so
    // ranking alone does not settle the order of the middle two.
    AddDocument(*db, kFoodTemplate, templates, 0, QStringLiteral("Food"), 1, Variant::Null(), 11, Variant(int16_t(2)));
    AddDocument(*db, kIngredientTemplate, templates, 0, QStringLiteral("Ingredient"), 1, Variant::Null(), 12,
                Variant(int16_t(3)));
    AddDocument(*db, kRecipeTemplate, templates, 0, QStringLiteral("Recipe"), 1, Variant::Null(), 13,
                Variant(int16_t(1)));
    AddDocument(*db, kBakedGoodTemplate, templates, 0, QStringLiteral("Baked Good"), 1, Variant::Null(), 14,
                Variant(int16_t(2)));
    AddDocument(*db, kDietRecordTemplate, templates, 0, QStringLiteral("Diet Record"), 2, Variant::Null(), 15,
                Variant(int16_t(0)));
    // Has the same ranking 0 as Diet Record, but is of type 1 like the food templates, so only its
    // name sets it apart from them.
    AddDocument(*db, kHiddenTemplate, templates, 0, QStringLiteral("_Hidden"), 1, Variant::Null(), 16,
                Variant(int16_t(0)));
    db->CloseDB();
}

inline void ExecuteOn(const QString &path, const QString &sql, const QVector<Variant> &values = {})
{
    // Opens and closes a connection for each statement, so it suits single changes; AddDocuments
    // of RawConnection writes many rows in one go.
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    Execute(*db, sql, values);
    db->CloseDB();
}

// A second connection straight to the file, as another running copy has.
class RawConnection {
public:
    explicit RawConnection(const QString &path)
    {
        // Opened without the create flag, so a wrong path does not leave a new, empty database
        // behind.
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        // SQLite stores only a collation's name in the file, so each connection has to register
        // the comparison itself. Without it, a statement that needs CXNOCASE fails.
        sqlite3_create_collation(db_, "CXNOCASE", SQLITE_UTF8, nullptr,
                                 [](void *, int la, const void *a, int lb, const void *b) {
                                     // SQLite passes the texts with their lengths in bytes and
                                     // does not promise a closing zero, so the lengths have to be
                                     // used.
                                     const QString x = QString::fromUtf8(static_cast<const char *>(a), la);
                                     const QString y = QString::fromUtf8(static_cast<const char *>(b), lb);
                                     return x.compare(y, Qt::CaseInsensitive);
                                 });
        // The default of Documents.VersionGUID.
        sqlite3_create_function(db_, "cx_genguid", 0, SQLITE_UTF8, nullptr,
                                [](sqlite3_context *context, int, sqlite3_value **) {
                                    const QByteArray guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper().toUtf8();
                                    // SQLITE_TRANSIENT has SQLite take its own copy, which is
                                    // needed because guid is gone when the function returns.
                                    sqlite3_result_text(context, guid.constData(), static_cast<int>(guid.size()),
                                                        SQLITE_TRANSIENT);
                                },
                                nullptr, nullptr);
    }
    ~RawConnection() { sqlite3_close(db_); }
    // A copy would close the same handle a second time.
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    // Empty when the statement ran, else the engine's message.
    QString Run(const QString &sql)
    {
        char *error = nullptr;
        const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error);
        // The message can be null even when the statement failed; the fixed word keeps such a
        // failure from looking like success.
        const QString message = rc == SQLITE_OK ? QString() : QString::fromUtf8(error ? error : "error");
        // The text has been copied into message by now, and sqlite3_free accepts null, so no check
        // is needed.
        sqlite3_free(error);
        return message;
    }
    // n documents "<prefix> 00001" ... with ids from firstId, in the folder and of the template.
    QString AddDocuments(int n, int32_t firstId, int32_t folder, int32_t basedOn, const QString &prefix)
    {
        // One statement, so either all rows are written or none. With n 3 and firstId 1000 the ids
        // are 1000 to 1002; for i 42 the last five characters of "000042" give "00042", which is
        // right up to 99999. n must be at least 1, because the first row is there before the limit
        // is tested. The prefix stands inside SQL quotes and so must not contain an apostrophe.
        return Run(QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i<%1) "
                                  "INSERT INTO Documents (ID, FolderId, BasedOnTemplateID, Name, DocType) "
                                  "SELECT %2+i-1, %3, %4, '%5 ' || substr('0000' || i, -5, 5), 1 FROM k;")
                       .arg(n)
                       .arg(firstId)
                       .arg(folder)
                       .arg(basedOn)
                       .arg(prefix));
    }
    // The connection stays owned by this object, so callers must not close the handle or use it
    // afterwards.
    sqlite3 *handle() const { return db_; }

private:
    sqlite3 *db_ = nullptr;
};

// The entries 1..n of the shared food-name list, one text per entry.
inline QStringList Entries(const Publics::FoodNameArrays &a)
{
    QStringList out;
    // Slot 0 is no entry and is skipped. The other arrays are read at the same index, so they must
    // be as long as the names. The status is written in hexadecimal: food 42 of a source "Foods"
    // reads "Bread|7:42||Foods|d01|4", with an empty folder.
    for (qsizetype i = 1; i < a.names.size(); ++i)
        out << QStringLiteral("%1|%2|%3|%4|%5|%6")
                   .arg(a.names.at(i), a.keys.at(i), a.folders.at(i), a.dataSources.at(i))
                   .arg(a.status.at(static_cast<size_t>(i)), 0, 16)
                   .arg(a.icons.at(static_cast<size_t>(i)));
    return out;
}

} // namespace FoodNamesTest
