// Loading the retention-factor profiles from the nutrient definitions database
// beside the program, and the factory through which the data-source server makes
// its one shared collection. A file another process holds for a moment is waited
// for quietly; after that the user decides between Retry and Cancel.
#include "document/calc/RetentionFactorProfiles.h"

#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/TimerClass.h"
#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "datasources/Server.h"
#include "nutrients/modeldb/ClosingGuard.h"
#include "nutrients/modeldb/DefinitionsDatabase.h"

namespace {

constexpr float kBusyWaitSeconds = 5.0f;
constexpr double kBusyPauseSeconds = 0.02;

QString cannotOpenText(const QString &path, const QString &reason)
{
    return QStringLiteral("Cibolux cannot open file:") + QStringLiteral("\r\n") + path + QStringLiteral("\r\n\r\n") +
           reason;
}

// Read-only and held exclusively; in developer mode a shared open is tried
// first. Null when the user gives up.
std::shared_ptr<MyDatabase> openDefinitions(const QString &path)
{
    // Measured on the program's stopwatch without resetting it, so that a step
    // timing itself around the first use of the profiles keeps its figure.
    const float firstAttempt = AppStopwatch.ElapsedTime();
    for (;;) {
        try {
            if (DebugMod::DeveloperMode) {
                try {
                    return DAODBEngine::OpenDatabase(path, false, true, false, false);
                } catch (const CxError &) {
                    // The exclusive open follows at once.
                }
            }
            return DAODBEngine::OpenDatabase(path, true, true, false, false);
        } catch (const CxError &e) {
            if (e.Number() == DaoErr::CannotOpenFile && AppStopwatch.ElapsedTime() - firstAttempt < kBusyWaitSeconds) {
                // A short pause keeps a file that fails at once from spinning.
                TimerClass pause;
                pause.WaitUntil(kBusyPauseSeconds, [] { return false; });
                continue;
            }
            if (!GlobalX::AskRetry(cannotOpenText(path, e.Description())))
                return nullptr;
        }
    }
}

void logSkipped(const QString &text)
{
    DebugMod::LogLine(QStringLiteral("Retention factors: ") + text, false, true);
}

} // namespace

void RetentionFactorProfiles::Init()
{
    KeyedCollection<RetentionFactorProfileRef> loaded;
    NutrientsDB::ClosingGuard open;
    open.db = openDefinitions(NutrientsDB::DefinitionsPath());
    if (!open.db) {
        mProfiles = std::move(loaded);
        return;
    }

    open.rs = open.db->OpenRecordset(QStringLiteral("SELECT * FROM RetentionFactorProfiles ORDER BY [desc];"),
                                     RecordsetType::Snapshot);
    while (!open.rs->EOF_()) {
        auto profile = std::make_shared<RetentionFactorProfile>();
        profile->Setid(open.rs->FValue(QStringLiteral("Retn_Code")).ToInt32());
        profile->name = GlobalX::NullToText(open.rs->FValue(QStringLiteral("desc")));
        profile->NamePart = GlobalX::NullToText(open.rs->FValue(QStringLiteral("FoodPart")));
        profile->ProcessPart = GlobalX::NullToText(open.rs->FValue(QStringLiteral("ProcessPart")));
        loaded.Add(QString::number(profile->id()), profile);
        open.rs->MoveNext();
    }
    open.rs->CloseRS();

    // The shipped file holds neither kind of stray row; one that slips in is
    // noted in the log and passed over rather than stopping the program.
    open.rs = open.db->OpenRecordset(QStringLiteral("SELECT * FROM RetentionFactors;"), RecordsetType::Snapshot);
    while (!open.rs->EOF_()) {
        const Variant factor = open.rs->FValue(QStringLiteral("Retn_Factor"));
        const Variant code = open.rs->FValue(QStringLiteral("Retn_Code"));
        const Variant nutrient = open.rs->FValue(QStringLiteral("nutrientid"));
        if (!factor.IsNull()) {
            const QString codeText = code.IsNull() ? QString() : QString::number(code.ToInt32());
            const QString nutrientText = nutrient.IsNull() ? QString() : QString::number(nutrient.ToInt32());
            const RetentionFactorProfileRef profile = codeText.isEmpty() ? nullptr : loaded.Value(codeText);
            if (!profile) {
                logSkipped(QStringLiteral("a factor of nutrient ") + nutrientText + QStringLiteral(" names no profile (") +
                           codeText + QStringLiteral("); skipped"));
            } else if (nutrientText.isEmpty()) {
                logSkipped(QStringLiteral("a factor of profile ") + codeText + QStringLiteral(" names no nutrient; skipped"));
            } else if (profile->RetentionFactors()->Contains(nutrientText)) {
                logSkipped(QStringLiteral("profile ") + codeText + QStringLiteral(" lists nutrient ") + nutrientText +
                           QStringLiteral(" again; the first factor kept"));
            } else {
                profile->AddRetentionFactor(nutrient.ToInt32(), factor.ToSingle());
            }
        }
        open.rs->MoveNext();
    }
    open.rs->CloseRS();
    open.rs.reset();
    open.db->CloseDB();
    mProfiles = std::move(loaded);
}

void InstallRetentionFactorProfiles()
{
    SetRetentionFactorProfilesFactory([]() -> std::shared_ptr<CxObject> {
        auto profiles = std::make_shared<RetentionFactorProfiles>();
        profiles->Init();
        return profiles;
    });
}
