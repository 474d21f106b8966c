// The shared data-source choice: restore, apply, Default, All, None and the
// local documents, each ending in one application so that the list searches once.
#include "pickers/DataSourceChoice.h"

#include "pickers/ChoiceSettings.h"
#include "session/DBClass.h"

namespace {
// Keeps three places in step: the ticks in the selector, the saved Booleans and the search list's
// sources and exclusion bits. The ticks are the working state, and Apply copies them to the other
// two. The methods that change many ticks do so under the filling flag, let its scope end and then
// call Apply once. The local-documents choice bypasses the ticks: its state is bit 128 of the
// list's exclusion set.
const QString FirstUseName = QStringLiteral("FirstUse");
const QString ExcludeLocalName = QStringLiteral("FLSearchExclLocal");

// Sets the filling flag for a scope, so that an exception cannot leave it set.
class Filling {
public:
    // The flag is a plain bool and not a count, so these scopes must not nest: the inner one's end
    // would clear it for the outer.
    explicit Filling(bool &flag) : flag_(flag) { flag_ = true; }
    ~Filling() { flag_ = false; }

private:
    bool &flag_;
};
} // namespace

QString DataSourceChoice::PickerSection(const QString &key)
{
    return QStringLiteral("GetFood\\") + key;
}

QString DataSourceChoice::QuerySection()
{
    return QStringLiteral("Query");
}

DataSourceChoice::DataSourceChoice(QString section, DataSourceTicks &ticks, DataSourceSearchScope &search,
                                   BooleanSettings &tickStore, BooleanSettings &localStore,
                                   std::function<QVector<int32_t>()> defaultIds)
    : section_(std::move(section)), ticks_(ticks), search_(search), tickStore_(tickStore), localStore_(localStore),
      defaultIds_(std::move(defaultIds))
{
}

QString DataSourceChoice::TickSection() const
{
    return section_ + QStringLiteral("\\DSList");
}

void DataSourceChoice::Restore()
{
    // Both sets start empty because the later steps change single bits. With nothing ticked and no
    // local choice saved, the exclusion set ends as 256 + 128 = 384.
    search_.SetSearchIncludeStatusSettings(0);
    search_.SetSearchExcludeStatusSettings(0);
    bool restored = false;
    {
        Filling filling(filling_);
        const QString tickSection = TickSection();
        const int32_t count = ticks_.ListCount();
        // Only saved True values are written to the selector, so a row that is already ticked
        // stays ticked.
        for (int32_t row = 0; row < count; ++row) {
            if (tickStore_.ReadBoolean(tickSection, QString::number(ticks_.ItemData(row)), false)) {
                ticks_.SetSelected(row, true);
                restored = true;
            }
        }
    }
    // Apply stores FirstUse as False, so a later restore that finds no saved tick keeps the empty
    // choice and does not bring the defaults back.
    if (restored)
        Apply();
    else if (tickStore_.ReadBoolean(TickSection(), FirstUseName, true) && defaultIds_)
        SelectDefault();
    else
        Apply();
    SetSearchExclusion(LocalDocumentsBit, localStore_.ReadBoolean(section_, ExcludeLocalName, true));
}

void DataSourceChoice::Apply()
{
    if (filling_)
        return;
    search_.ResetDataSources();
    const QString tickSection = TickSection();
    bool anyTicked = false;
    const int32_t count = ticks_.ListCount();
    for (int32_t row = 0; row < count; ++row) {
        const int32_t id = ticks_.ItemData(row);
        const bool ticked = ticks_.Selected(row);
        tickStore_.SaveBoolean(tickSection, QString::number(id), ticked);
        // Written inside the loop, so a selector without rows leaves FirstUse untouched and the
        // defaults can still be used by a later Restore.
        tickStore_.SaveBoolean(tickSection, FirstUseName, false);
        if (ticked) {
            search_.AddDataSource(id);
            anyTicked = true;
        }
    }
    SetSearchExclusion(DataSourceFoodsBit, !anyTicked);
}

void DataSourceChoice::SelectDefault()
{
    {
        Filling filling(filling_);
        // Fetched before any tick is cleared, so if the call throws, the present ticks survive.
        const QVector<int32_t> ids = defaultIds_ ? defaultIds_() : QVector<int32_t>();
        const int32_t count = ticks_.ListCount();
        for (int32_t row = 0; row < count; ++row)
            ticks_.SetSelected(row, false);
        // Walks the rows and not the ids, so a default id that has no row is ignored and a
        // repeated one does no harm.
        for (int32_t row = 0; row < count; ++row) {
            if (ids.contains(ticks_.ItemData(row)))
                ticks_.SetSelected(row, true);
        }
        ticks_.SetListIndex(0);
    }
    // Must follow the end of the filling scope, since Apply returns at once while the flag is set.
    Apply();
}

void DataSourceChoice::SelectAll()
{
    {
        Filling filling(filling_);
        const int32_t count = ticks_.ListCount();
        for (int32_t row = 0; row < count; ++row)
            ticks_.SetSelected(row, true);
    }
    Apply();
}

void DataSourceChoice::SelectNone()
{
    {
        Filling filling(filling_);
        const int32_t count = ticks_.ListCount();
        for (int32_t row = 0; row < count; ++row)
            ticks_.SetSelected(row, false);
        // Hides the foods before Apply resets the sources; Apply then sets the same bit again
        // because no row is ticked.
        SetSearchExclusion(DataSourceFoodsBit, true);
    }
    Apply();
}

bool DataSourceChoice::LocalDocumentsShown() const
{
    return (search_.SearchExcludeStatusSettings() & LocalDocumentsBit) == 0;
}

void DataSourceChoice::ShowLocalDocuments(bool shown)
{
    SetSearchExclusion(LocalDocumentsBit, !shown);
    // Saves what the list reports after the change, inverted: shown gives a clear bit and a stored
    // False.
    localStore_.SaveBoolean(section_, ExcludeLocalName, !LocalDocumentsShown());
}

void DataSourceChoice::SetSearchExclusion(int32_t mask, bool on)
{
    // Reads the set first so that the other bits survive: 384 with mask 256 switched off leaves
    // 128.
    const int32_t bits = search_.SearchExcludeStatusSettings();
    search_.SetSearchExcludeStatusSettings(on ? (bits | mask) : (bits & ~mask));
}

std::function<QVector<int32_t>()> FoodSelectionDefaultsOf(DBClass *session)
{
    if (!session)
        return {};
    // Holds the bare session pointer, so the session must outlive the returned function.
    return [session] {
        QVector<int32_t> ids;
        session->FoodSelectionDSIds(ids);
        return ids;
    };
}
