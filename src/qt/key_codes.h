#pragma once
// Keys as the list handlers receive them: the original platform's key codes for key-down events
// and character codes for key-press events.

class QKeyEvent;

namespace pv::qt {

// The platform key code (Enter 13, Delete 46, letters 65-90, ...); 0 for a key without one.
int vbKeyCode(const QKeyEvent& e);
// The Windows-1252 code of the character the key types (Enter 13); 0 when it types none.
int keyAscii(const QKeyEvent& e);

}  // namespace pv::qt
