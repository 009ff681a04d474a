#include "typedlist.h"
