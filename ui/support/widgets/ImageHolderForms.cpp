// The four holder forms, each declared by its layout: name, caption, label,
// picture format, the extent of its control arrays, the keys of n and the size
// of every picture.
#include "ui/support/widgets/ImageHolderForms.h"

#include "common/CxError.h"
#include "common/widgets/ControlHelpers.h"
#include "ui/support/ToolBarImageFormat.h"
#include "ui/support/widgets/ImageHolderFormsArtwork.h"

#include <QLabel>
#include <QPixmap>

#include <functional>

namespace ImageHolders {

// The size of one picture: its glyph and the canvas it sits in (top-left).
struct PictureSize {
    // Side in pixels that the 24-unit drawing is scaled to.
    int glyph = 0;
    // Side of the whole square image. A glyph of 16 on a canvas of 24 leaves 8 transparent pixels
    // at the right and at the bottom.
    int canvas = 0;
};

// Everything that sets one holder form apart from another. The layout functions below fill it in,
// and the ImageHolderForm constructor turns it into elements and pictures.
struct Layout {
    QString name;
    QString caption;
    QString label;
    QImage::Format format;
    int highestN;       // n runs from 0 to this
    int highestDH;      // d and h run from 0 to this
    QStringList keys;   // the Tags of n(0), n(1) ...; the rest have none
    int pictured;       // n(0) to n(pictured - 1) carry pictures
    std::function<PictureSize(QChar array, int index)> size;
};

namespace {

// A key's position is its index in n, d and h: "BACK" is 0 and "PreviousPage" is 15. Inserting a
// key in the middle would renumber the pictures after it.
const QStringList kKeys16 = {
    QStringLiteral("BACK"), QStringLiteral("NEXT"), QStringLiteral("NEW"), QStringLiteral("OPEN"),
    QStringLiteral("SAVE"), QStringLiteral("PRINT"), QStringLiteral("GRAPHS"), QStringLiteral("EDIT"),
    QStringLiteral("COPY"), QStringLiteral("SETUP"), QStringLiteral("ANALYSES"), QStringLiteral("QUERY"),
    QStringLiteral("LABEL"), QStringLiteral("CLOSE"), QStringLiteral("NextPage"), QStringLiteral("PreviousPage")};

// 31 keys, 0 to 30. The order departs from kKeys16: "ANALYSES" is 19 here and 10 there, so an
// index from one form does not fit another, while the key does.
const QStringList kKeys24XP = {
    QStringLiteral("BACK"), QStringLiteral("NEXT"), QStringLiteral("NEW"), QStringLiteral("OPEN"),
    QStringLiteral("SAVE"), QStringLiteral("PRINT"), QStringLiteral("GRAPHS"), QStringLiteral("EDIT"),
    QStringLiteral("COPY"), QStringLiteral("SETUP"), QStringLiteral("SCREENVIEW"), QStringLiteral("QUERY"),
    QStringLiteral("LABEL"), QStringLiteral("CLOSE"), QStringLiteral("NextPage"), QStringLiteral("PreviousPage"),
    QStringLiteral("CUT"), QStringLiteral("PASTE"), QStringLiteral("ANALYSISPANE"), QStringLiteral("ANALYSES"),
    QStringLiteral("HELP"), QStringLiteral("SORT"), QStringLiteral("DELETE2"), QStringLiteral("DELETE3"),
    QStringLiteral("INSERT"), QStringLiteral("REDO"), QStringLiteral("REFRESH"), QStringLiteral("DELETE"),
    QStringLiteral("UNDO"), QStringLiteral("TOOLS"), QStringLiteral("EXCEL")};

// Must stay below kKeys16, as constants of one source file are initialised from top to bottom. The
// four added keys take the indexes 16 to 19.
const QStringList kKeys24 = kKeys16 + QStringList{QStringLiteral("CUT"), QStringLiteral("PASTE"),
                                                  QStringLiteral("ANALYSISPANE"), QStringLiteral("TIVEN")};

PictureSize allOf24(QChar, int)
{
    return {24, 24};
}

Layout layout16XP()
{
    // The hot pictures are 24 pixels square; a 16-pixel list keeps the top-left
    // 16 pixels of each, so the glyphs of the keyed ones are drawn there.
    return {ToolBarImageFormat::Holder16XP, ToolBarImageFormat::Holder16XP,
            QStringLiteral("16 bit size 32 bit alpha blend format"), QImage::Format_ARGB32, 52, 19, kKeys16, 20,
            [](QChar array, int index) -> PictureSize {
                // Index 3 gives 16 on 16 in n and d, but 16 on 24 in h. Index 17 has no key and
                // gives 24 on 24 in all three arrays.
                const int glyph = index < 16 ? 16 : 24;
                return {glyph, array == u'h' ? 24 : glyph};
            }};
}

// Here the highest index, the number of keys and the number of pictures agree, so each element has
// both a key and a picture.
Layout layout24XP()
{
    return {ToolBarImageFormat::Holder24XP, QStringLiteral("Images24BitXP"),
            QStringLiteral("24 bit size 32 bit alpha blend format"), QImage::Format_ARGB32, 30, 30, kKeys24XP, 31,
            allOf24};
}

// n runs to 52 but pictures stop at 19, so n(20) to n(52) exist as elements without a picture.
Layout layout24Bit()
{
    return {ToolBarImageFormat::Holder24Bit, ToolBarImageFormat::Holder24Bit,
            QStringLiteral("24 bit size 24 bit color format"), QImage::Format_RGB888, 52, 19, kKeys24, 20, allOf24};
}

Layout layout8Bit()
{
    return {ToolBarImageFormat::Holder8Bit, ToolBarImageFormat::Holder8Bit,
            QStringLiteral("24 bit size 8 bit color format"), QImage::Format_Indexed8, 52, 19, kKeys24, 20, allOf24};
}

// Makes one array element as a child label. Its place in the array is kept in dynamic properties,
// which Element(), HighestIndex() and Picture() read back.
void addElement(QWidget *form, const QString &arrayName, int row, int index, const QString &tag, const QImage &picture)
{
    auto *element = new QLabel(form);
    // All elements of an array share this name; the "Index" property tells them apart.
    element->setObjectName(arrayName);
    element->setProperty("Index", index);
    if (row == 0)
        element->setProperty("Tag", tag);
    // The image itself is kept because a pixmap may change its pixel format; Picture() returns
    // this one, not the pixmap.
    element->setProperty("Picture", picture);
    if (!picture.isNull())
        element->setPixmap(QPixmap::fromImage(picture));
    // Cells are 28 pixels apart: index 2 in row 1 sits at x = 8 + 56 = 64, y = 32 + 28 = 60.
    element->setGeometry(8 + index * 28, 32 + row * 28, 26, 26);
}

} // namespace

// Each call builds a new form without a parent, so the caller owns it.
ImageHolderForm *MakeHolderForm(const QString &name)
{
    // The table holds factories, not forms: building a form draws all its pictures, so just the
    // one that matches is made.
    const struct {
        const QString &name;
        std::function<ImageHolderForm *()> make;
    } forms[] = {
        {ToolBarImageFormat::Holder16XP, [] { return new Images16BitSizeXPFormat; }},
        {ToolBarImageFormat::Holder24XP, [] { return new Images24BitSizeXPFormat; }},
        {ToolBarImageFormat::Holder24Bit, [] { return new Images24BitSize24BitFormat; }},
        {ToolBarImageFormat::Holder8Bit, [] { return new Images24BitSize8BitFormat; }},
    };
    for (const auto &form : forms)
        if (!name.isEmpty() && form.name.compare(name, Qt::CaseInsensitive) == 0)
            return form.make();
    return nullptr;
}

QWidget *Element(const QWidget *holder, const QString &arrayName, int index)
{
    if (!holder)
        throw CxError(CxErr::ObjectNotSet);
    // Looks at direct children alone and matches the array name exactly, case included.
    for (QWidget *element : holder->findChildren<QWidget *>(arrayName, Qt::FindDirectChildrenOnly))
        if (element->property("Index").toInt() == index)
            return element;
    throw CxError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
}

int HighestIndex(const QWidget *holder, const QString &arrayName)
{
    if (!holder)
        throw CxError(CxErr::ObjectNotSet);
    // Starting at -1 gives the answer for an empty array. The elements need not be in order or
    // without gaps.
    int highest = -1;
    for (const QWidget *element : holder->findChildren<QWidget *>(arrayName, Qt::FindDirectChildrenOnly))
        highest = std::max(highest, element->property("Index").toInt());
    return highest;
}

QImage Picture(const QWidget *element)
{
    // A null element or one without the property yields a null image; unlike Element(), this does
    // not throw.
    return element ? element->property("Picture").value<QImage>() : QImage();
}

} // namespace ImageHolders

