// The country filter: filled once from the shared server's data sources when
// the host loads it, and laid out to the drop-down's own height.
#include "ui/controls/CountriesDropDownList.h"

#include "common/diagnostics/WER.h"
#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "datasources/cxsdrv.h"

#include <QComboBox>

// Ties drop-down entries to country codes: each entry carries its code as item data, and reading,
// choosing and the duplicate test all go by that code, not by row. ReadProperties starts the fill;
// until then the list is empty and Country gives -1. A change of the current row raises Changed
// through Guard, whether the user or code made it, unless the signals are blocked.
CountriesDropDownList::CountriesDropDownList(QWidget *parent)
    : UserControl(QStringLiteral("CountriesDropDownList"), parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    countries_ = new QComboBox(this);
    countries_->setObjectName(QStringLiteral("Countries"));
    countries_->setEditable(false);
    connect(countries_, &QComboBox::currentIndexChanged, this,
            [this] { Guard(QStringLiteral("Countries_Click"), [this] { emit Changed(); }); });
}

int32_t CountriesDropDownList::Country() const
{
    const int index = countries_->currentIndex();
    // With no row chosen the item data would be invalid and convert to 0, so -1 is given
    // explicitly.
    return index < 0 ? -1 : countries_->itemData(index).toInt();
}

void CountriesDropDownList::SetCountry(int32_t value)
{
    countries_->setCurrentIndex(CountryIndex(value));
}

int CountriesDropDownList::CountryIndex(int32_t code) const
{
    for (int i = 0; i < countries_->count(); ++i)
        if (countries_->itemData(i).toInt() == code)
            return i;
    return -1;
}

void CountriesDropDownList::ReadProperties(const PropertyBag &)
{
    FillCountries();
}

void CountriesDropDownList::FillCountries()
{
    // Entries go in quietly; choosing "All" at the end is the one change the
    // host hears of. Without the shared server (the program is closing) the
    // list holds "All" alone, unchosen.
    Server *server = nullptr;
    {
        const QSignalBlocker quiet(countries_);
        countries_->clear();
        countries_->addItem(QStringLiteral("All"), -1);
        server = SharedServer();
        if (server) {
            DataSources &sources = server->Registry();
            for (int32_t position = 1; position <= sources.count(); ++position) {
                const std::shared_ptr<cxsdrv> source = sources.items(position);
                const int32_t code = source->Country();
                // Codes of 0 or less are skipped, and the first source of a country supplies its
                // name: codes 44, 0, 44, 49 leave "All", 44, 49.
                if (code > 0 && CountryIndex(code) < 0)
                    countries_->addItem(source->Country2(), code);
            }
        }
        // Qt makes the first entry added to an empty list current. Without this reset, choosing
        // row 0 below would be no change and Changed would not be raised.
        countries_->setCurrentIndex(-1);
    }
    if (server)
        countries_->setCurrentIndex(0);
}

void CountriesDropDownList::AmbientChanged(const QString &propertyName)
{
    UserControl::AmbientChanged(propertyName);
    if (propertyName == QLatin1String("Font"))
        Layout();
}

void CountriesDropDownList::Layout()
{
    WER::ReportAssert(contentsRect().height() == height(), QStringLiteral("CDD873473"));
    const int dropDownHeight = countries_->sizeHint().height();
    countries_->setGeometry(0, 0, width(), dropDownHeight);
    if (height() != dropDownHeight)
        resize(width(), dropDownHeight);
}

QSize CountriesDropDownList::sizeHint() const
{
    return countries_->sizeHint();
}

QSize CountriesDropDownList::minimumSizeHint() const
{
    // The width may shrink to the drop-down's minimum, but the height stays at the full hint that
    // Layout enforces.
    return QSize(countries_->minimumSizeHint().width(), countries_->sizeHint().height());
}
