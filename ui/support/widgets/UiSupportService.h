// What the UI support library puts in place at start-up: the shared progress
// dialog behind the session's progress window and the wizard frame behind the
// helper library's wizard procedures.
#pragma once

void InstallUiSupport();