// Draws all the pictures at once. The layout is a temporary made in the subclass's initialiser, so
// no reference to it may be kept after construction.
ImageHolderForm::ImageHolderForm(const ImageHolders::Layout &layout, QWidget *parent) : QWidget(parent)
{
    using HolderArtwork::PictureState;
    setObjectName(layout.name);
    setWindowTitle(layout.caption);
    auto *label = new QLabel(layout.label, this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(8, 8, 400, 20);

    // n must stay first: its row number is 0, and addElement() writes the "Tag" on row 0 alone.
    const struct {
        QChar array;
        int highest;
        PictureState state;
    } arrays[] = {{u'n', layout.highestN, PictureState::Normal},
                  {u'd', layout.highestDH, PictureState::Disabled},
                  {u'h', layout.highestDH, PictureState::Hot}};
    for (int row = 0; row < 3; ++row) {
        const auto &array = arrays[row];
        for (int i = 0; i <= array.highest; ++i) {
            // value() gives an empty string past the end of the list, where operator[] would be
            // out of range.
            const QString key = layout.keys.value(i);
            QImage picture;
            // Past this limit the picture stays null, but the element is still added, so Element()
            // finds it.
            if (i < layout.pictured) {
                const ImageHolders::PictureSize size = layout.size(array.array, i);
                picture = HolderArtwork::ToolbarPicture(key, array.state, size.glyph, size.canvas, layout.format);
            }
            ImageHolders::addElement(this, QString(array.array), row, i, key, picture);
        }
    }
    // 53 elements in n make the form 16 + 53 * 28 = 1500 pixels wide.
    resize(16 + (layout.highestN + 1) * 28, 128);
}

void ImageHolderForm::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

Images16BitSizeXPFormat::Images16BitSizeXPFormat(QWidget *parent)
    : ImageHolderForm(ImageHolders::layout16XP(), parent)
{
}

Images24BitSizeXPFormat::Images24BitSizeXPFormat(QWidget *parent)
    : ImageHolderForm(ImageHolders::layout24XP(), parent)
{
}

Images24BitSize24BitFormat::Images24BitSize24BitFormat(QWidget *parent)
    : ImageHolderForm(ImageHolders::layout24Bit(), parent)
{
}

Images24BitSize8BitFormat::Images24BitSize8BitFormat(QWidget *parent)
    : ImageHolderForm(ImageHolders::layout8Bit(), parent)
{
}
