// The folder combo. Its refill notes the selected item's id and the text shown
// and finds the item again by id, then by exact text. The "..." button creates
// the folder through the session, which announces it; every combo refills then.
// It is off while no database is bound, as there is nowhere to create a folder.
#include "dbadmin/lists/widgets/cxObjectsComboBox.h"

#include "dbadmin/browser/widgets/NewFolderDlg.h"
#include "dbadmin/lists/ObjectListRules.h"
#include "dbadmin/lists/widgets/SortedListAdapters.h"

#include "common/MessageBoxes.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/WindowPlacementUi.h"
#include "session/DBClass.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Rounds to the nearest pixel instead of cutting off: at 15 twips per pixel, 285 twips give 19
// pixels and 10 twips give 1, where integer division would give 0.
int ToPixels(int twips, int perPixel)
{
    return int(std::lround(double(twips) / perPixel));
}

} // namespace

cxObjectsComboBox::cxObjectsComboBox(QWidget *parent) : cxObjectsComboControl(QStringLiteral("cxObjectsComboBox"), parent)
{
    setObjectName(QStringLiteral("cxObjectsComboBox"));
    button_ = new QToolButton(this);
    button_->setObjectName(QStringLiteral("CommandNewFolder"));
    button_->setText(QStringLiteral("..."));
    button_->setToolTip(QStringLiteral("Create new folder"));
    // Off until a session is bound; SessionChanged and SetEnabled switch it on.
    button_->setEnabled(false);
    connect(button_, &QToolButton::clicked, this,
            [this] { Guard(QStringLiteral("CommandNewFolder_Click"), [this] { CommandNewFolder_Click(); }); });
    FitHeight();
}

cxObjectsComboBox::~cxObjectsComboBox() = default;

void cxObjectsComboBox::setId(int32_t id)
{
    // The inherited setId ignores an id that is not listed and would leave the item kept by Fill
    // selected, so -1 clears the selection explicitly. No Click is raised for it.
    if (id == -1) {
        Fill();
        SelectByCode(-1);
        return;
    }
    cxObjectsComboControl::setId(id);
}

void cxObjectsComboBox::setValue(const QString &text)
{
    const int32_t index = ObjectListRules::FindText(Items(), text);
    if (index >= 0)
        SelectByCode(index);
}

void cxObjectsComboBox::SetEnabled(bool enabled)
{
    cxObjectsComboControl::SetEnabled(enabled);
    button_->setEnabled(enabled && Session());
}

void cxObjectsComboBox::SetInnerFont(const QFont &font)
{
    cxObjectsComboControl::SetInnerFont(font);
    FitHeight();
}

void cxObjectsComboBox::Refill()
{
    // Both are read before Fill, which may remove the selected item. An empty string stands for no
    // selection, since id() alone would give -1.
    const QString keptData = Selected() ? QString::number(id()) : QString();
    const QString keptText = Text();
    Fill();
    SetRefilling(true);
    const int32_t index = ObjectListRules::ItemToKeep(Items(), keptData, keptText);
    // A negative index also clears whatever Fill had kept. A found item raises Click even if it
    // was selected all along; IsRefilling is true meanwhile, so a host can tell this Click from a
    // user's choice.
    SelectByCode(index);
    SetRefilling(false);
}

void cxObjectsComboBox::SessionChanged()
{
    button_->setEnabled(Enabled() && Session());
}

void cxObjectsComboBox::WriteProperties(PropertyBag &bag)
{
    cxObjectsComboControl::WriteProperties(bag);
    bag.WriteProperty(QStringLiteral("Text"), Variant(Text()), Variant(QString()));
}

void cxObjectsComboBox::CommandNewFolder_Click()
{
    DBClass *db = Session();
    if (!db)
        return;
    const std::unique_ptr<NewFolderDlg> prompt(new NewFolderDlg(this));
    // exec runs its own event loop, during which NewFolderPrompt gives the open dialog to callers.
    prompt_ = prompt.get();
    prompt->FolderName()->setText(Text());
    GlobalX::SelectAllText(prompt->FolderName());
    prompt->exec();
    const QString typed = prompt_ ? prompt->FolderName()->text() : QString();
    prompt_ = nullptr;
    const QString name = typed.trimmed();
    // A blank name or the one already shown creates nothing and leaves the selection alone.
    if (name.isEmpty() || name == Text())
        return;
    int32_t folderId = -1;
    if (db->FolderExists(name)) {
        GlobalX::WarningBox(QStringLiteral("A folder with this name already exists."), QString());
        // A name already taken is not an error: after the warning the existing folder is selected.
        folderId = db->FolderIdFromName(name);
    } else {
        QString created;
        db->FolderAddNew(created, folderId, typed, true);
    }
    // Fills again before searching, so a folder created just now can be found. An id still at -1
    // clears the selection.
    setId(folderId);
}

void cxObjectsComboBox::FitHeight()
{
    Combo()->adjustSize();
    const int perPixel = Win32API::TwipsPerPixelY();
    const int listTwips = Combo()->sizeHint().height() * perPixel;
    // A list 22 pixels high at 15 twips per pixel is 330 twips; with the gap of 10 that makes 340,
    // or 23 pixels.
    const int height = ToPixels(listTwips + GapTwips, perPixel);
    if (this->height() != height)
        resize(width(), height);
    Layout();
}

void cxObjectsComboBox::Layout()
{
    const int perX = Win32API::TwipsPerPixelX();
    const int perY = Win32API::TwipsPerPixelY();
    const int listHeight = Combo()->sizeHint().height();
    // A control 200 pixels wide at 15 twips per pixel has 3000 twips, less 285 and 10 leaves 2705:
    // a list of 180 pixels, then the button from 181, 19 wide. The lower bound of 0 keeps a very
    // narrow control from giving the list a negative width.
    const int innerTwips = std::max(0, width() * perX - ButtonWidthTwips - GapTwips);
    const int innerWidth = ToPixels(innerTwips, perX);
    Combo()->setGeometry(0, 0, innerWidth, listHeight);
    button_->setGeometry(ToPixels(innerTwips + GapTwips, perX), ToPixels(GapTwips, perY),
                         ToPixels(ButtonWidthTwips, perX), ToPixels(std::max(0, listHeight * perY - 30), perY));
    // Last, as a control not yet shown gets this resize's event only later.
    const int height = ToPixels(listHeight * perY + GapTwips, perY);
    // The height depends on the list alone and not on the current size, so a layout started by
    // this resize finds it equal and stops.
    if (this->height() != height)
        resize(width(), height);
}

void cxObjectsComboBox::AmbientChanged(const QString &propertyName)
{
    cxObjectsComboControl::AmbientChanged(propertyName);
    // The inherited handler has applied the new font by now, so the height is measured with it.
    if (propertyName == QLatin1String("Font"))
        FitHeight();
}
