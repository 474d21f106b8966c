// The session's five calculation caches (in-memory copies of the document
// tables the calculator reads, keyed by document id), their requery after a
// change, and the handler of the program-wide document-changed notice, which
// also throws away the nutrient data cache when a recipe or food product changed.
#include "session/DBClass.h"

#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "data/access/RSCache.h"

#include <QVariant>

namespace {

constexpr int32_t kProcDocumentChanged = 113201;

const QString kNutrientOverridesQuery =
    QStringLiteral("SELECT id,Nutrient,Value,Status,Note FROM DocNutrients ORDER BY Id,Nutrient");
// Reserved5 tells an ingredient row of the grid.
const QString kFoodsQuery = QStringLiteral("SELECT id,SeqNo,Day,FoodDSID,FoodID,Qty,Freq,retentionFactorID,Reserved4 "
                                           "as IsCompoundIngredient,Reserved5 FROM DocFoods ORDER BY Id,SeqNo");
const QString kDocumentsQuery = QStringLiteral("SELECT * FROM Documents ORDER BY Id");
const QString kOverrideMappingsQuery = QStringLiteral("SELECT * FROM DocOverrideMappings ORDER BY DocId");
const QString kMeasuresQuery = QStringLiteral("SELECT * FROM DocMeasures ORDER BY Id;");

const char *const kHubProperty = "cxHub";

} // namespace

std::unique_ptr<QObject> DBClass::listenForChangeNotices()
{
    auto context = std::make_unique<QObject>();
    if (AppEventHub) {
        QObject::connect(AppEventHub, &AppEvents::DocumentChanged, context.get(),
                         [this](int32_t id) { mAppEvents_DocumentChanged(id); });
        context->setProperty(kHubProperty, QVariant::fromValue<QObject *>(AppEventHub));
    }
    return context;
}

// The hub may be made after the session; listen once it is there.
void DBClass::ensureListening()
{
    if (!AppEventHub || (mChangeNotices && mChangeNotices->property(kHubProperty).value<QObject *>() == AppEventHub))
        return;
    mChangeNotices = listenForChangeNotices();
}

void DBClass::InitCaches()
{
    ensureListening();
    auto make = [this](const QString &query) {
        auto cache = std::make_shared<RSCache>();
        cache->Init2(mDB, query, true);
        return cache;
    };
    mNutrientOverridesCache = make(kNutrientOverridesQuery);
    mFoodsCache = make(kFoodsQuery);
    mDocumentsCache = make(kDocumentsQuery);
    mOverrideMappingsCache = make(kOverrideMappingsQuery);
    mMeasuresCache = make(kMeasuresQuery);
}

std::shared_ptr<RSCache> DBClass::NutrientOverridesCache()
{
    if (!HasCaches())
        InitCaches();
    return mNutrientOverridesCache;
}

std::shared_ptr<RSCache> DBClass::FoodsCache()
{
    if (!HasCaches())
        InitCaches();
    return mFoodsCache;
}

std::shared_ptr<RSCache> DBClass::DocumentsCache()
{
    if (!HasCaches())
        InitCaches();
    return mDocumentsCache;
}

std::shared_ptr<RSCache> DBClass::OverrideMappingsCache()
{
    if (!HasCaches())
        InitCaches();
    return mOverrideMappingsCache;
}

std::shared_ptr<RSCache> DBClass::MeasuresCache()
{
    if (!HasCaches())
        InitCaches();
    return mMeasuresCache;
}

void DBClass::RequeryCaches()
{
    mDocumentMeasureNames.clear();
    // Caches not made yet have no rows to drop.
    for (const auto &cache :
         {mNutrientOverridesCache, mFoodsCache, mDocumentsCache, mOverrideMappingsCache, mMeasuresCache}) {
        if (cache)
            cache->Requery();
    }
}

void DBClass::TerminateCaches()
{
    mDocumentMeasureNames.clear();
    mNutrientOverridesCache.reset();
    mFoodsCache.reset();
    mDocumentsCache.reset();
    mOverrideMappingsCache.reset();
    mMeasuresCache.reset();
    // The reader of the nutrient data cache belongs to the database that closes.
    mNutrientCacheReader.reset();
}

void DBClass::Requery()
{
    RequeryCaches();
    requeryDocumentsTable();
}

bool DBClass::IsFoodItems(int32_t docId)
{
    int32_t first = -1;
    int32_t count = 0;
    int32_t last = -1;
    FoodsCache()->FindStart(docId, first, count, last);
    return first >= 0;
}

void DBClass::mAppEvents_DocumentChanged(int32_t docId)
{
    DebugMod::RunEntryPoint(kProcDocumentChanged, QStringLiteral("DBClass"),
                            QStringLiteral("mAppevents_DocumentChanged"), [&] {
                                if (!mDB || !mIsOpen)
                                    return;
                                WER::ReportAssert(mDocumentsTableKept, QStringLiteral("DBC82347834732"));
                                // A recipe or food product enters the nutrient data cache.
                                if (documentType(docId) == 1)
                                    DiscardNutrientDataCache();
                                Requery();
                            });
}

int32_t DBClass::documentType(int32_t docId)
{
    auto rs = OpenRecordset(QStringLiteral("SELECT DocType FROM Documents WHERE ID=") + QString::number(docId) +
                                QLatin1Char(';'),
                            RecordsetType::Snapshot);
    int32_t type = -1;
    if (!rs->EOF_()) {
        const Variant v = rs->FValue(QStringLiteral("DocType"));
        type = v.IsNull() || v.IsEmpty() ? 0 : v.ToInt32();
    }
    rs->CloseRS();
    return type;
}
