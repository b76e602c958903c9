// What a screen reader learns of the program's controls beyond Qt's own
// accessibility: a combo box that carries a name (its label's, or one given)
// is announced by that name, its content being its value. Qt announces a
// combo box on Linux by its content, so that a place box says "Bern" and not
// what it is for.
#pragma once

// Installs the program's accessibility rules; once is enough, more does no harm.
void InstalliereZugang();
