// Building a toolbar's image lists from a holder form, attaching them as the
// toolbar's properties and showing each button's images from the lists it holds.
#include "ui/support/widgets/ToolBarImageLists.h"

#include "common/CxError.h"
#include "common/diagnostics/WER.h"
#include "ui/support/ToolBarImageFormat.h"
#include "ui/support/widgets/ImageHolderForms.h"

#include <QAction>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

namespace {

// Copies pictures from a temporary holder form into three image lists and makes a toolbar show
// them. Init picks the holder by size and colour depth, adds one image per list for each default
// or check button, and stores the list handles in toolbar properties, from which showListImages
// builds the icons. Buttons and images are matched by position alone, so both loops must skip the
// same buttons, as takesImages decides. term clears the properties before it destroys the lists.
constexpr int kNormal = 0;
constexpr int kDisabled = 1;
constexpr int kHot = 2;

bool takesImages(const QAction *button)
{
    const int style = ToolBarImageLists::ButtonStyle(button);
    return style == 0 || style == 1;
}

const OmImageList *attachedList(const QToolBar *toolbar, const char *property)
{
    // A property that was not set reads as handle 0.
    return OmImageList::FromHandle(static_cast<OmImageList::Handle>(toolbar->property(property).toLongLong()));
}

void addPicture(QIcon &icon, const OmImageList *list, int position, QIcon::Mode mode)
{
    if (!list)
        return;
    const QImage image = list->ImageAt(position);
    if (!image.isNull())
        icon.addPixmap(QPixmap::fromImage(image), mode);
}

// The k-th default or check button shows the k-th images of the lists the
// toolbar holds; without lists, no picture.
void showListImages(QToolBar *toolbar)
{
    const OmImageList *normal = attachedList(toolbar, ToolBarImageLists::NormalListProperty);
    const OmImageList *disabled = attachedList(toolbar, ToolBarImageLists::DisabledListProperty);
    const OmImageList *hot = attachedList(toolbar, ToolBarImageLists::HotListProperty);
    // Counts only the buttons that take images: for a button, a separator and a button the
    // positions are 0, none and 1.
    int position = 0;
    for (QAction *button : toolbar->actions()) {
        if (!takesImages(button))
            continue;
        QIcon icon;
        addPicture(icon, normal, position, QIcon::Normal);
        addPicture(icon, disabled, position, QIcon::Disabled);
        addPicture(icon, hot, position, QIcon::Active);
        // Set even when no picture was added, which is how term removes the pictures.
        button->setIcon(icon);
        ++position;
    }
    toolbar->update();
}

void attachLists(QToolBar *toolbar, OmImageList::Handle normal, OmImageList::Handle hot,
                 OmImageList::Handle disabled)
{
    toolbar->setProperty(ToolBarImageLists::NormalListProperty, static_cast<qlonglong>(normal));
    toolbar->setProperty(ToolBarImageLists::HotListProperty, static_cast<qlonglong>(hot));
    toolbar->setProperty(ToolBarImageLists::DisabledListProperty, static_cast<qlonglong>(disabled));
}

} // namespace

ToolBarImageLists::ToolBarImageLists() = default;
ToolBarImageLists::~ToolBarImageLists() = default;

int ToolBarImageLists::ButtonStyle(const QAction *button)
{
    const QVariant style = button->property("Style");
    if (style.isValid())
        return style.toInt();
    if (button->isSeparator())
        return 3;
    return button->isCheckable() ? 1 : 0;
}

