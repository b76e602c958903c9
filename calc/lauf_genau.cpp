// The sun's event search, made once here with the calculator's flags.
#include "lauf_genau_vorlage.h"

template class Hoehensuche<Sonne>;
