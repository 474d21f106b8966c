// The image list: images held in the list's size and colour format with their
// keys beside them, a registry that turns handles back into lists, and the
// colour translation its drawing and pictures use.
#include "ui/support/OmImageList.h"

#include "common/CxError.h"
#include "common/ProductIdentity.h"
#include "common/diagnostics/DebugMod.h"
#include "ui/support/ColourDepth.h"

#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <cmath>
#include <optional>

namespace {

// Names the class to the error handler and, after the program name, in the source of raised
// errors.
const QString kModule = QStringLiteral("ImageListClass");

// The map holds plain pointers and owns none of them: Create enters a list and Destroy takes it
// out. Being local to the function, it is built at its first use, whatever the order of static
// initialisation. It has no lock, so lists belong on one thread.
QHash<OmImageList::Handle, const OmImageList *> &registry()
{
    static QHash<OmImageList::Handle, const OmImageList *> lists;
    return lists;
}

// Counting up before returning makes the first handle 1, which leaves 0 free to mean no list.
OmImageList::Handle nextHandle()
{
    static OmImageList::Handle last = 0;
    return ++last;
}

// A colour reference has red in its lowest byte, the reverse of QRgb: 0xC08040 gives red 64, green
// 128, blue 192. The top byte is ignored.
QColor colourOfRef(int32_t rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// The inverse of colourOfRef: red 64, green 128, blue 192 give 64 + 32768 + 12582912 = 0xC08040.
// The largest result is 0xFFFFFF, so a real colour never looks like the -1 of a failed
// translation.
int32_t refOfColour(const QColor &colour)
{
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

// The translated colour, or the fallback colour reference when it has none.
QColor translatedOr(int32_t colour, int32_t fallback)
{
    // The fallback has to be translatable itself, because its result is not tested again; a -1
    // there would come out as white. The callers here pass WindowColourRef, which has a row in the
    // table of system colours.
    int32_t rgb = OmImageList::TranslateColor(colour);
    if (rgb == -1)
        rgb = OmImageList::TranslateColor(fallback);
    return colourOfRef(rgb);
}

// The system colours by their index, as the palette of the running style gives them.
std::optional<QColor> systemColour(int index)
{
    struct Role {
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
    };
    // A row's place is its index, so rows must not be moved or left out: 0x80000010 asks for row
    // 16, the button shadow. The NoRole row only holds place 25, so that the rows after it keep
    // their numbers.
    static const Role roles[] = {
        {QPalette::Active, QPalette::Button},          // scroll bar
        {QPalette::Active, QPalette::Dark},            // desktop
        {QPalette::Active, QPalette::Highlight},       // active caption
        {QPalette::Inactive, QPalette::Highlight},     // inactive caption
        {QPalette::Active, QPalette::Window},          // menu
        {QPalette::Active, QPalette::Base},            // window
        {QPalette::Active, QPalette::Shadow},          // window frame
        {QPalette::Active, QPalette::WindowText},      // menu text
        {QPalette::Active, QPalette::Text},            // window text
        {QPalette::Active, QPalette::HighlightedText}, // caption text
        {QPalette::Active, QPalette::Button},          // active border
        {QPalette::Inactive, QPalette::Button},        // inactive border
        {QPalette::Active, QPalette::Mid},             // application workspace
        {QPalette::Active, QPalette::Highlight},       // highlight
        {QPalette::Active, QPalette::HighlightedText}, // highlight text
        {QPalette::Active, QPalette::Button},          // button face
        {QPalette::Active, QPalette::Dark},            // button shadow
        {QPalette::Disabled, QPalette::Text},          // grey text
        {QPalette::Active, QPalette::ButtonText},      // button text
        {QPalette::Inactive, QPalette::WindowText},    // inactive caption text
        {QPalette::Active, QPalette::Light},           // button highlight
        {QPalette::Active, QPalette::Shadow},          // 3-D dark shadow
        {QPalette::Active, QPalette::Midlight},        // 3-D light
        {QPalette::Active, QPalette::ToolTipText},     // tip text
        {QPalette::Active, QPalette::ToolTipBase},     // tip background
        {QPalette::Active, QPalette::NoRole},          // (no colour of this index)
        {QPalette::Active, QPalette::Link},            // hot-tracked item
        {QPalette::Active, QPalette::Highlight},       // active caption gradient
        {QPalette::Inactive, QPalette::Highlight},     // inactive caption gradient
        {QPalette::Active, QPalette::Highlight},       // menu highlight
        {QPalette::Active, QPalette::Window},          // menu bar
    };
    // The range test has to come first, as TranslateColor passes indexes up to 255 and the table
    // ends at 30.
    if (index < 0 || index >= static_cast<int>(std::size(roles)) || roles[index].role == QPalette::NoRole)
        return std::nullopt;
    // The palette is read at each call, so a change of style shows in later drawing, while colours
    // already written into stored images stay as they were.
    return QGuiApplication::palette().color(roles[index].group, roles[index].role);
}

// The cut between visible and masked out: alpha 127 counts as transparent, 128 as opaque.
bool isOpaque(QRgb pixel)
{
    return qAlpha(pixel) >= 128;
}

// The image's opaque pixels that are not white, in one colour: the shape a
// disabled image is embossed with.
QImage silhouette(const QImage &image, const QColor &colour)
{
    // A new QImage has undefined pixels, so it is cleared before the loop, which writes only the
    // pixels of the shape.
    QImage shape(image.size(), QImage::Format_ARGB32);
    shape.fill(Qt::transparent);
    const QRgb ink = colour.rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Only exact white is left out; a pixel of (254, 255, 255) still belongs to the shape.
            const QRgb p = image.pixel(x, y);
            if (isOpaque(p) && (p & 0xFFFFFF) != 0xFFFFFF)
                shape.setPixel(x, y, ink);
        }
    return shape;
}

// Every visible pixel half way to the colour, as a selected or cut image shows.
QImage blendedWith(QImage image, const QColor &colour)
{
    // The image came by value and shares its pixels with the list's copy until the first setPixel
    // detaches it, so the stored image does not change.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 0)
                continue;
            // Each channel is the mean rounded down: 200 blended with 51 gives 251 / 2 = 125. The
            // alpha stays, so the outline of the image does not change.
            image.setPixel(x, y, qRgba((qRed(p) + colour.red()) / 2, (qGreen(p) + colour.green()) / 2,
                                       (qBlue(p) + colour.blue()) / 2, qAlpha(p)));
        }
    return image;
}

// The greys of classic button pictures turned into the style's own shades.
void mapSystemColours(QImage &image)
{
    // Each grey goes with an index into the system colours: 16 button shadow, 15 button face, 22
    // the 3-D light.
    const struct {
        QRgb grey;
        int systemIndex;
    } shades[] = {{qRgb(128, 128, 128), 16}, {qRgb(192, 192, 192), 15}, {qRgb(223, 223, 223), 22}};
    // Converted first because setPixel on an image with a palette would take the value as a
    // palette index and not as a colour.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            for (const auto &shade : shades)
                if ((p & 0xFFFFFF) == (shade.grey & 0xFFFFFF)) {
                    // Read without a test because the three indexes in the table above all have a
                    // role; a new row must have one too.
                    const QColor c = *systemColour(shade.systemIndex);
                    image.setPixel(x, y, qRgba(c.red(), c.green(), c.blue(), qAlpha(p)));
                    break;
                }
        }
}

