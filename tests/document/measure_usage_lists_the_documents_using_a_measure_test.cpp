// Which documents use this one as an ingredient with a given measure, on both
// engines: once per document, in name order, only where the quantity's measure
// is the whole measure asked for. Measures holding the pattern characters "#"
// and "[" are found as written; choosing an approval status re-saves the row
// unchanged and announces the document.
#include "DocumentDatabase.h"

#include "common/diagnostics/AppEvents.h"
#include "session/DatabaseControls.h"

#include <QObject>

using namespace DocumentTest;

namespace {

// A database control as the document sees one: the session it holds.
class Control : public DatabaseControl {
public:
    // The control shares ownership of the session, so the plain pointer it hands out stays valid
    // as long as the control lives. The leading :: is needed because the member function DBClass()
    // hides the type of that name inside this class.
    explicit Control(std::shared_ptr<::DBClass> session) : session_(std::move(session)) {}
    QString DatabasePath() const override { return session_->DatabasePath(); }
    ::DBClass *DBClass() const override { return session_.get(); }
    std::shared_ptr<::DBClass> SharedSession() const override { return session_; }
    QObject *ControlObject() override { return &object_; }

private:
    std::shared_ptr<::DBClass> session_;
    QObject object_;
};

constexpr int32_t kUsed = 100;

class MeasureUsageTest : public OnBothEngines {
protected:
    void SetUp() override
    {
        OnBothEngines::SetUp();
        // A skip in the base set-up returns from that function alone. Without this check the
        // inserts below would still run, on a database that may not be there.
        if (IsSkipped())
            return;
        const int32_t mine = ProgramDatabase::MyDocumentsFolderId;
        const int32_t templates = ProgramDatabase::TemplatesFolderId;
        const struct {
            int32_t id;
            const char *name;
            int32_t folder;
        } documents[] = {
            {kUsed, "Stock", mine},         {201, "Apple pie", mine}, {202, "Banana bread", mine},
            {203, "Cake base", templates}, {204, "Dumplings", mine},  {205, "Eclairs", mine},
        };
        // Documents in the templates folder get no template of their own; the others are based on
        // 203.
        for (const auto &d : documents)
            database.Execute(
                QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID) VALUES (?, ?, ?, ?)"),
                {d.id, QString::fromLatin1(d.name), d.folder, d.folder == templates ? Variant::Null() : Variant(203)});
        // (document, position, food, data source, quantity)
        const struct {
            int32_t doc;
            int16_t seq;
            int32_t food;
            Variant dataSource;
            const char *qty;
        } rows[] = {
            {201, 2, kUsed, Variant::Null(), "1 cup"},
            {201, 1, kUsed, Variant::Null(), "2 cup"},
            {201, 3, kUsed, Variant::Null(), "3 #10 can"},
            {202, 1, kUsed, Variant::Null(), "1 teacup"},
            {202, 2, kUsed, Variant::Null(), "cup"},
            {203, 1, kUsed, Variant::Null(), "2 [large] cup"},
            {203, 2, kUsed, Variant(int32_t(12)), "1 cup"},
            {204, 1, kUsed, Variant::Null(), "1 #10 can"},
            {204, 2, 999, Variant::Null(), "1 cup"},
            {205, 1, kUsed, Variant::Null(), "1 l cup"},
            {205, 2, kUsed, Variant::Null(), "4 it's a cup"},
        };
        // The rows are near misses as well as matches. 201 gets position 2 before position 1, so
        // insertion order and position disagree. 202 has a measure merely ending in "cup" and a
        // quantity without an amount. 203 has a "1 cup" row with a data source, which is not a use
        // of this document, and 204 has one for another food.
        for (const auto &r : rows)
            database.Execute(
                QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodID, fooddsid, Qty) VALUES (?, ?, ?, ?, ?)"),
                {r.doc, r.seq, r.food, r.dataSource, QString::fromLatin1(r.qty)});
        // The folder names are part of the expected texts, so they are read from the database
        // instead of being written into the test.
        mine_ = database.Column(QStringLiteral("SELECT Name FROM Folders WHERE ID=%1").arg(mine), QStringLiteral("Name"))
                    .value(0);
        templates_ =
            database.Column(QStringLiteral("SELECT Name FROM Folders WHERE ID=%1").arg(templates), QStringLiteral("Name"))
                .value(0);
        control_ = std::make_unique<Control>(database.Session());
        doc_ = std::make_unique<DocumentClass>();
        // The control has to be set before the usage query, which throws on a document without
        // one.
        doc_->SetDB(control_.get());
        bool opened = false;
        doc_->OpenDoc(kUsed, false, true, opened);
        ASSERT_TRUE(opened) << database.Boxes().All().toStdString();
    }

    static QStringList entries(const KeyedCollection<QString> &usage)
    {
        QStringList out;
        // Joins key and item, so one comparison covers the id, the text and the order, as in
        // "201=Apple pie in ... [2 cup]".
        for (int i = 0; i < usage.Count(); ++i)
            out << usage.KeyAt(i) + QLatin1Char('=') + usage.At(i);
        return out;
    }

    QString mine_;
    QString templates_;
    // The document holds a plain pointer to the control. Members are destroyed in reverse order,
    // so declaring the control first keeps it alive until the document is gone.
    std::unique_ptr<Control> control_;
    std::unique_ptr<DocumentClass> doc_;
};

