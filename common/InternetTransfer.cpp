// The maker of the program's transfer controls.
#include "common/InternetTransfer.h"

namespace Internet {

namespace {

TransferMaker &installedMaker()
{
    static TransferMaker maker;
    return maker;
}

} // namespace

TransferMaker SetTransferMaker(TransferMaker maker)
{
    TransferMaker previous = std::move(installedMaker());
    installedMaker() = std::move(maker);
    return previous;
}

const TransferMaker &InstalledTransferMaker()
{
    return installedMaker();
}

} // namespace Internet