// Reads one image, so of a file that holds several only the first is used. An unreadable file
// gives a null image, which AddFromHandle turns into false.
QImage loadImage(const QString &path, int16_t iType)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull() || iType == OmImageList::ImageBitmap)
        return image;
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Sets only the size and colour flag. There is no list yet: the handle stays 0 and adding returns
// false until Create has been called.
OmImageList::OmImageList()
{
    DebugMod::RunWithHandler(-1, kModule, QStringLiteral("Class_Initialize"), [this] {
        iconSizeX_ = 16;
        iconSizeY_ = 16;
        colourFlag_ = ILC_COLOR;
    });
}

// Destroy takes the object out of the registry; without that, FromHandle would go on giving out a
// pointer to a dead object.
OmImageList::~OmImageList()
{
    DebugMod::RunWithHandler(-1, kModule, QStringLiteral("Class_Terminate"), [this] { Destroy(); });
}

int32_t OmImageList::SystemColourDepth() const
{
    return ::ColourDepth::ScreenDepth();
}

void OmImageList::raiseSubscript()
{
    throw CxError(CxErr::SubscriptOutOfRange, QString(), GlobalX::ExeName() + u'.' + kModule);
}

// Turns a key argument into a 0-based position or raises the subscript error, so callers can index
// images_ with the result directly. A numeric value is never looked up as a key: when it is out of
// range it raises at once.
int32_t OmImageList::resolve(const Variant &vKey) const
{
    const int count = ImageCount();
    if (vKey.IsNumeric()) {
        // Halves go to the even neighbour in the default rounding mode, so 2.5 means image 2 and
        // 3.5 image 4. The range is tested on the double, before the cast, so a huge number raises
        // the error instead of overflowing.
        const double n = std::nearbyint(vKey.ToDouble());
        if (n >= 1 && n <= count)
            return static_cast<int32_t>(n) - 1;
        raiseSubscript();
    }
    if (vKey.IsNull() || vKey.IsObject() || vKey.IsArray())
        raiseSubscript();
    const QString key = vKey.ToString();
    // value() gives an empty string past the end, so the search also works while keys_ is shorter
    // than the list. The first match wins.
    for (int i = 0; i < count; ++i)
        if (keys_.value(i).compare(key, Qt::CaseInsensitive) == 0)
            return i;
    raiseSubscript();
}

