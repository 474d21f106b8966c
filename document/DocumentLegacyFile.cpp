// Opening an older program's document file as a new document of the open
// database: the matching template first, then the file's sections over it.
#include "document/DocumentClass.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "document/store/LegacyDocumentFile.h"
#include "session/DBClass.h"

#include <QFile>

void DocumentClass::OpenFile(const QString &path, bool isnew, bool &IsSuccess)
{
    // A caller that reads the flag after an error must not find it still True.
    IsSuccess = false;
    // The store is cleared before any check, so even a refused extension or a missing template
    // leaves the document without its former contents.
    ResetStore();

    const QString extension = GlobalX::FileExtension(path);
    QString templateName;
    // Case is ignored, so cxd and CXD both lead to the food record template.
    if (extension.compare(QStringLiteral("CXD"), Qt::CaseInsensitive) == 0) {
        templateName = QStringLiteral("Food Record");
    } else if (extension.compare(QStringLiteral("CXR"), Qt::CaseInsensitive) == 0 ||
               extension.compare(QStringLiteral("CXF"), Qt::CaseInsensitive) == 0) {
        templateName = QStringLiteral("Recipe");
    } else {
        GlobalX::InformationBox(QStringLiteral("Cannot open document with this extension (") + extension +
                                QStringLiteral(")."));
        return;
    }

    ::DBClass *session = db2();
    if (!session)
        throw CxError(CxErr::ObjectNotSet);
    const int32_t templateId = session->docid(templateName, Variant(session->TemplatesFolderID()));
    // docid reports a missing template with a negative number, which must not reach OpenDoc as an
    // id.
    if (templateId < 0) {
        GlobalX::InformationBox(QStringLiteral("The template ") + templateName +
                                QStringLiteral(" does not exist \r\nbut is required to open this document."));
        return;
    }

    bool opened = false;
    // OpenDoc resets the store before loading, so it has to run before the file is read; the other
    // way round the file's values would be lost.
    OpenDoc(templateId, true, true, opened);
    ReadLegacyFile(path);
    // Set after the file has been read, so that the template found here is what the store ends up
    // with under this key.
    mStore.Set(QStringLiteral("BasedOnTemplateId"), Variant(templateId));

    // OpenDoc has just given the document the template's id, taken its name from a template and
    // cleared mIsFile, so these fields can only be set now. The id of -1 keeps the document from
    // passing for the template's own row.
    mDocName = GlobalX::FileBaseName(path);
    mDocId = -1;
    mFilePath = path;
    mIsNew = isnew;
    mIsFile = true;
    mModified = false;
    // Reached only when nothing above threw, so an unreadable file leaves the flag False.
    IsSuccess = true;
}

void DocumentClass::ReadLegacyFile(const QString &path)
{
    QFile file(path);
    // A file that exists but cannot be opened is reported as permission denied, any other failure
    // as file not found.
    if (!file.open(QIODevice::ReadOnly))
        throw CxError(file.exists() ? CxErr::PermissionDenied : CxErr::FileNotFound, file.errorString());
    const QByteArray bytes = file.readAll();
    // readAll has no way to signal a failure in its result, so a partial read shows only in the
    // file's error state.
    if (file.error() != QFileDevice::NoError)
        throw CxError(CxErr::DeviceIOError, file.errorString());
    file.close();

    // The sections go straight into mStore, over the template's values. The callback shows the
    // reader's notices as they arise, errors in an error box and the rest as plain messages.
    LegacyDocumentFile::ReadLegacyFile(bytes, mStore, [](LegacyDocumentFile::Notice kind, const QString &text) {
        if (kind == LegacyDocumentFile::Notice::Error)
            GlobalX::ErrorBox(text);
        else
            GlobalX::ShowMessage(text, GlobalX::Msg::OKOnly);
    });
}
