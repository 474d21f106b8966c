// The verbatim dialog port: one form a question, loaded by Init, unloaded when
// its modal display ends; what the caller reads afterwards was kept from it.
#include "document/grid/widgets/VerbatimDialogPort.h"

#include "document/grid/widgets/VerbatimResponseFrm.h"

#include <QWidget>

VerbatimDialogPort::VerbatimDialogPort(QWidget *anchor) : mAnchor(anchor) {}

VerbatimDialogPort::~VerbatimDialogPort()
{
    unload();
}

void VerbatimDialogPort::Init(const QString &text, int16_t position, bool required)
{
    GridVerbatimDialog::Init(text, position, required);
    unload();
    mForm = new VerbatimResponseFrm(mAnchor ? mAnchor->window() : nullptr);
    mCancelled = mForm->IsCancelled();
    mForm->Init(text, position, required);
}

void VerbatimDialogPort::SetPrompt(const QString &text)
{
    GridVerbatimDialog::SetPrompt(text);
    if (mForm)
        mForm->SetPrompt(text);
}

void VerbatimDialogPort::ShowModal()
{
    if (!mForm)
        Init(mText, mPosition, mRequired);
    mForm->exec();
    // The form may have gone with its window while it was shown.
    if (mForm) {
        mCancelled = mForm->IsCancelled();
        mText = mForm->Text();
    } else {
        mCancelled = true;
    }
    unload();
}

void VerbatimDialogPort::unload()
{
    delete mForm.data();
    mForm = nullptr;
}
