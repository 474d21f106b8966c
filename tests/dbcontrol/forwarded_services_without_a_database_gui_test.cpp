// The control's forwarded services: the safe answers while no database is open,
// the missing-object error of those that need one, the lookups that assert an
// open database, a nutrient id below 0 that never reaches the session, and the
// document Save As and Open dialogs that change nothing when cancelled.
#include "DBControlTestSupport.h"

#include "common/SettingsStore.h"
#include "common/widgets/DialogPreparation.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "dbcontrol/OpenSaveAsDialog.h"
#include "nutrients/composition/Composition.h"
#include "session/DataSources.h"
#include "session/DocumentCalculation.h"
#include "values/NutVal.h"

#include <QDialog>
#include <QDirIterator>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using namespace DBControlTest;

namespace {

// The control starts without a path, which is the state most tests here examine. Those that open a
// database give the control an empty path again before they end.
class Forwarders : public DatabaseControlTest {
protected:
    DBCC control_;
    QWidget owner_;
};

TEST_F(Forwarders, WithoutADatabaseEachSafeMemberGivesItsSafeAnswer)
{
    // Answers are compared as text, so that one table can hold numbers, flags, pointers and output
    // parameters alike.
    struct Case {
        const char *member;
        std::function<QString()> answer;
        QString expected;
    };
    // Ids answer "-1", flags "0" and names "?". The settings rows pass a default of 300 or true
    // and still expect an empty text or 0, because the default is not used without a database.
    const std::vector<Case> cases = {
        {"DeletedItemsFolderID", [&] { return QString::number(control_.DeletedItemsFolderID()); }, "-1"},
        {"TemplatesFolderID", [&] { return QString::number(control_.TemplatesFolderID()); }, "-1"},
        {"StartUpTemplateID", [&] { return QString::number(control_.StartUpTemplateID()); }, "-1"},
        {"PublishID", [&] { return control_.PublishID().ToString(); }, ""},
        {"IsAllowSelectionFromDatabase", [&] { return QString::number(control_.IsAllowSelectionFromDatabase()); }, "0"},
        {"IsAllowSelectionFromDataSources",
         [&] { return QString::number(control_.IsAllowSelectionFromDataSources()); }, "0"},
        {"IsReadOnly", [&] { return QString::number(control_.IsReadOnly()); }, "0"},
        {"DocName", [&] { return control_.DocName(7); }, "?"},
        {"FolderName", [&] { return control_.FolderName(7); }, "?"},
        {"GetTemplates is null", [&] { return QString::number(control_.GetTemplates(1).has_value()); }, "0"},
        {"SenderEmailAddress", [&] { return control_.SenderEmailAddress(); }, ""},
        {"Nutrients", [&] { return QString::number(control_.Nutrients() == nullptr); }, "1"},
        {"ReferenceSource", [&] { return QString::number(control_.ReferenceSource() == nullptr); }, "1"},
        {"GetUserSetting, whatever the default",
         [&] { return control_.GetUserSetting(QStringLiteral("Summary"), QStringLiteral("Width"), Variant(300), 0); },
         ""},
        {"GetUserSettingBoolean, whatever the default",
         [&] {
             // The default passed is true, so "0" can come only from the missing database.
             return QString::number(
                 control_.GetUserSettingBoolean(QStringLiteral("Summary"), QStringLiteral("Open"), true));
         },
         "0"},
        {"GetUserSettingLong, whatever the default",
         [&] {
             // 300 goes in and 0 comes back, the same rule as for the flag above.
             return QString::number(
                 control_.GetUserSettingLong(QStringLiteral("Summary"), QStringLiteral("Width"), 300));
         },
         "0"},
        {"CalcWeight", [&] {
             // Starts at a value other than the expected one, so "-32" proves that the call wrote
             // to it.
             float wt = 5.0f;
             control_.CalcWeight(wt, QStringLiteral("12:345"), QStringLiteral("1 cup"), QStringLiteral("1"));
             return QString::number(wt);
         }, "-32"},
        {"NutVal", [&] {
             // The five numbers start at 1 and the quantity at "100 g"; all six must be
             // overwritten, the numbers with -32 and the quantity with an empty text.
             float n100 = 1, nmj = 1, n100dw = 1, nwt = 1, nkj = 1;
             QString qty = QStringLiteral("100 g");
             control_.NutVal(QStringLiteral("12:345"), 8, n100, nmj, n100dw, QStringLiteral("g"), nwt, nkj, qty);
             return QStringLiteral("%1 %2 %3 %4 %5 [%6]").arg(n100).arg(nmj).arg(n100dw).arg(nwt).arg(nkj).arg(qty);
         }, "-32 -32 -32 -32 -32 []"},
        {"LoadFoodNames", [&] {
             // Goes in as true and must come back as true: without a database the call does not
             // clear the flag.
             bool reloaded = true;
             control_.LoadFoodNames(true, reloaded);
             return QString::number(reloaded);
         }, "1"},
        {"PublishID is text", [&] { return QString::number(control_.PublishID().IsNull()); }, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.member);
        EXPECT_EQ(c.answer().toStdString(), c.expected.toStdString());
    }
    // Members that do nothing without a database.
    control_.Refresh(true);
    // The argument is optional, so both forms of the call are made.
    control_.Refresh();
    control_.ExecuteSQL(QStringLiteral("DELETE FROM Documents"));
    control_.CreateCXZDatabase();
    control_.SaveUserSetting(QStringLiteral("Summary"), QStringLiteral("Width"), Variant(300));
    control_.SaveUserSettingBoolean(QStringLiteral("Summary"), QStringLiteral("Open"), true);
    EXPECT_EQ(control_.DBClass(), nullptr);
    // Checked on disk, through every folder below the settings root, because the save members
    // return nothing that would tell.
    QStringList saved;
    for (QDirIterator it(folder_.SettingsRoot(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        saved << it.next();
    EXPECT_TRUE(saved.isEmpty()) << "nothing is saved: " << saved.join(',').toStdString();
}

TEST_F(Forwarders, WithoutADatabaseCalcAmountMakesACompositionOfUnknownValues)
{
    // Starts empty: the call itself has to create the composition, even though it has nothing to
    // calculate from.
    std::shared_ptr<Composition> c;
    QString newName, newKey;
    float newMeasureG = 0;
    int32_t mapStatus = 0, errorCode = 0;
    control_.CalcAmount(c, QStringLiteral("Apple"), QStringLiteral("12:345"), Variant(100), QStringLiteral("g"), 1.0f,
                        QStringLiteral("1"), newName, newKey, newMeasureG, mapStatus, errorCode);
    ASSERT_NE(c, nullptr);
    // A sample of ids from 0 upward; each must read as unknown and not as zero.
    for (const int32_t id : {0, 1, 8, 50})
        EXPECT_EQ(c->Nutrient(id), NV::Unknown) << id;
}

// A calculator that answers a weight of 42 g for every food it is asked.
class FixedCalculator : public DocumentCalculator {
public:
    float CalcNutrient(int32_t, const QString &, const QString &, const QString &) override { return 42.0f; }
    void CalcAmt(Composition &c, const QString &, const QString &foodKey, const QString &, const QString &, float,
                 const QString &, QString &newfoodname, QString &newiid, float &, int32_t &mapstatus,
                 int32_t &errorcode, const std::shared_ptr<CxObject> &, bool) override
    {
        // The order matters: zeroing after the next line would wipe out the 42 that the test reads
        // back as the weight.
        c.SetNutrients2Zero();
        c.SetNutrient(0, 42.0f);
        // Builds the key into the name, so the test can see which food key arrived here.
        newfoodname = QStringLiteral("Asked for ") + foodKey;
        newiid = foodKey;
        mapstatus = 3;
        errorcode = 0;
    }
};

// Gives each session it is asked for a calculator of its own.
class FixedCalculation : public DocumentCalculation {
public:
    std::shared_ptr<CxObject> NewDocCalc(DBClass &) override { return std::make_shared<FixedCalculator>(); }
};

TEST_F(Forwarders, ACompositionCalculatesItselfThroughTheControl)
{
    QString newName, newKey;
    float newMeasureG = 0;
    int32_t dummy = 0, mapStatus = 0, errorCode = 0;
    Composition c;
    // First round, with no database open: the call returns normally and reports through errorCode,
    // leaving the weight unknown.
    c.SetCompCalc2(&control_, QStringLiteral("Apple"), QStringLiteral("12"), QStringLiteral("345"), 0,
                   QStringLiteral("100"), QStringLiteral("g"), 0.0f, QString(), newName, newKey, dummy, newMeasureG,
                   mapStatus, errorCode);
    EXPECT_EQ(errorCode, 1) << "no database, nothing calculated";
    EXPECT_EQ(c.Weight(), NV::Unknown);

    // Installed before the path is set, because the calculator is asked for while the database
    // opens.
    SetDocumentCalculation(std::make_shared<FixedCalculation>());
    control_.SetDatabasePath(MakeDatabase(QStringLiteral("Kitchen.CXB")));
    // The same call on the same composition, so the open database is the only difference. The ids
    // "12" and "345" reach the calculator joined as "12:345".
    c.SetCompCalc2(&control_, QStringLiteral("Apple"), QStringLiteral("12"), QStringLiteral("345"), 0,
                   QStringLiteral("100"), QStringLiteral("g"), 0.0f, QString(), newName, newKey, dummy, newMeasureG,
                   mapStatus, errorCode);
    EXPECT_EQ(errorCode, 0);
    EXPECT_EQ(c.Weight(), 42.0f);
    EXPECT_EQ(newName, QStringLiteral("Asked for 12:345"));
    EXPECT_EQ(c.foodid(), QStringLiteral("12:345"));
    // The database is closed while the calculation is still installed, and only then is the hook
    // cleared.
    control_.SetDatabasePath(QString());
    SetDocumentCalculation(nullptr);
}

TEST_F(Forwarders, MembersThatNeedADatabaseRaiseTheMissingObjectError)
{
    // Targets for the output parameters below; their values are not checked, because every call
    // has to raise before it gives a result.
    bool flag = false;
    QString text;
    int32_t id = 0;
    QStringList names;
    QVector<float> weights;
    // Unlike the members with a fallback answer, these must not pretend to have worked. Each
    // closure makes one call, and the name beside it identifies a failure.
    const std::vector<std::pair<const char *, std::function<void()>>> members = {
        {"GetMeasureList", [&] { control_.GetMeasureList(QStringLiteral("1"), names, weights); }},
        {"DSFoodID", [&] { control_.DSFoodID(QStringLiteral("Apple"), QStringLiteral("12")); }},
        {"TouchUpdateID", [&] { control_.TouchUpdateID(); }},
        {"FolderExists", [&] { control_.FolderExists(QStringLiteral("Soups")); }},
        {"FolderIdFromName", [&] { control_.FolderIdFromName(QStringLiteral("Soups")); }},
        {"DeleteFolderContents", [&] { control_.DeleteFolderContents(1, flag); }},
        {"DeleteDocument", [&] { control_.DeleteDocument(1, flag, false); }},
        {"CanDeleteDocument", [&] { control_.CanDeleteDocument(1, flag, false); }},
        {"FolderAddNew", [&] { control_.FolderAddNew(text, id, QStringLiteral("Soups")); }},
        {"DeleteFolder", [&] { control_.DeleteFolder(1, flag); }},
        {"RenameFolder", [&] { control_.RenameFolder(1, QStringLiteral("Soups")); }},
        {"SetDocFolder", [&] { control_.SetDocFolder(1, 2); }},
        {"RenameDocument", [&] { control_.RenameDocument(1, QStringLiteral("Soup"), flag); }},
        {"MoveDocument", [&] { control_.MoveDocument(1, 2); }},
        {"DocumentsTable", [&] { control_.DocumentsTable(); }},
        {"CopyDatabase", [&] { control_.CopyDatabase(Path(QStringLiteral("Copy.CXB")), flag); }},
        {"BeginTrans", [&] { control_.BeginTrans(); }},
        {"CommitTrans", [&] { control_.CommitTrans(); }},
        {"Rollback", [&] { control_.Rollback(); }},
        {"OpenRecordset", [&] { control_.OpenRecordset(QStringLiteral("Documents")); }},
        {"IsUsedAsTemplate", [&] { control_.IsUsedAsTemplate(1); }},
        {"IsUsedAsIngredient", [&] { control_.IsUsedAsIngredient(1); }},
        {"DSIDFromName", [&] { control_.DSIDFromName(QStringLiteral("NUTTAB")); }},
        {"DSName", [&] { control_.DSName(12); }},
        {"CreatePlaceHolderDocuments",
         [&] { control_.CreatePlaceHolderDocuments(Variant(), QStringLiteral("Placeholders")); }},
        {"DSFoodName", [&] { control_.DSFoodName(12, 345); }},
        {"FoodExists", [&] { control_.FoodExists(QStringLiteral("12:345")); }},
        {"DocFolderID", [&] { control_.DocFolderID(1); }},
        {"IsPublishedDatabase", [&] { control_.IsPublishedDatabase(); }},
        {"SenderEmailAddress let", [&] { control_.setSenderEmailAddress(QStringLiteral("ann@example.org")); }},
        {"EmptyCache", [&] { control_.EmptyCache(); }},
        {"CreateCABFile", [&] { control_.CreateCABFile(Path(QStringLiteral("Kitchen.CXC"))); }},
    };
    for (const auto &[name, member] : members) {
        SCOPED_TRACE(name);
        try {
            member();
            // Reached only if the member returned instead of raising.
            ADD_FAILURE() << "no database is open";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), CxErr::ObjectNotSet);
        }
    }
    // The error has to come before any output file is created, so neither target may exist.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("Copy.CXB"))));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("Kitchen.CXC"))));
}

TEST_F(Forwarders, LookupsWhoseCallersMustHaveADatabaseAssertIt)
{
    const std::vector<std::pair<const char *, std::function<void()>>> lookups = {
        {"docid", [&] { control_.docid(QStringLiteral("Soup"), Variant(3)); }},
        {"DocExists", [&] { control_.DocExists(3); }},
        {"FolderExists2", [&] { control_.FolderExists2(3); }},
    };
    for (const auto &[name, lookup] : lookups) {
        SCOPED_TRACE(name);
        // Made anew for each lookup, so a report from one cannot satisfy the check for the next.
        CommonTest::ExpectReports reports;
        // Both things are required: the caller gets an exception, and the failed assertion is
        // reported under its signature.
        EXPECT_THROW(lookup(), CxError);
        EXPECT_TRUE(reports.Has(QStringLiteral("A-DBCC56565"))) << reports.Signatures().join(',').toStdString();
    }
}

TEST_F(Forwarders, AnEmptyFoodKeyIsACallersError)
{
    CommonTest::ExpectReports reports;
    float n = 0;
    QString qty;
    // One variable serves for all five number outputs, since only the report matters here. The
    // call must return normally; an exception would fail the test.
    control_.NutVal(QString(), 8, n, n, n, QString(), n, n, qty);
    EXPECT_TRUE(reports.Has(QStringLiteral("A-DBC72385423"))) << reports.Signatures().join(',').toStdString();
}

// The check is static and looks at the text alone: "12:345" has the colon, "12345" does not, and
// no database is needed.
TEST(FoodKeys, AKeyWithAColonNamesADataSourceFood)
{
    EXPECT_TRUE(DBCC::IsDataSourceFoodKey(QStringLiteral("12:345")));
    EXPECT_FALSE(DBCC::IsDataSourceFoodKey(QStringLiteral("12345")));
}

// A server that counts the nutrient values asked of it.
class CountingServer : public DataSourceServer {
public:
    void RefreshDataSources(const QString &) override {}
    QString dsname(int32_t) override { return {}; }
    int32_t DSRevision(int32_t) override { return 0; }
    QString FindFoodID(const QString &, const QVector<int32_t> &) override { return {}; }
    void NutVal(const QString &, int32_t, float &n100, float &nmj, float &n100dw, const QString &,
                float &nwtperunit, float &nkjperunit, QString &Qty) override
    {
        // Only this member is counted. The others give empty or zero answers, just enough to make
        // the class complete.
        ++asked;
        // 7 differs from the 1 the test starts with and from the unknown value, so it can have
        // come only from here.
        n100 = nmj = n100dw = nwtperunit = nkjperunit = 7.0f;
        Qty = QStringLiteral("1 cup");
    }
    int asked = 0;
};

class OneServer : public DataSourceAccess {
public:
    // The server is a member, so the pointer stays good only as long as this object; the test
    // holds it in a shared pointer.
    DataSourceServer *Server() override { return &server; }
    CountingServer server;
};

TEST_F(Forwarders, ANutrientIdBelowZeroNeverReachesTheSession)
{
    auto sources = std::make_shared<OneServer>();
    // Set before the database is opened, and cleared at the end after it is closed.
    SetDataSources(sources);
    control_.SetDatabasePath(MakeDatabase(QStringLiteral("Kitchen.CXB")));
    // Without an open session the first half would pass for the wrong reason, so the test stops
    // here if the open failed.
    ASSERT_NE(control_.DBClass(), nullptr);
    float n100 = 1, nmj = 1, n100dw = 1, nwt = 1, nkj = 1;
    QString qty = QStringLiteral("100 g");
    // The id is -1 with a database open: the control answers by itself, filling the numbers with
    // the unknown value and emptying the quantity.
    control_.NutVal(QStringLiteral("12:345"), -1, n100, nmj, n100dw, QStringLiteral("g"), nwt, nkj, qty);
    EXPECT_EQ(sources->server.asked, 0);
    for (const float v : {n100, nmj, n100dw, nwt, nkj})
        EXPECT_EQ(v, NV::Unknown);
    EXPECT_EQ(qty, QString());

    // The same call with id 8 shows that the zero count above was due to the id and not to a
    // server that cannot be reached.
    control_.NutVal(QStringLiteral("12:345"), 8, n100, nmj, n100dw, QStringLiteral("g"), nwt, nkj, qty);
    EXPECT_EQ(sources->server.asked, 1) << "a real nutrient id goes through";
    EXPECT_EQ(n100, 7.0f);
    EXPECT_EQ(qty, QStringLiteral("1 cup"));
    control_.SetDatabasePath(QString());
    SetDataSources(nullptr);
}

TEST_F(Forwarders, WithADatabaseTheAnswersAreTheSessions)
{
    control_.SetDatabasePath(MakeDatabase(QStringLiteral("Kitchen.CXB")));
    DBClass *session = control_.DBClass();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(control_.DeletedItemsFolderID(), session->DeletedItemsFolderID());
    EXPECT_EQ(control_.TemplatesFolderID(), session->TemplatesFolderID());
    // Null here, while a control without a database answers an empty text that is not null, so
    // callers can tell the two apart.
    EXPECT_TRUE(control_.PublishID().IsNull()) << "an unpublished database";
    EXPECT_EQ(control_.FolderName(control_.TemplatesFolderID()), session->FolderName(session->TemplatesFolderID()));
    EXPECT_TRUE(control_.FolderExists2(control_.TemplatesFolderID()));
    EXPECT_EQ(control_.docid(QStringLiteral("No such document")), -1);
    QString name;
    int32_t id = 0;
    control_.FolderAddNew(name, id, QStringLiteral("Soups"));
    // The name comes back through an output parameter, together with the id of the new folder.
    EXPECT_EQ(name, QStringLiteral("Soups"));
    EXPECT_EQ(control_.FolderIdFromName(QStringLiteral("Soups")), id);

    EXPECT_EQ(control_.IsReadOnly(), session->IsReadOnly());
    EXPECT_FALSE(control_.IsPublishedDatabase());
    const auto templates = control_.GetTemplates(-1);
    // An empty collection and no collection are different answers; the second is kept for a
    // control without a database.
    ASSERT_TRUE(templates.has_value()) << "a collection, even an empty one, with a database";
    EXPECT_EQ(templates->Count(), session->GetTemplates(-1).Count());
    EXPECT_EQ(control_.DocName(123456), session->DocName(123456));
    // No document has this id, and the folder id is then -1 and not an error.
    EXPECT_EQ(control_.DocFolderID(123456), -1);
    EXPECT_FALSE(control_.FoodExists(QStringLiteral("123456")));
    control_.EmptyCache();

    control_.setSenderEmailAddress(QStringLiteral("ann@example.org"));
    EXPECT_EQ(control_.SenderEmailAddress(), QStringLiteral("ann@example.org"));
    // Read from the session as well, to show that the control passed the address on and did not
    // keep it for itself.
    EXPECT_EQ(session->SenderEmailAddress(), QStringLiteral("ann@example.org"));

    // The settings are the database's own: the defaults until saved, then what was saved.
    EXPECT_EQ(control_.GetUserSettingLong(QStringLiteral("Summary"), QStringLiteral("Width"), 300), 300);
    EXPECT_TRUE(control_.GetUserSettingBoolean(QStringLiteral("Summary"), QStringLiteral("Open"), true));
    // 420 differs from the default of 300 used in the later reads, so a saved value cannot be
    // mistaken for the default.
    control_.SaveUserSetting(QStringLiteral("Summary"), QStringLiteral("Width"), Variant(420));
    // Saved as false while the reads pass true as the default, so a setting that was lost would
    // show.
    control_.SaveUserSettingBoolean(QStringLiteral("Summary"), QStringLiteral("Open"), false);
    EXPECT_EQ(control_.GetUserSettingLong(QStringLiteral("Summary"), QStringLiteral("Width"), 300), 420);
    EXPECT_FALSE(control_.GetUserSettingBoolean(QStringLiteral("Summary"), QStringLiteral("Open"), true));
    // The general read returns text, so the number saved as 420 comes back as "420".
    EXPECT_EQ(control_.GetUserSetting(QStringLiteral("Summary"), QStringLiteral("Width"), Variant(300),
                                      Win32API::SettingType::Long),
              QStringLiteral("420"));
    EXPECT_EQ(session->GetUserSettingLong(QStringLiteral("Summary"), QStringLiteral("Width"), 0), 420);
    control_.SetDatabasePath(QString());
}

// A Save As and Open form: its folder tree and document list record what they
// were bound to; OK chooses "Leek soup" in folder 9 (document 41), Cancel closes.
class FakeDocumentDialog : public OpenSaveAsForm {
public:
    FakeDocumentDialog()
    {
        ++live;
        form_.setObjectName(QStringLiteral("OpenSaveAsDialog"));
        auto *ok = new QPushButton(QStringLiteral("OK"), &form_);
        ok->setObjectName(QStringLiteral("OKButton"));
        // The choice is stored before accept() ends the dialog, because the caller reads it as
        // soon as exec() returns. The form is the context of the connection, so the connection
        // ends with it.
        QObject::connect(ok, &QPushButton::clicked, &form_, [this] {
            docName_ = QStringLiteral("Leek soup");
            folder_ = 9;
            doc_ = chosenDocument;
            form_.accept();
        });
        auto *cancel = new QPushButton(QStringLiteral("Cancel"), &form_);
        cancel->setObjectName(QStringLiteral("CancelButton"));
        // Cancel stores nothing: the name and folder stay as they were proposed, and the result of
        // the dialog alone tells that it was cancelled.
        QObject::connect(cancel, &QPushButton::clicked, &form_, &QDialog::reject);
    }
    ~FakeDocumentDialog() override { --live; }
    QWidget *Form() override { return &form_; }
    QString DocName() const override { return docName_; }
    // Also copied to a static, since the form is gone by the time the test can look.
    void setDocName(const QString &name) override { docName_ = proposedName = name; }
    int32_t FolderID() const override { return folder_; }
    void setFolderID(int32_t id) override { folder_ = id; }
    int32_t docid() const override { return doc_; }
    // Everything but an accepted dialog counts as cancelled, including one that was never shown,
    // as a QDialog starts with the rejected result.
    bool Cancelled() const override { return form_.result() != QDialog::Accepted; }
    void ShowSaveAsDialog(DBCC &control, QWidget *) override { show(control, QStringLiteral("Save As")); }
    void ShowOpenDialog(DBCC &control, QWidget *) override { show(control, QStringLiteral("Open")); }

    // Counts the dialogs that exist; 0 after a command means that the form was unloaded.
    static inline int live = 0;
    static inline int32_t chosenDocument = 41;
    static inline QString proposedName;
    static inline QStringList shownAs;

private:
    void show(DBCC &, const QString &kind)
    {
        shownAs << kind;
        // Blocks in its own event loop until a button ends the dialog, so the button press has to
        // be arranged before the command is called.
        form_.exec();
    }
    // Held by value, and parent of the buttons and views, so they are all destroyed with the
    // dialog object.
    QDialog form_;
    QString docName_;
    int32_t folder_ = 0;
    int32_t doc_ = 0;
};

// The folder tree and document list as the form holds them.
class BoundView : public QWidget {
    Q_OBJECT
public:
    BoundView(const QString &name, QWidget *parent) : QWidget(parent) { setObjectName(name); }
    // Invokable, so the view can be bound through its meta-object by code that sees only a
    // QWidget.
    Q_INVOKABLE void SetDataSource(DatabaseControl *control)
    {
        // Leaves an entry such as "Folders>DB", the view's name followed by the control's, which
        // shows both who was bound and to what.
        boundTo << objectName() + QLatin1Char('>') + control->ControlObject()->objectName();
    }
    static inline QStringList boundTo;
};

class Dialogs : public OpenSaveAsDialogs {
public:
    std::unique_ptr<OpenSaveAsForm> NewOpenSaveAsDialog() override
    {
        auto dialog = std::make_unique<FakeDocumentDialog>();
        if (withViews) {
            // The form is the parent and owns the views, so nothing else has to delete them.
            new BoundView(QStringLiteral("Folders"), dialog->Form());
            new BoundView(QStringLiteral("DocList"), dialog->Form());
        }
        return dialog;
    }
    // Set to false by a test that needs a form lacking its folder tree and document list.
    bool withViews = true;
};

// Presses the named button of the modal form once it is up.
void pressWhenShown(const QString &button)
{
    // A zero timer fires only once an event loop runs, which here is the loop of the modal form
    // itself; by then that form is the active modal widget. The name is captured by value because
    // this function has returned long before.
    QTimer::singleShot(0, [button] {
        QWidget *form = QApplication::activeModalWidget();
        ASSERT_NE(form, nullptr);
        auto *b = form->findChild<QPushButton *>(button);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    });
}

class DocumentDialogs : public Forwarders {
protected:
    void SetUp() override
    {
        Forwarders::SetUp();
        // The name that the views record as the one they were bound to, as in "Folders>DB".
        control_.setObjectName(QStringLiteral("DB"));
        SetOpenSaveAsDialogs(dialogs_);
        // These records are static and would otherwise carry over from one test to the next.
        BoundView::boundTo.clear();
        FakeDocumentDialog::shownAs.clear();
        // Put back for every test, because one of them sets it to -1.
        FakeDocumentDialog::chosenDocument = 41;
    }
    void TearDown() override
    {
        SetOpenSaveAsDialogs(nullptr);
        Forwarders::TearDown();
    }
    std::shared_ptr<Dialogs> dialogs_ = std::make_shared<Dialogs>();
};

TEST_F(DocumentDialogs, CancellingSaveAsLeavesTheProposedNameAndFolder)
{
    QString name = QStringLiteral("Pumpkin soup");
    int32_t folder = 4;
    // Starts as the opposite of the expected answer, so the check proves that the call set it.
    bool cancelled = false;
    pressWhenShown(QStringLiteral("CancelButton"));
    control_.ShowSaveAsDlg(&owner_, name, folder, cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(name, QStringLiteral("Pumpkin soup"));
    EXPECT_EQ(folder, 4);
    // The form did receive the proposed name; it was not merely left unchanged in the caller's
    // variable.
    EXPECT_EQ(FakeDocumentDialog::proposedName, QStringLiteral("Pumpkin soup"));
    EXPECT_EQ(BoundView::boundTo, (QStringList{QStringLiteral("Folders>DB"), QStringLiteral("DocList>DB")}));
    EXPECT_EQ(FakeDocumentDialog::live, 0) << "the form was unloaded";
}

TEST_F(DocumentDialogs, ChoosingInSaveAsAndOpenReturnsTheChoice)
{
    QString name = QStringLiteral("Pumpkin soup");
    int32_t folder = 4;
    bool cancelled = true;
    pressWhenShown(QStringLiteral("OKButton"));
    control_.ShowSaveAsDlg(&owner_, name, folder, cancelled);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(name, QStringLiteral("Leek soup"));
    // The folder went in as 4 and comes back as 9, the choice that the OK button stores.
    EXPECT_EQ(folder, 9);

    int32_t doc = 3;
    pressWhenShown(QStringLiteral("CancelButton"));
    control_.ShowOpenDlg(&owner_, doc, cancelled);
    EXPECT_TRUE(cancelled);
    // A cancelled open leaves the caller's document id alone, although the form's own id was 0.
    EXPECT_EQ(doc, 3);
    pressWhenShown(QStringLiteral("OKButton"));
    control_.ShowOpenDlg(&owner_, doc, cancelled);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(doc, 41);
    EXPECT_EQ(FakeDocumentDialog::shownAs,
              (QStringList{QStringLiteral("Save As"), QStringLiteral("Open"), QStringLiteral("Open")}));
    EXPECT_EQ(FakeDocumentDialog::live, 0);
}

// A maker that has no form to give.
class NoDocumentDialogs : public OpenSaveAsDialogs {
public:
    // An empty pointer is a permitted answer, and the control has to treat it as a cancelled
    // dialog.
    std::unique_ptr<OpenSaveAsForm> NewOpenSaveAsDialog() override { return nullptr; }
};

TEST_F(DocumentDialogs, WithoutAFormNothingIsChosen)
{
    // No button press is arranged here, since no form will come up to receive it.
    SetOpenSaveAsDialogs(std::make_shared<NoDocumentDialogs>());
    QString name = QStringLiteral("Pumpkin soup");
    int32_t folder = 4, doc = 3;
    bool cancelled = false;
    control_.ShowSaveAsDlg(&owner_, name, folder, cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(name, QStringLiteral("Pumpkin soup"));
    // Reset between the two calls, so that the open dialog has to report the cancellation itself.
    cancelled = false;
    control_.ShowOpenDlg(&owner_, doc, cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(doc, 3);

    // A form without its folder tree and document list cannot be used.
    SetOpenSaveAsDialogs(dialogs_);
    dialogs_->withViews = false;
    // The error comes before the form is shown, so no button press is needed; the next check shows
    // that the form was still destroyed.
    EXPECT_THROW(control_.ShowOpenDlg(&owner_, doc, cancelled), CxError);
    EXPECT_EQ(FakeDocumentDialog::live, 0);
}

TEST_F(DocumentDialogs, AnOpenAcceptedWithoutADocumentOpensNothing)
{
    // OK is pressed and the dialog is accepted, but the form holds -1 as its document. The control
    // must report this as cancelled and leave the caller's 3 in place.
    FakeDocumentDialog::chosenDocument = -1;
    int32_t doc = 3;
    bool cancelled = false;
    pressWhenShown(QStringLiteral("OKButton"));
    control_.ShowOpenDlg(&owner_, doc, cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(doc, 3);
}

TEST_F(DocumentDialogs, TheProgramsOwnDialogIsShownUnlessAnotherIsInstalled)
{
    // Clearing the hook does not mean having no dialog: the program's own form is then used,
    // unlike a maker that returns an empty pointer.
    SetOpenSaveAsDialogs(nullptr);
    QString shownName;
    QStringList bound;
    // The captured locals outlive this callback, because the call that runs it returns only after
    // the dialog has closed.
    QTimer::singleShot(0, [&] {
        QWidget *form = QApplication::activeModalWidget();
        ASSERT_NE(form, nullptr);
        // Name and title are joined into one text, so a single comparison checks both the form and
        // the way it was opened.
        shownName = form->objectName() + QLatin1Char(':') + form->windowTitle();
        // The program's own form names its button differently from the recording dialog above,
        // which uses CancelButton.
        auto *cancel = form->findChild<QPushButton *>(QStringLiteral("CancelCmd"));
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    QString name = QStringLiteral("Pumpkin soup");
    int32_t folder = 4;
    bool cancelled = false;
    control_.ShowSaveAsDlg(&owner_, name, folder, cancelled);
    EXPECT_EQ(shownName, QStringLiteral("OpenSaveAsDialog:Save As"));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(name, QStringLiteral("Pumpkin soup"));
    EXPECT_EQ(folder, 4);
}

} // namespace

#include "forwarded_services_without_a_database_gui_test.moc"
