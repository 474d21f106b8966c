// The document object: its store, and the members that say which document it
// holds and which database it is bound to.
#include "document/DocumentClass.h"

#include "common/TextConversions.h"
#include "session/DBClass.h"
#include "session/DatabaseControls.h"

DocumentClass::DocumentClass()
{
    // The ids of new documents come from the generator the loader seeds once,
    // so that a test can replay them; the object does not reseed it.
    ResetStore();
}

DocumentClass::~DocumentClass() = default;

void DocumentClass::ResetStore()
{
    mStore.Clear();
    mAutoSaveKeys = QStringList{QString()};
    mAutoSaveValues.assign(1, Variant());
}

Variant DocumentClass::DataProperty(const QString &key)
{
    return mStore.Get(key);
}

void DocumentClass::setDataProperty(const QString &key, const Variant &value)
{
    mModified = true;
    mStore.Set(key, value);
}

// ---- Identity, folder, database binding and interview fields

QString DocumentClass::UserID() { return GlobalX::NullToText(DataProperty(QStringLiteral("UserID"))); }
void DocumentClass::setUserID(const QString &value) { setDataProperty(QStringLiteral("UserID"), value); }
QString DocumentClass::userid2() { return GlobalX::NullToText(DataProperty(QStringLiteral("UserID2"))); }
void DocumentClass::setuserid2(const QString &value) { setDataProperty(QStringLiteral("UserID2"), value); }
QString DocumentClass::Description() { return GlobalX::NullToText(DataProperty(QStringLiteral("Description"))); }
void DocumentClass::setDescription(const QString &value) { setDataProperty(QStringLiteral("Description"), value); }
QString DocumentClass::FirstName() { return GlobalX::NullToText(DataProperty(QStringLiteral("FirstName"))); }
void DocumentClass::setFirstName(const QString &value) { setDataProperty(QStringLiteral("FirstName"), value); }

int32_t DocumentClass::InterviewType()
{
    // Every document read from its row holds a number here; one that was not read
    // from the table (a new object, a legacy file) reads 0.
    return GlobalX::LongOrDefault(DataProperty(QStringLiteral("InterviewType")), 0);
}
void DocumentClass::setInterviewType(int32_t value) { setDataProperty(QStringLiteral("InterviewType"), value); }
int32_t DocumentClass::InterviewScript()
{
    return GlobalX::LongOrDefault(DataProperty(QStringLiteral("InterviewScript")), 0);
}
void DocumentClass::setInterviewScript(int32_t value) { setDataProperty(QStringLiteral("InterviewScript"), value); }

bool DocumentClass::istemplate()
{
    DatabaseControl *control = DB();
    if (!control)
        return false;
    const ::DBClass *session = control->DBClass();
    const int32_t templates = session ? session->TemplatesFolderID() : -1;
    return mFolderID == templates && !mIsNew;
}

DatabaseControl *DocumentClass::DB() const
{
    return mDBObject ? mDB : nullptr;
}

void DocumentClass::SetDB(DatabaseControl *control)
{
    mDB = control;
    mDBObject = control ? control->ControlObject() : nullptr;
    mDb2 = control ? control->SharedSession() : nullptr;
}

void DocumentClass::SetDB2(std::shared_ptr<DBClass> session)
{
    mDB = nullptr;
    mDBObject = nullptr;
    mDb2 = std::move(session);
}

void DocumentClass::SetDB2(DBClass *session)
{
    // Shares nothing: the caller keeps the session alive.
    SetDB2(session ? std::shared_ptr<DBClass>(std::shared_ptr<void>(), session) : nullptr);
}

bool DocumentClass::IsReadOnly()
{
    return GlobalX::ToBoolean(DataProperty(QStringLiteral("IsReadOnly")), false);
}

int16_t DocumentClass::doctype()
{
    return GlobalX::IntegerOrDefault(DataProperty(QStringLiteral("DocType")), 2);
}
