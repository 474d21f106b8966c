// The keyword list: a sorted list over the keyword load, sorted without regard
// to case as the database orders names, and the strip of the hidden button.
#include "curation/keywords/widgets/KeyWordList.h"

#include "common/TextConversions.h"
#include "common/widgets/ControlHelpers.h"
#include "curation/keywords/KeywordList.h"
#include "data/access/JetText.h"
#include "session/DBClass.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int32_t kKeyWordListBPaneHeightTwips = 510;
const QRect kKeyWordListSetCapsTwips(60, 60, 1095, 375);
const QRect kKeyWordListDesignTwips(0, 0, 2148, 6816);

// An entry that sorts as the database compares names.
class KeyWordListItem : public QListWidgetItem {
public:
    explicit KeyWordListItem(const QString &text) : QListWidgetItem(text) {}
    bool operator<(const QListWidgetItem &other) const override
    {
        // Names that compare equal for the database fall back to plain QString order, so entries
        // differing only in case still get a fixed place: "Salt" and "salt" tie in the first
        // comparison, then "S" (83) sorts before "s" (115).
        const int c = JetText::Compare(text(), other.text());
        return c != 0 ? c < 0 : text() < other.text();
    }
};

} // namespace

// The list box: a key that moves the current entry chooses it, as a click does.
class KeyWordList::SortedList : public QListWidget {
public:
    explicit SortedList(KeyWordList *owner) : QListWidget(owner), owner_(owner) {}

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // The row is taken before the base class handles the key, so only a real move raises
        // Click; Up on the first entry changes nothing and stays silent.
        const int before = currentRow();
        QListWidget::keyPressEvent(event);
        if (currentRow() != before && currentRow() >= 0)
            owner_->Guard(QStringLiteral("List_Click"), [this] { emit owner_->Click(); });
    }

private:
    // Not owned: the owner is also the Qt parent, which deletes this list.
    KeyWordList *owner_;
};

KeyWordList::KeyWordList(QWidget *parent) : UserControl(QStringLiteral("KeyWordList"), parent)
{
    setObjectName(QStringLiteral("KeyWordList"));
    list_ = new SortedList(this);
    list_->setObjectName(QStringLiteral("List"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSortingEnabled(true);

    bPane_ = new QWidget(this);
    bPane_->setObjectName(QStringLiteral("BPane"));
    bPane_->setAutoFillBackground(true);
    bPane_->setBackgroundRole(QPalette::Window);
    setCapsCmd_ = new QPushButton(QStringLiteral("set caps"), bPane_);
    setCapsCmd_->setObjectName(QStringLiteral("SetCapsCmd"));
    setCapsCmd_->setGeometry(GlobalX::TwipsRectInPixels(this, kKeyWordListSetCapsTwips));
    setCapsCmd_->hide();

    resize(GlobalX::TwipsRectInPixels(this, kKeyWordListDesignTwips).size());
    // Only the height of the converted rectangle is used; Layout reads it back from the pane. At
    // 96 dpi a pixel is 15 twips, so 510 twips give 34 pixels.
    bPane_->resize(width(), GlobalX::TwipsRectInPixels(this, QRect(0, 0, 1, kKeyWordListBPaneHeightTwips)).height());

    // Unlike a key, a click on the entry already chosen raises Click again.
    connect(list_, &QListWidget::itemClicked, this,
            [this] { Guard(QStringLiteral("List_Click"), [this] { emit Click(); }); });
    connect(setCapsCmd_, &QPushButton::clicked, this,
            [this] { Guard(QStringLiteral("SetCapsCmd_Click"), [this] { SetCapsCmd_Click(); }); });
}

KeyWordList::~KeyWordList() = default;

QListWidget *KeyWordList::List() const
{
    return list_;
}

QString KeyWordList::value() const
{
    const QList<QListWidgetItem *> selected = list_->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void KeyWordList::SetDB(::DBClass *session)
{
    session_ = session;
    LoadList();
}

void KeyWordList::LoadList()
{
    // Clearing comes before the query, so neither a missing session nor a throwing load leaves the
    // previous session's keywords on show.
    list_->clear();
    if (!session_)
        return;
    // The list is sorting, so each added item goes to its place through KeyWordListItem's
    // operator<, whatever order the load returns. The list owns the items and deletes them on
    // clear.
    for (const QString &keyword : KeywordList::LoadList(session_))
        list_->addItem(new KeyWordListItem(keyword));
    // Neither call raises Click, which comes only from the mouse and key handlers, so a reload
    // does not make the window load a keyword.
    list_->setCurrentRow(-1);
    list_->clearSelection();
}

void KeyWordList::SetCapsCmd_Click()
{
    // The list keeps what it shows: the new capitals show at the next load.
    if (session_)
        session_->UpdateCapsForDocNames();
}

void KeyWordList::Layout()
{
    // The strip keeps its height and the list takes the rest: 454 pixels with a 34 pixel strip
    // leave 420. A control 20 pixels high would give -14, hence NonNegative.
    const int paneHeight = bPane_->height();
    bPane_->move(0, height() - paneHeight);
    list_->setGeometry(0, 0, width(), GlobalX::NonNegative(height() - paneHeight));
}
