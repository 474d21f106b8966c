// A list of equally sized images with a text key for each, as toolbars take them:
// images are added from images, files and resources, found by key or 1-based
// position, moved, removed, drawn normal, selected, cut or disabled, and copied
// out as pictures. Each list is known to the rest of the program by its handle.
#pragma once

#include "common/Variant.h"

#include <QIcon>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QPaintDevice;
class QPainter;

class OmImageList {
public:
    // A list's handle: a number of its own for every list made in this run, never
    // used again after the list is destroyed, so a stale handle finds nothing.
    // FromHandle turns it back into the object that owns the list. 0: no list.
    using Handle = std::intptr_t;

    // Image kinds of the adding members.
    static constexpr int16_t ImageBitmap = 0;
    static constexpr int16_t ImageIcon = 1;
    static constexpr int16_t ImageCursor = 2;
    // Colour flags: 0 takes the screen's default (full colour), 4 and 8 a palette
    // of that many bits, 16 five bits a component, 24 full colour; below 32 an
    // image keeps only an on-off mask, at 32 its whole alpha channel.
    static constexpr int32_t ILC_COLOR = 0;
    static constexpr int32_t ILC_COLOR4 = 4;
    static constexpr int32_t ILC_COLOR8 = 8;
    static constexpr int32_t ILC_COLOR16 = 16;
    static constexpr int32_t ILC_COLOR24 = 24;
    static constexpr int32_t ILC_COLOR32 = 32;
    // SwapOrCopyImage: copy the second image over the first, or exchange them.
    static constexpr int32_t ILCF_MOVE = 0;
    static constexpr int32_t ILCF_SWAP = 1;
    // Colour references of the system's colours used as defaults.
    static constexpr int32_t WindowColourRef = static_cast<int32_t>(0x80000005u);
    static constexpr int32_t ButtonFaceColourRef = static_cast<int32_t>(0x8000000Fu);

    OmImageList();
    ~OmImageList();
    OmImageList(const OmImageList &) = delete;
    OmImageList &operator=(const OmImageList &) = delete;

    // Key arguments: a value that reads as a number is a 1-based position, any
    // other text a key (any case); one that finds no image raises error 9 from
    // "<program>.ImageListClass". An Empty key argument is one left out.

    // The reference device of picture strips. Images carry their own format, so
    // it is only kept; the caller keeps the device alive.
    void SetOwnerHDC(const QPaintDevice *lHDC) { ownerDevice_ = lHDC; }
    // The screen's bits per pixel, above 24 read as 32.
    int32_t SystemColourDepth() const;
    // Copies the image of vKeyDst over that of vKeySrc (ILCF_MOVE) or exchanges
    // the two (ILCF_SWAP); the two keys are exchanged either way.
    void SwapOrCopyImage(const Variant &vKeySrc, const Variant &vKeyDst, int32_t eSwap);
    // An empty list of the current size and colour flag in place of any earlier one.
    bool Create();
    void Destroy();
    void DrawImage(const Variant &vKey, QPainter &hdc, int32_t xPixels, int32_t yPixels, bool bSelected = false,
                   bool bCut = false, bool bDisabled = false, int32_t oCutDitherColour = WindowColourRef,
                   Handle hExternalIml = 0) const;

    // Size and colour flag take effect at the next Create.
    int32_t IconSizeX() const { return iconSizeX_; }
    void SetIconSizeX(int32_t lSizeX) { iconSizeX_ = lSizeX; }
    int32_t IconSizeY() const { return iconSizeY_; }
    void SetIconSizeY(int32_t lSizeY) { iconSizeY_ = lSizeY; }
    int32_t ColourDepth() const { return colourFlag_; }
    void SetColourDepth(int32_t eDepth) { colourFlag_ = eDepth; }

