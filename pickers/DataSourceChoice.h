// The choice of data sources that the food picker and the Query view share: the
// ticks restored from the settings (or the database's defaults on first use), each
// application saved and handed to the search list, Default, All and None, and the
// two exclusion bits of the list. The hosts give it their selector, their search
// list and their settings through the small interfaces below.
#pragma once

#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>

class BooleanSettings;
class DBClass;

// The selector as the choice reads and ticks it; setting a tick raises no event.
class DataSourceTicks {
public:
    virtual ~DataSourceTicks() = default;
    virtual int32_t ListCount() const = 0;
    virtual int32_t ItemData(int32_t row) const = 0;
    virtual bool Selected(int32_t row) const = 0;
    virtual void SetSelected(int32_t row, bool ticked) = 0;
    virtual void SetListIndex(int32_t row) = 0;
};

// The search list as the choice drives it; every call makes the list search again.
class DataSourceSearchScope {
public:
    virtual ~DataSourceSearchScope() = default;
    virtual int32_t SearchExcludeStatusSettings() const = 0;
    virtual void SetSearchExcludeStatusSettings(int32_t bits) = 0;
    virtual void SetSearchIncludeStatusSettings(int32_t bits) = 0;
    virtual void ResetDataSources() = 0;
    virtual void AddDataSource(int32_t id) = 0;
};

class DataSourceChoice {
public:
    // Status bits of the search list's exclusion set.
    static constexpr int32_t LocalDocumentsBit = 128;
    static constexpr int32_t DataSourceFoodsBit = 256;

    // "GetFood\" + the caller's key; the view's section "Query".
    static QString PickerSection(const QString &key);
    static QString QuerySection();

    // section: where the local-documents choice lives ("FLSearchExclLocal"); the
    // ticks and "FirstUse" live in section + "\DSList" of tickStore.
    // defaultIds gives the database's food-selection data sources; an empty
    // function stands for no database, and a first use then ticks nothing.
    DataSourceChoice(QString section, DataSourceTicks &ticks, DataSourceSearchScope &search,
                     BooleanSettings &tickStore, BooleanSettings &localStore,
                     std::function<QVector<int32_t>()> defaultIds);

    QString Section() const { return section_; }
    QString TickSection() const;

    // After the selector is filled: both status sets 0, the saved ticks, then the
    // application (or the defaults on first use) and the local-documents choice.
    void Restore();
    // Saves every row's tick and "FirstUse" False and hands the ticked ids to the
    // list; with nothing ticked the data sources' foods are hidden. Does nothing
    // while the choice itself is setting ticks.
    void Apply();
    void SelectDefault();
    void SelectAll();
    void SelectNone();

    // The check box of the local documents: ticked when bit 128 is clear.
    bool LocalDocumentsShown() const;
    // A click on that box: sets or clears bit 128 and saves the choice.
    void ShowLocalDocuments(bool shown);

    void SetSearchExclusion(int32_t mask, bool on);
    bool IsFilling() const { return filling_; }

private:
    QString section_;
    DataSourceTicks &ticks_;
    DataSourceSearchScope &search_;
    BooleanSettings &tickStore_;
    BooleanSettings &localStore_;
    std::function<QVector<int32_t>()> defaultIds_;
    bool filling_ = false;
};

// The defaults of a session for the choice: its food-selection data sources, read
// when asked; an empty function without a session.
std::function<QVector<int32_t>()> FoodSelectionDefaultsOf(DBClass *session);
