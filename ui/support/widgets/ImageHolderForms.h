// The forms that keep the toolbars' pictures. They are never shown: each carries
// three control arrays of pictures, n (normal), d (disabled) and h (hot), tied
// together by their "Index"; the "Tag" of n(i) is the key of the three. A label
// names the form's picture format.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace ImageHolders {
struct Layout;
} // namespace ImageHolders

class ImageHolderForm : public QWidget {
    Q_OBJECT

public:
    // Disables the form and every control on it, through a control's own
    // DisableUI where it has one.
    Q_INVOKABLE void DisableUI();

protected:
    ImageHolderForm(const ImageHolders::Layout &layout, QWidget *parent);
};

// 16-pixel pictures of 32 bits with alpha (and four 24-pixel ones without a key).
class Images16BitSizeXPFormat : public ImageHolderForm {
    Q_OBJECT
public:
    explicit Images16BitSizeXPFormat(QWidget *parent = nullptr);
};

// 24-pixel pictures of 32 bits with alpha, the widest set of keys.
class Images24BitSizeXPFormat : public ImageHolderForm {
    Q_OBJECT
public:
    explicit Images24BitSizeXPFormat(QWidget *parent = nullptr);
};

// 24-pixel pictures of 24-bit colour.
class Images24BitSize24BitFormat : public ImageHolderForm {
    Q_OBJECT
public:
    explicit Images24BitSize24BitFormat(QWidget *parent = nullptr);
};

// 24-pixel pictures of an 8-bit palette.
class Images24BitSize8BitFormat : public ImageHolderForm {
    Q_OBJECT
public:
    explicit Images24BitSize8BitFormat(QWidget *parent = nullptr);
};

namespace ImageHolders {
// A new holder form of that name (any case), never shown; null for another name.
ImageHolderForm *MakeHolderForm(const QString &name);
// Element index of the control array ("n", "d" or "h") on the form; error 340
// when the array has no such element, 91 without a form.
QWidget *Element(const QWidget *holder, const QString &arrayName, int index);
// The highest index of the control array, -1 when it has no element.
int HighestIndex(const QWidget *holder, const QString &arrayName);
// An element's picture; a null image when it has none.
QImage Picture(const QWidget *element);
} // namespace ImageHolders
