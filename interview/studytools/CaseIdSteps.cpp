// The first three post-interview steps, which repair what interviewers typed by
// hand into the diet records of a study: the case ids in the records' names and
// second user ids, the household ids checked against the study's interviews
// database "queltinterviews.mdb" (whose interview waves they tick off), and the
// records based on the misnamed template "_24hourrecall".
#include "interview/studytools/PostInterviewProcessingTasks.h"

#include "common/FileFilters.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/Publics.h"
#include "common/SettingsStore.h"
#include "common/TextConversions.h"
#include "common/WordForms.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "data/access/DAODBEngine.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/JetText.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "session/DBClass.h"

#include <QDate>
#include <QDir>
#include <QHash>
#include <QStringList>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// ---- Case ids of names and second user ids

QString caseIdNormalised(const QString &text)
{
    QString t = GlobalX::ReplaceAll(text, QStringLiteral("-"), QStringLiteral("_"));
    t = GlobalX::ReplaceAll(t, QStringLiteral("dd"), QStringLiteral("d"));
    t = GlobalX::ReplaceAll(t, QStringLiteral("("), QStringLiteral(" "));
    t = GlobalX::ReplaceAll(t, QStringLiteral(")"), QStringLiteral(" "));
    t = GlobalX::ReplaceAll(t, QStringLiteral("d "), QStringLiteral("d"));
    return GlobalX::TrimBlanks(t);
}

// The text without a day suffix "d1" to "d3" at its end.
QString caseIdWithoutDay(const QString &text)
{
    const bool daySuffix =
        JetText::Like(text, u"*d1") || JetText::Like(text, u"*d2") || JetText::Like(text, u"*d3");
    return GlobalX::TrimBlanks(daySuffix ? text.left(text.size() - 2) : text);
}

QString caseIdRemoveAll(QString text, std::initializer_list<const char *> parts)
{
    for (const char *part : parts)
        text = GlobalX::ReplaceAll(text, QString::fromLatin1(part), QString());
    return text;
}

// Day and second-visit decorations left inside a name after its day suffix went.
bool caseIdHasVisitDecoration(const QString &name)
{
    const QString capitals = name.toUpper();
    for (const char16_t *pattern : {u"*  2", u"*D3 2", u"*D2  2", u"*:D3_*", u"*:D2_*", u"*:D1_*"})
        if (JetText::Like(capitals, pattern))
            return true;
    return false;
}

