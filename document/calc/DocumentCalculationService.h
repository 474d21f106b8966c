// Installs the document calculator as the session's calculation, so that every
// database that opens gets one bound to its caches, and the retention-factor
// profiles behind the shared data-source server. Start-up calls it once.
#pragma once

void InstallDocumentCalculation();
