/*
 * Translates a Qt key event into two plain numbers: vbKeyCode gives the one for the key, keyAscii
 * the one for the character it types. In both, 0 means that there is none.
 */
#include "qt/key_codes.h"

#include <QKeyEvent>

#include "qt/text_codec.h"

namespace pv::qt {

int vbKeyCode(const QKeyEvent& e) {
    const int k = e.key();
    // Qt gives a keypad digit the same key value as the one in the top row and tells them apart by
    // this modifier, so the keypad test must come before the general one: keypad 5 is 101, the
    // other 5 is 53.
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    if (keypad && k >= Qt::Key_0 && k <= Qt::Key_9)
        return 96 + (k - Qt::Key_0);
    // Letters and digits have the same numbers in both worlds.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return k;
    // F1 is 112, F5 is 116 and F24 is 135.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        // These signs have a separate number on the keypad; off it the asterisk gives 0, and plus
        // shares 187 with the equals sign.
        case Qt::Key_Asterisk:
            return keypad ? 106 : 0;
        case Qt::Key_Plus:
            return keypad ? 107 : 187;
        case Qt::Key_Minus:
            return keypad ? 109 : 189;
        case Qt::Key_Period:
            return keypad ? 110 : 190;
        case Qt::Key_Slash:
            return keypad ? 111 : 191;
        case Qt::Key_Semicolon:
            return 186;
        case Qt::Key_Equal:
            return 187;
        case Qt::Key_Comma:
            return 188;
        default:
            return 0;
    }
}

int keyAscii(const QKeyEvent& e) {
    // Both Enter keys give 13, whatever text the event carries.
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter)
        return 13;
    const QString text = e.text();
    if (text.isEmpty())
        return 0;
    const std::string b = fromQString(text.left(1));
    // Only the first byte of the converted character counts. The cast keeps bytes above 127
    // positive where char is signed.
    return b.empty() ? 0 : static_cast<unsigned char>(b[0]);
}

}  // namespace pv::qt
