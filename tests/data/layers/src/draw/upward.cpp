// A drawing routine that reaches up into the game: the layer check must
// name this line.
#include "draw/lines.h"
#include "forms/form1.h"