bool caseIdSameText(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// The fixed text as it is (the fixes only ever shorten a text); an empty one,
// which the columns refuse, as Null.
void caseIdAssign(MyRecordset &rows, const QString &column, const QString &text)
{
    rows.Fields()->Item(column)->setValue(text.isEmpty() ? Variant::Null() : Variant(text));
}

// ---- The interviews database of the study

const QString kCaseIdInterviewsFileName = QStringLiteral("queltinterviews.mdb");
// The mistyped-to-correct household keys: "mistyped=correct" pairs, each key
// SourceId ":" SourceId2, separated by ";".
const QString kCaseIdCorrectionsSection = QStringLiteral("PostInterview");
const QString kCaseIdCorrectionsValue = QStringLiteral("HHIDCorrections");

// Fieldwork ran from 4 June 2007 up to the start of 3 February 2008.
double caseIdDateSerial(int year, int month, int day)
{
    return double(QDate(1899, 12, 30).daysTo(QDate(year, month, day)));
}
const double kCaseIdFieldworkStart = caseIdDateSerial(2007, 6, 4);
const double kCaseIdFieldworkEnd = caseIdDateSerial(2008, 2, 3);

// The correction table as the setting holds it; nothing when an entry is not
// of the form "mistyped=correct" with a ":" in each key (the entry in `bad`).
std::optional<QHash<QString, QString>> caseIdCorrections(QString &bad)
{
    const QString setting = Win32API::ReadSetting(kCaseIdCorrectionsSection, kCaseIdCorrectionsValue,
                                                  Variant(QString()), Win32API::SettingType::Text);
    QHash<QString, QString> corrections;
    for (const QString &entry : setting.split(QLatin1Char(';'))) {
        const QString pair = entry.trimmed();
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        const QString mistyped = pair.left(equals).trimmed();
        const QString correct = pair.mid(equals + 1).trimmed();
        if (equals < 0 || !mistyped.contains(QLatin1Char(':')) || !correct.contains(QLatin1Char(':'))) {
            bad = pair;
            return std::nullopt;
        }
        if (!corrections.contains(mistyped.toCaseFolded()))
            corrections.insert(mistyped.toCaseFolded(), correct);
    }
    return corrections;
}

// The interviews database open for the run, with its households; closed when
// the run ends, after the run's transaction has ended.
class CaseIdInterviewsFile {
public:
    explicit CaseIdInterviewsFile(const QString &path)
    {
        database_ = std::make_shared<MyDatabase>();
        database_->Init(path, false, false);
    }
    ~CaseIdInterviewsFile()
    {
        try {
            if (households_)
                households_->CloseRS();
            database_->CloseDB();
        } catch (...) {
            // Closing after the run leaves nothing to mend.
        }
    }
    CaseIdInterviewsFile(const CaseIdInterviewsFile &) = delete;
    CaseIdInterviewsFile &operator=(const CaseIdInterviewsFile &) = delete;

    MyDatabase &Database() { return *database_; }

    // Whether each user is an interviewer, by name in folded case (the first row
    // of a name wins).
    QHash<QString, bool> Users()
    {
        QHash<QString, bool> users;
        auto rows = database_->OpenRecordset(QStringLiteral("SELECT * FROM Users;"), RecordsetType::Snapshot);
        for (; !rows->EOF_(); rows->MoveNext()) {
            const Variant name = rows->FValue(QStringLiteral("UserName"));
            if (name.IsNull())
                continue;
            const QString key = GlobalX::NullToText(name).toCaseFolded();
            if (!users.contains(key))
                users.insert(key, GlobalDBFunctions::FieldBoolean(
                                      *rows->Fields()->Item(QStringLiteral("IsInterviewer")), false));
        }
        rows->CloseRS();
        return users;
    }

    // The households, editable, and where each household number stands.
    MyRecordset &OpenHouseholds()
    {
        households_ = database_->OpenRecordset(QStringLiteral(" SELECT * FROM Interviews"), RecordsetType::Dynaset);
        householdAt_ = GlobalDBFunctions::BookmarksById(*households_, QStringLiteral("HHID"));
        return *households_;
    }

    // Moves to the household of that number; false when there is none (a text
    // that is no number names none).
    bool FindHousehold(const QString &householdId)
    {
        if (!PostInterviewProcessingTasks::IsAllDigits(householdId))
            return false;
        bool isNumber = false;
        const qlonglong number = householdId.trimmed().toLongLong(&isNumber);
        if (!isNumber || number > std::numeric_limits<int32_t>::max())
            return false;
        const auto at = householdAt_.constFind(int32_t(number));
        if (at == householdAt_.constEnd())
            return false;
        households_->setBookmark(at.value());
        return true;
    }

private:
    std::shared_ptr<MyDatabase> database_;
    std::shared_ptr<MyRecordset> households_;
    QHash<int32_t, Variant> householdAt_;
};

QString caseIdText(MyRecordset &rows, const QString &column)
{
    return GlobalX::NullToText(rows.FValue(column));
}

DateValue caseIdDate(MyRecordset &rows, const QString &column)
{
    return GlobalDBFunctions::FieldDate(*rows.Fields()->Item(column), DateValue{0});
}

QString caseIdDateText(DateValue date)
{
    return date.serial == 0 ? QString() : Variant(date).ToString();
}

// The marks a run puts in front of a record's name, and the older ones it also strips.
const QString kCaseIdUnplacedMark = QStringLiteral("##");
const QString kCaseIdNoHouseholdMark = QStringLiteral("<I>");
const QString kCaseIdNoWaveMark = QStringLiteral("<D>");

QString caseIdWithoutMarks(QString name)
{
    for (const QString &mark : {QStringLiteral("** "), QStringLiteral(">>"), kCaseIdUnplacedMark,
                                kCaseIdNoHouseholdMark, kCaseIdNoWaveMark})
        if (GlobalX::StartsWith(name, mark))
            name = name.mid(mark.size());
    return name;
}

void caseIdSetText(DBClass &db, MyRecordset &rows, const QString &column, const QString &text)
{
    db.EditRecord(rows);
    GlobalDBFunctions::SetFieldString(*rows.Fields()->Item(column), text);
    db.UpdateRecord(rows);
}

// The mark goes in front of the stored name, unless the name already begins
// with it: a record that stays unplaced run after run keeps one mark, and its
// name is never cut at the column's size for marks.
void caseIdMarkName(DBClass &db, MyRecordset &rows, const QString &mark)
{
    const QString stored = caseIdText(rows, QStringLiteral("Name"));
    if (!GlobalX::StartsWith(stored, mark))
        caseIdSetText(db, rows, QStringLiteral("Name"), mark + stored);
}

} // namespace

