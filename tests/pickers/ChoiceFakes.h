// Stand-ins for the hosts of the data-source choice: a selector of rows with
// ticks, a search list that records what it was told and how often it searched,
// and a settings store in memory that tells a missing value from a stored one.
#pragma once

#include "pickers/ChoiceSettings.h"
#include "pickers/DataSourceChoice.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QVector>

namespace ChoiceTest {

class FakeSelector : public DataSourceTicks {
public:
    explicit FakeSelector(QVector<int32_t> ids = {}) : ids(std::move(ids)), ticks(this->ids.size(), false) {}
    int32_t ListCount() const override { return int32_t(ids.size()); }
    int32_t ItemData(int32_t row) const override { return ids.at(row); }
    bool Selected(int32_t row) const override { return ticks.at(row); }
    void SetSelected(int32_t row, bool ticked) override { ticks[row] = ticked; }
    void SetListIndex(int32_t row) override { listIndex = row; }

    // The user's toggle: the tick changes and the host applies.
    void Toggle(int32_t row, DataSourceChoice &choice)
    {
        ticks[row] = !ticks[row];
        choice.Apply();
    }
    QVector<int32_t> TickedIds() const
    {
        QVector<int32_t> out;
        for (int i = 0; i < ids.size(); ++i)
            if (ticks[i])
                out << ids[i];
        return out;
    }

    QVector<int32_t> ids;
    QVector<bool> ticks;
    int32_t listIndex = -1;
};

class FakeSearch : public DataSourceSearchScope {
public:
    int32_t SearchExcludeStatusSettings() const override { return exclude; }
    void SetSearchExcludeStatusSettings(int32_t bits) override
    {
        exclude = bits;
        ++searches;
    }
    void SetSearchIncludeStatusSettings(int32_t bits) override
    {
        include = bits;
        ++searches;
    }
    void ResetDataSources() override
    {
        dataSources.clear();
        ++resets;
        ++searches;
    }
    void AddDataSource(int32_t id) override
    {
        dataSources << id;
        ++searches;
    }
    bool LocalDocumentsHidden() const { return exclude & DataSourceChoice::LocalDocumentsBit; }
    bool DataSourceFoodsHidden() const { return exclude & DataSourceChoice::DataSourceFoodsBit; }

    int32_t exclude = 0;
    int32_t include = -1;
    QVector<int32_t> dataSources;
    int resets = 0;
    int searches = 0;
};

class MemorySettings : public BooleanSettings {
public:
    bool ReadBoolean(const QString &section, const QString &name, bool defaultValue) override
    {
        const auto it = values.find(Key(section, name));
        return it == values.end() ? defaultValue : *it;
    }
    void SaveBoolean(const QString &section, const QString &name, bool value) override
    {
        values[Key(section, name)] = value;
    }
    bool Has(const QString &section, const QString &name) const { return values.contains(Key(section, name)); }
    static QString Key(const QString &section, const QString &name) { return section + QLatin1Char('|') + name; }

    QMap<QString, bool> values;
};

} // namespace ChoiceTest
