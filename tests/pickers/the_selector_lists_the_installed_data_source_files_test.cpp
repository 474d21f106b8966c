// The selector's rows over data-source files installed beside a database: each
// file once, in the server's order, by its publisher's name, with the country
// its id stands for, so a country filter keeps the right ones.
#include "tests/datasources/RegistryTestSupport.h"

#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "pickers/SelectorRows.h"
#include "tests/common/PrintQString.h"

namespace TheSelectorListsTheInstalledFilesTest {
namespace {

using namespace RegistryTest;

class InstalledFiles : public Machine {
protected:
    void SetUp() override
    {
        Machine::SetUp();
        GlobalX::SetDefaultFolderPath(QString());
    }
};

TEST_F(InstalledFiles, EachIsListedByNameWithTheCountryOfItsId)
{
    WriteDataSource(DatabaseFolder(), QStringLiteral("nz.CXS"), OneFood(2, QStringLiteral("NZ foods")));
    WriteDataSource(DatabaseFolder(), QStringLiteral("au.CXS"), OneFood(1, QStringLiteral("AUS foods")));
    WriteDataSource(DatabaseFolder(), QStringLiteral("us.CXS"), OneFood(5, QStringLiteral("US foods")));
    WriteDataSource(DatabaseFolder(), QStringLiteral("own.CXS"), OneFood(3000, QStringLiteral("my own")));
    Server server;
    server.Registry().Refresh(DatabaseFolder());

    const QVector<InstalledDataSource> installed = InstalledDataSourcesOf(&server);
    ASSERT_EQ(installed.size(), 4);
    QMap<int32_t, std::pair<QString, int16_t>> byId;
    for (const InstalledDataSource &source : installed)
        byId[source.id] = {source.name, source.country};
    EXPECT_EQ(byId.value(1), std::make_pair(QStringLiteral("AUS foods"), int16_t(61)));
    EXPECT_EQ(byId.value(2), std::make_pair(QStringLiteral("NZ foods"), int16_t(64)));
    EXPECT_EQ(byId.value(5), std::make_pair(QStringLiteral("US foods"), int16_t(1)));
    EXPECT_EQ(byId.value(3000), std::make_pair(QStringLiteral("my own"), int16_t(-1)));
    for (int i = 0; i < installed.size(); ++i)
        EXPECT_EQ(installed[i].id, server.Registry().items(i + 1)->id()) << i;

    DataSourceOfferRules rules;
    rules.country = 61;
    QVector<int32_t> hidden;
    QVector<SelectorRow> rows;
    ASSERT_TRUE(FillSelectorRows(&installed, {}, hidden, rules, rows));
    QStringList texts;
    for (const SelectorRow &row : rows)
        texts << row.text;
    EXPECT_EQ(texts, (QStringList{QStringLiteral("AUS foods"), QStringLiteral("my own")}));
}

} // namespace
} // namespace TheSelectorListsTheInstalledFilesTest