void PostInterviewProcessingTasks::FixKOZNamesAndSourceID2()
{
    Publics::BreakInIDE();
    WER::ReportAssert(mStudyDB != nullptr, QStringLiteral("PIP.FixCaseIds"));
    if (!mStudyDB)
        return;
    DBClass &db = *mStudyDB;
    if (!db.IsQuelt()) {
        GlobalX::InformationBox(QStringLiteral("The open database is not a QUELT study database, so its case ids "
                                               "were not fixed. Nothing was changed."));
        return;
    }
    GlobalX::InformationBox(QStringLiteral("ready"));

    auto rows = db.OpenRecordset(
        QStringLiteral("SELECT Name, SourceID2 FROM Documents WHERE DocType=2 AND FolderId<>") +
            QString::number(db.TemplatesFolderID()) + QLatin1Char(';'),
        RecordsetType::Dynaset);
    TransactionScope<DBClass> scope(db);
    for (; !rows->EOF_(); rows->MoveNext()) {
        const QString storedName = GlobalX::NullToText(rows->FValue(QStringLiteral("Name")));
        const QString nm = caseIdNormalised(storedName);
        const QString sd = caseIdNormalised(GlobalX::NullToText(rows->FValue(QStringLiteral("SourceID2"))));
        QString nmCut = caseIdWithoutDay(nm);
        QString sdCut = caseIdWithoutDay(sd);
        if (caseIdHasVisitDecoration(nmCut)) {
            for (const char *day : {":d3_", ":d2_", ":d1_"})
                nmCut = GlobalX::ReplaceAll(nmCut, QString::fromLatin1(day), QStringLiteral(":"));
            nmCut = caseIdRemoveAll(nmCut, {"D2  2", "D3 2", "  2"});
            sdCut = caseIdRemoveAll(sdCut, {"d3_", "d2_", "d1_", "D2  2", "D3 2", "  2"});
        } else {
            // A name still decorated in some other way is worth a look.
            for (const QChar c : {QLatin1Char('d'), QLatin1Char('-'), QLatin1Char('_'), QLatin1Char(' ')})
                if (nmCut.contains(c, Qt::CaseInsensitive)) {
                    Publics::BreakInIDE();
                    break;
                }
        }
        if (!caseIdSameText(nmCut, nm) || !caseIdSameText(sdCut, sd)) {
            db.EditRecord(*rows);
            // A name that is nothing but a day suffix keeps what it was rather than go.
            const QString name = GlobalX::TrimBlanks(nmCut);
            caseIdAssign(*rows, QStringLiteral("Name"), name.isEmpty() ? storedName : name);
            caseIdAssign(*rows, QStringLiteral("SourceID2"), GlobalX::TrimBlanks(sdCut));
            db.UpdateRecord(*rows);
        }
    }
    scope.Commit();
    rows->CloseRS();
    db.requeryDocumentsTable();
    GlobalX::InformationBox(QStringLiteral("done"));
}

