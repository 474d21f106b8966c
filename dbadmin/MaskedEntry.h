// Password boxes of the database dialogs show every character as "*", as they
// were designed, whatever mask character the desktop's style prefers.
#pragma once

class QLineEdit;

namespace DbAdmin {
void MaskWithStars(QLineEdit *box);
} // namespace DbAdmin
