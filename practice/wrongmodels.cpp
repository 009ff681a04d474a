#include "wrongmodels.h"
