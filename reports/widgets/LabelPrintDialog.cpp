// The label print dialog. Its places are the form's design in twips; the
// printer list keeps the catalogue's order, and a printer whose name cannot be
// read is left out (said only to a developer).
#include "reports/widgets/LabelPrintDialog.h"

#include "reports/PrinterCatalogue.h"

#include "common/CxError.h"
#include "common/InputFilters.h"
#include "common/MessageBoxes.h"
#include "common/Variant.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

#include <limits>

namespace {

const QString kLabelPrintDialogModule = QStringLiteral("LabelPrintDialog");

constexpr int32_t kMinCopies = 1;
constexpr int32_t kMaxCopies = 9999;

// Typed characters other than digits never reach the copies box; Backspace,
// Enter, Escape and the keys without a character (arrows, Delete, Ctrl+V) do.
class DigitsOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            const QString text = key->text();
            if (!command && !text.isEmpty() && text.at(0).unicode() >= 0x20 &&
                !GlobalX::IsDigitKey(int16_t(text.at(0).unicode())))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The copies box's number; false when it holds none that fits a 32-bit integer.
bool copiesOf(const QString &text, int32_t &copies)
{
    const Variant value(text);
    if (text.trimmed().isEmpty() || !value.IsNumeric())
        return false;
    try {
        copies = value.ToInt32();
        return true;
    } catch (const CxError &) {
        return false;
    }
}

} // namespace

LabelPrintDialog::LabelPrintDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LabelPrintDialog"));
    setWindowTitle(QStringLiteral("Print"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const auto place = [this](QWidget *control, int left, int top, int width, int height) {
        control->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(left, top, width, height)));
    };
    setFixedSize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 6225, 1800)).size());

    label1_ = new QLabel(QStringLiteral("Printer:"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    printerName_ = new QComboBox(this);
    printerName_->setObjectName(QStringLiteral("PrinterName"));
    printerName_->setEditable(false);
    propertiesCmd_ = new QPushButton(QStringLiteral("Properties"), this);
    propertiesCmd_->setObjectName(QStringLiteral("PrinterPropertiesCmd"));
    propertiesCmd_->setAutoDefault(false);
    label2_ = new QLabel(QStringLiteral("Number of Copies:"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    copies_ = new QLineEdit(this);
    copies_->setObjectName(QStringLiteral("Copies"));
    copies_->setToolTip(QStringLiteral("Set number of copies required."));
    copies_->installEventFilter(new DigitsOnly(copies_));
    okCmd_ = new QPushButton(QStringLiteral("OK"), this);
    okCmd_->setObjectName(QStringLiteral("OKCmd"));
    okCmd_->setDefault(true);
    cancelCmd_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelCmd_->setObjectName(QStringLiteral("CancelCmd"));
    cancelCmd_->setAutoDefault(false);

    // The list and the labels keep their own heights; the labels sit on the
    // text line of the box beside them.
    place(printerName_, 816, 96, 3972, 315);
    printerName_->resize(printerName_->width(), std::max(printerName_->height(), printerName_->sizeHint().height()));
    place(propertiesCmd_, 4824, 96, 1155, 315);
    place(copies_, 3792, 816, 600, 285);
    place(okCmd_, 4992, 816, 945, 330);
    place(cancelCmd_, 4992, 1200, 945, 330);
    for (const auto &[label, box, left] : {std::tuple{label1_, static_cast<QWidget *>(printerName_), 48},
                                           std::tuple{label2_, static_cast<QWidget *>(copies_), 1248}}) {
        label->adjustSize();
        const QRect at = GlobalX::TwipsRectInPixels(this, QRect(left, 0, 0, 0));
        label->move(at.left(), box->y() + (box->height() - label->height()) / 2);
    }
    setTabOrder(printerName_, propertiesCmd_);
    setTabOrder(propertiesCmd_, copies_);
    setTabOrder(copies_, okCmd_);
    setTabOrder(okCmd_, cancelCmd_);

    connect(copies_, &QLineEdit::textChanged, this,
            [this] { run(QStringLiteral("Copies_Change"), &LabelPrintDialog::Copies_Change); });
    connect(propertiesCmd_, &QPushButton::clicked, this,
            [this] { run(QStringLiteral("PrinterPropertiesCmd_Click"), &LabelPrintDialog::PrinterPropertiesCmd_Click); });
    connect(okCmd_, &QPushButton::clicked, this, [this] { run(QStringLiteral("OKCmd_Click"), &LabelPrintDialog::OKCmd_Click); });
    connect(cancelCmd_, &QPushButton::clicked, this,
            [this] { run(QStringLiteral("CancelCmd_Click"), &LabelPrintDialog::CancelCmd_Click); });

    run(QStringLiteral("Form_Load"), &LabelPrintDialog::Form_Load);
}

void LabelPrintDialog::run(const QString &procedureName, void (LabelPrintDialog::*handler)())
{
    DebugMod::RunEntryPoint(-1, kLabelPrintDialogModule, procedureName, [this, handler] { (this->*handler)(); });
}

void LabelPrintDialog::Form_Load()
{
    GlobalX::PrepareDialog(this);
    copies_->setText(QStringLiteral("1"));
    cancelled_ = true;
    GlobalX::SelectAllTextOf(copies_);
    // The box starts with the focus, so a typed number replaces the selected 1.
    copies_->setFocus();

    printerName_->clear();
    printerName_->addItems(InstalledPrinterCatalogue().ListedNames());
    if (printerName_->count() > 0)
        printerName_->setCurrentIndex(0);
    // Without a printer there is nothing to set up (the caller does not load the
    // dialog then).
    propertiesCmd_->setEnabled(printerName_->count() > 0);
}

void LabelPrintDialog::SetPrinter(const QString &name)
{
    for (int i = 0; i < printerName_->count(); ++i) {
        if (printerName_->itemText(i) == name) {
            printerName_->setCurrentIndex(i);
            return;
        }
    }
}

int32_t LabelPrintDialog::NumCopies() const
{
    int32_t copies = 0;
    return copiesOf(copies_->text(), copies) ? copies : 1;
}

void LabelPrintDialog::Copies_Change()
{
    int32_t copies = 0;
    okCmd_->setEnabled(copiesOf(copies_->text(), copies) && copies >= kMinCopies && copies <= kMaxCopies);
}

void LabelPrintDialog::PrinterPropertiesCmd_Click()
{
    // The printer's own dialog, for its settings; this dialog reads nothing back.
    InstalledPrinterCatalogue().ShowPrinterDialogFor(printerName_->currentText(), this);
}

void LabelPrintDialog::OKCmd_Click()
{
    cancelled_ = false;
    accept();
}

void LabelPrintDialog::CancelCmd_Click()
{
    cancelled_ = true;
    QDialog::reject();
}

void LabelPrintDialog::reject()
{
    cancelCmd_->click();
}

void LabelPrintDialog::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}
