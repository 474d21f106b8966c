// The licence-agreement window. The agreement is shown exactly as the file holds
// it: UTF-8 when the bytes are valid UTF-8, else the Windows code page the file
// was written in on its way from the installer.
#include "support/LicenseAgreementFrm.h"

#include "common/Cp1252.h"
#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/ProgramFolders.h"
#include "common/widgets/DialogPreparation.h"
#include "support/LicenceRecord.h"
#include "ui/controls/BottomPane.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace {

QString decodeAgreement(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    return Cp1252::Decode(bytes);
}

} // namespace

LicenseAgreementFrm::LicenseAgreementFrm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LicenseAgreementFrm"));
    setWindowTitle(QStringLiteral("Cibolux License Agreement"));
    resize(560, 460);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("LicenseText"));
    text_->setReadOnly(true);
    text_->setVisible(false);
    auto *textMargin = new QVBoxLayout;
    textMargin->setContentsMargins(11, 11, 11, 11);
    textMargin->addWidget(text_);
    layout->addLayout(textMargin, 1);

    auto *pane = new BottomPane(this);
    auto *buttons = new QHBoxLayout(pane);
    buttons->addStretch(1);
    accept_ = new QPushButton(QStringLiteral("I accept"), pane);
    accept_->setObjectName(QStringLiteral("AcceptCmd"));
    decline_ = new QPushButton(QStringLiteral("I decline"), pane);
    decline_->setObjectName(QStringLiteral("DeclineCmd"));
    decline_->setDefault(true);
    buttons->addWidget(accept_);
    buttons->addWidget(decline_);
    layout->addWidget(pane);

    connect(accept_, &QPushButton::clicked, this, [this] {
        MainModule::SetLicenceAgreementAccepted(true);
        accepted_ = true;
        accept();
    });
    connect(decline_, &QPushButton::clicked, this, [this] {
        accepted_ = false;
        reject();
    });

    // The product word now; the agreement text arrives later and is never changed.
    GlobalX::PrepareDialog(this);
}

void LicenseAgreementFrm::SetLicenseAgreementFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw CxError(CxErr::FileNotFound);
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        throw CxError(CxErr::PathFileAccessError);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw CxError(CxErr::PathFileAccessError);
    text_->setPlainText(decodeAgreement(bytes));
    text_->setVisible(true);
}

bool LicenseAgreementFrm::IsAcceptance()
{
    accepted_ = false;
    exec();
    return accepted_;
}

QString LicenseAgreementFrm::AgreementText() const
{
    return text_->toPlainText();
}

void LicenseAgreementFrm::LicenseAgreementText(const QString &text)
{
    text_->setPlainText(text);
    text_->setVisible(true);
}

void LicenseAgreementFrm::ShowAgreement()
{
    decline_->setText(QStringLiteral("Close"));
    accept_->setVisible(false);
    exec();
}

void ShowLicenseAgreement(QWidget *owner)
{
    const QString path = GlobalX::ProgramFolder() + QStringLiteral("/license.txt");
    LicenseAgreementFrm window(owner);
    try {
        window.SetLicenseAgreementFile(path);
    } catch (const CxError &error) {
        GlobalX::ErrorBox(QStringLiteral("Unable to open ") + path + QStringLiteral("\r\n\r\n") + error.Description());
        return;
    }
    window.ShowAgreement();
}
