// The document's autosave snapshot: written into the session's next autosave
// file (the session alternates two names, so the snapshot before survives the
// writing of this one) and read back from it.
#include "document/DocumentClass.h"

#include "common/CxError.h"
#include "document/store/AutoSaveFile.h"
#include "session/DBClass.h"

#include <QFile>

void DocumentClass::xxAutoSaveWriteToFile(int32_t astype)
{
    (void)astype;
    ::DBClass *session = db2();
    if (!session)
        throw CxError(CxErr::ObjectNotSet);
    const QString path = session->AutoSaveFileName();
    // Built whole before the file is touched: a value the file cannot hold
    // fails the write with both files as they were.
    AutoSaveFile::ReplaceFile(path, AutoSaveFile::Write(mDocId, mStore));
}

bool DocumentClass::xxAutoSaveReadFromFile(bool &success)
{
    success = false;
    ::DBClass *session = db2();
    if (!session)
        return success;
    QFile file(session->AutoSaveFileName());
    if (!file.open(QIODevice::ReadOnly))
        return success;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.isEmpty())
        return success;
    if (!AutoSaveFile::Read(bytes, mDocId, mStore))
        return success;

    mAutoSaveKeys.clear();
    mAutoSaveValues.clear();
    for (int i = 0; i < mStore.Count(); ++i) {
        mAutoSaveKeys.append(mStore.KeyAt(i));
        mAutoSaveValues.push_back(mStore.ValueAt(i));
    }
    // The snapshot holds edits that the database does not have yet.
    mModified = true;
    success = true;
    return success;
}