int32_t OmImageList::ItemIndex(const Variant &vKey) const
{
    return resolve(vKey);
}

// The old list goes before the settings are tested, so a call that returns false leaves the object
// without any list. Each success brings a new handle, also through Clear, so a handle kept from
// before no longer finds this object.
bool OmImageList::Create()
{
    Destroy();
    const bool knownFlag = colourFlag_ == ILC_COLOR || colourFlag_ == ILC_COLOR4 || colourFlag_ == ILC_COLOR8
                           || colourFlag_ == ILC_COLOR16 || colourFlag_ == ILC_COLOR24 || colourFlag_ == ILC_COLOR32;
    if (!knownFlag || iconSizeX_ < 1 || iconSizeY_ < 1)
        return false;
    handle_ = nextHandle();
    registry().insert(handle_, this);
    return true;
}

void OmImageList::Destroy()
{
    // With no handle there are no images to drop, so a second call does no harm. The size and
    // colour flag survive for the next Create.
    if (handle_) {
        registry().remove(handle_);
        handle_ = 0;
        images_.clear();
    }
    keys_.clear();
}

const OmImageList *OmImageList::FromHandle(Handle hIml)
{
    return hIml ? registry().value(hIml, nullptr) : nullptr;
}

int16_t OmImageList::ImageCount() const
{
    if (!handle_)
        return 0;
    // The count is returned in 16 bits; a longer list raises an overflow error here instead of
    // wrapping to a negative count.
    if (images_.size() > 32767)
        throw CxError(CxErr::Overflow);
    return static_cast<int16_t>(images_.size());
}

QImage OmImageList::ImageAt(int position) const
{
    if (position < 0 || position >= static_cast<int>(images_.size()))
        return {};
    return images_[position];
}

// Brings keys_ to the length of images_, cutting from the end or adding blanks. It does not move
// keys, so code that inserts or removes in the middle must do the same to both lists.
void OmImageList::ResizeKeys()
{
    if (!handle_)
        return;
    const int count = ImageCount();
    while (keys_.size() > count)
        keys_.removeLast();
    while (keys_.size() < count)
        keys_.append(QString());
}

