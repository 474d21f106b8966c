// The program's cabinet builder, keeping a copy of the database file as it was
// when packed: the session writes to the file again once it reopens it, so the
// cabinet's database is compared with that copy.
#pragma once

#include "session/CabinetSetup.h"
#include "support/CabinetBuilder.h"

#include <QByteArray>
#include <QFile>

namespace KeptCabinetBuilds {

class KeptBuild : public CabinetBuilder {
public:
    explicit KeptBuild(QByteArray &packed) : packed_(packed) {}
    void BuildCabinet() override
    {
        QFile database(Databases().isEmpty() ? QString() : Databases().constFirst().path);
        packed_ = database.open(QIODevice::ReadOnly) ? database.readAll() : QByteArray();
        CabinetBuilder::BuildCabinet();
    }

private:
    QByteArray &packed_;
};

class KeptBuilds : public HelpAndInstallation {
public:
    QByteArray packed;
    std::unique_ptr<CabinetSetup> NewCabinetSetup() override { return std::make_unique<KeptBuild>(packed); }
};

} // namespace KeptCabinetBuilds
