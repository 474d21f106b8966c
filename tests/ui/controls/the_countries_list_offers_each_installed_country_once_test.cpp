// The countries drop-down lists "All" and then each country of the installed
// data sources once, skips sources of no country, reads and sets the choice by
// country code and always stays exactly one drop-down high.
#include "tests/datasources/RegistryTestSupport.h"

#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "ui/controls/CountriesDropDownList.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

namespace TheCountriesListOffersEachInstalledCountryOnceTest {
namespace {

using namespace RegistryTest;

// Fills a temporary set of data sources and checks what CountriesDropDownList makes of them. SetUp
// writes five source files and refreshes the shared server's registry, from which the control
// takes its countries. The tests then look at the control from two sides: its Country() value and
// Changed signal, and the inner combo box found by its object name. TearDown undoes the shared
// state, since the server and the theme flag outlive a single test.
class CountriesList : public Machine {
protected:
    void SetUp() override
    {
        Machine::SetUp();
        GlobalX::SetDefaultFolderPath(QString());
        // Two sources of Australia, then two of no country.
        WriteDataSource(DatabaseFolder(), QStringLiteral("a.CXS"), OneFood(6, QStringLiteral("Pantry 2006")));
        WriteDataSource(DatabaseFolder(), QStringLiteral("b.CXS"), OneFood(1, QStringLiteral("Pantry 1999")));
        WriteDataSource(DatabaseFolder(), QStringLiteral("c.CXS"), OneFood(9, QStringLiteral("Kiwi Foods")));
        WriteDataSource(DatabaseFolder(), QStringLiteral("d.CXS"), OneFood(16, QStringLiteral("Own foods")));
        WriteDataSource(DatabaseFolder(), QStringLiteral("e.CXS"), OneFood(0, QStringLiteral("Unnumbered")));
        // The registry reads the folder at this moment, so the files must all be written before.
        SharedServer()->Registry().Refresh(DatabaseFolder());
        // Confirms that all five sources were taken in; otherwise a country listed once could just
        // mean that its second source was missing.
        ASSERT_EQ(SharedServer()->Registry().count(), 5);
    }
    void TearDown() override
    {
        // The font test changes this global flag, and later tests would inherit it.
        MainModule::ThemesActive = themed_;
        // Released before the base class clears up, in the reverse order of SetUp.
        ReleaseSharedServer();
        Machine::TearDown();
    }

    static QStringList Entries(const CountriesDropDownList &list)
    {
        const auto *box = list.findChild<QComboBox *>(QStringLiteral("Countries"));
        QStringList texts;
        // Joins the text and the stored code into one string, such as "Australia=61", so one
        // comparison covers order, names and codes.
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i) + QLatin1Char('=') + box->itemData(i).toString();
        return texts;
    }

private:
    // Initialised when the fixture is constructed, before SetUp and the test body, so it holds the
    // value from before the test.
    bool themed_ = MainModule::ThemesActive;
};

TEST_F(CountriesList, EachCountryOnceAfterAllAndNoneForSourcesWithoutACountry)
{
    QWidget host;
    auto *list = new CountriesDropDownList(&host);
    // Connected before loading, because the signal raised by the first choice is part of what is
    // checked.
    QSignalSpy changed(list, &CountriesDropDownList::Changed);
    list->LoadProperties(PropertyBag());

    EXPECT_EQ(Entries(*list), (QStringList{"All=-1", "Australia=61", "New Zealand=64"}));
    EXPECT_EQ(list->Country(), -1);
    EXPECT_EQ(list->findChild<QComboBox *>(QStringLiteral("Countries"))->currentText(), QStringLiteral("All"));
    EXPECT_EQ(changed.count(), 1) << "choosing \"All\" on load";
}

TEST_F(CountriesList, TheChoiceIsReadAndSetByCountryCode)
{
    // A code without an entry, such as 1 or 679, leaves the box with no choice. Country() then
    // reads -1, the same as for "All", so only the shown text tells the two apart.
    const struct {
        int32_t set;
        int32_t reads;
        const char *shows;
    } cases[] = {
        {64, 64, "New Zealand"}, {61, 61, "Australia"}, {-1, -1, "All"}, {1, -1, ""}, {0, -1, ""}, {679, -1, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.set);
        QWidget host;
        auto *list = new CountriesDropDownList(&host);
        list->LoadProperties(PropertyBag());
        // Starts from New Zealand so that choosing "All" is a real change. The spy comes after
        // this call and counts only the second one.
        list->SetCountry(64);
        QSignalSpy changed(list, &CountriesDropDownList::Changed);

        list->SetCountry(c.set);
        EXPECT_EQ(list->Country(), c.reads);
        EXPECT_EQ(list->findChild<QComboBox *>(QStringLiteral("Countries"))->currentText(), QLatin1String(c.shows));
        // Setting 64 over 64 is no change and stays silent; each other code raises the signal
        // once, even one that clears the choice.
        EXPECT_EQ(changed.count(), c.set == 64 ? 0 : 1);
    }
}

TEST_F(CountriesList, AUserPickTellsTheHost)
{
    QWidget host;
    auto *list = new CountriesDropDownList(&host);
    list->setGeometry(10, 10, 200, 30);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QSignalSpy changed(list, &CountriesDropDownList::Changed);

    auto *box = list->findChild<QComboBox *>(QStringLiteral("Countries"));
    box->setFocus();
    // The list opens on "All", so the first Down reaches Australia and the second New Zealand,
    // with one signal for each.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(list->Country(), 61);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(list->Country(), 64);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(CountriesList, TheControlIsAlwaysOneDropDownHigh)
{
    QWidget host;
    host.resize(400, 400);
    auto *list = new CountriesDropDownList(&host);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    auto *box = list->findChild<QComboBox *>(QStringLiteral("Countries"));
    const int dropDown = box->sizeHint().height();
    // Heights above, below and equal to the drop-down's own, and zero. The control takes the width
    // it is offered and replaces the height.
    for (const QSize size : {QSize(250, 300), QSize(120, 1), QSize(0, 0), QSize(300, dropDown)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        list->resize(size);
        EXPECT_EQ(list->height(), dropDown);
        EXPECT_EQ(list->width(), size.width());
        EXPECT_EQ(box->geometry(), QRect(0, 0, size.width(), dropDown));
    }
}

TEST_F(CountriesList, ALargerFontMakesTheControlAsHighAsTheLargerDropDown)
{
    MainModule::ThemesActive = true;
    QWidget host;
    host.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    auto *list = new CountriesDropDownList(&host);
    list->resize(200, 50);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const int before = list->height();

    // Only the host's font changes; the test does not resize the list. The control must pick up
    // the inherited font and set its new height itself.
    host.setFont(QFont(QStringLiteral("DejaVu Sans"), 24));
    auto *box = list->findChild<QComboBox *>(QStringLiteral("Countries"));
    EXPECT_GT(list->height(), before);
    EXPECT_EQ(list->height(), box->sizeHint().height());
}

} // namespace
} // namespace TheCountriesListOffersEachInstalledCountryOnceTest
