// One attribute of one document without loading it: name, description, type and
// the icon lists show, read by seeking the documents table recordset the session
// keeps open, and the two one-statement writes of a name and a description.
#include "session/DBClass.h"

#include "common/diagnostics/WER.h"
#include "common/TextConversions.h"

#include <QLocale>
#include <cmath>

namespace {

const QString kFallbackIcon = QStringLiteral("4");
const QString kNotAKeyIcon = QStringLiteral("5");

// A found row's value that the caller reads as text or number.
Variant requireValue(const Variant &value)
{
    if (value.IsNull())
        throw CxError(CxErr::InvalidUseOfNull);
    return value;
}

} // namespace

std::shared_ptr<MyRecordset> DBClass::seekDocument(int32_t id)
{
    if (!DocumentsTable())
        throw CxError(CxErr::ObjectNotSet);
    mRSDocuments->SeekRow(QStringLiteral("="), Variant(id));
    // The kept recordset holds the rows as last read; a document saved since
    // (by this program or another) is found after one re-read.
    if (mRSDocuments->NoMatch()) {
        mRSDocuments->Requery();
        mRSDocuments->SeekRow(QStringLiteral("="), Variant(id));
    }
    return mRSDocuments;
}

QString DBClass::DocName(int32_t id)
{
    auto rs = seekDocument(id);
    if (rs->NoMatch())
        return {};
    // A row written without a name (by an older save or another program) is
    // listed with an empty one rather than failing every list that shows it.
    return GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
}

void DBClass::setDocName(int32_t id, const QString &name)
{
    // Bound, so every character is stored as given; an engine error reaches the
    // caller rather than leaving the old name in silence.
    requireOpenDatabase()->Execute(QStringLiteral("UPDATE Documents SET Name=? WHERE ID=") + QString::number(id),
                            Variant(int32_t(128)), {Variant(name)});
    if (mRSDocuments)
        mRSDocuments->Requery();
}

QString DBClass::DocDescription(int32_t id)
{
    auto rs = seekDocument(id);
    if (rs->NoMatch())
        return {};
    return GlobalX::NullToText(rs->FValue(QStringLiteral("Description")));
}

void DBClass::setDocDescription(int32_t id, const QString &description)
{
    requireOpenDatabase()->Execute(QStringLiteral("UPDATE Documents SET Description=? WHERE ID=") + QString::number(id),
                            Variant(int32_t(128)), {Variant(description)});
    // The kept recordset holds the rows as last read: the next read must see this text.
    if (mRSDocuments)
        mRSDocuments->Requery();
}

int16_t DBClass::doctype(int32_t id)
{
    WER::ReportAssert(mDocumentsTableKept, QStringLiteral("DBC823478347"));
    auto rs = seekDocument(id);
    if (rs->NoMatch())
        return -1;
    return requireValue(rs->FValue(QStringLiteral("DocType"))).ToInt16();
}

QString DBClass::DocIcon(const QString &foodKey)
{
    if (foodKey.contains(QLatin1Char(':')))
        return kFallbackIcon;
    bool numeric = false;
    const double value = QLocale::c().toDouble(foodKey.trimmed(), &numeric);
    if (!numeric)
        return kNotAKeyIcon;
    // A number no document id can have names no document.
    if (value != std::floor(value) || value < INT32_MIN || value > INT32_MAX)
        return kFallbackIcon;
    auto rs = seekDocument(static_cast<int32_t>(value));
    if (rs->NoMatch())
        return kFallbackIcon;
    const Variant templateId = rs->FValue(QStringLiteral("BasedOnTemplateID"));
    if (templateId.IsNull() || templateId.IsEmpty())
        return kFallbackIcon;
    WER::ReportAssert(templateId.IsNumeric(), QStringLiteral("DBC9849384"));
    seekDocument(templateId.ToInt32());
    WER::ReportAssert(!rs->NoMatch(), QStringLiteral("DBC87383"));
    if (rs->NoMatch())
        return kFallbackIcon;
    // A template without an icon number shows as a document does.
    const Variant icon = rs->FValue(QStringLiteral("Icon"));
    return icon.IsNull() || icon.IsEmpty() ? kFallbackIcon : QString::number(icon.ToInt32());
}