TEST_P(MeasureUsageTest, EachUsingDocumentIsListedOnceWithItsFirstMatchingQuantity)
{
    const auto in = [](const QString &folder) { return QStringLiteral(" in ") + folder; };
    // For "cup" only 201 qualifies, and it shows "2 cup" because position 1 comes before the "1
    // cup" at position 2. "1 teacup", "2 [large] cup", "1 l cup" and "4 it's a cup" end in the
    // same letters but have a different whole measure. "#10 can" finds two documents, Apple pie
    // before Dumplings.
    const struct {
        const char *measure;
        QStringList expected;
    } cases[] = {
        {"cup", {QStringLiteral("201=Apple pie") + in(mine_) + QStringLiteral(" [2 cup]")}},
        {"CUP", {QStringLiteral("201=Apple pie") + in(mine_) + QStringLiteral(" [2 cup]")}},
        {"teacup", {QStringLiteral("202=Banana bread") + in(mine_) + QStringLiteral(" [1 teacup]")}},
        {"#10 can",
         {QStringLiteral("201=Apple pie") + in(mine_) + QStringLiteral(" [3 #10 can]"),
          QStringLiteral("204=Dumplings") + in(mine_) + QStringLiteral(" [1 #10 can]")}},
        {"[large] cup", {QStringLiteral("203=Cake base") + in(templates_) + QStringLiteral(" [2 [large] cup]")}},
        {"l cup", {QStringLiteral("205=Eclairs") + in(mine_) + QStringLiteral(" [1 l cup]")}},
        {"it's a cup", {QStringLiteral("205=Eclairs") + in(mine_) + QStringLiteral(" [4 it's a cup]")}},
        // Wildcards only widen what the database returns.
        {"*", {}},
        {"?up", {}},
        {"spoon", {}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(entries(doc_->MeasureUsage(QString::fromLatin1(c.measure))), c.expected) << c.measure;

    // Once marked as new, the document reports no usage, although the rows that matched "cup" a
    // moment ago are still there.
    doc_->setisnew(true);
    EXPECT_EQ(doc_->MeasureUsage(QStringLiteral("cup")).Count(), 0);
}

TEST_P(MeasureUsageTest, ADocumentWithoutADatabaseControlCannotAsk)
{
    // Unlike doc_, this document was not given a Control, and the call must throw rather than
    // return an empty list.
    auto doc = database.NewDocument();
    EXPECT_THROW(doc->MeasureUsage(QStringLiteral("cup")), CxError);
}

TEST_P(MeasureUsageTest, ChoosingAStatusResavesTheRowUnchangedAndAnnouncesIt)
{
    const QString row = QStringLiteral("SELECT * FROM Documents WHERE ID=%1").arg(kUsed);
    // Three one-column reads joined into one list. Including DateLastModified means that the
    // re-save must not stamp a new time.
    const QStringList before = database.Column(row, QStringLiteral("Name")) +
                               database.Column(row, QStringLiteral("DateLastModified")) +
                               database.Column(row, QStringLiteral("FolderID"));
    AppEvents *hub = CreateAppEventHub();
    QList<int32_t> notices;
    // The lambda refers to the local list, so the connection is cut before the test ends; the hub
    // could otherwise call it after the list is gone.
    auto connection = QObject::connect(hub, &AppEvents::DocumentChanged, [&](int32_t id) { notices << id; });
    doc_->setCurrentStatus(3);
    QObject::disconnect(connection);
    EXPECT_EQ(notices, QList<int32_t>{kUsed});
    // The chosen 3 is not kept: the status still reads 0 and "Unknown" after the row has been
    // saved and announced once.
    EXPECT_EQ(doc_->CurrentStatus(), 0);
    EXPECT_EQ(doc_->CurrentStatusStr(), QStringLiteral("Unknown"));
    EXPECT_EQ(database.Column(row, QStringLiteral("Name")) + database.Column(row, QStringLiteral("DateLastModified")) +
                  database.Column(row, QStringLiteral("FolderID")),
              before);
}

// Runs each test above once per engine, so an expected text has to hold for both databases' way of
// matching patterns.
INSTANTIATE_TEST_SUITE_P(Engines, MeasureUsageTest, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         EngineParamName);

} // namespace