    int16_t ImageCount() const;
    void RemoveImage(const Variant &vKey);
    // True when an image has the key (any case); "" finds an image without a key.
    bool KeyExists(const QString &sKey);
    // The image's 0-based position.
    int32_t ItemIndex(const Variant &vKey) const;
    // The key of the image at the 1-based position; error 9 outside the list.
    QString ItemKey(int32_t iIndex) const;
    void SetItemKey(int32_t iIndex, const QString &sKey);
    // Copies of the image with its transparency: a picture, and an icon the caller owns.
    QImage ItemPicture(const Variant &vKey) const;
    QIcon ItemCopyOfIcon(const Variant &vKey) const;
    void Clear() { Create(); }

    // Adding returns false when no list exists, the image cannot be had or the
    // kind is unknown. A bitmap takes lBackColor as its transparent colour (-1:
    // the colour of its top-left pixel) and, when wider than the list's images,
    // adds one image per image width; an icon or cursor keeps its own mask and is
    // scaled to the list's size. vKeyAfter (not 0, on a list with images) puts the
    // new image in the place of that image, moving it and those after it up. A key
    // another image has already leaves the new image without a key.
    bool AddFromFile(const QString &sFileName, int16_t iType, const Variant &vKey = {}, bool bMapSysColors = false,
                     int32_t lBackColor = -1, const Variant &vKeyAfter = {});
    // The resource lId under the resource prefix hInst ("" for the program's own
    // resources, ":/lId").
    bool AddFromResourceID(const QString &lId, const QString &hInst, int16_t iType, const Variant &vKey = {},
                           bool bMapSysColors = false, int32_t lBackColor = -1, const Variant &vKeyAfter = {});
    bool AddFromHandle(const QImage &hImage, int16_t iType, const Variant &vKey = {}, int32_t lBackColor = -1,
                       const Variant &vKeyAfter = {});
    // Adds the image-sized area at (LeftPixels, TopPixels) of the picture, on a
    // ground of lBackColor, which is also the transparent colour (-1: the area's
    // top-left pixel, on light grey). The new image's 1-based position, or 0.
    int32_t AddFromPictureBox(const QImage &hdc, const Variant &vKey, int32_t LeftPixels, int32_t TopPixels,
                              int32_t lBackColor = -1);
    Handle hIml() const { return handle_; }

    // A picture as wide as the whole list with the images from vStartKey to
    // vEndKey (first and last when left out) in their own places on oBackColor;
    // a null image for a run of one image or less.
    QImage ImagePictureStrip(const Variant &vStartKey = {}, const Variant &vEndKey = {},
                             int32_t oBackColor = ButtonFaceColourRef) const;
    // The icon at the list's image size, or the bitmap itself, as a picture.
    QImage IconToPicture(const QIcon &hIcon) const;
    static QImage BitmapToPicture(QImage hBmp) { return hBmp; }
    // The 0x00BBGGRR value of an RGB value, a system colour (0x80000000 + its
    // index) or a palette entry (0x01000000 + its index in hPal); -1 when it
    // cannot be translated.
    static int32_t TranslateColor(int32_t clr, const QList<QRgb> &hPal = {});

    // The object that owns the list of a handle, or null.
    static const OmImageList *FromHandle(Handle hIml);
    // The image at a 0-based position, with its transparency; null outside.
    QImage ImageAt(int position) const;

private:
    int32_t resolve(const Variant &vKey) const;
    [[noreturn]] static void raiseSubscript();
    void StoreKey(int position, const Variant &key);
    void ResizeKeys();
    std::vector<QImage> bitmapImages(const QImage &bitmap, int32_t lBackColor) const;
    QImage iconImage(const QImage &icon) const;
    QImage inListFormat(QImage image) const;

    Handle handle_ = 0;
    int32_t iconSizeX_ = 16;
    int32_t iconSizeY_ = 16;
    int32_t colourFlag_ = ILC_COLOR;
    std::vector<QImage> images_;
    QStringList keys_;
    const QPaintDevice *ownerDevice_ = nullptr;
};