void PostInterviewProcessingTasks::FixQUELTHHIDAnomalies()
{
    Publics::BreakInIDE();
    WER::ReportAssert(mStudyDB != nullptr, QStringLiteral("PIP.FixHouseholds"));
    if (!mStudyDB)
        return;
    DBClass &db = *mStudyDB;

    const QString folder = GlobalX::FolderOfFile(db.DatabasePath());
    const QString path = GlobalX::LocateNamedFile(folder, kCaseIdInterviewsFileName);
    if (path.isEmpty() || !GlobalX::FileExists(path)) {
        GlobalX::InformationBox(QStringLiteral("requires file ") + QDir(folder).filePath(kCaseIdInterviewsFileName));
        return;
    }
    // The step writes the waves it finds into the file: an Access file, which
    // opens only to read, would refuse the first of them.
    if (DAODBEngine::KindOfFile(path) == DAODBEngine::FileKind::Access) {
        GlobalX::InformationBox(path + QStringLiteral(" is an Access file, which this program opens only to read, so "
                                                      "the interview waves found cannot be written into it. Nothing "
                                                      "was changed."));
        return;
    }
    QString badCorrection;
    const std::optional<QHash<QString, QString>> corrections = caseIdCorrections(badCorrection);
    if (!corrections) {
        GlobalX::InformationBox(QStringLiteral("The household id corrections setting holds \"") + badCorrection +
                                QStringLiteral("\", which is not of the form \"mistyped=correct\" with each id "
                                               "written as SourceId:SourceId2. Nothing was changed."));
        return;
    }

    // Opened before the transaction, so that the run's one transaction covers it.
    CaseIdInterviewsFile interviews(path);
    const QHash<QString, bool> users = interviews.Users();

    auto rows = db.OpenRecordset(
        QStringLiteral("SELECT Id, Name, SourceId, SourceId2, UserName, FolderId, DateCreated, DOB FROM Documents "
                       "WHERE DocType=2 AND FolderId<>") +
            QString::number(db.TemplatesFolderID()) + QLatin1Char(';'),
        RecordsetType::Dynaset);
    const int32_t rowCount = GlobalDBFunctions::FullRecordCount(*rows);
    if (mProgress) {
        mProgress->SetMax(rowCount);
        mProgress->start();
    }

    // One transaction of the workspace covers the study, the local foods and the
    // interviews file; it is begun through the local foods where they are open.
    DBClass &transactionSession = mLocalFoodsDB && mLocalFoodsDB->DB() ? *mLocalFoodsDB : db;
    TransactionScope<DBClass> scope(transactionSession);
    // The wave flags are rebuilt by this run; an error that ends it restores them.
    interviews.Database().Execute(QStringLiteral("UPDATE Interviews SET w1found=false,w2found=false,w3found=false"),
                                  Variant(int32_t(128)));
    MyRecordset &households = interviews.OpenHouseholds();

    for (; !rows->EOF_(); rows->MoveNext()) {
        Publics::BreakInIDE();
        const QString name = caseIdWithoutMarks(caseIdText(*rows, QStringLiteral("Name")));
        QString sid = caseIdText(*rows, QStringLiteral("SourceId"));
        QString sid2 = caseIdText(*rows, QStringLiteral("SourceId2"));
        const QString user = caseIdText(*rows, QStringLiteral("UserName"));
        const int32_t folderId = GlobalX::LongOrDefault(rows->FValue(QStringLiteral("FolderId")), 0);
        const DateValue created = caseIdDate(*rows, QStringLiteral("DateCreated"));

        bool ok = true;
        const auto userAt = users.constFind(user.toCaseFolded());
        if (userAt == users.constEnd()) {
            ok = false;
            Publics::BreakInIDE();
        } else if (!userAt.value()) {
            DebugMod::LogLine(GlobalX::FillPlaceholders(QStringLiteral("incorrect interviewer: h2id=@ int=@ "),
                                                        {Variant(sid), Variant(user)}));
        }
        if (created.serial < kCaseIdFieldworkStart || created.serial > kCaseIdFieldworkEnd)
            ok = false;

        if (!sid.isEmpty() && !IsAllDigits(sid))
            sid = CaseIdFromText(sid);
        if (!sid2.isEmpty() && !IsAllDigits(sid2))
            sid2 = CaseIdFromText(sid2);
        QString key = sid + QLatin1Char(':') + sid2;
        if (key == QLatin1String(":"))
            key = QStringLiteral("::invalid::") + caseIdText(*rows, QStringLiteral("Id"));

        const auto correction = corrections->constFind(key.toCaseFolded());
        if (correction != corrections->constEnd()) {
            key = correction.value();
            sid = GlobalX::TextBeforeOrAll(key, QStringLiteral(":"));
            caseIdSetText(db, *rows, QStringLiteral("SourceId"), sid);
        }
        const QString stored = caseIdText(*rows, QStringLiteral("Name"));
        if ((!caseIdSameText(stored, name) || !caseIdSameText(name, key)) && name.contains(QLatin1Char(':'))) {
            db.EditRecord(*rows);
            GlobalDBFunctions::SetFieldString(*rows->Fields()->Item(QStringLiteral("Name")), key);
            GlobalDBFunctions::SetFieldString(*rows->Fields()->Item(QStringLiteral("SourceId")), sid);
            GlobalDBFunctions::SetFieldString(*rows->Fields()->Item(QStringLiteral("SourceId2")), sid2);
            db.UpdateRecord(*rows);
        }

        if (mProgress)
            mProgress->Increment();
        if (!ok) {
            if (folderId > 100)
                caseIdSetText(db, *rows, QStringLiteral("Name"), kCaseIdUnplacedMark + name);
            continue;
        }
        const QString householdId = caseIdText(*rows, QStringLiteral("SourceId"));
        if (householdId.isEmpty() || !interviews.FindHousehold(householdId)) {
            caseIdMarkName(db, *rows, kCaseIdNoHouseholdMark);
            continue;
        }

        const double day = std::floor(created.serial);
        const DateValue dob = caseIdDate(households, QStringLiteral("DOB"));
        const DateValue docDob = caseIdDate(*rows, QStringLiteral("DOB"));
        if (!(dob == docDob))
            DebugMod::LogLine(GlobalX::FillPlaceholders(QStringLiteral("incorrect dob: h2id=@ quelt-dob=@  int-dob=@ "),
                                                        {Variant(sid), Variant(caseIdDateText(dob)),
                                                         Variant(caseIdDateText(docDob))}));
        // A record entered on the day after an interview belongs to it.
        int wave = 0;
        for (int k = 1; k <= 3 && wave == 0; ++k) {
            const double waveDay = std::floor(caseIdDate(households, QStringLiteral("w%1").arg(k)).serial);
            if (waveDay == day || waveDay == day - 1)
                wave = k;
        }
        if (wave == 0) {
            caseIdMarkName(db, *rows, kCaseIdNoWaveMark);
            continue;
        }
        households.Edit();
        GlobalDBFunctions::SetFieldBoolean(*households.Fields()->Item(QStringLiteral("w%1found").arg(wave)), true);
        households.Update();
    }
    rows->CloseRS();
    scope.Commit();
    db.requeryDocumentsTable();
    GlobalX::InformationBox(QStringLiteral("done"));
}

void PostInterviewProcessingTasks::FixQUELTTemplatesAnomaly()
{
    Publics::BreakInIDE();
    WER::ReportAssert(mStudyDB != nullptr, QStringLiteral("PIP.FixTemplates"));
    if (!mStudyDB)
        return;
    DBClass &db = *mStudyDB;
    const Variant templates(db.TemplatesFolderID());
    const int32_t good = db.docid(QStringLiteral("24 hour recall"), templates);
    const int32_t bad = db.docid(QStringLiteral("_24hourrecall"), templates);
    if (good == -1 || bad == -1) {
        Publics::BreakInIDE();
        return;
    }
    TransactionScope<DBClass> scope(db);
    db.ExecuteSQL(QStringLiteral("UPDATE Documents SET BasedOnTemplateId=? WHERE BasedOnTemplateId=?;"),
                  {Variant(good), Variant(bad)});
    scope.Commit();
    db.requeryDocumentsTable();
    GlobalX::InformationBox(QStringLiteral("done. you now need to delete the unused template"));
}
