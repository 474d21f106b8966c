// The grid editor's verbatim answer dialog (GridVerbatimDialog) as the real
// form: Init loads a fresh VerbatimResponseFrm over the main window (the
// top-level window of the control that asks), ShowModal runs it modally, reads
// whether it was cancelled and its text, and unloads it.
#pragma once

#include "document/grid/FoodItemsEditPorts.h"
#include "document/grid/widgets/VerbatimResponseFrm.h"

#include <QPointer>

class VerbatimDialogPort : public GridVerbatimDialog {
public:
    // The form opens over the anchor's top-level window.
    explicit VerbatimDialogPort(QWidget *anchor);
    ~VerbatimDialogPort() override;

    void Init(const QString &text, int16_t position, bool required) override;
    void SetPrompt(const QString &text) override;
    void ShowModal() override;
    bool IsCancelled() const override { return mCancelled; }
    QString Text() const override { return mText; }

    // The loaded form, from Init to the end of ShowModal; null otherwise.
    VerbatimResponseFrm *Form() const { return mForm; }

private:
    void unload();

    QPointer<QWidget> mAnchor;
    QPointer<VerbatimResponseFrm> mForm;
};
