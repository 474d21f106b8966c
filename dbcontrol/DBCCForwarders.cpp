// The session's services as the control forwards them: each call goes to the
// held session unchanged. Members with a safe answer give it while no database
// is open; the others need one and raise the runtime's missing-object error.
#include "dbcontrol/DBCC.h"

#include "session/DBClass.h"

int32_t DBCC::DeletedItemsFolderID() const
{
    return session_ ? session_->DeletedItemsFolderID() : -1;
}

int32_t DBCC::TemplatesFolderID() const
{
    return session_ ? session_->TemplatesFolderID() : -1;
}

int32_t DBCC::StartUpTemplateID() const
{
    return session_ ? session_->StartUpTemplateID() : -1;
}

Variant DBCC::PublishID() const
{
    return session_ ? session_->PublishID() : Variant(QString());
}

bool DBCC::IsAllowSelectionFromDatabase() const
{
    return session_ && session_->IsAllowSelectionFromDatabase();
}

bool DBCC::IsAllowSelectionFromDataSources() const
{
    return session_ && session_->IsAllowSelectionFromDataSources();
}

void DBCC::Refresh(bool IsRefreshServer)
{
    if (!session_)
        return;
    session_->Refresh(IsRefreshServer);
    const QString ownPath = path();
    for (int i = 0; i <= DatabaseControls::LastControlIndex(); ++i) {
        auto *control = dynamic_cast<DBCC *>(DatabaseControls::At(i));
        if (control && (IsRefreshServer || DatabaseControls::SameDatabase(control->path(), ownPath)))
            control->RefreshBoundControls();
    }
}

void DBCC::LoadFoodNames(bool force, bool &reloaded)
{
    if (!session_)
        return;
    session_->LoadFoodNames(force, reloaded);
}

QString DBCC::FolderName(int32_t id)
{
    return session_ ? session_->FolderName(id) : QStringLiteral("?");
}

void DBCC::ExecuteSQL(const QString &statement)
{
    if (session_)
        session_->ExecuteSQL(statement);
}

std::shared_ptr<::Nutrients> DBCC::Nutrients()
{
    return session_ ? session_->Nutrients() : nullptr;
}
