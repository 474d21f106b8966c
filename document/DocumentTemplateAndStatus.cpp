// What a document says about its template, how its analysis is calculated (as
// a whole and per nutrient group), its dates, the approval status the status
// pane shows, and which documents use it with a given measure.
#include "document/DocumentClass.h"
#include "document/NutrientGroups.h"
#include "document/FoodItemsGrid.h"

#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/WER.h"
#include "common/TextConversions.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"
#include "session/DatabaseControls.h"

#include <QDateTime>
#include <QObject>
#include <array>

namespace {

// A status code is used directly as an index into this table, so the order is the mapping: code 0
// reads "Unknown" and code 4 "Suspended". A new status goes at the end, since inserting one
// earlier would shift the text of the codes after it.
constexpr std::array<const char *, 5> kStatusTexts = {"Unknown", "Under Development", "Pending Approval", "Approved",
                                                      "Suspended"};

// Jet's LIKE reads "#" as any digit and "[" as the start of a character list, so a
// measure such as "#10 can" would miss its own rows; both are bracketed to stand
// for themselves. "*" and "?" only let more rows through, and the exact
// comparison of the measure part drops those.
QString LikeLiteral(const QString &text)
{
    QString out;
    // Each bracketed character adds two to the length, so the spare 8 covers four of them; more
    // than that merely makes the string grow again.
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        // "#10 can" comes out as "[#]10 can", which LIKE matches against the literal text "#10
        // can".
        if (c == QLatin1Char('#') || c == QLatin1Char('['))
            out += QLatin1Char('[') + QString(c) + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

} // namespace

int32_t DocumentClass::BasedOnTemplateID()
{
    const Variant value = DataProperty(QStringLiteral("BasedOnTemplateID"));
    // A Null, or a value of another numeric type, is taken as no template and gives -1; nothing is
    // converted here.
    return value.Type() == VarType::Long ? value.ToInt32() : -1;
}

int32_t DocumentClass::CalcMethod()
{
    return DataProperty(QStringLiteral("CalcMethod")).ToInt32();
}

QString DocumentClass::MappedToID()
{
    return DataProperty(QStringLiteral("MapToId")).ToString();
}

// This reads the same store key as group code 2 of NutrientGroups, so CalcMethod2(2) gives the
// same answer; both read a Null as 0.
int16_t DocumentClass::GICalcMethod()
{
    const Variant value = DataProperty(QStringLiteral("GICalcMethod"));
    return value.IsNull() ? int16_t(0) : value.ToInt16();
}

// The same stored value as MappedToID2(2), with Null read as an empty text.
QString DocumentClass::MappedGIToID()
{
    return GlobalX::NullToText(DataProperty(QStringLiteral("MapGIToId")));
}

// The group code is searched for, not used as a position: the codes are 2, 4, 8, 16 and 32, and
// the table is not in that order. Code 32 gives "FACalcMethod" with methodKey set and "MapFAToId"
// without it. The member name serves the report alone, so that it tells which caller passed an
// unknown code.
QString DocumentClass::groupKey(int32_t groupCode, bool methodKey, const char *member)
{
    for (const NutrientGroups::Group &group : NutrientGroups::kGroups)
        if (group.code == groupCode)
            return QString::fromLatin1(methodKey ? group.methodKey : group.mapKey);
    WER::ReportFatal(QStringLiteral("Doc.%1 %2").arg(QLatin1String(member)).arg(groupCode));
    return {};
}

// An unknown group code has already been reported by groupKey and then reads as 0, the same answer
// as a Null in the store.
int16_t DocumentClass::CalcMethod2(int32_t groupCode)
{
    const QString key = groupKey(groupCode, true, "CalcMethod2");
    if (key.isEmpty())
        return 0;
    const Variant value = DataProperty(key);
    return value.IsNull() ? int16_t(0) : value.ToInt16();
}

// With an unknown group code the value is dropped after the report, because writing under an empty
// key would put it where no group reads it.
void DocumentClass::setCalcMethod2(int32_t groupCode, int32_t method)
{
    const QString key = groupKey(groupCode, true, "CalcMethod2");
    if (!key.isEmpty())
        setDataProperty(key, method);
}

QString DocumentClass::MappedToID2(int32_t groupCode)
{
    const QString key = groupKey(groupCode, false, "MappedToID2");
    return key.isEmpty() ? QString() : GlobalX::NullToText(DataProperty(key));
}

void DocumentClass::setMappedToID2(int32_t groupCode, const QString &foodKey)
{
    const QString key = groupKey(groupCode, false, "MappedToID2");
    if (!key.isEmpty())
        setDataProperty(key, foodKey);
}

// FoodItemsPane is not a QObject and cannot tell by itself that it has gone, so the watched grid
// object vouches for the pane pointer. Callers need to test the result for null each time instead
// of keeping the pointer.
FoodItemsPane *DocumentClass::FoodItems() const
{
    return mFoodItemsObject ? mFoodItems : nullptr;
}

// The pane and its grid object must change together, because FoodItems() tests the one before it
// returns the other. Passing null is reported, and where the report returns, both are cleared.
void DocumentClass::setFoodItems(FoodItemsPane *grid)
{
    WER::ReportAssert(grid != nullptr, QStringLiteral("Doc.FoodItems"));
    mFoodItems = grid;
    mFoodItemsObject = grid ? grid->GridObject() : nullptr;
}

DateValue DocumentClass::DateLastModified()
{
    return DataProperty(QStringLiteral("DateLastModified")).ToDate();
}

DateValue DocumentClass::DateCreated()
{
    return DataProperty(QStringLiteral("DateCreated")).ToDate();
}

QString DocumentClass::UserName()
{
    return DataProperty(QStringLiteral("UserName")).ToString();
}

DateValue DocumentClass::StatusDateLastModified() const
{
    return DateValue::FromDateTime(QDateTime::currentDateTime());
}

QString DocumentClass::StatusLastModifiedUserName() const
{
    return QStringLiteral("<username>");
}

int32_t DocumentClass::CurrentStatus() const
{
    return 0;
}

void DocumentClass::setCurrentStatus(int32_t status)
{
    (void)status;
    ::DBClass *session = db2();
    if (!session)
        throw CxError(CxErr::ObjectNotSet);
    auto rs = session->OpenRecordset(QStringLiteral("SELECT * FROM Documents WHERE ID=") + QString::number(mDocId) +
                                         QStringLiteral(";"),
                                     0);
    WER::ReportAssert(!rs->EOF_(), QStringLiteral("Doc.CurrentStatus"));
    rs->Edit();
    rs->Update();
    rs->CloseRS();
    if (AppEventHub)
        AppEventHub->AdviseDocumentChanged(mDocId);
}

QString DocumentClass::CurrentStatusStr() const
{
    const int32_t status = CurrentStatus();
    // The code becomes an unsigned index below, so both ends are checked first: -1 or 5 is
    // reported and gives an empty text instead of reading outside the table.
    if (status < 0 || status >= int32_t(kStatusTexts.size())) {
        WER::ReportFatal(QStringLiteral("Doc.StatusStr %1").arg(status));
        return {};
    }
    return QString::fromLatin1(kStatusTexts[size_t(status)]);
}

QString DocumentClass::CurrentStatusInfoMsg() const
{
    QString text = CurrentStatusStr() + QStringLiteral(" by ") + StatusLastModifiedUserName();
    return GlobalX::SentenceCase(text);
}

// The result is keyed by the id of the using document, with a text such as "Soup in Recipes [2
// cup]" for each. The database narrows the rows with LIKE, and the loop then decides on the exact
// measure.
KeyedCollection<QString> DocumentClass::MeasureUsage(const QString &measure)
{
    KeyedCollection<QString> usage;
    // An empty measure would turn the LIKE pattern into a bare "*", and the comparison below would
    // then accept quantities that have no blank at all.
    if (mIsNew || measure.isEmpty())
        return usage;
    DatabaseControl *control = DB();
    ::DBClass *session = control ? control->DBClass() : nullptr;
    if (!session)
        throw CxError(CxErr::ObjectNotSet);
    // The pattern has a leading "*" but none at the end, so the quantity has to end with the
    // measure. The order matters beyond display: where one document uses the measure in several
    // rows, the row with the lowest SeqNo supplies the quantity shown.
    const QString sql =
        QStringLiteral("SELECT d!ID as DocID, d!Name AS DocName, f!Name as DocFolderName, df!Qty as Qty") +
        QStringLiteral(" FROM DocFoods df, Documents d, Folders f") + QStringLiteral(" WHERE FoodID=") +
        QString::number(mDocId) + QStringLiteral(" AND FoodDSId IS NULL") + QStringLiteral(" AND df!Qty LIKE ") +
        GlobalDBFunctions::SQLQuote(QStringLiteral("*") + LikeLiteral(measure)) + QStringLiteral(" AND d!ID=DF!ID") +
        QStringLiteral(" AND d!FolderID=f!ID") + QStringLiteral(" ORDER BY d!Name, df!SeqNo;");
    auto rs = session->OpenRecordset(sql, 0);
    while (!rs->EOF_()) {
        const QString quantity = GlobalX::NullToText(rs->FValue(QStringLiteral("Qty")));
        // What follows the first blank is the measure: "2 cup" gives "cup", while "2 large cup"
        // gives "large cup" and is dropped when "cup" was asked, although LIKE let it through. A
        // quantity without a blank, such as "100g", gives an empty part, which cannot equal the
        // non-empty measure.
        const int blank = quantity.indexOf(QLatin1Char(' '));
        const QString measurePart = blank < 0 ? QString() : GlobalX::TrimBlanks(quantity.mid(blank));
        const QString key = QString::number(rs->FValue(QStringLiteral("DocID")).ToInt32());
        // The id is tested before adding, so a document with several matching rows is listed once.
        if (measurePart.compare(measure, Qt::CaseInsensitive) == 0 && !usage.Contains(key))
            usage.Add(key, GlobalX::NullToText(rs->FValue(QStringLiteral("DocName"))) + QStringLiteral(" in ") +
                               GlobalX::NullToText(rs->FValue(QStringLiteral("DocFolderName"))) + QStringLiteral(" [") +
                               quantity + QStringLiteral("]"));
        rs->MoveNext();
    }
    rs->CloseRS();
    return usage;
}
