// Versions of a document's row: every save writes a new VersionGUID into it,
// and the document keeps the versions it read and wrote. A save that finds
// another session's version in the row asks the user before anything is
// written, and the write itself refuses a row that changed after that answer.
#include "document/DocumentClass.h"

#include "document/ChildRows.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/ShellServices.h"
#include "common/TextConversions.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

namespace {

const QString kVersionColumn = QStringLiteral("VersionGUID");

QString versionText(const Variant &value)
{
    return GlobalX::NullToText(value).trimmed().toUpper();
}

QString shownName(const QString &name)
{
    return name.trimmed().isEmpty() ? QStringLiteral("This document") : name;
}

} // namespace

void DocumentClass::rememberReadVersion(MyRecordset &row)
{
    mOwnVersions.clear();
    mVersionCheckArmed = false;
    if (GlobalDBFunctions::RecordsetFieldExists(row, kVersionColumn))
        mOwnVersions << versionText(row.FValue(kVersionColumn));
}

bool DocumentClass::ConfirmSaveOverOtherVersion()
{
    mVersionCheckArmed = false;
    // A new document, one read from an older file and an unbound one have no
    // saved version of their own to compare.
    if (mIsNew || mIsFile || !mDb2 || !mDb2->DB())
        return true;
    QString current;
    try {
        DocumentRows::RowReader row(*mDb2,
                                    QStringLiteral("SELECT * FROM Documents WHERE Id=") + QString::number(mDocId) +
                                        QLatin1Char(';'),
                                    RecordsetType::Snapshot);
        // A row another user deleted is written afresh; an older database
        // without versions has nothing to compare.
        if (row->EOF_() || !GlobalDBFunctions::RecordsetFieldExists(*row, kVersionColumn))
            return true;
        current = versionText(row->FValue(kVersionColumn));
    } catch (const CxError &) {
        // The row could not be read now: the write compares it with this
        // document's own versions under the save's transaction instead.
        mVersionCheckArmed = true;
        mVersionCheckId = mDocId;
        mVersionToReplace.clear();
        return true;
    }
    if (!mOwnVersions.contains(current)) {
        const bool replace = GlobalX::AskYesNoDefaultNo(
            shownName(mDocName) + QStringLiteral(" has been changed by another user since you opened it.") +
            QStringLiteral("\r\n\r\n") + QStringLiteral("Do you want to replace the other user's changes with yours?"));
        if (!replace)
            return false;
    }
    mVersionCheckArmed = true;
    mVersionCheckId = mDocId;
    mVersionToReplace = current;
    return true;
}

void DocumentClass::stampNewVersion(MyRecordset &row, int32_t docId)
{
    // Left armed: a write that is tried again after a rollback checks again.
    const bool checked = mVersionCheckArmed && mVersionCheckId == docId;
    if (!GlobalDBFunctions::RecordsetFieldExists(row, kVersionColumn))
        return;
    const QString before = versionText(row.FValue(kVersionColumn));
    if (checked) {
        const bool accepted = (!mVersionToReplace.isEmpty() && before == mVersionToReplace) || mOwnVersions.contains(before);
        if (!accepted)
            throw CxError(DaoErr::ChangedByOtherUser,
                          shownName(mDocName) +
                              QStringLiteral(" was changed by another user while it was being saved, so nothing was "
                                             "saved. Save it again to choose whose changes to keep."),
                          QStringLiteral("Cibolux.Document"));
        // Replaced with the user's consent: a retry of a save that fails later
        // does not ask again.
        if (!mOwnVersions.contains(before))
            mOwnVersions << before;
    }
    const QString stamped = versionText(Win32API::NewGuidText());
    row.Fields()->Item(Variant(kVersionColumn))->setValue(Variant(stamped));
    mOwnVersions << stamped;
}
