// The placement rule for restored windows, the logon name and the country code.
#include "common/WindowPlacement.h"

#include "common/SettingsStore.h"
#include "common/TextConversions.h"

#include <QHash>
#include <QLocale>
#include <utility>
#include <cmath>
#include <pwd.h>
#include <unistd.h>

namespace Win32API {

namespace {

// The default takes the same way as a stored value: through the setting's text, ToInt32 and
// NonNegative. ToInt32 raises if the text is not a number.
int32_t readPlacementValue(const QString &section, const QString &name, int32_t defaultValue)
{
    const QString text = ReadSetting(section, name, Variant(defaultValue), SettingType::Long);
    return GlobalX::NonNegative(Variant(text).ToInt32());
}

int32_t centred(int32_t screen, int32_t size)
{
    // Half of the free space goes before the window: a screen of 1000 and a size of 401 give
    // 299.5, rounded to the even 300. A window larger than the screen makes the difference
    // negative, which is why NonNegative is applied.
    return GlobalX::NonNegative(static_cast<int32_t>(std::nearbyint((screen - size) / 2.0)));
}

} // namespace

// A default of -1 means none was given: the size then falls back to the current one and the
// position to the centre of the screen, worked out from the current size. Defaults count only
// where the setting has no value of its own, but the limits at the end apply to both.
Placement ReadWindowPlacement(const QString &section, const PlacementInput &in, int32_t defaultLeft,
                              int32_t defaultTop, int32_t defaultWidth, int32_t defaultHeight)
{
    Placement p;
    p.width = readPlacementValue(section, QStringLiteral("Width"), defaultWidth == -1 ? in.currentWidth : defaultWidth);
    p.height =
        readPlacementValue(section, QStringLiteral("Height"), defaultHeight == -1 ? in.currentHeight : defaultHeight);
    p.top = readPlacementValue(section, QStringLiteral("Top"),
                               defaultTop == -1 ? centred(in.screenHeight, in.currentHeight) : defaultTop);
    p.left = readPlacementValue(section, QStringLiteral("Left"),
                                defaultLeft == -1 ? centred(in.screenWidth, in.currentWidth) : defaultLeft);

    // Keeps a strip of 20 pixels at the right edge within reach, for instance when the screen has
    // become smaller since the placement was saved. With 15360 twips across and 15 twips per
    // pixel, the largest left is 15060.
    const int32_t maxLeft = in.screenWidth - 20 * in.twipsPerPixelX;
    if (p.left > maxLeft)
        p.left = GlobalX::NonNegative(maxLeft);
    // The test allows 40 pixels but the new place is 55 pixels from the bottom.
    if (p.top > in.screenHeight - 40 * in.twipsPerPixelY)
        p.top = GlobalX::NonNegative(in.screenHeight - 55 * in.twipsPerPixelY);
    return p;
}

// Uses the same four names that ReadWindowPlacement reads. Values are stored as given; the limits
// for the screen are applied on reading, when its size is known.
void WriteWindowPlacement(const QString &section, const Placement &p)
{
    WriteSetting(section, QStringLiteral("Width"), Variant(p.width));
    WriteSetting(section, QStringLiteral("Height"), Variant(p.height));
    WriteSetting(section, QStringLiteral("Left"), Variant(p.left));
    WriteSetting(section, QStringLiteral("Top"), Variant(p.top));
}

QString GetLogonName()
{
    // Uses the effective user, so the name follows the identity the process runs under. The record
    // belongs to the C library and a later lookup may overwrite it, so the name is copied at once.
    if (const passwd *pw = ::getpwuid(::geteuid()); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    // Without an account record or name the environment decides, and the result is empty if USER
    // is not set.
    return qEnvironmentVariable("USER");
}

QString CurrentUserName()
{
    return GetLogonName();
}

int16_t CountryCodeOfLocale(const QString &localeName)
{
    // International telephone prefixes by ISO 3166 territory code.
    static const QHash<QString, int16_t> kPrefixes = {
        {"US", 1},   {"CA", 1},   {"PR", 1},   {"JM", 1},   {"TT", 1},   {"BS", 1},   {"BB", 1},
        {"RU", 7},   {"KZ", 7},   {"EG", 20},  {"ZA", 27},  {"GR", 30},  {"NL", 31},  {"BE", 32},
        {"FR", 33},  {"ES", 34},  {"HU", 36},  {"IT", 39},  {"RO", 40},  {"CH", 41},  {"AT", 43},
        {"GB", 44},  {"DK", 45},  {"SE", 46},  {"NO", 47},  {"PL", 48},  {"DE", 49},  {"PE", 51},
        {"MX", 52},  {"CU", 53},  {"AR", 54},  {"BR", 55},  {"CL", 56},  {"CO", 57},  {"VE", 58},
        {"MY", 60},  {"AU", 61},  {"ID", 62},  {"PH", 63},  {"NZ", 64},  {"SG", 65},  {"TH", 66},
        {"JP", 81},  {"KR", 82},  {"VN", 84},  {"CN", 86},  {"TR", 90},  {"IN", 91},  {"PK", 92},
        {"AF", 93},  {"LK", 94},  {"MM", 95},  {"IR", 98},  {"MA", 212}, {"DZ", 213}, {"TN", 216},
        {"LY", 218}, {"NG", 234}, {"GH", 233}, {"KE", 254}, {"TZ", 255}, {"UG", 256}, {"ET", 251},
        {"ZW", 263}, {"ZM", 260}, {"NA", 264}, {"BW", 267}, {"MU", 230}, {"PT", 351}, {"LU", 352},
        {"IE", 353}, {"IS", 354}, {"AL", 355}, {"MT", 356}, {"CY", 357}, {"FI", 358}, {"BG", 359},
        {"LT", 370}, {"LV", 371}, {"EE", 372}, {"MD", 373}, {"AM", 374}, {"BY", 375}, {"AD", 376},
        {"MC", 377}, {"SM", 378}, {"UA", 380}, {"RS", 381}, {"ME", 382}, {"HR", 385}, {"SI", 386},
        {"BA", 387}, {"MK", 389}, {"CZ", 420}, {"SK", 421}, {"LI", 423}, {"FJ", 679}, {"PG", 675},
        {"WS", 685}, {"TO", 676}, {"NC", 687}, {"PF", 689}, {"HK", 852}, {"MO", 853}, {"KH", 855},
        {"LA", 856}, {"BD", 880}, {"TW", 886}, {"MV", 960}, {"LB", 961}, {"JO", 962}, {"SY", 963},
        {"IQ", 964}, {"KW", 965}, {"SA", 966}, {"YE", 967}, {"OM", 968}, {"PS", 970}, {"AE", 971},
        {"IL", 972}, {"BH", 973}, {"QA", 974}, {"NP", 977}, {"GE", 995}, {"UZ", 998}, {"UY", 598},
        {"PY", 595}, {"BO", 591}, {"EC", 593}, {"CR", 506}, {"PA", 507}, {"GT", 502}, {"SV", 503},
        {"HN", 504}, {"NI", 505}, {"DO", 1},
    };
    // Only the territory part matters later: "de_DE" gives 49 and "de_AT" gives 43. Qt turns a
    // name it does not recognise into the C locale, so such a name answers 1 and not 0.
    const QLocale locale(localeName);
    if (locale.language() == QLocale::C)
        return 1; // the C locale is the system's own United States English
    return kPrefixes.value(QLocale::territoryToCode(locale.territory()), 0);
}

namespace {
// Empty means that the system locale applies. GetCountryCode reads it on each call, so a change
// takes effect at once.
QString gRegionalLocaleName;
} // namespace

int16_t GetCountryCode()
{
    // A territory without a prefix here answers 0: the callers read a code no
    // data source has as "any country", so nothing needs reporting.
    return CountryCodeOfLocale(gRegionalLocaleName.isEmpty() ? QLocale::system().name() : gRegionalLocaleName);
}

// Returns the previous name so that a caller can put it back afterwards; passing an empty name
// returns to the system locale.
QString SetRegionalLocaleName(const QString &localeName)
{
    return std::exchange(gRegionalLocaleName, localeName);
}

} // namespace Win32API