// Takes a 0-based position. On a clash nothing is written: a newly added image stays blank, but an
// image renamed through SetItemKey keeps its old key, and the caller is not told.
void OmImageList::StoreKey(int position, const Variant &key)
{
    if (!handle_ || position < 0)
        return;
    QString text;
    // A key of a kind that has no text is stored as a blank one and raises no error.
    if (!key.IsEmpty() && !key.IsNull() && !key.IsObject() && !key.IsArray())
        text = key.ToString();
    while (keys_.size() <= position)
        keys_.append(QString());
    // A key that another image has leaves this one without a key; blank keys
    // never clash, so any number of images can go without one.
    for (int i = 0; i < keys_.size(); ++i)
        if (i != position && !keys_[i].trimmed().isEmpty() && keys_[i].compare(text, Qt::CaseInsensitive) == 0)
            return;
    keys_[position] = text;
}

bool OmImageList::KeyExists(const QString &sKey)
{
    if (ImageCount() == 0)
        return false;
    // Images whose keys have not been filled in yet must count as blank, so keys_ is brought to
    // full length first; this is why the method is not const.
    ResizeKeys();
    for (const QString &key : std::as_const(keys_))
        if (key.compare(sKey, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString OmImageList::ItemKey(int32_t iIndex) const
{
    if (iIndex < 1 || iIndex > ImageCount())
        raiseSubscript();
    return keys_.value(iIndex - 1);
}

void OmImageList::SetItemKey(int32_t iIndex, const QString &sKey)
{
    if (iIndex < 1 || iIndex > ImageCount())
        raiseSubscript();
    StoreKey(iIndex - 1, sKey);
}

QImage OmImageList::inListFormat(QImage image) const
{
    if (colourFlag_ == ILC_COLOR32)
        return image;
    // Below 32 bits the colours are reduced to the list's format and the alpha
    // channel to an on-off mask.
    QImage colours(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.setPixel(x, y, image.pixel(x, y) | 0xFF000000u);
    // Flags 0 and 24 take the default branch: their colours stay as they are and only the alpha is
    // reduced.
    switch (colourFlag_) {
    case ILC_COLOR4: {
        static const QList<QRgb> vga = {
            qRgb(0, 0, 0),     qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),   qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),   qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
        colours = colours.convertToFormat(QImage::Format_Indexed8, vga, Qt::ThresholdDither)
                      .convertToFormat(QImage::Format_RGB32);
        break;
    }
    case ILC_COLOR8:
        colours = colours.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither)
                      .convertToFormat(QImage::Format_RGB32);
        break;
    case ILC_COLOR16:
        colours = colours.convertToFormat(QImage::Format_RGB555).convertToFormat(QImage::Format_RGB32);
        break;
    default:
        break;
    }
    // The mask is taken from the original alpha, which the colour copy has lost. An opaque pixel
    // becomes fully opaque and any other becomes 0, so soft edges turn hard.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, isOpaque(image.pixel(x, y)) ? colours.pixel(x, y) : 0u);
    return image;
}

// Settles the transparency on the whole bitmap before cutting it up, so one mask colour holds for
// every image of a strip.
std::vector<QImage> OmImageList::bitmapImages(const QImage &bitmap, int32_t lBackColor) const
{
    QImage source = bitmap.convertToFormat(QImage::Format_ARGB32);
    bool ownAlpha = false;
    // One pixel that is not fully opaque is enough to count as an alpha channel; lBackColor is
    // then not used.
    for (int y = 0; y < source.height() && !ownAlpha; ++y)
        for (int x = 0; x < source.width() && !ownAlpha; ++x)
            ownAlpha = qAlpha(source.pixel(x, y)) != 255;
    // A bitmap with an alpha channel of its own keeps it as its transparency;
    // one without has every pixel of the mask colour made transparent.
    if (!ownAlpha) {
        std::optional<QRgb> mask;
        // The mask is compared without alpha. A colour that cannot be translated leaves the mask
        // unset, and the bitmap stays opaque.
        if (lBackColor == -1) {
            mask = source.pixel(0, 0) & 0xFFFFFF;
        } else if (const int32_t rgb = TranslateColor(lBackColor); rgb != -1) {
            mask = colourOfRef(rgb).rgb() & 0xFFFFFF;
        }
        if (mask)
            for (int y = 0; y < source.height(); ++y)
                for (int x = 0; x < source.width(); ++x)
                    if ((source.pixel(x, y) & 0xFFFFFF) == *mask)
                        source.setPixel(x, y, 0u);
    }
    std::vector<QImage> images;
    // Only whole widths count: 70 pixels at a width of 16 give 4 images and the last 6 columns are
    // dropped. A bitmap 10 wide gives 0, raised to 1, and copy() fills the missing pixels with
    // transparent ones, as it does below a bitmap that is too low.
    const int count = std::max(1, source.width() / iconSizeX_);
    for (int i = 0; i < count; ++i)
        images.push_back(inListFormat(source.copy(i * iconSizeX_, 0, iconSizeX_, iconSizeY_)));
    return images;
}

QImage OmImageList::iconImage(const QImage &icon) const
{
    QImage image = icon.convertToFormat(QImage::Format_ARGB32);
    // Smooth scaling may return another pixel format, so the result is converted back to the one
    // the list holds.
    if (image.size() != QSize(iconSizeX_, iconSizeY_))
        image = image.scaled(iconSizeX_, iconSizeY_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32);
    return inListFormat(image);
}

// Everything that can be refused is dealt with before images_ or keys_ is touched: an unknown
// vKeyAfter raises and an unknown kind returns false with the list as it was.
bool OmImageList::AddFromHandle(const QImage &hImage, int16_t iType, const Variant &vKey, int32_t lBackColor,
                                const Variant &vKeyAfter)
{
    if (!handle_ || hImage.isNull())
        return false;
    int insertAt = -1;
    // Position 0 would raise in resolve, so it is caught here and means append, as does any
    // vKeyAfter on an empty list.
    const bool appendAsked = vKeyAfter.IsNumeric() && vKeyAfter.ToDouble() == 0;
    if (!vKeyAfter.IsEmpty() && ImageCount() > 0 && !appendAsked)
        insertAt = resolve(vKeyAfter);

    std::vector<QImage> added;
    if (iType == ImageBitmap)
        added = bitmapImages(hImage, lBackColor);
    else if (iType == ImageIcon || iType == ImageCursor)
        added.push_back(iconImage(hImage));
    else
        return false;

    // keys_ must match images_ before the insertion, or the blanks would go in at a place that
    // does not belong to the new images.
    ResizeKeys();
    // With images A, B, C and vKeyAfter 2, resolve gives 1 and the new image N lands there: A, N,
    // B, C.
    const int first = insertAt >= 0 ? insertAt : static_cast<int>(images_.size());
    images_.insert(images_.begin() + first, added.begin(), added.end());
    // One blank for each new image moves the later keys up together with their images.
    for (size_t i = 0; i < added.size(); ++i)
        keys_.insert(first, QString());
    // Only the first image of a strip gets the key; the others stay blank and are reached by
    // position.
    StoreKey(first, vKey);
    ResizeKeys();
    return true;
}

bool OmImageList::AddFromFile(const QString &sFileName, int16_t iType, const Variant &vKey, bool bMapSysColors,
                              int32_t lBackColor, const Variant &vKeyAfter)
{
    if (!handle_)
        return false;
    QImage image = loadImage(sFileName, iType);
    // The greys are replaced before AddFromHandle looks for the transparent colour, so with
    // lBackColor -1 the mask is the top-left pixel as mapped.
    if (!image.isNull() && bMapSysColors)
        mapSystemColours(image);
    return AddFromHandle(image, iType, vKey, lBackColor, vKeyAfter);
}

bool OmImageList::AddFromResourceID(const QString &lId, const QString &hInst, int16_t iType, const Variant &vKey,
                                    bool bMapSysColors, int32_t lBackColor, const Variant &vKeyAfter)
{
    QString prefix = hInst;
    // The prefix may come with or without its marks: ":/icons/" and "icons" both become "icons",
    // and "save.png" is then read from ":/icons/save.png".
    while (prefix.startsWith(u':') || prefix.startsWith(u'/'))
        prefix.remove(0, 1);
    while (prefix.endsWith(u'/'))
        prefix.chop(1);
    const QString path = QStringLiteral(":/") + (prefix.isEmpty() ? QString() : prefix + u'/') + lId;
    return AddFromFile(path, iType, vKey, bMapSysColors, lBackColor, vKeyAfter);
}

int32_t OmImageList::AddFromPictureBox(const QImage &hdc, const Variant &vKey, int32_t LeftPixels,
                                       int32_t TopPixels, int32_t lBackColor)
{
    if (!handle_ || hdc.isNull())
        return 0;
    constexpr int32_t lightGrey = 0xC0C0C0;
    int32_t ground = lightGrey;
    // A colour that cannot be translated falls back to light grey for the ground.
    if (lBackColor != -1) {
        ground = TranslateColor(lBackColor);
        if (ground == -1)
            ground = lightGrey;
    }
    // This format has no alpha, so bitmapImages finds each pixel opaque and uses the mask colour.
    QImage area(iconSizeX_, iconSizeY_, QImage::Format_RGB32);
    area.fill(colourOfRef(ground));
    {
        // The inner block ends the painter before the area is read.
        QPainter painter(&area);
        // The picture replaces the ground instead of being blended with it, so the ground remains
        // where the area reaches beyond the picture.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), hdc, QRect(LeftPixels, TopPixels, iconSizeX_, iconSizeY_));
    }
    if (!AddFromHandle(area, ImageBitmap, vKey, lBackColor))
        return 0;
    ResizeKeys();
    // The area is exactly one image in size and was appended, so the new count is also its 1-based
    // position.
    return ImageCount();
}

void OmImageList::SwapOrCopyImage(const Variant &vKeySrc, const Variant &vKeyDst, int32_t eSwap)
{
    if (!handle_)
        return;
    // Both keys are resolved before anything changes, so an unknown one raises with the list
    // intact.
    const int first = resolve(vKeySrc);
    const int second = resolve(vKeyDst);
    // Any value other than ILCF_SWAP copies, and the first image is then lost.
    if (eSwap == ILCF_SWAP)
        std::swap(images_[first], images_[second]);
    else
        images_[first] = images_[second];
    // swapItemsAt needs both positions to exist. After a copy with keys a and b, the first place
    // has b's image under key b and the second has the same image under key a.
    ResizeKeys();
    keys_.swapItemsAt(first, second);
}

// The images after the removed one move down by one position, so 1-based positions kept by callers
// shift with them.
void OmImageList::RemoveImage(const Variant &vKey)
{
    if (!handle_)
        return;
    const int position = resolve(vKey);
    images_.erase(images_.begin() + position);
    if (position < keys_.size())
        keys_.removeAt(position);
    ResizeKeys();
}

void OmImageList::DrawImage(const Variant &vKey, QPainter &hdc, int32_t xPixels, int32_t yPixels, bool bSelected,
                            bool bCut, bool bDisabled, int32_t oCutDitherColour, Handle hExternalIml) const
{
    // The key is looked up in this list even when hExternalIml names another; the other list only
    // supplies its image at the same position. A stale external handle gives no source, and the
    // normal and cut styles then draw nothing.
    const int position = resolve(vKey);
    const OmImageList *source = hExternalIml ? FromHandle(hExternalIml) : this;
    // The styles exclude each other in a fixed order: cut comes before disabled, and disabled
    // before selected.
    if (bCut) {
        const QImage image = source ? source->ImageAt(position) : QImage();
        if (!image.isNull())
            hdc.drawImage(QPoint(xPixels, yPixels), blendedWith(image, translatedOr(oCutDitherColour, WindowColourRef)));
        return;
    }
    if (bDisabled) {
        // Embossed from the list's own image: its shape in the highlight colour one
        // pixel down and right, and in the shadow colour over it.
        const QImage image = ImageAt(position);
        if (image.isNull())
            return;
        // The low bytes are system colour indexes: 0x14 is 20, the button highlight, and 0x10 is
        // 16, the button shadow. Both have a role in the table, so -1 is not tested for.
        const QColor light = colourOfRef(TranslateColor(static_cast<int32_t>(0x80000014u)));
        const QColor shadow = colourOfRef(TranslateColor(static_cast<int32_t>(0x80000010u)));
        hdc.drawImage(QPoint(xPixels + 1, yPixels + 1), silhouette(image, light));
        hdc.drawImage(QPoint(xPixels, yPixels), silhouette(image, shadow));
        return;
    }
    QImage image = source ? source->ImageAt(position) : QImage();
    if (image.isNull())
        return;
    // Index 0x0D is 13, the highlight colour.
    if (bSelected)
        image = blendedWith(image, colourOfRef(TranslateColor(static_cast<int32_t>(0x8000000Du))));
    hdc.drawImage(QPoint(xPixels, yPixels), image);
}

QImage OmImageList::ItemPicture(const Variant &vKey) const
{
    return ImageAt(resolve(vKey));
}

QIcon OmImageList::ItemCopyOfIcon(const Variant &vKey) const
{
    const QImage image = ItemPicture(vKey);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

QImage OmImageList::ImagePictureStrip(const Variant &vStartKey, const Variant &vEndKey, int32_t oBackColor) const
{
    if (!handle_)
        return {};
    const int count = ImageCount();
    const int first = vStartKey.IsEmpty() ? 0 : resolve(vStartKey);
    const int last = vEndKey.IsEmpty() ? count - 1 : resolve(vEndKey);
    // This also covers an empty list, where last is -1 and first is 0, and a run whose end lies
    // before its start.
    if (last <= first)
        return {};
    // Each image keeps its place in the whole list, so the strip is as wide as
    // the list whatever the run.
    QImage strip(count * iconSizeX_, iconSizeY_, QImage::Format_RGB32);
    strip.fill(translatedOr(oBackColor, WindowColourRef));
    QPainter painter(&strip);
    // With a width of 16, a run from the third to the fourth image is painted from x = 32 to 63,
    // and the rest of the strip shows the ground.
    for (int i = first; i <= last; ++i)
        painter.drawImage(QPoint(i * iconSizeX_, 0), images_[i]);
    return strip;
}

QImage OmImageList::IconToPicture(const QIcon &hIcon) const
{
    if (hIcon.isNull())
        return {};
    // The size is only a request: an icon without a picture that large can give a smaller one.
    return hIcon.pixmap(QSize(iconSizeX_, iconSizeY_)).toImage().convertToFormat(QImage::Format_ARGB32);
}

int32_t OmImageList::TranslateColor(int32_t clr, const QList<QRgb> &hPal)
{
    // Unsigned, so that the shift gives 0x80 for a system colour and not a sign-extended negative
    // number.
    const uint32_t value = static_cast<uint32_t>(clr);
    switch (value >> 24) {
    case 0x00:
    case 0x02: // an RGB value, also when marked as one to be matched in a palette
        return static_cast<int32_t>(value & 0xFFFFFF);
    case 0x01: { // an entry of the palette
        const int index = static_cast<int>(value & 0xFFFF);
        // Bits 16 to 23 must be zero. Without hPal the palette is empty and every index fails.
        if ((value & 0xFF0000) || index >= hPal.size())
            return -1;
        // Palette entries have red in the higher byte, so the order is turned round: qRgb(1, 2, 3)
        // gives 0x030201.
        return refOfColour(QColor(hPal[index]));
    }
    case 0x80: {
        if (value & 0xFFFF00)
            return -1;
        // 0x80000005 asks for index 5, the window colour.
        const std::optional<QColor> colour = systemColour(static_cast<int>(value & 0xFF));
        return colour ? refOfColour(*colour) : -1;
    }
    default:
        // The -1 that callers pass for no colour has the top byte 0xFF, so it ends here and stays
        // -1.
        return -1;
    }
}
