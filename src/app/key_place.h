#pragma once

class QKeyEvent;

namespace zelk {

// The key a letter key gives, or, where the layout puts a letter of another
// script on it (Cyrillic, Greek ...), the Latin letter of the same place on a
// US keyboard, as shortcuts find one. Latin layouts (AZERTY, Dvorak ...) keep
// the letter marked on the key.
int latinKey(const QKeyEvent& event);

} // namespace zelk
