// Installs the document library as the session's document store, so that the
// session's services (copying, importing, templates) open and save real
// documents. Start-up calls it once.
#pragma once

void InstallDocumentStore();
