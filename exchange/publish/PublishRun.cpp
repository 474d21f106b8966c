// The publishing run: the choices checked and stored, the data source built
// into a new writer, the publication recorded in Properties and on the
// documents, the writer saved to the main file and its copies, the session
// refreshed so that the new file is found, and the cabinet packed on request.
#include "exchange/publish/PublishPlace.h"
#include "exchange/publish/Publishing.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "common/ServerAddress.h"
#include "common/StartupFlags.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"
#include "datasources/cxsdrv.h"
#include "session/CabinetSetup.h"
#include "session/DBClass.h"

#include <limits>
#include <optional>

namespace Publishing {

namespace {

// Ids below this are the maker's own; below the second the main file also
// gets a dated copy and a copy in the program's Data folder.
constexpr int32_t kPublishRunFirstFreeId = 1024;
constexpr int32_t kPublishRunDatedCopyBelow = 1000;
// PublishNow2 compares this with the database's application edition: only that edition looks at
// the two copy-folder settings, and any other skips them even when they are filled in.
constexpr int32_t kPublishRunEditionWithCopyFolders = 4;

// Blanks around the number are dropped, so " 12 " gives 12, while "12.5", "12a" and empty text
// give false. A failed parse also overwrites value with 0, so the caller has to look at the result
// and not only at the number. Narrower ranges are the caller's to check.
bool publishRunWholeNumber(const QString &text, int64_t &value)
{
    bool ok = false;
    value = text.trimmed().toLongLong(&ok);
    return ok;
}

// The hourglass of the run, turned off however the run ends.
class PublishRunBusy {
public:
    explicit PublishRunBusy(PublishPorts &ports) : ports_(ports) { ports_.SetBusy(true); }
    ~PublishRunBusy() { Off(); }
    // A copy would send its own SetBusy(false) while the first object still stands for a run in
    // progress.
    PublishRunBusy(const PublishRunBusy &) = delete;
    PublishRunBusy &operator=(const PublishRunBusy &) = delete;
    // Can be called ahead of the destructor: on_ remembers that the hourglass is already off, so
    // the ports are told once.
    void Off()
    {
        if (on_)
            ports_.SetBusy(false);
        on_ = false;
    }

private:
    // Borrowed: the ports have to outlive this object.
    PublishPorts &ports_;
    bool on_ = true;
};

// A dated copy replaces one of the same name; one that cannot be made is told
// and the run goes on, since the publication is already recorded.
void publishRunDatedCopy(const QString &source, const QString &destination)
{
    // Only a CxError ends in the box; any other exception leaves the run.
    try {
        Win32API::CopyFile(source, destination, true);
    } catch (const CxError &e) {
        GlobalX::ErrorBox(QStringLiteral("Unable to create file ") + destination, QString(), e.Description());
    }
}

// Databases made before the documents kept their publication's revision lack
// the column the marking writes.
void publishRunEnsureRevisionColumn(DBClass &session)
{
    // Adds the column only where it is missing, so later publications change nothing here. It has
    // to run before the UPDATE in PublishNow2, which names the column.
    auto documents = session.DB()->TableDefs()->Item(Variant(QStringLiteral("Documents")));
    if (!GlobalDBFunctions::TableFieldExists(*documents, QStringLiteral("LastPublishRevisionNo")))
        documents->Fields()->Append(
            documents->CreateField(QStringLiteral("LastPublishRevisionNo"), Variant(DaoType::Long)));
}

// Hands back the field itself and not its value, so that the caller can write to the record being
// edited. The name is read as Latin-1.
std::shared_ptr<MyField> publishRunField(MyRecordset &rs, const char *name)
{
    return rs.Fields()->Item(Variant(QString::fromLatin1(name)));
}

} // namespace

PublishPlace PlaceOfPublication(const QString &databasePath)
{
    // The server test comes first, since only a real file path can be split: D:/Diet/Foods.mdb
    // gives the folder D:/Diet and the base Foods.
    if (GlobalX::IsServerPath(databasePath))
        return {Win32API::DefaultFolder(), GlobalX::ServerPathCatalog(databasePath)};
    return {GlobalX::FolderOfFile(databasePath), GlobalX::FileBaseName(databasePath)};
}

QString PublishedDataSourceFile(const QString &databasePath)
{
    // The name holds neither id nor revision, so D:/Diet/Foods.mdb leads to D:/Diet/Foods.CXS at
    // every publication, and a new one takes the place of the last.
    const PublishPlace place = PlaceOfPublication(databasePath);
    return GlobalX::MakeFilePath(place.folder, place.base, QStringLiteral("CXS"));
}

bool PublishNow2(DBClass &session, const PublishChoices &choices, PublishPorts &ports, const Compiler &compile)
{
    // Declared before anything can return, so that every early exit below also turns the hourglass
    // off.
    PublishRunBusy busy(ports);
    // The nutrient ticks are stored ahead of the checks, so a run refused for its id or revision
    // has stored them all the same. The folder ticks wait until the checks have passed.
    StoreNutrientSelection(session, choices.nutrients);

    int64_t id = 0;
    // Parsed in 64 bits and then held against the 32-bit range, so that 3000000000 is refused here
    // and does not turn into another id at the cast below.
    const bool idIsNumber = publishRunWholeNumber(choices.publishId, id) &&
                            id >= std::numeric_limits<int32_t>::min() && id <= std::numeric_limits<int32_t>::max();
    WER::ReportAssert(idIsNumber, QStringLiteral("DPW8084038"));
    if (!idIsNumber)
        return false;
    const auto publishId = static_cast<int32_t>(id);
    // Zero and negative ids fall under this limit too; 1023 needs the extended features or
    // developer mode, 1024 passes for everyone.
    if (publishId < kPublishRunFirstFreeId && !MainModule::ExtendedFeaturesOn && !DebugMod::DeveloperMode) {
        GlobalX::InformationBox(QStringLiteral("The Publish ID value (") + choices.publishId +
                                QStringLiteral(") is not valid: please contact Ombrix Software."));
        return false;
    }
    // The revision goes into a 16-bit header field and every file name: one
    // that does not fit would publish as another revision than the one asked.
    int64_t revision = 1;
    // An empty box keeps the 1 set above. The parse has to stand before the range tests because it
    // fills revision: "0" and "32768" are refused, "32767" passes.
    if (!choices.revision.trimmed().isEmpty() &&
        (!publishRunWholeNumber(choices.revision, revision) || revision < 1 ||
         revision > std::numeric_limits<int16_t>::max())) {
        GlobalX::InformationBox(QStringLiteral("The Revision value (") + choices.revision +
                                QStringLiteral(") is not valid: it must be a whole number from 1 to 32767."));
        return false;
    }
    // Unlike the id and the revision, a bad country does not stop the run: "abc", an empty text
    // and 40000 all become 0, which fits the 16-bit cast below.
    int64_t country = 0;
    if (!publishRunWholeNumber(choices.country, country) || country < std::numeric_limits<int16_t>::min() ||
        country > std::numeric_limits<int16_t>::max())
        country = 0;

    // Unticked folders are passed on as well, so that a folder published earlier can lose its
    // mark.
    for (const auto &[folderId, ticked] : choices.folders)
        session.setFolderIsPublished(folderId, ticked);

    const QString databaseName = session.DatabaseName();
    const PublishPlace place = PlaceOfPublication(session.DatabasePath());
    // The clock is read once, so that the release date, the dates in Properties and the dated file
    // names agree even when the run passes midnight.
    const QDateTime now = ports.Now();
    bool mainWritten = false;
    {
        // The writer lives only in this block and is gone before the session is refreshed.
        auto writer = std::make_unique<cxsdrv>();
        writer->Init(QString(), true, false);
        ports.SetStatus(QStringLiteral("Compiling ") + databaseName + QStringLiteral("..."));
        bool failed = false;
        // An empty compile means the standard build, here asked for published documents only, the
        // ticked nutrients only, and error reports.
        if (compile)
            compile(session, *writer, choices, failed, ports);
        else
            CompileDataSource(session, *writer, choices.publishId, false, false, true, failed, choices.nutrients,
                              ports);
        // Leaving here comes before Properties, the documents' marks and the files are touched, so
        // the record of the last publication stays as it was.
        if (ports.CancelRequested() || failed)
            return false;

        writer->SetId(publishId);
        writer->SetCountry(static_cast<int16_t>(country));
        writer->SetRevision(static_cast<int16_t>(revision));
        writer->SetName(databaseName);
        writer->SetReleaseDate(DateValue::FromDateTime(now));

        ports.SetStatus(QStringLiteral("Updating database.."));
        auto rs = session.OpenRecordset(QStringLiteral("SELECT * FROM Properties;"), RecordsetType::Dynaset);
        WER::ReportAssert(!rs->EOF_(), QStringLiteral("PDD67767886"));
        // Without a row there is nothing to record in, so the run gives up before it writes a
        // file.
        if (rs->EOF_()) {
            rs->CloseRS();
            return false;
        }
        session.EditRecord(*rs);
        const Variant wasPublished = rs->FValue(QStringLiteral("IsPublished"));
        const Variant storedId = rs->FValue(QStringLiteral("PublishID"));
        // Null or empty counts as published, the same rule as in PublishState::Read, so the wizard
        // and the run judge a database alike.
        const bool published = wasPublished.IsNull() || wasPublished.IsEmpty() || wasPublished.ToBool();
        // A publication recorded without its id would leave the database
        // unpublished, and the next one would draw another id for it.
        const bool idMissing = storedId.IsNull() || storedId.IsEmpty();
        // A first publication gets its id and FirstPublished here. A row marked as published but
        // without an id gets the id and keeps a FirstPublished it already has. A published row
        // with an id keeps both.
        if (!published || idMissing) {
            publishRunField(*rs, "PublishID")->setValue(Variant(publishId));
            const Variant first = rs->FValue(QStringLiteral("FirstPublished"));
            if (!published || first.IsNull() || first.IsEmpty())
                GlobalDBFunctions::SetFieldDate(*publishRunField(*rs, "FirstPublished"), DateValue::FromDateTime(now));
        }
        GlobalDBFunctions::SetFieldBoolean(*publishRunField(*rs, "IsPublished"), true);
        GlobalDBFunctions::SetFieldDate(*publishRunField(*rs, "LastPublished"), DateValue::FromDateTime(now));
        GlobalDBFunctions::SetFieldString(*publishRunField(*rs, "LastPublishFileName"), choices.cabinetPath);
        GlobalDBFunctions::SetFieldString(*publishRunField(*rs, "LastPublishSourcePath"), session.DatabasePath());
        // The revision is read back from the writer, so that Properties, the documents and the
        // file names carry the number that the file holds. The wizard offers this number plus one
        // next time.
        publishRunField(*rs, "PublishRevision")->setValue(Variant(static_cast<int32_t>(writer->Revision())));
        writer->SetDescription(GlobalX::NullToText(rs->FValue(QStringLiteral("Description"))));
        session.UpdateRecord(*rs);
        rs->CloseRS();

        ports.SetStatus(QStringLiteral("Writing data..."));
        publishRunEnsureRevisionColumn(session);
        const QString rev = QString::number(writer->Revision());
        // The join reaches only documents whose template and folder both exist. Of these it marks
        // the ones already published and the ones in a published folder, leaving out the templates
        // and deleted items folders. With revision 3, each marked document gets
        // LastPublishRevisionNo 3.
        session.ExecuteSQL(QStringLiteral("UPDATE Documents AS d, Documents AS t, Folders AS f") +
                           QStringLiteral(" SET d!IsPublished=TRUE,") +
                           QStringLiteral("     d!IsIncrementalPublish=FALSE,") +
                           QStringLiteral("     d!LastPublishRevisionNo=") + rev +
                           QStringLiteral(" WHERE d!BasedOnTemplateId=t!Id") + QStringLiteral(" AND d!FolderId=f!Id") +
                           QStringLiteral(" AND (d!IsPublished=TRUE OR f!IsPublished=TRUE)") +
                           QStringLiteral(" AND d!DocType=1") + QStringLiteral(" AND d!FolderId<>") +
                           QString::number(session.TemplatesFolderID()) + QStringLiteral(" AND d!FolderId<>") +
                           QString::number(session.DeletedItemsFolderID()) + QStringLiteral(";"));

        // A dated copy is made only of a file this run wrote: one left from an
        // earlier run would carry another publication under today's name.
        const QString date = now.toString(QStringLiteral("ddMMyy"));
        const QString mainFile = PublishedDataSourceFile(session.DatabasePath());
        // This result becomes the function's own. A failure does not undo the record made above,
        // and the copies below are still tried.
        mainWritten = writer->SaveAs(mainFile);
        // With the base Foods and revision 3, the dated copy is Foods_Rev3_ followed by day, month
        // and two-digit year. Publishing the same revision again on that day replaces it.
        if (writer->id() < kPublishRunDatedCopyBelow) {
            if (mainWritten)
                publishRunDatedCopy(mainFile, GlobalX::MakeFilePath(place.folder,
                                                                    place.base + QStringLiteral("_Rev") + rev +
                                                                        QLatin1Char('_') + date,
                                                                    QStringLiteral("CXSBackup")));
            writer->SaveAs(GlobalX::MakeFilePath(GlobalX::DataFolder(), place.base, QStringLiteral("CXS")));
        }
        // Written for every id. As with the other copies, a failed save does not change the
        // result.
        writer->SaveAs(GlobalX::MakeFilePath(GlobalX::CommonDataFolder(), place.base, QStringLiteral("CXS")));

        if (session.DatabaseApplicationEdition() == kPublishRunEditionWithCopyFolders) {
            const QString textFolder = ports.ProgramSetting(QStringLiteral("PublishCXSTFolder"));
            if (!textFolder.isEmpty()) {
                // A missing text folder is told to the user; a missing copy folder below is passed
                // over in silence.
                if (Win32API::FolderExists(textFolder))
                    writer->SaveAs(GlobalX::MakeFilePath(textFolder, place.base, QStringLiteral("CXST")));
                else
                    GlobalX::ErrorBox(QStringLiteral("Cannot publish to ") + textFolder + QStringLiteral("\r\n") +
                                      QStringLiteral("Folder does not exist."));
            }
            const QString copyFolder = ports.ProgramSetting(QStringLiteral("PublishCXSFolder"));
            if (!copyFolder.isEmpty() && Win32API::FolderExists(copyFolder)) {
                const QString copy = GlobalX::MakeFilePath(copyFolder, place.base, QStringLiteral("CXS"));
                if (writer->SaveAs(copy))
                    publishRunDatedCopy(copy, GlobalX::MakeFilePath(copyFolder,
                                                                    place.base + QLatin1Char('_') + rev +
                                                                        QLatin1Char('_') + date,
                                                                    QStringLiteral("CXSBackup")));
            }
        }
    }

    ports.SetStatus(QStringLiteral("Refreshing..."));
    session.Refresh(true);
    ports.SetStatus(QString());

    // The publication stands whatever becomes of its cabinet: a cabinet that
    // cannot be made is told once the run is over.
    std::optional<CxError> cabinetError;
    if (choices.createCabinet) {
        // A blank path is reported and leaves the cabinet out, but the publication still counts.
        const bool named = !choices.cabinetPath.trimmed().isEmpty();
        WER::ReportAssert(named, QStringLiteral("DPW87877"));
        if (named) {
            ports.SetStatus(QStringLiteral("Creating Cibolux cabinet file..."));
            ports.SetStatus(QStringLiteral("Building cabinet file..."));
            try {
                BuildCabinetFile(place.base, choices.cabinetPath);
            } catch (const CxError &e) {
                cabinetError = e;
            }
        }
    }
    // Off before the error box, so that the user does not answer it under an hourglass.
    busy.Off();
    if (cabinetError)
        GlobalX::ErrorBox(QStringLiteral("Unable to create the cabinet file ") + choices.cabinetPath + QLatin1Char('.'),
                          QString(), cabinetError->Description());
    return mainWritten;
}

void BuildCabinetFile(const QString &baseName, const QString &cabinetPath)
{
    // The setup is freed even when the packing raises; the error passes through to the caller, and
    // PublishNow2 keeps it for its box.
    std::unique_ptr<CabinetSetup> setup = InstalledHelpAndInstallation().NewCabinetSetup();
    setup->BuildComponentCabinet(baseName, cabinetPath);
}

} // namespace Publishing