void ToolBarImageLists::Init(QToolBar *toolbar, int16_t size, bool showCaptions)
{
    WER::ReportAssert(!attached_, QStringLiteral("TBIL89398982"));
    if (!toolbar)
        throw CxError(CxErr::ObjectNotSet);
    // Recorded before the steps that can throw, so term can still detach the toolbar and destroy
    // the lists after a failed Init.
    toolbar_ = toolbar;
    attached_ = true;

    const int depth = OmImageList().SystemColourDepth();
    const ToolBarImageFormat::Choice choice = ToolBarImageFormat::ChooseHolder(size, depth);
    std::unique_ptr<QWidget> holder(ImageHolders::MakeHolderForm(choice.HolderName));
    if (size == 16)
        WER::ReportAssert(holder != nullptr, QStringLiteral("TBI221637812-") + QString::number(depth));

    for (auto &list : lists_) {
        list = std::make_unique<OmImageList>();
        list->SetColourDepth(choice.ColourFlag);
        list->SetIconSizeX(size);
        list->SetIconSizeY(size);
        list->Create();
    }
    if (!holder)
        throw CxError(CxErr::ObjectNotSet);

    for (QAction *button : toolbar->actions()) {
        if (!takesImages(button))
            continue;
        // A button without a key takes its caption as key and keeps it: the caption "Print"
        // becomes the key "Print". This has to come before the caption is cleared further down.
        QString key = button->property("Key").toString();
        const QString caption = button->text();
        if (!caption.isEmpty() && key.isEmpty()) {
            key = caption;
            button->setProperty("Key", key);
        }
        // An unknown key falls back to picture 0 instead of being skipped. Each button must add an
        // image, or the later ones would show their neighbour's picture.
        int index = FindHolderImage(holder.get(), key);
        if (index < 0)
            index = 0;
        const struct {
            int list;
            const char *array;
        } pictures[] = {{kNormal, "n"}, {kDisabled, "d"}, {kHot, "h"}};
        // The index found in the "n" array serves all three arrays, so the lists stay equally long
        // and position k means the same button in each.
        for (const auto &picture : pictures) {
            const QWidget *element = ImageHolders::Element(holder.get(), QLatin1String(picture.array), index);
            lists_[picture.list]->AddFromHandle(ImageHolders::Picture(element), OmImageList::ImageBitmap, key, -1);
        }
        if (showCaptions) {
            if (caption.isEmpty())
                button->setText(key);
        } else if (!caption.isEmpty()) {
            button->setText(QString());
        }
    }
    // The pictures were read from the holder's own elements, so it has to live until the loop is
    // done.
    holder.reset();

    // Flat buttons of the lists' size, with captions under the pictures or none.
    toolbar->setIconSize(QSize(size, size));
    toolbar->setToolButtonStyle(showCaptions ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    // The cast gives null for an action whose widget is missing or is no tool button, such as a
    // separator.
    for (QAction *button : toolbar->actions())
        if (auto *toolButton = qobject_cast<QToolButton *>(toolbar->widgetForAction(button)))
            toolButton->setAutoRaise(true);

    // The arguments go normal, hot, disabled, while the list indices go normal, disabled, hot.
    attachLists(toolbar, lists_[kNormal]->hIml(), lists_[kHot]->hIml(), lists_[kDisabled]->hIml());
    showListImages(toolbar);
}

void ToolBarImageLists::term()
{
    if (attached_) {
        // The QPointer turns null when the toolbar is destroyed first; then only the lists are
        // left to clean up.
        if (toolbar_) {
            attachLists(toolbar_, 0, 0, 0);
            showListImages(toolbar_);
        }
        toolbar_ = nullptr;
        attached_ = false;
    }
    // Runs whether or not a toolbar is attached. The lists are reset to null, so a second call
    // does nothing.
    for (auto &list : lists_)
        if (list) {
            list->Destroy();
            list.reset();
        }
}

OmImageList::Handle ToolBarImageLists::ImageListHandle(int index) const
{
    if (index < 0 || index > 2)
        throw CxError(CxErr::SubscriptOutOfRange);
    return lists_[index] ? lists_[index]->hIml() : 0;
}

int16_t ToolBarImageLists::FindHolderImage(const QWidget *holder, const QString &key)
{
    // Searches upwards, so the lowest index wins when two elements carry the same Tag.
    const int highest = ImageHolders::HighestIndex(holder, QStringLiteral("n"));
    for (int i = 0; i <= highest; ++i) {
        const QWidget *element = ImageHolders::Element(holder, QStringLiteral("n"), i);
        if (element->property("Tag").toString().compare(key, Qt::CaseInsensitive) == 0)
            return static_cast<int16_t>(i);
    }
    return -1;
}
